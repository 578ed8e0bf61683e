// One motorbike in the garage, with its abilities, its four parts and the upgrade panel of the chosen part. Its own
// box is the motorbike's picture, which is what a tap selects; its tag is the id, or none while it is locked.
#pragma once

#include "menus/garage/Showroom.h"
#include "menus/garage/UpgradePanel.h"

namespace cliffhop {

class KvCtrlMotorBox;
class KvCtrlMotorInfoBox;

class MotorbikePage : public Node {
public:
    /// Each is told the page of its button, which may be one that is sliding out of view.
    struct Actions {
        CardActions card;
        std::function<void(MotorbikePage&, int part)> choosePart;
        std::function<void(MotorbikePage&)> upgrade;
        std::function<void(MotorbikePage&, std::optional<KvTagInfo>)> buyItems;
        std::function<void(MotorbikePage&, int price)> finishNow;
    };

    MotorbikePage(KvMotorModel& motor, bool selected, const Actions& actions);

    KvMotorModel& motor() const { return motor_; }
    Node& portrait() const { return *portrait_; }
    /// The part whose panel shows; null when the motorbike has no such part.
    KvMotorUpgradeType* chosenPart() const;

    /// Catches up with the motorbike's values, its parts' levels and the bag.
    void update();
    void updateClock();
    /// The boards reach into the neighbouring pages of a wide screen, so they show only on the current page.
    void showBoards(bool shown);

private:
    struct PartButton {
        const KvMotorUpgradeType* part;
        MenuItem* item;
        KvCtrlMotorBox* level;
        Node* maxMark;
    };

    void buildOffer(Node& stage, const CardActions& actions);
    void buildChoice(Node& stage, bool selected, const CardActions& actions);
    void buildPartButtons(Node& stage, const std::function<void(int)>& choosePart);
    void updatePartProgress(const PartButton& button) const;
    void updateItemsInfoByTg();

    KvMotorModel& motor_;
    Node* portrait_;
    Node* boards_;
    KvCtrlMotorInfoBox* abilities_;
    UpgradePanel* panel_ = nullptr; // A locked motorbike has none.
    std::vector<PartButton> partButtons_;
};

} // namespace cliffhop
