/*
 * Drives the coin store and the gift bag dialog with scripted taps, then checks the saved purse,
 * the items and the requests that reached a loopback server. Each script runs against the live
 * scene, so the order of its steps is part of the test. Store tests begin with the store open and
 * the fixture as its delegate, while gift bag tests reduce the table to one bag and offer it
 * themselves. Many balances are read again after a restart, so they must come from the save. The
 * last test joins both flows from the main menu.
 */
#include "core/app/Config.h"
#include "core/tables/GameTables.h"
#include "menus/store/KvGiftBagScene.h"
#include "menus/store/KvStoreScene.h"
#include "menus/widgets/KvCtlMoneyBox.h"
#include "support/ScenarioStage.h"

#include <gmock/gmock.h>

namespace cliffhop {
namespace {

class Store : public support::StageScenario, public KvStoreSceneDelegate {
protected:
    void SetUp() override {
        start({.server = server_.url()});
        newStage();
        openStore(this);
    }

    void StoreSceneDismissed() override { ++dismissals_; }

    // Returns once the input field has gone, which can be before the server has answered, so
    // callers wait for the outcome themselves.
    void enterCode(const std::string& code) {
        play(formatText(R"(
            tap st_btn_gift_code
            tap dialog_input_blank_bg
            type %s
            tap dialog_btn_ok
            gone dialog_input_blank_bg
        )",
                        code));
    }

    // A code that goes through leaves two requests here, method 1 and then method 2. One that the
    // server refuses, or that is abandoned, leaves just the first.
    auto exchanges() const { return server_.requests("/exchange"); }
    // The store must still be registered as running, because the pointer is used unchecked.
    static void pressBack() { app().getRunningStoreScene()->btnClosePress(); }

    support::LoopbackServer server_;
    int dismissals_ = 0;
};

TEST_F(Store, SellsCoinPacksWhileTheJewelsLast) {
    // Exactly the price of the two packs together: the balance ends at 0 and the coins at 4000 +
    // 80000 = 84000. Index 1 means another pack after the drag, since the list has moved.
    states().setDiamond(2100);
    play(R"(
        tap st_get_btn 1
        until "x4000"
        drag 300 200 300 310
        wait 0.5
        tap st_get_btn 1
        until "x80000"
    )");
    EXPECT_EQ(states().getDiamond(), 0);
    EXPECT_THAT(host().calls, testing::Contains(testing::HasSubstr("cost_on=buy_coins,cost_tag=80000")));

    // With an empty purse the same tap must bring up the alert and add no coins, which the totals
    // after the restart confirm.
    play(R"(
        tap st_btn_pre
        wait 0.5
        tap st_get_btn 1
        until "enough jewels"
    )");
    restart();
    EXPECT_EQ(states().getMoney(), 84000);
    EXPECT_EQ(states().getSumGetCoinsByStore(), 84000);
}

TEST_F(Store, ClosesItsDialogFirstThenItselfOnceAndSellsNothingMeanwhile) {
    play("tap st_get_btn 1\nuntil dialog_btn_ok");
    pressBack();
    play("gone dialog_btn_ok\nwait 1");

    states().setDiamond(100);
    // The position is taken while the store is still open, because the tap has to land on bare
    // coordinates once closing has begun.
    const Vec2 buy = find("st_get_btn", 1).point;
    pressBack();
    play(formatText("tap %d %d", int(buy.x), int(buy.y)));
    // A second press during closing must not report a second dismissal.
    pressBack();
    play("wait 1");
    EXPECT_EQ(dismissals_, 1);
    EXPECT_EQ(app().getRunningStoreScene(), nullptr);
    EXPECT_EQ(states().getDiamond(), 100);
}

TEST_F(Store, OutlivesTheCounterThatOpenedItAndIsForgottenWithItsScene) {
    newStage();
    EXPECT_EQ(app().getRunningStoreScene(), nullptr);

    Node* counter = stage().add(KvCtlMoneyBox::create(), {200, 600});
    play("tap common_moneybox_btnplus\nuntil st_btn_close");
    // The counter is the store's delegate. The store has to drop that pointer when the counter
    // goes, or closing would call into a node that has left the stage.
    counter->removeFromParent();
    play("wait 0.1");
    EXPECT_EQ(static_cast<KvStoreScene*>(app().getRunningStoreScene())->getDelegate(), nullptr);
    play("tap st_btn_close\ngone st_btn_close");
}

TEST_F(Store, RedeemsACodeAndConfirmsIt) {
    // Rewards are pairs of kind and amount, split by a bar: 0,500 becomes 500 coins and 10,3
    // becomes three items of code 10.
    server_.reply("/exchange", R"({"image": "0,500|10,3"})");
    // The field takes only what a code is made of.
    enterCode(R"("A&method=2 ü-Code_01")");
    play(R"(until "x3")");

    ASSERT_EQ(exchanges().size(), 2u);
    for (int i : {0, 1}) {
        auto query = exchanges()[std::size_t(i)].query;
        EXPECT_EQ(query["method"], std::to_string(i + 1));
        // The quotes, the ampersand, the equals sign, the space and the ü are dropped, so typed
        // text cannot add a second method parameter to the query.
        EXPECT_EQ(query["code"], "Amethod2-Code_01");
        EXPECT_NE(query["appId"], "");
    }
    play("wait 3");
    restart();
    EXPECT_EQ(states().getMoney(), 500);
    EXPECT_EQ(states().getItemCountByCode(10), 3);
}

TEST_F(Store, AConfirmedRewardSurvivesLeavingBeforeTheNextTick) {
    server_.reply("/exchange", R"({"image": "1,25"})");
    enterCode("WELCOME2026");
    // Stops as soon as the server has seen the confirmation. The jewels are still 0 at that
    // moment, so leaving the scene has to grant them.
    playUntil([this] { return exchanges().size() == 2; });
    ASSERT_EQ(states().getDiamond(), 0);

    newStage();
    EXPECT_EQ(states().getDiamond(), 25);
}

TEST_F(Store, SaysWhyACodeGaveNothing) {
    // The nine-character code is turned down without a request. The other two are sent, and an
    // error code or a status of 500 outweighs the reward in the same reply.
    const struct {
        std::string code;
        std::string reply;
        int status;
        std::string_view alert;
    } cases[] = {
        {"123456789", R"({"image": "0,500"})", 200, "rs_txt_incorrect_info"},
        {"1234567890", R"({"image": "0,500", "ERRORCODE": 7})", 200, "rs_invalid_code"},
        {"1234567890", R"({"image": "0,500"})", 500, "rs_exchangecode_failed"},
    };
    for (const auto& [code, reply, status, alert] : cases) {
        server_.reply("/exchange", reply, status);
        enterCode(code);
        play("wait 1.5");
        EXPECT_TRUE(sees(tr(alert))) << alert;
        play("tap dialog_btn_ok\ngone dialog_btn_ok");
    }
    EXPECT_EQ(exchanges().size(), 2u);
    EXPECT_EQ(states().getMoney(), 0);
}

TEST_F(Store, AReplyThatComesAfterClosingIsNeitherGrantedNorConfirmed) {
    server_.reply("/exchange", R"({"image": "0,500"})");
    // Keeps the reply back until release, so that the store can be closed while the request is
    // still open.
    server_.hold("/exchange");
    enterCode("WELCOME2026");
    play("until common_loading_icon");
    pressBack();
    pressBack();
    play("gone st_btn_close");

    server_.release();
    play("wait 3");
    EXPECT_EQ(exchanges().size(), 1u);
    EXPECT_EQ(states().getMoney(), 0);
}

class GiftBag : public support::StageScenario {
protected:
    void SetUp() override {
        start();
        dialog_ = newStage().add(KvCommonDlgs::create(), 200);
    }

