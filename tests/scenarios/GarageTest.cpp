/*
 * Drives the garage, the quick selector and the results screen through buying, selecting and
 * upgrading, then checks the models and the purse. Purses are mostly set to the exact price or one
 * short of it, so a single coin or jewel decides between a refusal and a sale. Choices made in the
 * garage reach the saved state only on leaving it, which is why tests leave before they restart or
 * check a selection. The quick selector reports its closing to a delegate, a role that its fixture
 * plays itself.
 */
#include "core/tables/GameTables.h"
#include "menus/garage/KvRaceSelector.h"
#include "menus/garage/KvSimpleSelector.h"
#include "online/lobby/KvMultiGame.h"
#include "support/ScenarioCareer.h"
#include "support/ScenarioStage.h"

#include <gmock/gmock.h>

namespace cliffhop {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Pip and Roxy are sold for coins, Sirocco and Kage for jewels.
constexpr int kSprout = 1, kPip = 2, kSirocco = 4;
// Rider ids start at 0 and motorbike ids at 1, so equal numbers in the two lists do not mean equal
// places.
constexpr int kAce = 0, kRoxy = 1, kKage = 3;
// The item code that begins the cost string in `priceSpeed`.
constexpr int kGear = 10;

// The id must exist, as the pointer is dereferenced at once. The model is looked up on each call,
// so no test holds a reference across a restart.
KvMotorModel& motor(int id) {
    return *app().getTagMotorModelByID(id);
}

KvRiderModel& rider(int id) {
    return *app().getTagRiderModelByID(id);
}

// Speed is entry 0 here but part button 1 on screen; likewise `rs_btn_part_3` goes with
// `upgradeTypes[2]`.
KvMotorUpgradeType& speedPart(int motorId) {
    return motor(motorId).upgradeTypes[0];
}

// Sets both currencies, so that nothing left from the start or an earlier step can pay for a
// purchase.
void setPurse(int coins, int jewels) {
    states().setMoney(coins);
    states().setDiamond(jewels);
}

class Garage : public support::StageScenario {
protected:
    // `prepare` changes the state before the garage is entered, so the garage is built from the
    // changed prices and locks.
    void enter(const std::function<void()>& prepare = {}) {
        startAtMenu({}, prepare);
        walkIn();
    }
    void walkIn() { play("tap ms_btn_selectedcar\nuntil rs_top_bg"); }
    void leave() { play("tap rs_btn_close\nuntil ms_top_bar"); }
    // The pause lets each slide come to rest, so that the following tap meets the page it is meant
    // for.
    void turnPages(int pages) {
        for (int page = 0; page < pages; ++page)
            play("tap rs_select_page_next\nwait 0.4");
    }
    // Also serves as the check that the purchase was refused and for which currency. It waits
    // until the dialog is gone, because the next tap would otherwise fall on it.
    void declineStore(std::string_view question) {
        play("until dialog_btn_no");
        EXPECT_TRUE(sees(tr(question)));
        play("tap dialog_btn_no\ngone dialog_btn_no");
    }

