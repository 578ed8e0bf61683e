/*
 * Fills the three pages, slides them in and out, and turns taps on cards and boxes into choices.
 * The map and multiplayer pages wait unseen to the right of the window until slide brings them to
 * the centre, while the mode page makes way to the left. Every slide ends in hideNode for the
 * leaving page and showNode for the arriving one, and these also switch the banner ad. A tapped
 * card pulses first; its choice is stored, or the garage opened, only afterwards.
 */
#include "core/app/GameApp.h"
#include "core/dialogs/Widgets.h"
#include "core/save/GameStates.h"
#include "core/scenes/KvLoadingScene.h"
#include "core/tables/MapRecords.h"
#include "menus/home/Carousel.h"
#include "menus/home/KvMainScene.h"
#include "menus/home/OnlineDoors.h"
#include "menus/home/RoleCards.h"

namespace cliffhop {
namespace {

// From a page's resting place at the centre to its place off stage: added for the map and
// multiplayer pages, subtracted for the mode page.
constexpr Vec2 kPageStep{1140, 0};
constexpr Vec2 kBarAway{0, -200};
constexpr float kSlideSeconds = 0.3f;
// A touch is a tap only if it stays under both this time and the distance below.
constexpr float kTapSeconds = 0.5f;
constexpr float kTapDistance = 10;
constexpr int kCareerMaps = 3;

void sendToTheWings(Node& page) {
    // Must come first: a slide still running would go on moving the page, and its last step would
    // call showNode or hideNode on it.
    page.stopAllActions();
    page.setPosition(windowSize().center() + kPageStep);
    page.setVisible(false);
}

// Calls `done` after the 0.2 seconds of the pulse, during which other input may already have asked
// for a new scene.
void pulseThen(Node& card, std::function<void()> done) {
    playButtonSound();
    card.run(sequence(scaleTo(0.1f, 1.1f), scaleTo(0.1f, 1), call(std::move(done))));
}

/// One of the three big buttons of a page.
Ref<MenuItem> poster(std::string_view frame, std::string_view titleFrame, MenuItem::Callback pressed) {
    auto box = button(frame, "", nullptr);
    // This callback is handed the pressed box itself, which the map page needs to read the box's
    // tag.
    box->setCallback(std::move(pressed));
    box->add(sprite(titleFrame), {box->width() / 2, 295}, 1);
    return box;
}

Ref<MenuItem> mapBox(KvMapData& map, MenuItem::Callback pressed) {
    const int id = map.getMapID();
    auto box =
        poster(formatText("ms_mapbox_groupimg_%d.png", id), formatText("ms_title_map_%d.png", id), std::move(pressed));

    // Comes before the finished stages and the state are read; otherwise the box would show what
    // the map held before the call.
    map.updateMapDatas();
    box->add(figures(kNum20, formatText("%d;%d", map.finishedStages, map.stages.size()), {.anchor = anchor::kRight}),
             {box->width() - 40, 230}, 1);
    // A locked map's box gets no tag here, and menuMapSeledCallback ignores tags below 0. An open
    // map 3 gets tag 2, and the callback adds the 1 again.
    if (map.getMapState() < 0)
        box->add(sprite("ms_lock_mark2.png"), {box->width() / 2 + 1, 152}, 9);
    else
        box->setTag(id - 1);
    return box;
}

} // namespace

void KvMainScene::initMainPageItems() {
    modePage_->add(sprite("ms_top_bar_bridge.png"), {0, -150});
    riders_ = modePage_->add(make<Carousel>(186), {0, 86});
    motors_ = modePage_->add(make<Carousel>(180), {0, -80});
    // Uses both carousels at once, so they must exist by now.
    updateMainPageItems();

    // The page's origin rests at the middle of the window, so half the width to the left puts the
    // menu at the window's left edge.
    Menu& menu = *modePage_->add(make<Menu>(), {-width() / 2, 0}, 100);
    menu.add(button("ms_btn_selectedcar", [this] { btnSelectedCarPress(); }), {0, -30})->setAnchor(anchor::kLeft);
    menu.add(button("ms_btn_selectedrider", [this] { btnSelectedRolePress(); }), {0, 140})->setAnchor(anchor::kLeft);
}

// Refills both lists completely. A mere change of choice goes through updateSeledRider or
// updateSeledMotor instead.
void KvMainScene::updateMainPageItems() {
    fillWithRiders(*riders_);
    fillWithMotors(*motors_);
}

/// Puts the page in the wings, with what the map and multiplayer pages share, and returns its menu.
Menu& KvMainScene::furnishPage(Node& page, std::string_view titleFrame, std::function<void()> back) {
    // Page coordinates count from the middle, so subtracting `half` lets a place be given from the
    // lower left corner. In a window of 1200 by 640 the back button at {50, 445} becomes (-550,
    // 125).
    const Vec2 half = size().center();
    sendToTheWings(page);
    page.add(sprite("ms_mlp_tube.png"), {0, half.y - 296});
    page.add(sprite(titleFrame, {.anchor = anchor::kBottom}), {half.x - 260, -half.y});

    Menu& menu = *page.add(make<Menu>());
    menu.add(button("ms_btn_back", std::move(back)), Vec2{50, 445} - half);
    return menu;
}

void KvMainScene::updateMapGroups() {
    Menu& menu = furnishPage(*mapPage_, "ms_title_selmap.png", [this] { menuMapBackBtnCallback(); });
    for (int id = 1; id <= kCareerMaps; ++id) {
        // An unknown map is passed over but leaves its gap, because the place comes from the id:
        // -250, 48 and 346 for maps 1 to 3.
        if (KvMapData* map = app().getTagMapByID(id)) {
            menu.add(mapBox(*map, [this](MenuItem& box) { menuMapSeledCallback(box); }),
                     {static_cast<float>(id - 1) * 298 - 250, 43});
        }
    }
}

void KvMainScene::updateMultiPlayerPage() {
    Menu& menu = furnishPage(*multiPage_, "ms_title_multiplayer.png", [this] { menuMultiBackBtnCallback(); });
    menu.add(poster("ms_multi_icon_create.png", "ms_txt_creategame.png", menuCreateGameCallback), {-249, 43});
    menu.add(poster("ms_multi_icon_join.png", "ms_txt_joingame.png", menuJoinGameCallback), {49, 43});
    menu.add(poster("ms_multi_icon_message.png", "ms_txt_gamemessage.png", menuGameMessageCallback), {347, 43});
}

// Can be called in the middle of another slide: each move starts from where the node stands now
// and takes the full 0.3 seconds.
void KvMainScene::slide(Node& leaving, Node& arriving) {
    const bool homeward = &arriving == modePage_;
    const Vec2 centre = size().center();
    if (!homeward) // The other page may still be on its way, in or out.
        sendToTheWings(&arriving == mapPage_ ? *multiPage_ : *mapPage_);
    // This also drops the calls at the end of an unfinished slide. If back is pressed while the
    // mode page is still leaving, its pending hideNode would otherwise hide the page that is now
    // returning.
    for (Node* node : {&leaving, &arriving, bottomBar_})
        node->stopAllActions();

    leaving.run(sequence(moveTo(kSlideSeconds, homeward ? centre + kPageStep : centre - kPageStep),
                         call([this, &leaving] { hideNode(leaving); })));
    // Shown before the move, since hideNode or sendToTheWings left it invisible.
    arriving.setVisible(true);
    arriving.run(sequence(moveTo(kSlideSeconds, centre), call([this, &arriving] { showNode(arriving); })));
    bottomBar_->run(moveTo(kSlideSeconds, homeward ? Vec2{} : kBarAway));
}

void KvMainScene::hideNode(Node& page) {
    page.setVisible(false);
    // The banner belongs to the time when the mode page is away: it appears once that page has
    // left completely and goes once it is completely back. Its position is set before it is shown.
    if (&page == modePage_) {
        app().setAdPos(BannerPosition::BottomLeft);
        app().setAdView(true, this);
    }
}

void KvMainScene::showNode(Node& page) {
    page.setVisible(true);
    if (&page == modePage_)
        app().setAdView(false);
}

void KvMainScene::onTouchEnded(const Touch& touch) {
    touching_ = false;
    // Lifting after 0.3 seconds, 6 away from the start, is a tap; 0.5 seconds or a distance of 10
    // is already too much.
    if (pressSeconds_ >= kTapSeconds || distance(touch.position, touch.start) >= kTapDistance)
        return;

    // The card is looked up where the touch began, not where it ended. Riders are asked first, so
    // a point that both carousels claim goes to the rider.
    if (Node* rider = riders_->cardAt(touch.start, 10, 30))
        clickTagRider(*rider);
    else if (Node* motor = motors_->cardAt(touch.start))
        clickTagMotor(*motor);
}

void KvMainScene::clickTagRider(Node& card) {
    // The tag is copied now, so the delayed call does not need to read the card.
    pulseThen(card, [this, id = card.tag()] { onClickRiderDone(id); });
}

void KvMainScene::clickTagMotor(Node& card) {
    pulseThen(card, [this, id = card.tag()] { onClickMotorDone(id); });
}

void KvMainScene::onClickRiderDone(int riderId) {
    // A negative tag stands for no rider; such a card opens the garage instead.
    if (riderId < 0) {
        openRaceSelecorScene(GaragePage::Riders);
        return;
    }
    // The choice is stored before the test, so it counts even when the scene is leaving and the
    // pictures may no longer be changed.
    states().setCurSeledRider(riderId);
    if (isLeaving())
        return;
    updateSeledRider(*riders_);
    updateCurPlayerInfo();
}

void KvMainScene::onClickMotorDone(int motorId) {
    if (motorId < 0) {
        openRaceSelecorScene(GaragePage::Motorbikes);
        return;
    }
    states().setCurSeledCar(motorId);
    updateSeledMotor(*motors_);
}

void KvMainScene::btnSelectedCarPress() {
    playButtonSound();
    openRaceSelecorScene(GaragePage::Motorbikes);
}

void KvMainScene::btnSelectedRolePress() {
    playButtonSound();
    openRaceSelecorScene(GaragePage::Riders);
}

void KvMainScene::openRaceSelecorScene(GaragePage page) {
    // Both settings are made before the switch: where the garage leads back to, and which page it
    // opens on.
    app().setRsBackPage(GarageExit::MainMenu);
    app().setCurRaceSelectorDefPage(static_cast<int>(page));
    KvLoadingScene::switchScene(Destination::Garage);
}

void KvMainScene::raceSelectorDismissed() {
    updateCounters();
    updateCurPlayerInfo();
    updateMainPageItems();
}

void KvMainScene::menuMapSeledCallback(Node& box) {
    if (box.tag() < 0)
        return;
    playButtonSound();
    box.run(bounce());
    // The map is set before the stage selector opens. Tag 0 means map 1.
    app().setCurMapID(box.tag() + 1);
    stageSelector_->showStageSelectorScene();
}

void KvMainScene::menuMapBackBtnCallback() {
    playButtonSound();
    mapPageToModePage();
}

void KvMainScene::menuMultiBackBtnCallback() {
    playButtonSound();
    multiPageToModePage();
}

} // namespace cliffhop
