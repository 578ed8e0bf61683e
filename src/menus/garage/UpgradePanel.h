// The board beside an unlocked motorbike: what the next level of a part costs or, while it is being built, its clock.
// It is centred on its position.
#pragma once

#include "menus/garage/Upgrades.h"

namespace cliffhop {

class UpgradePanel : public Node {
public:
    struct Actions {
        std::function<void()> upgrade;
        /// With nothing for an item of which the bag holds enough.
        std::function<void(std::optional<KvTagInfo>)> buyItems;
        /// With the price that the panel shows.
        std::function<void(int price)> finishNow;
    };

    explicit UpgradePanel(Actions actions);

    /// Builds it anew. It hides for a part that is fully upgraded.
    void showPart(const KvMotorUpgradeType& part);
    /// Nothing unless the clock is showing.
    void setSecondsLeft(Timestamp seconds);

private:
    void buildClock();
    void buildCosts(const KvMotorUpgradeData& level);
    Ref<MenuItem> itemButton(const Consumable& item, const std::optional<KvTagInfo>& shortfall) const;
    void addPrices(const KvMotorUpgradeData& level);

    Actions actions_;
    Node* face_; // All that is on the board.
    CharMapLabel* time_ = nullptr;
    BitmapLabel* priceLabel_ = nullptr;
    int price_ = 0;
};

} // namespace cliffhop
