/*
 * Checks two rules of the store: how the reply to an exchange code is judged, and which gift bag
 * the picker offers. Replies are parsed from text alone, while the bag tests replace or read the
 * loaded tables. As the picker is random, its results are tallied over 600 picks.
 */
#include "menus/store/ExchangeCode.h"
#include "menus/store/GiftBagRules.h"
#include "support/CoreTest.h"

#include <gmock/gmock.h>

#include <map>

namespace cliffhop {
namespace {

// A null ERRORCODE counts as none, but 0 is a refusal, and the reward named beside it is dropped.
// A missing or null image is still accepted, with an empty reward.
TEST(ExchangeReply, GrantsOnlyWhatAWellFormedAcceptanceNames) {
    using enum ExchangeReply::Verdict;
    const struct {
        std::string_view text;
        ExchangeReply::Verdict verdict;
        std::string_view reward = "";
    } cases[] = {
        {R"({"image": "0,500|1,10", "goodsList": []})", Accepted, "0,500|1,10"},
        {R"({"image": "0,500", "ERRORCODE": null})", Accepted, "0,500"},
        {R"({"image": null})", Accepted},
        {R"({})", Accepted},
        {R"({"image": "0,500", "ERRORCODE": 0})", Refused},
        {R"({"image": 500})", Failed},
        {R"(["0,500"])", Failed},
        {R"({"image": "0,5)", Failed},
        {"", Failed},
    };
    for (const auto& [text, verdict, reward] : cases) {
        const ExchangeReply reply = parseExchangeReply(text);
        EXPECT_EQ(reply.verdict, verdict) << text;
        EXPECT_EQ(reply.reward, reward) << text;
    }
}

class GiftBags : public support::CoreTest {
protected:
    static KvGiftbagInfo bag(short code, short type, std::vector<KvGiftItemInfo> items) {
        KvGiftbagInfo gift;
        gift.code = code;
        gift.type = type;
        gift.items = std::move(items);
        return gift;
    }
    static KvGiftbagInfo motorBag(short code, int motor) { return bag(code, KvGiftbagInfo::kMotorBag, {{motor, 1}}); }

    /// How often each code comes up in 600 picks; 0 stands for no offer.
    static std::map<int, int> picks() {
        std::map<int, int> counts;
        for (int i = 0; i < 600; ++i) {
            const KvGiftbagInfo* gift = pickGiftBag();
            ++counts[gift ? gift->code : 0];
        }
        return counts;
    }
};

// Bags 3 and 5 are both marked as sold, but that rules out only the motorbike bag; the item bag
// stays on offer. Key 0 appears because the picker may come back empty-handed.
TEST_F(GiftBags, OnlyLockedUnsoldMotorbikesAndItemBagsAreOffered) {
    using testing::Key;
    auto& bags = tables().giftBags;
    bags = {motorBag(1, 1), motorBag(2, 2), motorBag(3, 3), motorBag(4, 99), bag(5, 1, {{10, 1}})};
    bags[2].setSellState(1);
    bags[4].setSellState(1);
    EXPECT_THAT(picks(), testing::ElementsAre(Key(0), Key(2), Key(5)));

    bags.clear();
    EXPECT_EQ(pickGiftBag(), nullptr);
}

TEST_F(GiftBags, ThePickerGivesUpAfterTwoMissesAmongFour) {
    tables().giftBags = {motorBag(1, 1), motorBag(2, 1), motorBag(3, 1), bag(4, 1, {{10, 1}})};
    // Three of four bags are unfit, then two of the remaining three: 3/4 * 2/3 is one half, so
    // about 300 of 600 picks offer nothing. The margin of 45 allows for chance.
    EXPECT_NEAR(picks()[0], 600 * 3 / 4 * 2 / 3, 45);
}

TEST_F(GiftBags, EveryShippedBagIsABargainOfThingsThatExist) {
    for (const KvGiftbagInfo& gift : tables().giftBags) {
        SCOPED_TRACE(gift.code);
        EXPECT_LT(int(gift.price), int(gift.formerPrice));
        EXPECT_LE(gift.items.size(), 3u);
        EXPECT_EQ(getGiftMotorStatus(gift), gift.type == KvGiftbagInfo::kMotorBag);
        for (const auto [code, count] : giftItems(gift))
            EXPECT_NE(app().getMotoPartInfoDataByCode(code), nullptr);
    }
}

} // namespace
} // namespace cliffhop
