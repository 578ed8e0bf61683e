/*
 * Plays the main menu as a player would: taps on pictures and captions, drags, typed text and the
 * back key. A test starts at the menu, often with a callback that prepares the save or the app's
 * state, runs a short script and then reads both the screen and the saved states. Restarting at
 * the menu in mid-test separates what was saved from what was merely shown.
 */
#include "core/app/GameApp.h"
#include "core/app/StringTable.h"
#include "core/save/GameStates.h"
#include "core/tables/GameTables.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "support/Scenario.h"

#include <gmock/gmock.h>

namespace cliffhop {
namespace {

using testing::Contains;

class MainMenu : public support::Scenario {
protected:
    /// A finger that comes down at `place`, and is lifted that much later and further right.
    void touch(Vec2 place, double seconds, float movement = 0) {
        // With no movement the drag ends where it began, which makes it a still press of the given
        // length. The wait lets the menu react before the test looks.
        play(formatText("drag %f %f %f %f %f\nwait 0.5", place.x, place.y, place.x + movement, place.y, seconds));
    }
};

// Both have the ID 3, like the pictures the tests tap. While they are locked, a tap leads to the
// garage instead of choosing them.
void unlockKageAndOutlaw() {
    app().getTagRiderModelByID(3)->setIsUnlocked(1);
    app().getTagMotorModelByID(3)->setIsUnlocked(1);
}

TEST_F(MainMenu, KeepsTheChosenRiderMotorbikeAndName) {
    startAtMenu({}, unlockKageAndOutlaw);
    play(R"(
        tap rider_small_3
        until rider_face_3
        tap motor_small_3
        tap ms_bar_box
        tap dialog_input_blank_bg
    )");
    // Empties the field of the name it opens with, which may have at most eight letters for this
    // to work.
    for (int letter = 0; letter < 8; ++letter)
        play("key backspace press");
    play(R"(
        type "Mo! 77 李é"
        until Mo77
        tap dialog_btn_ok
        gone dialog_input_blank_bg
        until Mo77
    )");

    restartAtMenu();
    EXPECT_EQ(states().getCurSeledRider(), 3);
    EXPECT_EQ(states().getCurSeledCar(), 3);
    EXPECT_TRUE(sees("rider_face_3"));
    EXPECT_TRUE(sees("Mo77"));
    EXPECT_EQ(count("ms_lights_bg_on"), 1);
    // Exactly one card is lit, and it must be the chosen rider's, so their centres are compared.
    EXPECT_NEAR(find("ms_lights_bg_on").box.center().x, find("rider_small_3").box.center().x, 1);
}

TEST_F(MainMenu, OnlyAShortStillTouchOnTheFirstPageChoosesACard) {
    startAtMenu({}, unlockKageAndOutlaw);
    // The first touch is still but too long, the second short but moves 10. The accepted touch
    // further down moves 9, which puts the limit between the two.
    touch(find("rider_small_3").point, 0.6);
    touch(find("rider_small_3").point, 0.1, 10);
    EXPECT_EQ(states().getCurSeledRider(), 0);

    // A rider's card reaches below its box; a motorbike's does not.
    const Rect motorbike = find("motor_small_3").box;
    // Five below the motorbike's picture is already outside, so the first motorbike stays chosen.
    touch({motorbike.center().x, motorbike.y - 5}, 0.1);
    EXPECT_EQ(states().getCurSeledCar(), 1);
    const Rect card = find("rider_small_3").node->parent()->worldBox();
    // Twenty-five below the rider's card still counts as a touch on it.
    touch({card.center().x, card.y - 25}, 0.1, 9);
    EXPECT_EQ(states().getCurSeledRider(), 3);

    play("tap ms_btn_single\nwait 1");
    touch({100, 230}, 0.1);
    EXPECT_TRUE(sees("ms_title_selmap"));
}

TEST_F(MainMenu, ALockedCardLeadsToItsPageOfTheGarage) {
    // Starts with another way back, so that the check below proves the tap itself set it to the
    // main menu.
    startAtMenu({}, [] { app().setRsBackPage(GarageExit::MultiplayerLobby); });
    play("tap rider_small_3\nuntil load_tip_box");
    EXPECT_EQ(states().getCurSeledRider(), 0);
    EXPECT_EQ(app().getCurRaceSelectorDefPage(), 1);
    EXPECT_EQ(app().getRsBackPage(), GarageExit::MainMenu);
}

TEST_F(MainMenu, ACardChosenAsTheMenuLeavesForTheGarageAsksForNoEmptiedSheet) {
    startAtMenu({}, unlockKageAndOutlaw);
    // The card's pulse ends some frames after its tap; one of these lets it end in the frame that leaves.
    for (int frames = 2; frames <= 6; ++frames) {
        // The wait is given in seconds, from 2 / 60 = 0.0333 to 6 / 60 = 0.1, so the button is
        // tapped a frame later on each lap.
        play(formatText("tap rider_small_3 \n wait %.4f \n tap ms_btn_selectedcar \n until rs_btn_close",
                        frames / 60.0));
        // Returns to the menu, so that the next lap starts from the same place.
        play("key back press \n until ms_btn_single \n wait 1");
    }
    EXPECT_EQ(states().getCurSeledRider(), 3) << "the choice holds all the same";
    // The fixture fails for every picture that was asked for and not found.
}

TEST_F(MainMenu, TheRidersGoRoundWithoutAGap) {
    startAtMenu();
    const float first = find("rider_small_3").box.x;
    // Six cards make a ring shorter than a wide window: the right end must still never stand empty.
    const auto rightEnd = [] {
        float end = 0;
        for (const char* frame : {"ms_lights_bg", "ms_lights_bg_on"}) {
            for (const Sighting& card : findOnScreen({frame}))
                end = std::max(end, card.box.right());
        }
        return end;
    };
    for (int step = 0; step < 9; ++step) {
        play("wait 3.1");
        // More than six is allowed, since a card may be seen at both ends of the ring.
        EXPECT_GE(count("ms_lights_bg") + count("ms_lights_bg_on"), 6);
        EXPECT_GE(rightEnd(), windowSize().width) << "at step " << step;
    }
    // After nine steps the ring is back where it began, give or take 2.
    EXPECT_NEAR(find("rider_small_3").box.x, first, 2);
}

TEST_F(MainMenu, OpensOnThePageThatWasAskedForOnce) {
    const std::pair<MainPage, const char*> cases[] = {
        {MainPage::Maps, "ms_title_selmap"},
        {MainPage::Multiplayer, "ms_title_multiplayer"},
        {MainPage::GasQuestion, "dialog_btn_yes"},
    };
    for (const auto& [page, sign] : cases) {
        startAtMenu({}, [page] {
            // Too little gas for a race, which gives the gas question its reason to appear.
            app().setGas(1);
            app().setMainDefaultPage(page);
        });
        play(formatText("until %s 1\nwait 0.5", sign));
        // The request is used up when the menu opens; otherwise the next visit would land on the
        // same page again.
        EXPECT_EQ(app().getMainDefaultPage(), MainPage::Home);
        EXPECT_EQ(app().getCurAdVisile(), page != MainPage::GasQuestion) << "the first page has no banner";
    }
}

TEST_F(MainMenu, AnnouncesThreeSettledGamesAndPaysForNone) {
    startAtMenu();
    // Taken before the games are added, to show that announcing them leaves the purse alone.
    const int coins = states().getMoney();
    const std::pair<GameOutcome, const char*> games[] = {{GameOutcome::Victory, "Ann"},
                                                         {GameOutcome::Defeat, "Bob"},
                                                         {GameOutcome::Draw, "Cy"},
                                                         {GameOutcome::Victory, "Di"}};
    for (const auto& [outcome, opponent] : games) {
        const auto game = make<KvMultiGameRecord>();
        // A settled game has been paid already. The message still names the full 2 * 500 = 1000
        // coins.
        game->settled = true;
        game->result = outcome;
        game->opponentName = opponent;
        game->bet = 500;
        std::tie(game->year, game->month, game->day) = std::tuple<short, short, short>{2026, 1, 14};
        app().settledGames().push_back(game);
    }
    play("until ms_msgbox_bg 2\nwait 0.5");
    // The fourth game is reduced to the dots at the end, so the box does not grow with the number
    // of games.
    EXPECT_TRUE(sees("[2026-1-14] You beat Ann and won 1000 coins!\n"
                     "[2026-1-14] Bob beat you and took 1000 coins.\n"
                     "[2026-1-14] A draw with Cy: 500 coins back.\n..."));

    play("tap ms_btn_closemsgbox\nwait 3");
    EXPECT_FALSE(sees("ms_msgbox_bg"));
    EXPECT_EQ(states().getMoney(), coins);
}

TEST_F(MainMenu, TheBackKeyClosesWhatIsOnTop) {
    // With so little gas, tapping a stage further down brings up a question instead of a race, one
    // more box for the back key to close.
    startAtMenu({}, [] { app().setGas(1); });
    // Waits for the upper box, presses back once and expects that box gone and the lower one in
    // view. A press that closed two layers at once would fail the second check.
    const auto backCloses = [this](std::string_view top, std::string_view below) {
        play(formatText("until %s\nwait 0.5\nkey back press\ngone %s 1\nwait 0.5", top, top));
        EXPECT_TRUE(sees(below)) << "under " << top;
    };

    play("tap ms_bar_box");
    backCloses("dialog_btn_ok", "ms_btn_single");
    play("tap ms_btn_bag");
    backCloses("com_bg_01", "ms_btn_single");
    play("tap ms_btn_daily");
    backCloses("sign_btn_close", "ms_btn_single");
    play("tap ms_btn_mission");
    backCloses("mission_btn_close", "ms_btn_single");
    play("tap ms_btn_challenge");
    backCloses("chl_btn_close", "ms_btn_single");
    play("tap ms_btn_multiplayer");
    backCloses("ms_title_multiplayer", "ms_btn_single");

    play("tap ms_btn_single\ntap ms_btn_option");
    backCloses("set_title_setting", "ms_title_selmap");
    play("tap common_moneybox_btnplus 3");
    backCloses("dialog_btn_yes", "ms_title_selmap");
    play("tap common_moneybox_btnplus 1\nwait 1\nkey back press\nwait 1");
    // The store is a scene of its own, so the app is asked whether it still runs instead of
    // looking for a picture.
    EXPECT_EQ(app().getRunningStoreScene(), nullptr);

    play("tap ms_mapbox_groupimg_1\ntap \"01\"");
    backCloses("dialog_btn_yes", "ms_title_selstage");
    backCloses("ms_title_selstage", "ms_title_selmap");
    backCloses("ms_title_selmap", "ms_btn_single");

    // The first press opens the question and is cancelled, and the second is confirmed: the back
    // key alone does not quit.
    play("key back press\ntap KvBase/KvCancelBtn\nwait 1\nkey back press\ntap KvBase/KvExitBtn");
    playUntil([this] { return hasQuit(); }, 1);
}

TEST_F(MainMenu, TheBackKeyDoesNothingUnderTheGuide) {
    // A plain start keeps the save of a new player, who is met by the guide.
    start();
    play("until guide_bg\nkey back press\nwait 1");
    EXPECT_FALSE(sees("KvBase/KvExitBtn"));
}

TEST_F(MainMenu, MarksTheChallengesWhileOneWaitsToBeCollected) {
    startAtMenu();
    // Other buttons may carry the same mark, so the test compares with the count from before.
    const int marks = count("ms_new_tip");
    // The menu is built again after this, since the mark is checked for as it opens.
    tables().currentChallenges.back().setCurState(ChallengeState::Reached);
    restartAtMenu();
    EXPECT_EQ(count("ms_new_tip"), marks + 1);
}

TEST_F(MainMenu, KeepsEverySetting) {
    startAtMenu();
    play(R"(
        tap ms_btn_option
        tap set_txt_music
        tap set_checkbox_on 1   # the sound, now that the music is off
        tap set_txt_shake
        tap set_switch_right
        tap set_btn_contactus
        tap set_btn_rateus
        gone set_title_setting
    )");
    EXPECT_THAT(host().calls, Contains(testing::StartsWith("openSendMail")));
    EXPECT_THAT(host().openedUrls, Contains(testing::StartsWith("market://")));

    // Forgets the sounds made so far, so that the check below covers just the restart with music
    // and sound switched off.
    audioEvents_.clear();
    restartAtMenu();
    EXPECT_FALSE(states().getIsMusic() || states().getIsSound() || states().getIsShake());
    EXPECT_TRUE(states().getIsAccelerometter() && states().getisRated());
    play("tap ms_btn_option\nuntil set_switch_left\nwait 0.5");
    EXPECT_EQ(count("set_checkbox_on"), 1) << "the language's";
    EXPECT_THAT(playedSounds(), testing::IsEmpty());

    play("tap set_txt_music");
    // Switching the music on starts the tune at once. The tap itself stays silent because the
    // sound is still off, hence exactly one entry.
    EXPECT_THAT(playedSounds(), testing::ElementsAre("bg_menu_01.mp3"));
}

TEST_F(MainMenu, IsRebuiltInTheChosenLanguage) {
    startAtMenu();
    for (const char* caption : {"set_lan_zh", "set_lan_jp"}) {
        // Changing the language passes through the loading screen, so the script waits for that
        // first and then for the new menu. Without the first wait it could find the old one.
        play(formatText("tap ms_btn_option\ntap %s\nuntil load_tip_box\nuntil ms_btn_single", caption));
        EXPECT_FALSE(sees("Kage"));
        EXPECT_TRUE(sees(tr("rider_name_3")));
    }
    restartAtMenu();
    EXPECT_EQ(states().getCurLanguage(), Language::Japanese);

    // Music, sound and shake are on in a new save and hold the first three lit boxes, which makes
    // the language's the fourth.
    play("tap ms_btn_option\ntap set_checkbox_on 4\nwait 0.5");
    EXPECT_TRUE(sees("set_title_setting")) << "the chosen language's box does nothing";
}

TEST_F(MainMenu, SparklesCircleTheButtonsClockwise) {
    startAtMenu();
    const Node& store = *find("ms_btn_store").node->parent();
    // The sparkle has no name to search for and is found by its depth among the button's
    // neighbours.
    const auto sparkle = std::ranges::find(store.children(), 91, &Node::depth);
    ASSERT_NE(sparkle, store.children().end());

    std::vector<Vec2> quarters;
    // Five samples 0.3 seconds apart cover one lap of 1.2 seconds: the third lies opposite the
    // first, 90 away, and the fifth falls on it again.
    for (int quarter = 0; quarter < 5; ++quarter) {
        quarters.push_back((*sparkle)->position());
        play("wait 0.3");
    }
    EXPECT_NEAR(distance(quarters[0], quarters[2]), 90, 0.1);
    EXPECT_NEAR(distance(quarters[0], quarters[4]), 0, 0.1);
    // Opposite points look the same in either direction, so this comparison of the two sides is
    // what settles clockwise.
    EXPECT_GT(quarters[1].x, quarters[3].x);
}

} // namespace
} // namespace cliffhop
