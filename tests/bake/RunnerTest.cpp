/*
 * Runs jobs over small checkouts that share one temporary folder and one cache. The tests tell
 * from the counts in the report whether an asset was baked, taken from the cache or left alone,
 * then read the asset itself. Each call of bake plans the files afresh, so a second call sees what
 * the test changed in between.
 */
#include "bake/Runner.h"
#include "bake/Sources.h"
#include "bake/files/FileJobs.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class BakeRunner : public testing::Test {
protected:
    /// Bakes the checkout `tree` with the cache that all of them share.
    Report bake(const std::string& tree, Jobs jobs = {}) {
        const fs::path root = folder_.path(tree);
        // planFiles takes this file too, so the counts are one higher than the files a test
        // writes.
        folder_.write(tree + "/content/settings.toml", "");
        planFiles(root / "content", jobs);
        return runJobs(jobs, {root / "content", root / "assets", folder_.path("cache")});
    }

    support::TempFolder folder_;
};

TEST_F(BakeRunner, BakesOnlyWhatChangedAndRemovesWhatIsStale) {
    folder_.write("a/content/files/deep/one.txt", "1");
    folder_.write("a/content/ghosts/two.rcd", "2");
    EXPECT_EQ(bake("a").baked, 3);
    EXPECT_EQ(bake("a").unchanged, 3);

    folder_.write("a/content/files/deep/one.txt", "9");
    fs::remove(folder_.path("a/assets/rpys/two.rcd"));
    // Only settings.toml: one source has changed, and the deleted asset of the other must be
    // restored.
    EXPECT_EQ(bake("a").unchanged, 1);
    EXPECT_EQ(folder_.read("a/assets/deep/one.txt"), "9");
    EXPECT_EQ(folder_.read("a/assets/rpys/two.rcd"), "2");

    fs::remove(folder_.path("a/content/ghosts/two.rcd"));
    bake("a");
    EXPECT_FALSE(fs::exists(folder_.path("a/assets/rpys/two.rcd")));
}

TEST_F(BakeRunner, AnotherCheckoutUsesTheCacheUnlessItIsDamaged) {
    // The length is given because the zero byte would otherwise end the string.
    const std::string bytes("\n\0 binary\n", 10);
    for (const std::string tree : {"a", "b", "c"})
        folder_.write(tree + "/content/files/data", bytes);
    bake("a");
    EXPECT_EQ(bake("b").cached, 2);
    EXPECT_EQ(folder_.read("b/assets/data"), bytes);

    // Cuts each cache entry short; c has to notice and bake both files itself.
    for (const auto& file : filesBelow(folder_.path("cache")))
        fs::resize_file(file, fs::file_size(file) - 2);
    EXPECT_EQ(bake("c").baked, 2);
    EXPECT_EQ(folder_.read("c/assets/data"), bytes);
}

TEST_F(BakeRunner, ReportsEveryMistakeUntilItIsMended) {
    const Jobs jobs = {{"broken", {}, [](Output&) { throw ContentError("list.toml", 7, "wrong"); }},
                       {"rival", {}, [](Output& out) { out.write("settings.toml", "rival"); }}};
    // The second run shows that a failed job reports again although nothing has changed.
    for (int run = 0; run < 2; ++run)
        EXPECT_THAT(bake("a", jobs).errors, ElementsAre("list.toml:7: wrong", HasSubstr("made by both")));
    EXPECT_THAT(bake("a").errors, ElementsAre());
    EXPECT_EQ(readBytes(folder_.path("a/assets/settings.toml")), "");
}

} // namespace
} // namespace bake