    /// Gives the first level of a motorbike's speed a price and a time that the tests can count on.
    static void priceSpeed(int motorId) { speedPart(motorId).levels[0] = {1, {.speed = 25}, "10,2,3", 200, 0, 30}; }
};

TEST_F(Garage, BuysMotorbikesForCoinsAndJewelsAndKeepsThem) {
    // One short of either price. The single coin and jewel added later complete the sums exactly,
    // so both currencies must end at 0.
    enter([] { setPurse(motor(kPip).unlockPrice - 1, motor(kSirocco).unlockPrice - 1); });
    turnPages(1);
    play("tap rs_btn_buy");
    declineStore("ms_ask_nocoins_tobuy");
    states().addMoney(1);
    play("tap rs_btn_buy\nuntil rs_car_title\ntap rs_btn_done");
    EXPECT_TRUE(sees("rs_seled_mark"));

    // From motorbike 2 two pages on to 4, as each page shows one motorbike.
    turnPages(2);
    play("tap rs_btn_buy");
    declineStore("ms_ask_nojewels_tobuy");
    states().addDiamond(1);
    play("tap rs_btn_buy\ntap rs_btn_done");
    EXPECT_THAT(host().calls, Contains(HasSubstr("cost_on=unlock_motor,cost_tag=4")));
    EXPECT_EQ(states().getCurSeledCar(), kSprout) << "the choice is a working copy until the garage is left";
    leave();

    restartAtMenu();
    EXPECT_EQ(states().getCurSeledCar(), kSirocco);
    EXPECT_FALSE(motor(kPip).isLocked());
    EXPECT_EQ(states().getMoney() + states().getDiamond(), 0);
    walkIn();
    EXPECT_TRUE(sees(tr("motor_name_4")));
}

TEST_F(Garage, BuysRidersAndSelectsByButtonOrByCard) {
    startAtMenu({}, [] { setPurse(0, 0); });
    // Ace is already owned, so the only buy button on the first page is Roxy's.
    play("tap ms_btn_selectedrider\nuntil rs_top_bg\ntap rs_btn_buy");
    declineStore("ms_ask_nocoins_tobuy");
    setPurse(rider(kRoxy).unlockPrice, 0);
    play("tap rs_btn_buy\nuntil rs_rider_title\ntap rs_btn_done");

    turnPages(1);
    // A page holds two riders. On the second both are locked, so button 2 is Kage's and card 1
    // later belongs to the rider still locked.
    play("tap rs_btn_buy 2");
    declineStore("ms_ask_nojewels_tobuy");
    setPurse(0, rider(kKage).unlockPrice);
    play("tap rs_btn_buy 2\ntap rs_btn_done");
    play("tap rs_select_box_bg 1   # locked, so nothing happens");
    leave();
    EXPECT_EQ(states().getCurSeledRider(), kKage);

    // The garage opens on Kage's page, hence the step back. Button 1 selects Ace, which leaves one
    // select button, Roxy's; tapping her card then selects her without it.
    play("tap ms_btn_selectedrider\nuntil rs_top_bg\ntap rs_select_page_prev\nwait 0.4\ntap rs_btn_selected 1");
    EXPECT_EQ(count("rs_btn_selected"), 1);
    play("tap rs_select_box_bg 2");
    leave();
    restartAtMenu();
    EXPECT_EQ(states().getCurSeledRider(), kRoxy);
    EXPECT_FALSE(rider(kKage).isLocked());
    // Kage was paid for in jewels and must not appear in the sum of coins.
    EXPECT_EQ(states().getSumCostCoinsInRider(), rider(kRoxy).unlockPrice);
}

TEST_F(Garage, SwipesBetweenMotorbikesAndSelectsOneByItsPicture) {
    enter([] { motor(kPip).setIsUnlocked(1); });
    EXPECT_FALSE(sees("rs_select_page_prev"));
    // A swipe of 200 springs back to the first motorbike, while one of 300 turns the page.
    play("drag 700 200 500 200\nwait 0.4");
    EXPECT_TRUE(sees(tr("motor_name_1")));
    play("drag 700 200 400 200\nwait 0.4\ntap 420 180");
    EXPECT_FALSE(sees("rs_btn_selected"));

    // Four pages on from motorbike 2 is 6, the last, so the next arrow is gone. It returns with
    // the rider list, which is still on its first page.
    turnPages(4);
    EXPECT_FALSE(sees("rs_select_page_next"));
    play("tap 420 180   # locked\ntap rs_btn_selrider");
    EXPECT_TRUE(sees("rs_select_page_next")) << "the arrows follow the list that shows";
    leave();
    EXPECT_EQ(states().getCurSeledCar(), kPip);
}

TEST_F(Garage, QuickTapsOnAnArrowNeverBuyWhatSlidesPast) {
    // Enough of both currencies that a stray tap on a buy button would succeed and bring up the
    // celebration.
    enter([] { setPurse(999999, 999999); });
    // The place is measured once and tapped by coordinates, so the taps keep falling there
    // whatever slides beneath. The pauses are all shorter than the 0.4 seconds allowed for a
    // slide, and five taps must still lead from motorbike 1 to 6.
    const Vec2 arrow = find("rs_select_page_next").point;
    for (const double pause : {0.02, 0.05, 0.08, 0.12, 0.16})
        play(formatText("tap %d %d\nwait %f", int(arrow.x), int(arrow.y) - 20, pause));
    play("wait 0.4");
    EXPECT_TRUE(sees(tr("motor_name_6")));
    EXPECT_FALSE(sees("unlocked_bg"));
}

TEST_F(Garage, DoesNotCelebrateWhatCannotBeBought) {
    enter([] {
        setPurse(999999, 999999);
        // With this type the purchase fails although the purse is full, so the refusal cannot be
        // put down to a lack of money.
        motor(kPip).unlockType = 1;
    });
    turnPages(1);
    play("tap rs_btn_buy\nwait 0.5");
    EXPECT_FALSE(sees("unlocked_bg"));
    EXPECT_TRUE(motor(kPip).isLocked());
}

TEST_F(Garage, AnUpgradeRunsOnWhileTheGameIsClosed) {
    enter([] {
        setPurse(100000, 0);
        states().addItemByCmd("11,99");
        // 61 minutes make the clock show hours as well. The restart two hours later falls well
        // after the end, so the upgrade finishes while the game is closed.
        motor(kSprout).upgradeTypes[2].levels[0].needMinutes = 61;
    });
    const int technic = motor(kSprout).getCurTechnic();
    const int gain = motor(kSprout).upgradeTypes[2].levels[0].gain.technic;
    play("tap rs_btn_part_3\ntap rs_btn_upgrade\nuntil \"01:01:00\" 0.1\nuntil \"01:00:58\" 4");
    EXPECT_TRUE(sees(formatText("+%d", gain)));
    leave();

    restartAtMenu(2 * 3600);
    EXPECT_EQ(motor(kSprout).getCurTechnic(), technic) << "it is installed only in the garage";
    walkIn();
    // Walking in is what completes the upgrade: the clock goes away and the gain is added to the
    // motorbike. The second restart proves that this was saved.
    play("gone rs_title_clock 1.5");
    EXPECT_TRUE(sees(std::to_string(technic + gain)));
    EXPECT_EQ(count("rs_part_levelitem3"), 1);
    leave();

    restartAtMenu();
    EXPECT_EQ(motor(kSprout).getCurTechnic(), technic + gain);
}

TEST_F(Garage, BuysMissingItemsAndPaysToFinishFromTheFirstMoment) {
    enter([] {
        // One coin short of the upgrade and one jewel short of the missing item, so both are
        // refused first.
        setPurse(199, 2);
        priceSpeed(kSprout);
        states().addItemTolist(kGear, 1);
    });
    EXPECT_TRUE(sees("1/2") && sees("rs_txt_noenougth") && !sees("rs_btn_upgrade"));
    play("tap rs_item_buy");
    declineStore("ms_ask_nojewels_tobuy");
    // 3 jewels buy the missing item and leave 29, one fewer than finishing 30 minutes at once
    // costs.
    states().setDiamond(3 + 29);
    play("tap rs_item_buy\nuntil \"2/2\"\ntap rs_btn_upgrade");
    declineStore("ms_ask_nocoins_tobuy");

    states().setMoney(200);
    play("tap rs_btn_upgrade\ntap rs_btn_speed");
    declineStore("ms_ask_nojewels_tobuy");
    // Finishing costs a jewel for each minute begun. After 601 seconds a little under 20 minutes
    // remain, so the price is 20 and 9 of the 29 jewels are left.
    play("skip 600\nwait 1\ntap rs_btn_speed\ngone rs_title_clock 0.1");
    EXPECT_EQ(states().getDiamond(), 29 - 20);
    EXPECT_THAT(host().calls, Contains(HasSubstr("cost_on=upgrade_immed,cost_tag=1")));
    leave();

    restartAtMenu();
    EXPECT_EQ(speedPart(kSprout).getCurLevel(), 1);
    EXPECT_EQ(speedPart(kSprout).getCurUpgradeLevel(), 0);
    // The upgrade used up both items, the one given at the start and the one bought.
    EXPECT_EQ(states().getItemCountByCode(kGear), 0);
    EXPECT_EQ(states().getMoney(), 0);
}

// Both motorbikes draw on one stock. Two items cover a single upgrade, so the second motorbike
// lacks them although 800 coins remain.
TEST_F(Garage, ItemsUsedOnOneMotorbikeAreMissingForTheNext) {
    enter([] {
        setPurse(1000, 0);
        motor(kPip).setIsUnlocked(1);
        priceSpeed(kSprout);
        priceSpeed(kPip);
        states().addItemTolist(kGear, 2);
    });
    play("tap rs_btn_upgrade");
    turnPages(1);
    EXPECT_TRUE(sees("0/2"));
    EXPECT_FALSE(sees("rs_btn_upgrade"));
}

TEST_F(Garage, TheLastLevelClosesThePart) {
    enter([] {
        KvMotorUpgradeType& part = speedPart(kSprout);
        // Level 2 reached and level 3 under way: entering the garage completes it, which lights
        // all three marks.
        part.setCurLevel(2);
        part.setCurUpgradeLevel(3);
    });
    play("until rs_txt_max 2");
    EXPECT_EQ(count("rs_part_levelitem3"), 3);
    EXPECT_EQ(count("rs_depot_bg"), 1);
    // The label that replaces a finished part's button must not act as one, so part 2 stays
    // selected.
    play("tap rs_btn_part_2\ntap rs_txt_max");
    EXPECT_EQ(motor(kSprout).getCurSelectedType(), 2);
    EXPECT_EQ(count("rs_depot_bg"), 2);
}

// Each press may close only the topmost layer. After the store closes the garage must still be
// there, which shows that the key was not handled twice.
TEST_F(Garage, TheBackKeyClosesTheQuestionThenTheStoreThenTheGarage) {
    enter([] { setPurse(0, 0); });
    turnPages(1);
    play("tap rs_btn_buy\nuntil dialog_btn_yes\nkey back press\ngone dialog_btn_yes");
    play("tap rs_btn_buy\ntap dialog_btn_yes\nwait 0.5");
    ASSERT_TRUE(app().getRunningStoreScene());
    play("key back press\nwait 0.5");
    EXPECT_FALSE(app().getRunningStoreScene());
    EXPECT_TRUE(sees("rs_top_bg"));
    play("key back press\nuntil ms_top_bar");
}

TEST_F(Garage, ReturnsToTheLobbyWhenAskedToButOnlyOnce) {
    enter();
    // Set after entering, as the exit is read when the garage closes. Closing also puts it back to
    // the main menu, so a later visit does not end in the lobby.
    app().setRsBackPage(GarageExit::MultiplayerLobby);
    play("tap rs_btn_close\nwait 0.2");
    EXPECT_TRUE(dynamic_cast<KvMultiGame*>(stage().children().front().get()));
    EXPECT_EQ(app().getRsBackPage(), GarageExit::MainMenu);
}

TEST_F(Garage, InPickModeDoneTakesTheMotorbikeThatShows) {
    startAtMenu({}, [] { motor(kPip).setIsUnlocked(1); });
    // Puts the selector on a stage of its own instead of walking in from the menu, because the
    // mode is chosen when it is shown. Done takes the motorbike in view, with no press on a select
    // button.
    newStage().add(KvRaceSelector::create())->showRaceSelectorScene(SelectorPage::Motorbikes, SelectorMode::Pick);
    EXPECT_FALSE(sees("rs_btn_close"));
    turnPages(1);
    play("tap rs_btn_done\nuntil ms_top_bar");
    EXPECT_EQ(states().getCurSeledCar(), kPip);
}

// The fixture is its own delegate and counts the dismissals. The scene takes the selector in, so
// `selector_` may be used only while the selector is open.
class QuickSelector : public Garage, public KvSimpleSelectorDelegate {
protected:
    /// Over a scene that has no sheet loaded.
    void open(SelectorPage page) {
        Scene& scene = newStage();
        // Must come before the selector is created, so that it has to load its own pictures.
        frames().clear();
        selector_ = scene.add(KvSimpleSelector::create(), KvSimpleSelector::kDepth);
        selector_->setDelegate(this);
        selector_->showRaceSelectorScene(page, SelectorMode::Pick);
        play("wait 0.5");
    }
    void simpleSelectorDismissed() override { ++dismissals_; }

