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
    EXPECT_EQ(settings.serviceUrl, "https://new.invalid");
}

TEST(Deployment, AFaultIsNamedByItsLineShowsNoKeyAndChangesNothing) {
    const support::TempFolder folder;
    for (const std::string line : {"upload_key = secret", "upload_key = \"secret", "upload_key = ['secret']",
                                   "uplaod_key = 'secret'", "upload_url = 'ftp://secret'", "app_id = ''"}) {
        Deployment settings;
        const std::string fault = settings.load(folder.write("a.toml", "ad_app_id = 'new'\n" + line)).value_or("");
        EXPECT_THAT(fault, HasSubstr("a.toml:2: ")) << line;
        EXPECT_THAT(fault, testing::Not(HasSubstr("secret"))) << line;
        EXPECT_EQ(settings.adAppId, "") << line;
    }
    EXPECT_TRUE(Deployment().load(folder.path("absent.toml")));
}

} // namespace
} // namespace cliffhop
