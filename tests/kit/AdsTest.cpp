/*
 * Checks how ad settings are read from XML and how banner and full-screen ads behave with a
 * loopback server in the place of the ad service. The fixture writes a settings file, starts the
 * ads and lets seconds pass; at each refresh the banner asks for an ad, whose reply names a link
 * and a picture to fetch. An offer therefore takes effect at the next refresh, and the settings
 * file must be there before the start. Results are read from the banner, the requests that the
 * server noted, the files in the folder and the links that the host was asked to open.
 */
#include "KitTest.h"

#include "engine/files/Files.h"
#include "engine/render/Sprite.h"
#include "kit/ads/KvAdsControl.h"
#include "kit/ads/KvAdsFullScreenView.h"
#include "kit/base/CachedPicture.h"
#include "kit/base/Xml.h"
#include "kit/http/KvDownloader.h"
#include "support/PlainPicture.h"

#include <fmt/core.h>

#include <map>

namespace cliffhop {
namespace {

using namespace testing;
using support::plainPicture;

// Adds the root element, so a test writes just what goes inside it. The content must be
// well-formed, as the parsed document is used unchecked.
AdSettings parsed(const std::string& content) {
    return AdSettings::parseAdsConfig(*xml::parse("<Any>" + content + "</Any>")->RootElement());
}

// Leaves the start to each test, because files and replies have to be prepared before it.
class Ads : public KitTest {
protected:
    static KvAdsControl& ads() { return KvAdsControl::getInstance(); }

    // The callback notes where each banner came from. The test flag ends up as m=test instead of
    // m=live in the banner's request.
    void startAds(bool test = false) {
        ads().initAdControl([this](bool isHouseAd) { sources_.push_back(isHouseAd); }, test);
        // Given no parent, the banner joins the running scene, which is where banner() looks for
        // it.
        ads().setBannerViewParent(nullptr);
        ads().setBannerViewVisible(true);
    }

    /// House banners only, a new one every eleven seconds.
    std::string houseSettings() const {
        // The default culture lists no networks, so the whole share falls to KvAd. The first size
        // serves the banner, the second, 800 high, the full-screen ad.
        return fmt::format(R"(<Ads><Common Interval="10"/>
            <AdTypes><AdType Name="KvAd" Server="{}">
                <Size WH="480_80" Width="480" Height="80"/><Size WH="tall" Width="480" Height="800"/>
            </AdType></AdTypes>
            <CultureDescriptors><Culture CultureName="default"/></CultureDescriptors></Ads>)",
                           server_.url("/ad?a=key"));
    }
    void startHouseAds(bool test = false) {
        folder_.write("KvAdSettings.xml", houseSettings());
        startAds(test);
    }

    // Changes just the reply that describes the ad; the picture needs a reply of its own under
    // /img/.
    void offerAd(const std::string& picture, const std::string& link = "https://example.org/") {
        server_.reply("/ad", fmt::format("<ad><clickurl>{}</clickurl><imageurl>{}</imageurl></ad>", link,
                                         server_.url("/img/" + picture)));
    }
    // The cache names a picture after its whole link. A kind that the cache refuses, such as .gif,
    // has no name and must not be passed here.
    std::string fileOf(const std::string& picture) const { return *cachedPictureName(server_.url("/img/" + picture)); }
    // Needs startAds() first: the child is dereferenced without a check.
    KvAdsView& banner() const { return *scene().childByTag<KvAdsView>(Node::kNoTag); }