    KvSimpleSelector* selector_ = nullptr;
    int dismissals_ = 0;
};

TEST_F(QuickSelector, APickCountsAtOnceAndClosesItOnce) {
    // The purse pays for Roxy on the riders' page; Pip is already unlocked and needs only to be
    // picked.
    startAtMenu({.language = DeviceLanguage::Japanese}, [] {
        setPurse(999999, 0);
        motor(kPip).setIsUnlocked(1);
    });
    open(SelectorPage::Riders);
    play("tap sps_btn_buy 1\ntap sps_btn_selmotor");
    const Vec2 buy = find("sps_btn_buy", 1).point;
    const int coins = states().getMoney();

    play("tap sps_txt_select");
    EXPECT_EQ(states().getCurSeledCar(), kPip);
    EXPECT_EQ(states().getCurSeledRider(), kRoxy) << "bought on the other page";
    // The selector is already closing. Neither a tap where a buy button was nor a second request
    // to close may spend coins or dismiss it again.
    play(formatText("tap %d %d", int(buy.x), int(buy.y)));
    selector_->btnClosePress();
    // The delegate hears of it only when the closing has ended, and then exactly once.
    EXPECT_EQ(dismissals_, 0);
    play("gone sps_title 1\nwait 0.5");
    EXPECT_EQ(dismissals_, 1);
    EXPECT_EQ(states().getMoney(), coins);
}

TEST_F(QuickSelector, APurchaseIsSelectedWhenItCloses) {
    startAtMenu({.language = DeviceLanguage::Chinese}, [] { setPurse(0, motor(kSirocco).unlockPrice); });
    open(SelectorPage::Motorbikes);
    // Buttons count only what is locked: with Sprout owned, 1 is Pip and 3 is Sirocco.
    play("tap sps_btn_buy 1");
    declineStore("ms_ask_nocoins_tobuy");
    play("tap sps_btn_buy 3\nuntil ps_star0 0.5");
    EXPECT_THAT(playedSounds(), Contains("se_unlock.mp3"));
    // Unlike a pick, a purchase leaves the selection alone until the selector closes.
    EXPECT_EQ(states().getCurSeledCar(), kSprout);

    // Sirocco took all the jewels, so Kage leads to the store. Leaving it empty-handed must keep
    // Ace as the rider and still let the motorbike be selected on closing.
    play("tap sps_btn_selrider\ntap sps_btn_buy 3\ntap dialog_btn_yes\nwait 0.5");
    ASSERT_TRUE(app().getRunningStoreScene());
    app().getRunningStoreScene()->btnClosePress();
    play("wait 0.5\ntap dialog_btn_close\ngone sps_title");

    restartAtMenu();
    EXPECT_EQ(states().getCurSeledCar(), kSirocco);
    EXPECT_EQ(states().getCurSeledRider(), kAce);
    EXPECT_EQ(states().getDiamond(), 0);
}

using BetweenRaces = support::CareerScenario;

// The race is lost first to reach the replay button. The small picture shows that the results
// screen took up the new motorbike, and `pip_body` that the replay was built with it.
TEST_F(BetweenRaces, AMotorbikeBoughtOnTheResultsScreenRidesTheReplay) {
    startAtMenu({}, [] { setPurse(motor(kPip).unlockPrice, 0); });
    enterStage(0);
    loseRace();
    play("tap over_car_selector\nwait 0.5\ntap sps_btn_buy 1\ntap dialog_btn_close\ngone sps_title");
    EXPECT_TRUE(sees("motor_small_2"));
    play("tap over_btn_replay\nuntil pip_body");
}

} // namespace
} // namespace cliffhop
