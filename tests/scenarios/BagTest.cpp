/*
 * Plays through the bag page and its sale dialog by taps and drags, then compares the stored items
 * and money with what was sold. Items are added before the page is built, and the page reports how
 * it was left to the test itself, which acts as its delegate. Texts such as "10,250|11,3" list an
 * item code and a count for each kind.
 */
#include "menus/bag/KvInventoryScene.h"
#include "support/ScenarioStage.h"

#include <gmock/gmock.h>

namespace cliffhop {
namespace {

constexpr int kGear = 10;
constexpr int kBolt = 11;

class Bag : public support::StageScenario, public KvInventoryDelegate {
protected:
    void openWith(std::string_view items) {
        start();
        states().addItemByCmd(items);
        bag_ = newStage().add(KvInventoryScene::create(), 98);
        bag_->setDelegate(this);
        bag_->showInventoreyPage();
        play("wait 0.5");
    }

    void showInventoryDismissed(BagExit code) override { exits_.push_back(code); }

    // Drags the thumb to a share of the track's width. The wait comes first because the positions
    // are read from the screen and must not change afterwards.
    void slideTo(int percent) {
        play("wait 0.5");
        const Rect track = find("selldlg_slider_Track").box;
        const Vec2 thumb = find("selldlg_slider_Thumb").point;
        play(formatText("drag %d %d %d %d", int(thumb.x), int(thumb.y), int(track.x) + int(track.width) * percent / 100,
                        int(thumb.y)));
    }

    void confirmSale() { play("tap bp_btn_sell\ngone selldlg_slider_Thumb"); }
    static int priceOf(int code) { return app().getMotoPartInfoDataByCode(code)->price; }

    KvInventoryScene* bag_ = nullptr;
    std::vector<BagExit> exits_;
};

TEST_F(Bag, SellsPartOfAStackAndThenTheRest) {
    openWith("10,250|11,3");
    play("tap item_bolt\ntap bp_btn_sell");
    // At 70 percent of three bolts the slider stands for two, which leaves one.
    slideTo(70);
    confirmSale();
    EXPECT_EQ(states().getItemCountByCode(kBolt), 1);
    EXPECT_TRUE(sees(tr("item_info_11")));

    play("tap bp_btn_sell\nwait 0.5");
    confirmSale();
    EXPECT_FALSE(sees("item_bolt"));
    EXPECT_TRUE(sees(tr("item_info_10")));

    // The slider stands at 0 for so large a stack, yet one is chosen.
    play("tap bp_btn_sell\nwait 0.5");
    confirmSale();

    // Starting again makes the checks below read what was saved, not what was still in memory.
    restart();
    EXPECT_EQ(states().getItemCountByCode(kGear), 249);
    EXPECT_EQ(states().getMoney(), 3 * priceOf(kBolt) + priceOf(kGear));
    EXPECT_EQ(states().getSumGetCoinsBySell(), states().getMoney());
}

TEST_F(Bag, PaysOnlyForWhatItReallyTakes) {
    openWith("11,3");
    play("tap bp_btn_sell");
    // At 0 there is nothing to sell, so the button does nothing and the dialog stays open.
    slideTo(0);
    play("tap bp_btn_sell\nwait 1");
    EXPECT_TRUE(sees("selldlg_slider_Thumb"));

    play("tap bp_btn_close\ngone selldlg_slider_Thumb\ntap bp_btn_sell\nwait 0.5");
    // Takes the bolts away behind the open dialog. The sale then finds none and must pay nothing.
    ASSERT_TRUE(states().removeItemFromList(kBolt, 3));
    confirmSale();
    EXPECT_EQ(states().getMoney(), 0);
    EXPECT_FALSE(sees("item_bolt"));
}

TEST_F(Bag, AnEmptyTabHasNothingToUseOrSell) {
    openWith("11,3");
    play("tap bp_btn_blue_txt");
    EXPECT_EQ(count("bp_item_bg"), 14);
    EXPECT_FALSE(sees("bp_btn_sell"));
    EXPECT_FALSE(sees("bp_btn_use_txt"));

    play("tap bp_btn_part_txt\ntap bp_btn_use_txt");
    EXPECT_FALSE(sees("bp_title"));
    EXPECT_THAT(exits_, testing::ElementsAre(BagExit::Use));
}

TEST_F(Bag, TheFifteenthStackHasAPageOfItsOwnUntilItIsSold) {
    // A stack holds 999, so the gears fill the 14 places of the first page and the bolt goes to a
    // second.
    openWith(formatText("10,%d|11,1", 14 * 999));
    // This drag of 178 is just too short to turn the page; the one of 179 below turns it.
    play("drag 700 400 522 400\nwait 0.5");
    EXPECT_FALSE(sees("item_bolt"));

    play(R"(
        drag 700 400 521 400
        tap item_bolt
        tap bp_btn_sell
        wait 0.5
    )");
    confirmSale();
    play("wait 0.5");
    EXPECT_EQ(count("999"), 14);
    EXPECT_FALSE(sees("ss_right_arrow"));

    // Closing twice must still be reported once.
    bag_->btnClosePress();
    bag_->btnClosePress();
    EXPECT_THAT(exits_, testing::ElementsAre(BagExit::Closed));
}

} // namespace
} // namespace cliffhop
