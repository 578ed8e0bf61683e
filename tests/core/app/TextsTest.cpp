// The shipped texts that the code fills in: each takes what its caller gives, in every language.
#include "core/app/StringTable.h"
#include "core/save/GameStates.h"
#include "support/CoreTest.h"

#include <gmock/gmock.h>

#include <regex>

namespace cliffhop {
namespace {

using ShippedTexts = support::CoreTest;

/// The conversions of a pattern, as the formatter reads them; "%%" is none.
int conversionsIn(const std::string& pattern) {
    static const std::regex kConversion(R"(%%|%(\d+\$)?[-+0]*\d*(\.\d+)?l?[diufs])");
    int count = 0;
    for (auto match = std::sregex_iterator(pattern.begin(), pattern.end(), kConversion);
         match != std::sregex_iterator(); ++match)
        count += match->str() != "%%";
    return count;
}

TEST_F(ShippedTexts, EveryFormatTakesWhatItsCallerGives) {
    // The key, and arguments of the kinds that its callers pass, in their order.
    const struct {
        std::string_view key;
        std::vector<FormatArgument> arguments;
    } cases[] = {
        {"tems_prcelabel", {4321}},
        {"sign_tipinfo", {17}},
        {"mission_act_txttp", {23}},
        {"add_integral", {7}},
        {"get_mission_points", {12}},
        {"rs_weekcard_rewardinfo", {35, 6}},
        {"rs_monthcard_rewardinfo", {45, 29}},
        {"ms_txt_msg_wingame", {"Zed", 800}},
        {"ms_txt_msg_losegame", {"Zed", 800}},
        {"ms_txt_msg_draw", {"Zed", 400}},
        {"rs_stage_info", {3, 14}},
        {"rs_rateus_bunus", {25}},
        {"rs_mgame_ask_no_gas", {5}},
    };
    for (const Language language : {Language::English, Language::Chinese, Language::Japanese}) {
        states().setCurLanguage(language);
        for (const auto& [key, arguments] : cases) {
            const std::string pattern = tr(key);
            SCOPED_TRACE(pattern);
            ASSERT_FALSE(pattern.empty()) << key;
            EXPECT_EQ(conversionsIn(pattern), std::ssize(arguments)) << key;
            const std::string text = fillPattern(pattern, arguments);
            for (const FormatArgument& argument : arguments) {
                const auto* word = std::get_if<std::string_view>(&argument.value);
                const std::string given = word ? std::string(*word) : std::to_string(std::get<int64_t>(argument.value));
                EXPECT_THAT(text, testing::HasSubstr(given)) << key;
            }
        }
    }
}

} // namespace
} // namespace cliffhop