    /// Leaves only that bag in the table, and offers it.
    const KvGiftbagInfo& offer(int code) {
        // The code must exist in the table, since the result is dereferenced unchecked. The
        // returned reference is to the table's own entry, which the next call replaces.
        tables().giftBags = {*app().getGiftByCode(code)};
        stage().add(KvGiftBagScene::create(), 20)->showGiftBagScene(dialog_);
        return tables().giftBags.front();
    }

    KvCommonDlgs* dialog_ = nullptr;
};

TEST_F(GiftBag, AMotorbikeIsSoldOnceAndKept) {
    const int price = offer(1).price;
    // One jewel short, so the dialog offers the store and the motorbike stays locked.
    states().setDiamond(price - 1);
    play("tap gf_btn_buy\ntap dialog_btn_yes");
    EXPECT_TRUE(dialog_->saidYesTo(Ask::OpenStore));
    EXPECT_TRUE(app().getTagMotorModelByID(2)->isLocked());

    states().setDiamond(price);
    play("tap gf_btn_buy\ngone gf_bg");
    EXPECT_EQ(app().getCurGiftBag(), nullptr);
    // Offering a bag whose motorbike is already owned must show nothing.
    offer(1);
    EXPECT_EQ(app().getCurGiftBag(), nullptr);

    restart();
    EXPECT_FALSE(app().getTagMotorModelByID(2)->isLocked());
    EXPECT_EQ(states().getDiamond(), 0);
    EXPECT_EQ(states().getItemCountByCode(10), 10);
}

TEST_F(GiftBag, ADoubleTapBuysAnItemBagOnce) {
    const int price = offer(6).price;
    // Enough for three bags, so a second purchase would go through and leave one price instead of
    // two.
    states().setDiamond(3 * price);
    play("wait 0.5");
    const Vec2 buy = find("gf_btn_buy").point;
    const std::string tap = formatText("tap %d %d\n", int(buy.x), int(buy.y));
    play(tap + tap + "gone gf_bg");
    EXPECT_EQ(states().getDiamond(), 2 * price);
    EXPECT_EQ(states().getMoney(), 4000);
}

using Shopping = support::Scenario;

TEST_F(Shopping, FromTheMainMenuACodePaysForAGiftWhosePartsAreThenSold) {
    support::LoopbackServer server;
    server.reply("/exchange", R"({"image": "1,60"})");
    startAtMenu({.size = {960, 640}, .server = server.url()}, [] {
        tables().giftBags = {*app().getGiftByCode(7)};
        config().setgiftCountConf(5);
    });
    play(R"(
        tap gf_btn_buy
        tap dialog_btn_yes
        tap st_btn_gift_code
        tap dialog_input_blank_bg
        type WELCOME2026
        tap dialog_btn_ok
        until "x60"
        key back press
        gone st_btn_close
        tap gf_btn_buy
        gone gf_bg
        tap ms_btn_bag
        tap bp_btn_sell
        wait 0.5
        tap bp_btn_sell
        gone selldlg_slider_Thumb
        key back press
        gone bp_title
    )");
    restart();
    // The code's 60 jewels pay for the bag exactly, and the one part sold brings its table price.
    EXPECT_EQ(states().getDiamond(), 0);
    EXPECT_EQ(states().getItemCountByCode(12), 14);
    EXPECT_EQ(states().getMoney(), int(app().getMotoPartInfoDataByCode(12)->price));
}

} // namespace
} // namespace cliffhop
