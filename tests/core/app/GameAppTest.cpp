/*
 * Checks the rules that the app applies around the races: first start, language, screen width,
 * saving, levels, gas, random draws, names, texts, sound and calls to the host. Tests set the
 * player's state, call the app and read the state back; where the effect lies outside the game,
 * they read the recorded host calls, opened addresses and log lines. Recorded calls outlast a
 * restart, so an event that must happen once is counted over both runs.
 */
#include "core/SmallGame.h"
#include "core/app/Sound.h"
#include "core/app/StringTable.h"
#include "engine/base/Log.h"

#include <array>
#include <cstdlib>

namespace cliffhop {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;
using App = support::SmallGame;

/// Makes the next lrand48() return `draw`.
void rigNextDraw(std::uint32_t draw) {
    // The generator's state becomes multiplier * state + addend, and a draw is its upper 31 bits.
    const std::uint64_t state = std::uint64_t{draw} << 17;
    // The state goes in as three 16-bit words, lowest first, then the multiplier 1 and the addend
    // 0. With these the state maps to itself, so the draws after the next one return the same
    // number too, until the generator is seeded again.
    std::array<unsigned short, 7> parameters{static_cast<unsigned short>(state),
                                             static_cast<unsigned short>(state >> 16),
                                             static_cast<unsigned short>(state >> 32),
                                             1,
                                             0,
                                             0,
                                             0};
    lcong48(parameters.data());
}

TEST_F(App, ANewPlayerIsWelcomedOnce) {
    EXPECT_EQ(states().getCurGas(), 30);
    EXPECT_EQ(states().getNOBoost(), 3);
    EXPECT_TRUE(states().getIsShowTeach());
    EXPECT_FALSE(tables().maps[0].stages[0].isLocked());
    EXPECT_TRUE(tables().maps[0].stages[1].isLocked() && tables().maps[1].stages[0].isLocked());
    EXPECT_TRUE(tables().motors[1].isLocked() && tables().riders[1].isLocked());
    restartGame();
    EXPECT_THAT(host_.calls, Contains(StartsWith("trackEvent(new_user, app_ver=")).Times(1));
}

TEST_F(App, TheLanguageIsTakenFromTheDeviceOnlyOnce) {
    // Clearing the flag makes the next start read the device's language. The second round doesn't
    // clear it, so Chinese is ignored and Japanese stays.
    states().setIsSupportMultiLang(false);
    for (const DeviceLanguage device : {DeviceLanguage::Japanese, DeviceLanguage::Chinese}) {
        host_.language = device;
        restartGame();
        EXPECT_EQ(states().getCurLanguage(), Language::Japanese);
    }
}

TEST_F(App, TheDesignWidthFollowsTheFrameWithinLimits) {
    // The width is 640 times the frame's ratio: 1920 / 1080 gives 1137.8 and 800 / 500 gives 1024.
    // 2160 / 1080 would give 1280 and is held at the upper limit; 1024 / 768 would give 853 and is
    // raised to 960.
    const std::pair<Size, float> cases[] = {
        {{1920, 1080}, 1137.7778f}, {{2160, 1080}, 1138.3466796875f}, {{1024, 768}, 960}, {{800, 500}, 1024}};
    for (const auto& [frame, width] : cases) {
        config_.frameSize = frame;
        restartGame();
        EXPECT_FLOAT_EQ(director().windowSize().width, width);
        EXPECT_EQ(app().isHighPerformanceDevice(), frame.width != 800);
    }
}

TEST_F(App, TheBackgroundSavesAndANewDeviceLanguageEndsTheRunUnsaved) {
    sound().playSoundBackground(Music::Race);
    engine_->enterBackground();
    EXPECT_FALSE(sound().isPlaySound());
    engine_->enterForeground();
    EXPECT_TRUE(sound().isPlaySound());

    states().setMoney(5);
    engine_->enterBackground();
    host_.language = DeviceLanguage::Other;
    engine_->enterForeground();
    EXPECT_TRUE(director().hasEnded());
    // Set after the run has ended: the restart must find the 5 that going to the background saved,
    // not this 6.
    states().setMoney(6);
    restartGame();
    EXPECT_EQ(states().getMoney(), 5);
}

TEST_F(App, ALevelUpFillsTheTankAndDropsTheRest) {
    for (const auto& [level, needed] : {std::pair{1, 150}, {2, 169}, {10, 456}, {20, 1570}, {21, 1689}, {30, 2779}})
        EXPECT_EQ(GameApp::getLevelExp(level), needed);

    states().setCurLevel(29);
    app().setGas(-5);
    app().addExp(GameApp::getLevelExp(29) - 1);
    EXPECT_EQ(states().getCurGas(), 0);
    for (int round = 0; round < 2; ++round) {
        // Round one passes to level 30 and drops the excess. In round two 5000 is again more than
        // the 2779 needed, yet the level stays at 30 and no second event is sent.
        app().addExp(5000);
        EXPECT_EQ(states().getCurLevel(), 30);
        EXPECT_EQ(states().getCurExp(), 0);
        EXPECT_EQ(states().getCurGas(), 30);
    }
    EXPECT_THAT(host_.calls, Contains("trackEvent(levelup, level=30, 0)").Times(1));
}

TEST_F(App, GasCostsAJewelAUnit) {
    // The tank holds 30. From 7 it lacks 23: 10 jewels buy 10 units, while 100 jewels pay for all
    // 23 and leave 77. Gas of 99 is held at 30, so nothing is charged.
    for (const auto& [gas, jewels, gasAfter, jewelsAfter] :
         {std::array{7, 10, 17, 0}, {7, 100, 30, 77}, {99, 100, 30, 100}, {7, 0, 7, 0}}) {
        app().setGas(gas);
        states().setDiamond(jewels);
        app().exchangeGas();
        EXPECT_EQ(states().getCurGas(), gasAfter);
        EXPECT_EQ(states().getDiamond(), jewelsAfter);
    }
}

TEST_F(App, DrawsStayInRangeAndAChanceGrowsWithEachMiss) {
    rigNextDraw(0x7fffffff);
    EXPECT_EQ(GameApp::getRandomInt(-30, 30), 30);
    EXPECT_TRUE(GameApp::getRandomBool(100.02f));
    rigNextDraw(0);
    EXPECT_EQ(GameApp::getRandomInt(-30, 30), -30);
    EXPECT_FALSE(GameApp::getRandomBool(0));

    // Every draw is half of its range: weights 100, 70, 40, then 120, 90, 60, 30.
    rigNextDraw(0x40000000);
    // A hit needs half of the weight to be below 30: 50 and 35 miss, 20 hits; then 60, 45 and 30
    // miss, and 15 hits.
    for (const bool hit : {false, false, true, false, false, false, true})
        EXPECT_EQ(app().getPseRandomProp(30, 1), hit);
    // Puts the generator's own multiplier and addend back; without it, later draws in this process
    // would go on repeating one number.
    srand48(0);
}

TEST_F(App, PlayerNamesAreEightLettersAndDigits) {
    EXPECT_EQ(GameApp::checkPlayerName("A b-1,c;2|d3e4f5"), "Ab1c2d3e");
    // The x is kept and the y is not, though eight letters are far off: the input is cut by length
    // before the dots are dropped.
    EXPECT_EQ(GameApp::checkPlayerName("...............xy"), "x");
    EXPECT_EQ(GameApp::checkPlayerName("骑手!"), "Player");
}

TEST(GameDetail, PiecesThatAreMissingKeepTheirStartingValues) {
    // A missing piece leaves the starting value, which is 1 for the motorbike. An empty or
    // unreadable piece counts as 0, and a fourth is ignored. Empty text gives 0 for the motorbike
    // too.
    const struct {
        const char* text;
        short rider, motor, stage;
    } cases[] = {{"3,5,2", 3, 5, 2}, {"7", 7, 1, 0}, {"7,4", 7, 4, 0}, {"", 0, 0, 0}, {"x,,9,8", 0, 0, 9}};
    for (const auto& [text, rider, motor, stage] : cases) {
        const KvMultiGameDetailInfo detail = GameApp::getGameDetailInfo(text);
        EXPECT_EQ(detail.riderId, rider) << '"' << text << '"';
        EXPECT_EQ(detail.motorId, motor) << '"' << text << '"';
        EXPECT_EQ(detail.stageId, stage) << '"' << text << '"';
    }
}

TEST_F(App, TextsAndPictureNamesFollowTheLanguage) {
    writeStrings("Rc.plist", "coins", "%d coins");
    writeStrings("Rc_cn.plist", "other", "别的");
    writeStrings("St_cn.plist", "tip", "提示");
    EXPECT_EQ(tr("coins", 5), "5 coins");
    EXPECT_EQ(StringTable::getInstance().getRandomString(), "");

    states().setCurLanguage(Language::Chinese);
    // Chinese has no entry for this key: the result is empty and the key is logged, with no
    // falling back to the English text.
    EXPECT_EQ(tr("coins"), "");
    EXPECT_THAT(missingAssets(), Contains("missing text: coins"));
    EXPECT_EQ(StringTable::getInstance().getRandomString(), "提示");
    EXPECT_EQ(app().getResNameML("go"), "go_cn.png");

    states().setCurLanguage(Language::Japanese); // It has no files here.
    EXPECT_EQ(tr("other"), "别的");
    states().setCurLanguage(Language{5});
    EXPECT_EQ(app().getResNameML("go"), "go.png");
    EXPECT_EQ(languageSheet("Home"), "Home_en.plist");
}

TEST_F(App, TheSwitchesSilenceSoundAndVibration) {
    for (const bool on : {false, true}) {
        app().setIsMusicOn(on);
        app().setIsSoundOn(on);
        states().setIsShake(on);
        sound().playSoundBackground(Music::Tournament);
        playButtonSound();
        app().deviceVibrate();
        EXPECT_EQ(sound().isPlaySound(), on);
        EXPECT_EQ(sound().playGameSoundLoop("se_loop", true) != 0, on);
    }
    EXPECT_THAT(playedSounds(), ElementsAre("bg_tmtgame.mp3", "se_button.mp3", "se_loop.mp3"));
    EXPECT_THAT(host_.calls, Contains("shake()").Times(1));
}

TEST_F(App, OnlyWebMailAndMarketLinksAreOpened) {
    // The scheme must match as a whole, in either case of letters; a leading space or one extra
    // letter is enough to refuse it.
    for (const char* url : {"file:///etc/passwd", "--help", " http://a", "httpx://a", "", "HTTPS://a", "mailto:a@b"})
        app().openURL(url);
    app().openRateUS();
    EXPECT_THAT(host_.openedUrls,
                ElementsAre("HTTPS://a", "mailto:a@b", "market://details?id=com.larkvale.games.cliffhop"));
}

TEST_F(App, WhatTheHostLacksIsSkipped) {
    // The fraction is cut off, not rounded: 20.9 is sent as 20.
    app().trackEventWithParams("jewels_cost", 20.9f, "cost_on=x");
    EXPECT_EQ(host_.calls.back(), "trackEvent(jewels_cost, cost_on=x, 20)");

    host_.withdrawMethods();
    log_.clear();
    app().trackEvent("page");
    app().setPlatformAdVisible(true);
    app().showPlatformInterAd();
    app().openSendMail();
    EXPECT_THAT(log_, ElementsAre("Tracking error", "Ad error", "show intAd", "intAd error"));
    EXPECT_EQ(app().getCurrentAppVersion(), "1.0");
}

TEST_F(App, ACopiedAssetReplacesTheLastOne) {
    // The length is given because of the zero byte inside, where a plain literal would end.
    const std::string bytes("a\0b", 3);
    assets_.write("rpys/run.rcd", bytes);
    EXPECT_EQ(app().copyResToDataDir("run.rcd", "copy.rcd"), folder_.path("copy.rcd"));
    EXPECT_EQ(folder_.read("copy.rcd"), bytes);
    // A missing source leaves an empty target rather than the earlier copy.
    app().copyResToDataDir("none.rcd", "copy.rcd");
    EXPECT_EQ(folder_.read("copy.rcd"), "");
}

} // namespace
} // namespace cliffhop
