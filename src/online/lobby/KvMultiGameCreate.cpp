// The lobby's first page: choosing a map, a tier and a bet, and having the service create the challenge.
#include "core/app/GameApp.h"
#include "core/dialogs/Widgets.h"
#include "core/save/GameStates.h"
#include "core/tables/MapRecords.h"
#include "engine/widgets/Slider.h"
#include "menus/store/OpenStore.h"
#include "network/RacingNetworkHelp.h"
#include "online/lobby/KvMultiGame.h"
#include "online/lobby/MapCarousel.h"

#include <algorithm>

namespace cliffhop {
namespace {

// The index is the tier: 0 is easy, 1 normal and 2 hard. The same number picks the bet range and
// the stages.
constexpr std::array<std::string_view, kBetTiers> kTierTabs{"mg_tab_easy", "mg_tab_normal", "mg_tab_hard"};
constexpr int kLockedOpacity = 99;
constexpr float kTitleX = -390;

void addTitle(Node& page, std::string_view frame, float y) {
    page.add(sprite(frame, {.anchor = anchor::kLeft}), {kTitleX, y});
}

} // namespace

void KvMultiGame::initCreateGameLayer(Node& page) {
    constexpr float kMapsY = 156;
    constexpr float kFooterY = -178;
    // Added first, so that what follows is drawn over it. Places on this page count from the
    // page's own origin, hence the negative ones.
    page.add(picture("com_bg_04.png"));

    page.add(sprite("mg_racemap_bg.png"), {0, kMapsY});
    addTitle(page, "mg_txt_racemap.png", kMapsY);
    carousel_ = page.add(make<MapCarousel>(), {100, kMapsY});

    buildTierRow(page, 30);
    buildBetRow(page, -66);

    page.add(sprite("mg_txt_rules.png", {.anchor = anchor::kLeft}), {-410, kFooterY});
    page.add(make<Menu>())->add(button("mg_btn_creategame", [this] { btnCreateGameCallback(); }), {272, kFooterY});
}

void KvMultiGame::buildTierRow(Node& page, float y) {
    page.add(sprite("mg_diff_sel_box.png"), {0, y});
    addTitle(page, "mg_txt_gamediffic.png", y);

    Menu& menu = *page.add(make<Menu>(), {100, y});
    // The tabs stand at x -200, 0 and 200 within the menu. Each carries its tier as its tag, which
    // updateGameDiffs() compares with the player's level and with tier_.
    for (std::size_t i = 0; i < kTierTabs.size(); ++i) {
        const int tier = static_cast<int>(i);
        tierTabs_[i] = menu.add(button(kTierTabs[i], [this, tier] { btnSelDiffCallback(tier); }),
                                {static_cast<float>(tier - 1) * 200, 0});
        tierTabs_[i]->setTag(tier);
    }
}

void KvMultiGame::buildBetRow(Node& page, float y) {
    page.add(sprite("mg_bet_bg.png"), {0, y});
    addTitle(page, "mg_txt_betmoney.png", y);

    slider_ =
        page.add(make<Slider>(frames().get("ms_slider_track_bg.png"), frames().get("ms_slider_track_bar.png"),
                              frames().get("mg_slider_thumber.png"), [this](int percent) { sliderEvent(percent); }),
                 {0, y + 16});
    const Look limit{.scale = 0.9f, .color = {190, 182, 245}};
    // The zeros are placeholders: the constructor calls updateGameDiffs() after building the page,
    // and that fills in both limits and the bet.
    minimumLabel_ = page.add(label("0", limit), {-slider_->width() / 2, y - 26});
    maximumLabel_ = page.add(label("0", limit), {slider_->width() / 2, y - 26});

    Node& box = *page.add(sprite("mg_betmoney_box.png"), {310, y});
    betLabel_ = box.add(label("0", {.scale = 0.9f, .color = {255, 228, 94}}), box.size().center() + Vec2{20, 0});
}

// The tier and the bet.

void KvMultiGame::btnSelDiffCallback(int tier) {
    playButtonSound();
    tier_ = tier;
    updateGameDiffs();
}

void KvMultiGame::updateGameDiffs() {
    // At level 3 two tiers are offered, so a tier_ of 2 drops to 1 and the third tab is disabled
    // and dimmed. At least one tier is offered, so tier_ cannot fall below 0 here.
    const int offered = tiersOffered(states().getCurLevel());
    tier_ = std::min(tier_, offered - 1);
    for (MenuItem* tab : tierTabs_) {
        tab->setEnabled(tab->tag() < offered);
        tab->setOpacity(tab->isEnabled() ? 255 : kLockedOpacity);
        tab->setSelected(tab->tag() == tier_);
    }
    updateBetNums();
}

void KvMultiGame::updateBetNums() {
    const BetRange range = betRangeOf(tier_);
    minimumLabel_->setText(std::to_string(range.minimum));
    maximumLabel_->setText(std::to_string(range.maximum));
    // The slider keeps its place when the tier changes, and the bet follows the new range: at 50
    // percent it goes from 900 in tier 0 to 1900 in tier 1.
    setBetNumPercentVal(slider_->percent());
}

void KvMultiGame::sliderEvent(int percent) {
    setBetNumPercentVal(percent);
}

void KvMultiGame::setBetNumPercentVal(int percent) {
    // The thumb snaps to a tenth while the bet is worked out from the raw percent. Both round
    // alike, so 47 puts the thumb at 50 and gives the bet for 50.
    slider_->setPercent(nearestRung(percent));
    setBetNumVal(betAt(betRangeOf(tier_), percent));
}

void KvMultiGame::setBetNumVal(int bet) {
    // The stored bet and its label change together here, so the amount sent to the service is the
    // one on display.
    bet_ = bet;
    betLabel_->setText(std::to_string(bet));
}

// Creating it.

void KvMultiGame::btnCreateGameCallback() {
    if (starting_)
        return;
    playButtonSound();
    // Coins equal to the bet are enough. Nothing is deducted yet; this just spares the service a
    // request that the player could not pay for.
    if (states().getMoney() < bet_)
        return askToOpenStore(*dialog_, Currency::Coins);

    // payBetAndStart() reads this mode later to credit the right daily task.
    app().setGameMode(GameMode::MultiCreate);
    const KvMapData* map = getTagMapByIndex(carousel_->mapIndex());
    if (map)
        app().setCurMapID(map->getMapID());
    // The stage is drawn at random from those of the chosen tier on each press. A missing map and
    // a map without a stage of that tier end in the same alert.
    const KvStageDate* stage = map ? drawStage(*map, tier_) : nullptr;
    if (!stage)
        return dialog_->showAlertInfo("No maps in this difficulty level!");

    app().setCurStageID(stage->getStageID());
    // From here the steps run one reply at a time: the registration check, PrepareGame,
    // CreateGame, then the payment. A failure at any of them ends the chain before coins are
    // taken.
    requestCheckNetUserState("mg_creating_game", &KvMultiGame::requestCreateMultiGame);
}

void KvMultiGame::requestCreateMultiGame() {
    app().webClient().PrepareGame(whileAlive(this, &KvMultiGame::onPrepareGameDone));
}

void KvMultiGame::onPrepareGameDone(ServiceResult code) {
    if (leaving_)
        return;
    if (code != ServiceResult::Ok)
        return showFailure("mg_txt_create_failed");
    // The map, the tier and the bet are sent. The drawn stage is not among these arguments; it
    // stays in the app as the current stage.
    app().webClient().CreateGame({.difficulty = tier_, .sceneId = app().getCurMapID(), .bet = bet_},
                                 whileAlive(this, &KvMultiGame::createMultiGameDidFinished));
}

void KvMultiGame::createMultiGameDidFinished(ServiceResult code, int gameId, const std::string& fileId) {
    if (code != ServiceResult::Ok)
        return showFailure("mg_txt_create_failed");
    dialog_->hideDlg();

    // The ids exist only once the service has created the game, so they are stored here and not at
    // the press, as the map and stage are.
    app().setNetGameID(gameId);
    app().setNetFileID(fileId);
    app().setNetGameDiff(tier_);
    // Must come before payBetAndStart(), which deducts this stored amount; otherwise the bet of an
    // earlier game would be taken.
    app().setNetCurBetMoney(bet_);
    payBetAndStart();
}

} // namespace cliffhop
