/*
 * Covers finding, reading and writing files, and parsing property lists. The fixture points the
 * engine at a temporary asset folder that is separate from folder_, so a test can lay out just the
 * files a lookup should meet. The tests of names and property lists work on plain functions and
 * need no engine.
 */
#include "engine/files/Files.h"
#include "engine/files/PropertyList.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

class FilesTest : public support::EngineTest {
protected:
    // The configuration counts only for an engine started after it is set, hence the restart. The
    // search paths are given to the new engine, so they come last.
    FilesTest() {
        config_.assetFolder = assets_.path();
        config_.contentScale = 2;
        restartEngine();
        files().setSearchPaths({"first", "second"});
    }

    support::TempFolder assets_;
};

TEST_F(FilesTest, SearchPathsComeInOrderBeforeTheAssetFolder) {
    // Each file holds its own name, so the text that is read tells which folder won. Writing
    // "first/c/inside" makes "first/c" a folder, which the search for "c" has to pass over.
    for (const char* name : {"a", "b", "c", "second/a", "second/b", "first/a", "first/c/inside"})
        assets_.write(name, name);

    EXPECT_EQ(files().read("a"), "first/a");
    EXPECT_EQ(files().read("b"), "second/b");
    EXPECT_EQ(files().read("c"), "c") << "a folder is not a file";
    // A full path outside the asset folder is read as it stands.
    EXPECT_EQ(files().read(folder_.write("own", "mine")), "mine");
    for (const std::string& absent : {std::string("d"), std::string(), folder_.path("absent")})
        EXPECT_FALSE(files().find(absent)) << absent;
}

TEST_F(FilesTest, ArtComesAtTheContentScaleWhereThereIsSuch) {
    for (const char* name : {"first/sharp.png", "2x/first/sharp.png", "soft.png"})
        assets_.write(name, "");

    // Art for scale 2 lies in a tree under "2x" that repeats the search path. Where it has no such
    // file, the plain one is found and reports scale 1.
    EXPECT_EQ(files().findArt("sharp.png").value().path, assets_.path("2x/first/sharp.png"));
    EXPECT_EQ(files().findArt("sharp.png").value().scale, 2);
    EXPECT_EQ(files().findArt("soft.png").value().scale, 1);
    EXPECT_EQ(files().findArt(folder_.write("downloaded.png", "")).value().scale, 1);

    // At scale 1 the plain picture is chosen although a sharper one exists.
    config_.contentScale = 1;
    restartEngine();
    EXPECT_EQ(files().findArt("first/sharp.png").value().path, assets_.path("first/sharp.png"));
}

TEST_F(FilesTest, AtomicWritingReplacesAFileOrLeavesNoTrace) {
    const std::string path = files().writablePath("save");
    // Zero bytes and a size of 200003 show that the data is neither cut at a terminator nor
    // written only in part. The short text written next must leave no tail of it.
    const std::string large = std::string(200'000, '\0') + "end";
    ASSERT_TRUE(writeFileAtomically(path, large));
    EXPECT_EQ(readFile(path), large);
    ASSERT_TRUE(writeFileAtomically(path, "short"));
    EXPECT_EQ(readFile(path), "short");

    // A folder in the target's place and a missing parent folder both make the writing fail. The
    // final list of names shows that no temporary file stays behind.
    folder_.write("taken/inside", "");
    EXPECT_FALSE(writeFileAtomically(files().writablePath("taken"), "bytes"));
    EXPECT_FALSE(writeFileAtomically(files().writablePath("nowhere/save"), "bytes"));
    EXPECT_FALSE(readFile(files().writablePath("taken")));
    EXPECT_THAT(folder_.names(), ElementsAre("save", "taken"));
}

TEST(FileNames, OnlyThoseThatStayInTheirFolderArePlain) {
    using namespace std::string_view_literals;
    for (const auto name : {"race.rcd"sv, "..hidden"sv, "赛车"sv})
        EXPECT_TRUE(isPlainFileName(name)) << name;
    // The sv suffix keeps the zero byte inside the last name. As a plain C string it would end at
    // "save", which is an acceptable name.
    for (const auto name : {""sv, "."sv, ".."sv, "../save"sv, "/etc/passwd"sv, "a\\b"sv, "save\0.png"sv})
        EXPECT_FALSE(isPlainFileName(name)) << name;
}

TEST(PropertyLists, ReadTextsNumbersFlagsAndDictionaries) {
    const auto list = PropertyList::parse(R"(<?xml version="1.0" encoding="UTF-8"?>
        <!DOCTYPE plist>
        <plist version="1.0"><dict>
            <key>title</key><string>Fish &amp; 赛车</string>
            <!-- a remark -->
            <key>inner</key><dict><key>speed</key><real>-2.5</real><key>on</key><true/><key>off</key><false/></dict>
            <key>count</key><integer>7</integer>
            <key>endless</key><real>inf</real>
        </dict></plist>)");
    ASSERT_TRUE(list);
    // Four entries at the top level, in the order of the text; the remark and the keys of the
    // inner dictionary do not count.
    EXPECT_EQ(list->entries().size(), 4u);
    EXPECT_EQ(list->entries()[1].key, "inner");
    EXPECT_EQ((*list)["title"].text(), "Fish & 赛车");
    EXPECT_EQ((*list)["count"].number(), 7);
    EXPECT_EQ((*list)["inner"]["speed"].number(), -2.5f);
    EXPECT_TRUE((*list)["inner"]["on"].flag());
    EXPECT_FALSE((*list)["inner"]["off"].flag());
    // A text, an infinite number and a missing key all give the caller's fallback, here 3. A
    // lookup inside a missing entry is allowed too and ends in an empty text.
    for (const char* noNumber : {"title", "endless", "absent"})
        EXPECT_EQ((*list)[noNumber].number(3), 3) << noNumber;
    EXPECT_EQ((*list)["absent"]["deeper"].text(), "");
}

TEST(PropertyLists, RefuseWhatIsNotOne) {
    // Among these are a text that breaks off, a key without a value and a value without a key. One
    // fault deep inside refuses the whole list.
    for (const char* text : {"", "words", "<plist/>", "<other><dict/></other>", "<plist><array/></plist>",
                             "<plist><dict><key>cut</key><string>sh", "<plist><dict><key>alone</key></dict></plist>",
                             "<plist><dict><key>a</key><dict><true/></dict></dict></plist>"})
        EXPECT_FALSE(PropertyList::parse(text)) << text;
}

} // namespace
} // namespace engine
