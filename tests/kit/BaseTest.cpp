/*
 * Checks the kit's base helpers: text functions, configuration, stored values, tracking events and
 * cached pictures. Plain functions are called directly, while tests that touch files or the server
 * use the kit fixture. There restartKit() stands for the next run of the app on the same folder,
 * so what is still known afterwards must have been written to disk.
 */
#include "KitTest.h"

#include "engine/files/Files.h"
#include "engine/render/Sprite.h"
#include "kit/base/CachedPicture.h"
#include "kit/base/KvCrypto.h"
#include "kit/base/KvStrUtils.h"
#include "kit/base/KvUserDefault.h"
#include "support/PlainPicture.h"

namespace cliffhop {
namespace {

using namespace testing;
using Texts = std::vector<std::string>;
using KitBase = KitTest;

// The limit counts cuts, not parts: 1 gives two parts, 0 leaves the text whole and -1 sets no
// limit. An empty separator means runs of white space and drops empty parts, but the rest after
// the last allowed cut keeps its spaces, as in "b c ".
TEST(KitTexts, AreSplit) {
    const struct {
        const char* text;
        const char* separator;
        int max;
        Texts parts;
    } cases[] = {
        {"1|2|3", "|", -1, {"1", "2", "3"}},
        {"1|2|3", "|", 1, {"1", "2|3"}},
        {"1|2", "|", 0, {"1|2"}},
        {"a::::b::", "::", -1, {"a", "", "b", ""}},
        {"", "|", -1, {""}},
        {"  a \t b\n", "", -1, {"a", "b"}},
        {" a  b c ", "", 1, {"a", "b c "}},
        {"  ", "", -1, {}},
    };
    for (const auto& [text, separator, max, expected] : cases) {
        // The list starts filled, to show that split() replaces its contents even when there are
        // no parts.
        Texts parts{"left over"};
        KvStrUtils::split(text, parts, separator, max);
        EXPECT_EQ(parts, expected) << text;
    }
}

TEST(KitTexts, AreReplacedJoinedEncodedAndDigested) {
    std::string text = "aaa";
    // Replaced text is not searched again, or "a" to "aa" would never end. An empty pattern
    // matches nothing and leaves the text alone.
    EXPECT_EQ(KvStrUtils::replaceAll(text, "a", "aa"), 3);
    EXPECT_EQ(KvStrUtils::replaceAll(text, "", "b"), 0);
    EXPECT_EQ(text, "aaaaaa");

    EXPECT_EQ(KvStrUtils::join(", ", {}), "");
    // An empty first part still gets its separator, so joining does not lose the number of parts.
    EXPECT_EQ(KvStrUtils::join(", ", {"", "a", "b"}), ", a, b");

    EXPECT_EQ(KvBaseManagement::URLEncode("aZ09~_.- &/\xe9"), "aZ09~_.-+%26%2F%E9");

    EXPECT_EQ(KvCrypto::hexMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(KvCrypto::hexMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

// Sections of the kit's own name are read in order and merged: the id goes from 1 to 2 to 3, the
// empty name replaces "Old", and the version stays 2.5 because the later section has none. The
// section "Other" is ignored.
TEST_F(KitBase, ReadsItsConfigurationWithLaterValuesWinning) {
    EXPECT_EQ(KvBaseManagement::getInstance().getAppName(), "Cliffhop");

    const support::TempFolder assets;
    assets.write("KvBase/AppConfig.xml", R"(<Any>
        <Larkvale><AppId>1</AppId><AppName>Old</AppName><VersionId>2.5</VersionId>
                  <PubCenter><AppID>pa</AppID><UnitID>pu</UnitID></PubCenter></Larkvale>
        <Other><AppId>9</AppId></Other>
        <Larkvale><AppId>2</AppId><AppId>3</AppId><AppName/><AdKey_android>key</AdKey_android>
                  <AdMob><BannerID>b</BannerID><InterID>i</InterID></AdMob></Larkvale>
    </Any>)");
    // Must be set before the restart, since the configuration is read when the kit starts.
    config_.assetFolder = assets.path();
    restartKit();

    KvBaseManagement& kit = KvBaseManagement::getInstance();
    // The file is now broken; a second initialize() must leave the values as they are.
    assets.write("KvBase/AppConfig.xml", "<Any><Larkvale><AppId>broken");
    kit.initialize();
    EXPECT_THAT(
        (Texts{kit.getAppID(), kit.getAppName(), kit.getVersionID(), kit.getAdSettingKey(), kit.getPubCenterAppID(),
               kit.getPubCenterUnitID(), kit.getAdMobBannerID(), kit.getAdMobInterID()}),
        ElementsAre("3", "", "2.5", "key", "pa", "pu", "b", "i"));
}

// A file that cannot be parsed is deleted and reads as empty, so the caller gets its default and
// the next value starts a new file.
TEST_F(KitBase, KeepsItsValuesAndReplacesADamagedFile) {
    folder_.write("KvUserData.xml", "<Root><count>7");
    EXPECT_EQ(KvUserDefault::getInstance().getIntegerForKey("count", -1), -1);
    EXPECT_THAT(folder_.names(), IsEmpty());

    KvUserDefault::getInstance().setIntegerForKey("count", 8);
    // A stored empty text is a value: the default is for missing keys.
    KvUserDefault::getInstance().setStringForKey("name", "");
    EXPECT_EQ(KvUserDefault::getInstance().getStringForKey("name", "default"), "");
    restartKit();
    EXPECT_EQ(KvUserDefault::getInstance().getIntegerForKey("count", -1), 8);
}

// Events that could not be delivered are kept across runs and sent along with the next one, the
// new event first and then the older ones in order. Each carries its age in seconds.
TEST_F(KitBase, ReportsAFailedTrackingEventWithTheNext) {
    const auto report = [this](int status) {
        server_.reply("/Tracking/userTracking", "", status);
        KvBaseManagement::getInstance().logKvTrackingEvent();
        runFrames(2);
        return server_.requests().back().query["message"];
    };
    const std::string start = "appId=1&versionId=1.0&deviceId=&platform=android&country=CN&action=";
    const std::string launch = start + "launch&timegap=";

    EXPECT_EQ(report(500), start + "install&timegap=0");
    restartKit();
    host_.skipSeconds(90);
    // The install event failed 90 seconds ago and now goes out as a launch with that age.
    EXPECT_EQ(report(500), launch + "0|" + launch + "90");
    host_.skipSeconds(10);
    // Ten seconds later the ages are 100 and 10. This request succeeds, which empties the backlog,
    // so the next message holds a single event.
    EXPECT_EQ(report(200), launch + "0|" + launch + "100|" + launch + "10");
    EXPECT_EQ(report(200), launch + "0");
}

TEST(CachedPictures, AreNamedAfterTheirLink) {
    EXPECT_EQ(cachedPictureName("http://a/b.JPEG"), "528d1b2131fb39ddaa88b9b5121a6b50.jpg");
    // The whole link is searched for the kind, the query included: "as=.png" wins over ".jpg", and
    // "?v=2" does not hide ".webp". Spellings are unified, .JPEG to .jpg and .tiff to .tif.
    const std::pair<const char*, const char*> kinds[] = {
        {"http://a/b.jpg?as=.png", ".png"}, {"http://a/b.tiff", ".tif"}, {"http://a/b.webp?v=2", ".webp"}};
    for (const auto& [link, extension] : kinds)
        EXPECT_THAT(cachedPictureName(link), Optional(EndsWith(extension))) << link;
    EXPECT_EQ(cachedPictureName("http://a/b.gif"), std::nullopt);
}

TEST_F(KitBase, LoadsOnlySoundPicturesFromItsOwnFolder) {
    std::string picture = support::plainPicture(30, 20);
    folder_.write("good.png", picture);
    folder_.write("elsewhere/good.png", picture);
    folder_.write("cut.png", picture.substr(0, 40));
    // In a PNG, bytes 16 to 19 are the width, here 2,147,483,647 pixels. replace() changes the
    // text itself, so the sound copies have to be written before this line.
    folder_.write("huge.png", picture.replace(16, 4, "\x7f\xff\xff\xff"));

    EXPECT_EQ(loadCachedPicture("good.png")->width(), 30);
    // The first of these is a sound picture, refused because its name contains a folder.
    for (const char* name : {"elsewhere/good.png", "cut.png", "huge.png", "missing.png", ""})
        EXPECT_FALSE(loadCachedPicture(name)) << name;
    // Removal keeps to the same rule and leaves files in subfolders alone.
    removeCachedPicture("elsewhere/good.png");
    EXPECT_TRUE(fileExists(folder_.path("elsewhere/good.png")));
}

} // namespace
} // namespace cliffhop
