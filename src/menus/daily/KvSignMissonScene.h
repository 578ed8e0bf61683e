// The daily sign-in: a card with the reward of each day of the cycle, and a calendar of the days signed.
#pragma once

#include "menus/daily/DailyListPanel.h"

namespace cliffhop {

struct KvDailySignInfo;

class KvSignMissonDelegate {
public:
    virtual ~KvSignMissonDelegate() = default;
    virtual void showSignMissonDissmissed() {}
};

class KvSignMissonScene : public DailyListPanel {
public:
    KvSignMissonScene();
    static Ref<KvSignMissonScene> create() { return make<KvSignMissonScene>(); }

    KvSignMissonDelegate* getDelegate() const { return delegate_; }
    void setDelegate(KvSignMissonDelegate* delegate) { delegate_ = delegate; }

    /// Opens on the page of today's card.
    void showSignMissionPage();

private:
    void reportDismissal() override;
    void updateDailySignLayer();
    void furnishCard(Sprite& card, KvDailySignInfo& day);
    void stampCalendar(std::size_t dayIndex);
    void btnSignPress(KvDailySignInfo& day);

    KvSignMissonDelegate* delegate_ = nullptr;
    Node* calendar_;
};

} // namespace cliffhop