    // One entry for each time the control chose a source, true for a house ad.
    std::vector<bool> sources_;
};

TEST(AdSettingsText, GivesIntervalsSizesAndTheDefaultCulture) {
    const AdSettings settings = parsed(R"(
        <Common Interval="5" FullScreenWait="2.5"/>
        <AdTypes>
          <AdType Name="PubCenter"><S WH="480_80" AppID="app" SecondaryID="unit"/><S Width="480" Height="800"/></AdType>
          <AdType Name="KvAd" Server="http://ads/?a=1">
            <S WH="short" Width="480" Height="799"/><S WH="big" Width="480" Height="800"/>
            <S WH="marked" IsFullScreen="true"/><S WH="strip" Width="480" Height="80"/>
          </AdType>
        </AdTypes>
        <CultureDescriptors><C CultureName="default" FullScreenProbability="7"/><C CultureName="zh"/></CultureDescriptors>)");

    // An interval of 5 is raised to 10, the interval after a failure is 60 when the text gives
    // none, and the full-screen wait is taken as written.
    EXPECT_THAT((std::array{settings.refreshInterval, settings.intervalAfterFailed, settings.fullScreenWait}),
                ElementsAre(10, 60, 2.5));
    EXPECT_EQ(settings.pubCenterBannerId + settings.pubCenterUnitId, "appunit");
    EXPECT_EQ(settings.fullScreenServer, "http://ads/?a=1");
    // A height of 800 makes a size full-screen and 799 does not; "marked" has no measures and
    // counts through its attribute alone.
    EXPECT_THAT(settings.fullScreenSizes, ElementsAre(Field(&KvAdsSize::WH, "big"), Field(&KvAdsSize::WH, "marked")));
    // "short" is not full-screen, yet it is not taken for the banner either: 480 by 80 is. The
    // other network's size has no measures and is found by its WH text, 480_80.
    EXPECT_EQ(settings.getADTypeDescByName("KvAd")->bannerSize()->WH, "strip");
    EXPECT_EQ(settings.getADTypeDescByName("PubCenter")->bannerSize()->AppID, "app");
    EXPECT_EQ(settings.currentCulture()->FullScreenProbability, 7);

    // Above, "default" won although "zh" came after it. With no culture of that name there is
    // still a current one, here the second of the two.
    const AdSettings unnamed =
        parsed(R"(<CultureDescriptors><C CultureName="en"/><C CultureName="zh"/></CultureDescriptors>)");
    EXPECT_EQ(unnamed.currentCulture()->CultureName, "zh");
}

// Weights that add up to less than 100 are filled up with KvAd: 50 and 30 leave it 20. If KvAd is
// listed itself, nothing is filled up and the weights count in proportion, so 3 and 1 become 75
// and 25 percent.
TEST(AdSettingsText, SharesTheBannerByWeightAndLeavesTheRestToHouseAds) {
    using Shares = std::map<std::string, int>;
    const std::pair<const char*, Shares> cases[] = {
        {R"(<E AdType="A" Probability="50"/><E AdType="B" Probability="30"/>)", {{"A", 50}, {"B", 30}, {"KvAd", 20}}},
        {R"(<E AdType="A" Probability="0"/><E AdType="B" Probability="100"/>)", {{"B", 100}}},
        {R"(<E AdType="A" Probability="3"/><E AdType="KvAd" Probability="1"/>)", {{"A", 75}, {"KvAd", 25}}},
        {R"(<E AdType="KvAd" Probability="-5"/>)", {{"none", 100}}},
    };
    // A fixed seed gives the same draws in each run, so the rounded shares cannot fail by chance
    // now and then.
    srand48(1);
    for (const auto& [entries, expected] : cases) {
        const AdSettings settings = parsed(fmt::format("<CultureDescriptors><C>{}</C></CultureDescriptors>", entries));
        Shares draws;
        for (int draw = 0; draw < 100'000; ++draw) {
            // Null means that there was nothing to draw, as with the single weight of -5.
            const KvAdsProbabilities* entry = settings.currentCulture()->getRandomProb();
            ++draws[entry ? entry->AdType : "none"];
        }
        // One percent is 1000 draws, so this rounds to whole percents: 19,500 to 20,499 draws all
        // count as 20.
        for (auto& [network, count] : draws)
            count = (count + 500) / 1000;
        // Comparing whole maps also catches a network that should not turn up: one draw of the
        // weight 0 would leave an extra key, even with its count rounded to 0.
        EXPECT_EQ(draws, expected) << entries;
    }
}

// A start with a damaged settings file falls back on built-in settings. The settings fetched
// meanwhile are stored, and do not take effect before the next start.
TEST_F(Ads, RunOnBuiltInSettingsUntilTheNextStart) {
    folder_.write("KvAdSettings.xml", "not XML");
    server_.reply("/AdvertiseXml/xml.action", houseSettings());
    startAds();
    // The damaged file is deleted during the start itself, before a frame has run.
    EXPECT_THAT(folder_.names(), IsEmpty());
    ads().prepareFullScreenAd();
    srand48(3);
    // One second to the first banner and 19 waits of 61 seconds make 20 choices of a source.
    runSeconds(1 + 61 * 19);

    EXPECT_THAT(sources_, AllOf(SizeIs(20), Contains(true).Times(AllOf(Ge(1), Le(10)))));
    EXPECT_EQ(server_.requests().front().target, "/AdvertiseXml/xml.action?xmlFileName=cliffhop");
    // Each of these requests is for the 480 by 80 strip: on the built-in settings, preparing a
    // full-screen ad sends none for a larger size.
    EXPECT_THAT(server_.requests("//"),
                AllOf(Not(IsEmpty()),
                      Each(Field(&support::LoopbackServer::Request::target,
                                 "//AdvertiseInterface/request?a=cliffhop&wh=480_80&w=480&h=80&p=android&o=&m=live"))));
    EXPECT_EQ(folder_.read("KvAdSettings.xml"), houseSettings());

    restartKit();
    // Not startHouseAds(): the settings must come from the file that the previous run stored.
    startAds(true);
    ads().prepareFullScreenAd();
    runSeconds(1.5);
    // The full-screen request goes out first and says m=live even in test mode; the banner's
    // follows with m=test.
    EXPECT_EQ(server_.requests("/ad").at(0).target, "/ad?a=key&wh=tall&w=480&h=800&p=android&o=&m=live");
    EXPECT_EQ(server_.requests("/ad").at(1).target, "/ad?a=key&wh=480_80&w=480&h=80&p=android&o=&m=test");
}

TEST_F(Ads, BannerIsPlacedByItsModeAndOpensOnlySafeLinksWhileShown) {
    server_.reply("/img/", plainPicture(480, 80));
    offerAd("a.png");
    startHouseAds();
    runSeconds(2.5);

    using enum KV_ADS_BANNER_POS;
    // The scene is 960 by 640 and the banner 480 by 80, so left means a centre at x 240, right
    // 720, top y 600 and bottom 40. The order matters: Free keeps the place of the mode before it,
    // TopRight, and the taps below need BottomCenter to come last.
    const std::pair<KV_ADS_BANNER_POS, Vec2> places[] = {
        {TopCenter, {480, 600}}, {TopLeft, {240, 600}},    {TopRight, {720, 600}},    {Free, {720, 600}},
        {BottomLeft, {240, 40}}, {BottomRight, {720, 40}}, {BottomCenter, {480, 40}},
    };
    for (const auto& [mode, centre] : places) {
        ads().setBannerViewPosMode(mode);
        EXPECT_EQ(banner().children().at(0)->worldBox().center(), centre) << static_cast<int>(mode);
    }

    // The banner now spans x 240 to 720 and y 0 to 80: the first tap hits it, the second passes
    // just left of it.
    tap({250, 70});
    tap({230, 70});
    ads().setBannerViewVisible(false);
    tap({250, 70});
    ads().setBannerViewVisible(true);
    // Same picture, new link. After the next refresh a tap on the banner must not open a file:
    // link.
    offerAd("a.png", "file:///etc/passwd");
    runSeconds(11);
    tap({250, 70});
    EXPECT_THAT(host_.openedUrls, ElementsAre("https://example.org/"));
    // Two ads used this picture, but it was downloaded once and then taken from the cache.
    EXPECT_THAT(server_.requests("/img/"), SizeIs(1));
}

// Whatever goes wrong with one ad, the banner must go on asking, or the good offer at the end
// would never show.
TEST_F(Ads, BannerComesAfterEveryKindOfBadReply) {
    server_.reply("/img/", plainPicture(480, 80));
    server_.reply("/img/gone.png", "", 404);
    server_.reply("/img/text.png", "not a picture");
    startHouseAds();
    // In turn: no text, XML that breaks off, an ad without contents, and a picture link that is
    // not on the web although it ends in .png.
    for (const char* reply : {"", "<ad", "<ad/>", "<ad><imageurl>file:///etc/passwd#.png</imageurl></ad>"}) {
        server_.reply("/ad", reply);
        runSeconds(11);
    }
    // The .gif is turned down before it is requested, the second picture answers 404, and the
    // third arrives but cannot be decoded.
    for (const char* picture : {"moving.gif", "gone.png", "text.png"}) {
        offerAd(picture);
        runSeconds(11);
    }
    server_.hold("/img/slow.png");
    offerAd("slow.png");
    runSeconds(11);
    // A cancelled download never calls back, so the banner must not wait for this picture before
    // it asks for another ad.
    KvDownloader::cancelAllDownloader(); // As the tournament lobby does.
    EXPECT_EQ(banner().getBannerAdSize().width, 0);
    EXPECT_THAT(server_.requests("/img/moving.gif"), IsEmpty());

    offerAd("good.png");
    EXPECT_TRUE(runUntil([this] { return banner().getBannerAdSize().width == 480; }, 30));
}

TEST_F(Ads, SlowPictureKeepsItsOwnLink) {
    server_.reply("/img/", plainPicture(480, 80));
    server_.hold("/img/slow.png");
    offerAd("slow.png", "https://example.org/slow");
    startHouseAds();
    // The first ad's picture must be on its way before the offer changes, or the banner would
    // start with the second ad.
    ASSERT_TRUE(runUntil([this] { return !server_.requests("/img/").empty(); }));
    offerAd("next.png", "https://example.org/next");
    // By now the latest reply is the second ad's, while the first picture is still held back. Its
    // link must not be paired with that picture.
    ASSERT_TRUE(runUntil([] { return ads().getCurRequestAdClickUrl().ends_with("next"); }, 20));
    server_.release();
    ASSERT_TRUE(runUntil([this] { return !banner().getCurAdImg().empty(); }));

    EXPECT_EQ(banner().getCurAdImg(), fileOf("slow.png"));
    EXPECT_EQ(banner().getCurAdUrl(), "https://example.org/slow");
    EXPECT_THAT(folder_.read("KvAdsLocal.xml"), AllOf(HasSubstr("slow.png"), Not(HasSubstr("next.png"))));
}

TEST_F(Ads, CacheKeepsTheLatestTwentyPicturesAcrossStarts) {
    server_.reply("/img/", plainPicture(480, 80));
    // A cache entry that points into a subfolder. It is the oldest, so it is dropped to make room,
    // but the file it names must survive.
    const std::string outside = folder_.write("elsewhere/precious", "");
    folder_.write("KvAdsLocal.xml", "<ROOT><ad_infos><img_file>elsewhere/precious</img_file></ad_infos></ROOT>");
    startHouseAds();
    // Numbers 0 to 20 are 21 pictures, one more than the cache keeps, so 0.png has to go.
    for (int ad = 0; ad <= 20; ++ad) {
        offerAd(fmt::format("{}.png", ad));
        runSeconds(11);
    }
    EXPECT_FALSE(hasCachedPicture(fileOf("0.png")));
    EXPECT_TRUE(fileExists(outside));
    EXPECT_THAT(xml::children(*xml::loadOrDiscard("KvAdsLocal.xml")->RootElement(), "ad_infos"), SizeIs(20));

    restartKit();
    // The oldest picture still kept: it is shown after the restart without a second request.
    offerAd("1.png");
    startAds();
    runSeconds(11);
    EXPECT_EQ(banner().getBannerAdSize().width, 480);
    EXPECT_THAT(server_.requests("/img/1.png"), SizeIs(1));

    // The list still names this picture but its file is gone, so it has to be downloaded again.
    removeCachedPicture(fileOf("2.png"));
    offerAd("2.png");
    runSeconds(11);
    EXPECT_TRUE(hasCachedPicture(fileOf("2.png")));
}

TEST_F(Ads, FullScreenAdFitsTheWindowAndClosesInFourWays) {
    folder_.write("tall.png", plainPicture(480, 800));
    // A tap on the picture, a tap in the upper right corner, the Back key, and waiting. The first
    // alone opens the link, hence the single address at the end.
    const std::function<void()> ways[] = {
        [this] {
            tap({480, 320});
        },
        [this] {
            tap({920, 600});
        },
        [this] { pressKey(engine::Key::Back); },
        [this] { runSeconds(0.5); },
    };
    for (const auto& close : ways) {
        // The test holds the view itself, so that it can still be asked for its parent after it
        // has left the scene.
        const auto view = make<KvAdsFullScreenView>();
        scene().add(view)->showFullAd("https://example.org/", "tall.png");
        runSeconds(1);
        // Scaled by 640/800 the picture is 384 wide and spans x 288 to 672. This tap lands beside
        // it and must not close the ad.
        tap({100, 320});
        // 4.5 seconds after it opened the ad is still there; the last way adds half a second,
        // after which it closes by itself.
        runSeconds(3.5);
        ASSERT_TRUE(view->parent());
        EXPECT_NEAR(view->children().at(1)->worldBox().height, 640, 0.01);
        close();
        runSeconds(0.2);
        EXPECT_FALSE(view->parent()) << &close - ways;
    }
    EXPECT_THAT(host_.openedUrls, ElementsAre("https://example.org/"));
}

// A picture of 100 by 800 is too narrow and a missing one cannot be shown; in both cases the view
// leaves no trace in the scene. The same holds when no ad has been prepared.
TEST_F(Ads, FullScreenAdNeedsAPictureThatIsNoStrip) {
    folder_.write("strip.png", plainPicture(100, 800));
    for (const char* file : {"strip.png", "missing.png"})
        scene().add(make<KvAdsFullScreenView>())->showFullAd("https://example.org/", file);
    ads().showFullScreenAd(nullptr);
    EXPECT_THAT(scene().children(), IsEmpty());
}

} // namespace
} // namespace cliffhop
