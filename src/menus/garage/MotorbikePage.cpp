#include "menus/garage/MotorbikePage.h"

#include "core/app/GameApp.h"
#include "menus/garage/KvCtrlMotorBox.h"
#include "menus/garage/KvCtrlMotorInfoBox.h"
#include "menus/widgets/PagedList.h"

namespace cliffhop {
namespace {

constexpr Vec2 kButtonPlace{0, -10};
constexpr int kButtonDepth = 100;

std::string typePicture(int motorType) {
    return formatText("rs_motor_type%d.png", motorType == 2 || motorType == 3 ? motorType : 1);
}

} // namespace

MotorbikePage::MotorbikePage(KvMotorModel& motor, bool selected, const Actions& actions) : motor_(motor) {
    const auto portrait = picture(motor.picture);
    setSize(portrait->size());
    setAnchor(anchor::kCenter);

    Node& stage = *add(make<Node>(), size().center());
    stage.add(sprite("rs_motor_stand.png"), {0, -122}, -2);
    portrait_ = stage.add(portrait);
    stage.add(labelIn("motorName01.fnt", tr(motor.name), {.maxWidth = 380}), {0, 160});
    stage.add(sprite(typePicture(motor.motorType)), {-350, -80}, 2);
    buildPartButtons(stage, std::bind_front(actions.choosePart, std::ref(*this)));

    boards_ = stage.add(make<Node>());
    boards_->setVisible(false);
    abilities_ = boards_->add(KvCtrlMotorInfoBox::create(), {-330, 120});

    if (motor.isLocked()) {
        buildOffer(stage, actions.card);
    } else {
        setTag(motor.id);
        const UpgradePanel::Actions panelActions{
            .upgrade = std::bind_front(actions.upgrade, std::ref(*this)),
            .buyItems = std::bind_front(actions.buyItems, std::ref(*this)),
            .finishNow = std::bind_front(actions.finishNow, std::ref(*this)),
        };
        panel_ = boards_->add(make<UpgradePanel>(panelActions), {348, 176});
        buildChoice(stage, selected, actions.card);
    }
    update();
}

void MotorbikePage::buildOffer(Node& stage, const CardActions& actions) {
    portrait_->setColor(kLockedTint);
    portrait_->add(sprite("rs_lock_mark.png"), size().center() + Vec2{0, 58}, 30);
    stage.add(make<Menu>(), kButtonDepth)
        ->add(buyButton("rs_btn_buy", priceOf(motor_), kWhite, std::bind_front(actions.buy, motor_.id)), kButtonPlace);
}

void MotorbikePage::buildChoice(Node& stage, bool selected, const CardActions& actions) {
    if (selected) {
        stage.add(sprite("rs_motor_light.png"), -1);
        portrait_->add(sprite("rs_seled_mark.png"), size().center() + Vec2{0, 20}, 11);
    } else {
        stage.add(make<Menu>(), kButtonDepth)
            ->add(button("rs_btn_selected", std::bind_front(actions.select, motor_.id)), kButtonPlace);
    }
}

void MotorbikePage::buildPartButtons(Node& stage, const std::function<void(int)>& choosePart) {
    Menu& menu = *stage.add(make<Menu>());
    Vec2 place{-140, -190};
    for (const KvMotorUpgradeType& part : motor_.upgradeTypes) {
        MenuItem* item = menu.add(
            button(formatText("rs_btn_part_%d", part.typeIndex), std::bind_front(choosePart, part.typeIndex)), place);
        KvCtrlMotorBox* level = item->add(KvCtrlMotorBox::create(), {50, -5});
        level->initMotorCtl(motor_.motorType);
        Node* maxMark = item->add(sprite("rs_txt_max.png"), item->size().center() + Vec2{10, -15});
        partButtons_.push_back({&part, item, level, maxMark});
        place.x += 100;
    }
}

KvMotorUpgradeType* MotorbikePage::chosenPart() const {
    return app().getTagMotorUpgradeTypeByID(motor_.id, motor_.getCurSelectedType());
}

void MotorbikePage::update() {
    abilities_->updateCurMotorInfo(motor_);
    for (const PartButton& button : partButtons_)
        updatePartProgress(button);
    updateItemsInfoByTg();
}

void MotorbikePage::updatePartProgress(const PartButton& button) const {
    const bool full = isFullyUpgraded(*button.part);
    button.level->upDataCtrlStatus(button.part->getCurLevel());
    button.maxMark->setVisible(full);
    button.item->setEnabled(!full);
    button.item->setSelected(!full && !motor_.isLocked() && button.part == chosenPart());
}

void MotorbikePage::updateItemsInfoByTg() {
    if (const KvMotorUpgradeType* part = chosenPart(); part && panel_) {
        abilities_->updateNextLevelInfo(motor_, *part);
        panel_->showPart(*part);
    }
}

void MotorbikePage::updateClock() {
    if (const KvMotorUpgradeType* part = chosenPart(); part && panel_)
        panel_->setSecondsLeft(secondsLeft(*part));
}

void MotorbikePage::showBoards(bool shown) {
    boards_->stopAllActions();
    if (shown)
        boards_->setVisible(true);
    else
        boards_->run(sequence(delay(PagedList::kSlideSeconds), hide()));
}

} // namespace cliffhop
