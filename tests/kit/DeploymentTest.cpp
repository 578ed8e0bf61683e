/*
 * Loads short settings files from a temporary folder and checks both the outcome and the fields.
 * load() returns nothing on success, and otherwise a text with the file, the line and the fault.
 */
#include "kit/base/Deployment.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace cliffhop {
namespace {

using testing::HasSubstr;

TEST(Deployment, AFileReplacesOnlyWhatItSets) {
    const support::TempFolder folder;
    Deployment settings{.appId = "kept", .serviceUrl = "http://old.invalid"};
    EXPECT_EQ(settings.load(folder.write("a.toml", "service_url = 'https://new.invalid/'")), std::nullopt);
    EXPECT_EQ(settings.appId, "kept");
    // The slash at the end of an address is removed, so that paths can be appended to it.
    EXPECT_EQ(settings.serviceUrl, "https://new.invalid");
}

TEST(Deployment, AFaultIsNamedByItsLineShowsNoKeyAndChangesNothing) {
    const support::TempFolder folder;
    // A bare word, an open quote, a list, a misspelt key, an address that is not HTTP, and an
    // empty id. The first five contain "secret", which must not be repeated in the message.
    for (const std::string line : {"upload_key = secret", "upload_key = \"secret", "upload_key = ['secret']",
                                   "uplaod_key = 'secret'", "upload_url = 'ftp://secret'", "app_id = ''"}) {
        Deployment settings;
        const std::string fault = settings.load(folder.write("a.toml", "ad_app_id = 'new'\n" + line)).value_or("");
        EXPECT_THAT(fault, HasSubstr("a.toml:2: ")) << line;
        EXPECT_THAT(fault, testing::Not(HasSubstr("secret"))) << line;
        EXPECT_EQ(settings.adAppId, "") << line;
    }
    // An absent file is a fault too, not an empty set of changes.
    EXPECT_TRUE(Deployment().load(folder.path("absent.toml")));
}

TEST(Deployment, TakesKeysOnlyOfTheLengthsThatTheServiceCounts) {
    const support::TempFolder folder;
    // Keys of 7, 9, 15 and 0 bytes, each just off the required length or empty.
    const std::pair<std::string, std::string> refused[] = {
        {"checksum_key = 'seven!!'", "a.toml:1: checksum_key must be 8 bytes long"},
        {"checksum_key = 'nine byte'", "a.toml:1: checksum_key must be 8 bytes long"},
        {"upload_key = 'fifteen chars..'", "a.toml:1: upload_key must be 16 bytes long"},
        {"upload_key = ''", "a.toml:1: upload_key must be 16 bytes long"},
    };
    for (const auto& [line, fault] : refused)
        EXPECT_THAT(Deployment().load(folder.write("a.toml", line)).value_or(""), testing::EndsWith(fault)) << line;

    Deployment settings;
    EXPECT_EQ(settings.load(folder.write("a.toml", "checksum_key = '8 bytes!'\nupload_key = 'sixteen chars...'")),
              std::nullopt);
    EXPECT_EQ(settings.checksumKey, "8 bytes!");
    EXPECT_EQ(settings.uploadKey, "sixteen chars...");
}

} // namespace
} // namespace cliffhop
