/*
 * Checks zip packing and unpacking against independent programs: Python reads what packZip writes,
 * and the zip command writes what unpackZip reads. The tests then damage archives, exceed the size
 * limit and try entry names that lead out of the target folder. Commands run through the shell
 * inside the fixture's temporary folder, so python3, zip and head must be installed.
 */
#include "core/save/zipUtility.h"
#include "engine/files/Files.h"
#include "support/EngineTest.h"

#include <fmt/core.h>

#include <cstdlib>

namespace cliffhop {
namespace {

class Zip : public support::EngineTest {
protected:
    [[nodiscard]] bool runInFolder(std::string_view command) const {
        return std::system(fmt::format("cd '{}' && {}", folder_.path(), command).c_str()) == 0;
    }

    const std::string path_ = folder_.path("a.zip");
    // The length 9 keeps the zero byte, at which a plain C string would end. The run of 300 equal
    // bytes gives deflate something to shrink.
    const std::string data_ = std::string("zero\0byte", 9) + std::string(300, 'x');
};

TEST_F(Zip, PythonOpensOurArchive) {
    // A failed assert makes Python exit with a nonzero status, so runInFolder returns false.
    // Method 8 is deflate, and flag bit 0 marks an encrypted entry.
    folder_.write("check.py", R"(
import zipfile
archive = zipfile.ZipFile("a.zip")
(entry,) = archive.infolist()
assert (entry.filename, entry.compress_type, entry.flag_bits & 1, entry.extra) == ("", 8, 1, b"")
assert entry.date_time == (2026, 1, 15, 12, 0, 0), entry.date_time
open("out", "wb").write(archive.read(entry, pwd=b"org.example.App"))
)");
    ASSERT_TRUE(packZip(path_, data_, "org.example.App"));
    ASSERT_TRUE(runInFolder("python3 check.py"));
    EXPECT_EQ(folder_.read("out"), data_);
}

TEST_F(Zip, WeOpenAnotherWritersArchives) {
    folder_.write("data", data_);
    ASSERT_TRUE(runInFolder("zip -q -P secret deflated.zip data && zip -q -0 -P secret stored.zip data && "
                            "zip -q plain.zip data"));
    EXPECT_EQ(unpackZip(folder_.path("deflated.zip"), "secret"), data_);
    EXPECT_EQ(unpackZip(folder_.path("stored.zip"), "secret"), data_);
    EXPECT_EQ(unpackZip(folder_.path("plain.zip")), data_);
    // An entry that is not encrypted needs no password.
    EXPECT_EQ(unpackZip(folder_.path("plain.zip"), "secret"), data_);

    EXPECT_EQ(unpackZip(folder_.path("stored.zip"), "wrong"), std::nullopt);
    EXPECT_EQ(unpackZip(folder_.path("deflated.zip")), std::nullopt);
}

TEST_F(Zip, DamageNeverGivesOtherData) {
    ASSERT_TRUE(packZip(path_, data_, "secret"));
    const std::string whole = folder_.read("a.zip");
    for (std::size_t at = 0; at < whole.size(); ++at) {
        std::string damaged = whole;
        damaged[at] ^= 0x55;
        // Refusal passes through value_or, and so does the right data, since some bytes may not
        // matter to the reader. Different data fails.
        EXPECT_EQ(unpackZip(folder_.write("a.zip", damaged), "secret").value_or(data_), data_) << "byte " << at;
        EXPECT_EQ(unpackZip(folder_.write("a.zip", whole.substr(0, at)), "secret").value_or(data_), data_) << at;
    }
}

TEST_F(Zip, AnArchiveThatUnpacksToTooMuchIsRefused) {
    ASSERT_TRUE(runInFolder(fmt::format("head -c {} /dev/zero | zip -q -1 a.zip -", zipUtility::kMaxSize + 1)));
    EXPECT_EQ(unpackZip(path_), std::nullopt);
}

TEST_F(Zip, ExtractionStaysInItsFolder) {
    const auto extract = [this](const std::string& entryName) {
        zipUtility zip;
        EXPECT_TRUE(zip.createZipFile(path_) && zip.addFileToZip(folder_.write("data", data_), entryName) &&
                    zip.closeZipFile() && zip.unzipOpenFile(path_));
        // Entries land beside the given name, so "deep/file" becomes out/deep/file.
        return zip.unzipFile(folder_.path("out/a.zip"));
    };
    EXPECT_TRUE(extract("deep/file"));
    EXPECT_EQ(folder_.read("out/deep/file"), data_);
    // From out, all three names lead to the same file, "escaped" in the test folder, so one check
    // at the end covers them.
    for (const std::string& name :
         {std::string("../escaped"), std::string("deep/../../escaped"), folder_.path("escaped")})
        EXPECT_FALSE(extract(name)) << name;
    EXPECT_FALSE(fileExists(folder_.path("escaped")));
}

} // namespace
} // namespace cliffhop
