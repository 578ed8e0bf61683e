// House ads, the promoted app and the quit dialog, served by the game's own server.
#include "core/app/GameApp.h"
#include "kit/base/CachedPicture.h"
#include "server/Server.h"
#include "support/PlainPicture.h"
#include "support/Scenario.h"

#include <gmock/gmock.h>

namespace cliffhop {
namespace {

using namespace testing;
using support::plainPicture;

// Runs the game against a real server in the same process. The server reads its ads, promotions
// and pictures from data_, so a test writes the files there before it starts the game.
class Adverts : public support::Scenario {
protected:
    /// Settings take effect at the start after the one that fetched them.
    void startWithHouseAds() {
        data_.write("ad_settings.xml", R"(<AdSettings>
            <AdTypes><AdType Name="KvAd" Server="{{server}}/AdvertiseInterface/request?a=cliffhop">
                <Size WH="480_80" Width="480" Height="80"/><Size WH="480_800" Width="480" Height="800"/>
            </AdType></AdTypes>
            <CultureDescriptors><Culture CultureName="default"/></CultureDescriptors>
        </AdSettings>)");
        data_.write("ads.toml", R"(ad = [
            { size = "480x80", picture = "banner.png", link = "https://example.org/banner" },
            { size = "480x800", picture = "poster.png", link = "https://example.org/poster?a=1&b=2" },
        ])");
        data_.write("pictures/banner.png", plainPicture(480, 80));
        data_.write("pictures/poster.png", plainPicture(480, 800));
        startAtMenu({.server = url_});
        restartAtMenu();
    }

    /// The name under which the game shows one of the server's pictures.
    std::string cached(const std::string& picture) const { return *cachedPictureName(url_ + "/pictures/" + picture); }

    // The order of these three matters: the server needs the folder's path when it is built, and
    // the address is taken from the running server. The address is a copy, so it can still be used
    // after the server is gone.
    support::TempFolder data_;
    std::optional<server::Server> server_{server::Options{.dataFolder = data_.path(), .keys = {"unused", "unused"}}};
    std::string url_ = server_->url();
};

TEST_F(Adverts, HouseBannerTakesThePlatformsPlaceOnTheMapPage) {
    startWithHouseAds();
    const std::string banner = cached("banner.png");
    play("wait 3");
    EXPECT_FALSE(sees(banner));

    // Forgets the calls made on the way here, so that those checked below belong to the map page
    // and what follows.
    host().calls.clear();
    play("tap ms_btn_single\n tap " + banner);
    // A banner of 480 by 80 with its centre at 240,40 lies exactly in the corner of the screen and
    // is not scaled.
    EXPECT_EQ(find(banner).box.center(), (Vec2{240, 40}));
    EXPECT_THAT(host().openedUrls, ElementsAre("https://example.org/banner"));
    EXPECT_THAT(host().calls, AllOf(Contains("showAdView(0)"), Not(Contains("showAdView(1)"))));
    play("key back press\n gone " + banner);

    // The server now hands out something that cannot be drawn. If the banner still appears after
    // the restart, it comes from the copy saved before.
    data_.write("pictures/banner.png", "only the cached copy is a picture");
    restartAtMenu();
    play("tap ms_btn_single\n until " + banner);
}

TEST_F(Adverts, SomeInterstitialsAreTheHouseAd) {
    startWithHouseAds();
    const std::string poster = cached("poster.png");
    // Not every request brings the house ad, so this asks again until the close button shows. The
    // requests in between go to the platform, which is why its call is expected at the end.
    const auto showUntilItComes = [&] {
        playUntil([] {
            app().showInterAD();
            return !findOnScreen({"KvBase/KvAdsCloseBtn"}).empty();
        });
    };

    showUntilItComes();
    // Closing the ad must not open its link; only a tap on the poster does, and that closes the ad
    // as well.
    play("tap KvBase/KvAdsCloseBtn\n gone " + poster + " 0.5");
    EXPECT_THAT(host().openedUrls, IsEmpty());

    showUntilItComes();
    play("tap " + poster + "\n gone KvBase/KvAdsCloseBtn 0.5");
    EXPECT_THAT(host().openedUrls, ElementsAre("https://example.org/poster?a=1&b=2"));
    EXPECT_THAT(host().calls, Contains("showInterAdView()"));
}

TEST_F(Adverts, QuitDialogOffersThePromotedAppEvenOffline) {
    data_.write("promotions.toml", R"([[app]]
        id = "org.example.kite"
        icon = "icon.png"
        picture = "wide.png"
        link = "https://example.org/kite")");
    data_.write("pictures/icon.png", plainPicture(72, 72));
    data_.write("pictures/wide.png", plainPicture(692, 300));
    startAtMenu({.language = DeviceLanguage::Chinese, .server = url_});
    // From here on nothing can be fetched, so the next start has only what the first one stored.
    server_.reset();
    restartAtMenu();

    play("key back press\n tap " + cached("wide.png") + R"(
        tap KvBase/KvTryBtn_cn.png
        wait 0.5
    )");
    // The picture is fitted to a fixed frame without keeping its proportions: 692 by 300 becomes
    // 346 by 200.
    EXPECT_NEAR(find(cached("wide.png")).box.width, 346, 0.01);
    EXPECT_NEAR(find(cached("wide.png")).box.height, 200, 0.01);
    // The link is there twice because the picture and the button were both tapped, and either
    // opens it.
    EXPECT_THAT(host().openedUrls, ElementsAre("https://example.org/kite", "https://example.org/kite"));
}

TEST_F(Adverts, QuitDialogStaysOrEndsTheGame) {
    startAtMenu({.language = DeviceLanguage::Japanese});
    // Without a promotion the logo and the try button are shown but lead nowhere. The cancel
    // button and a second back press both close the dialog; the second press waits until the
    // dialog is up, or it might not reach it.
    play(R"(
        key back press
        tap KvBase/KvQuitDefLogo
        tap KvBase/KvTryBtn
        tap KvBase/KvCancelBtn
        gone KvBase/KvQuitBG

        key back press
        until KvBase/KvQuitBG
        key back press
        gone KvBase/KvQuitBG
    )");
    EXPECT_THAT(host().openedUrls, IsEmpty());
    EXPECT_FALSE(hasQuit());

    play(R"(
        key back press
        tap KvBase/KvExitBtn
        wait 1
    )");
    EXPECT_TRUE(hasQuit());
}

TEST_F(Adverts, NothingIsShownOrLoggedWithoutAdsOrWithoutAServer) {
    // The first server answers but has no ads to give, and the second address cannot be reached.
    // The game has to behave alike in both cases.
    for (const std::string& server : {url_, std::string(support::kClosedUrl)}) {
        startAtMenu({.server = server});
        play("tap ms_btn_single\n wait 2");
        // Counted after two seconds, when the page has settled. The same number ten minutes later
        // shows that repeated ad requests leave nothing behind on the screen.
        const std::size_t pictures = everythingOnScreen().size();
        play("wait 600");
        EXPECT_EQ(everythingOnScreen().size(), pictures);
        EXPECT_THAT(host().calls, IsSupersetOf({"showAdView(0)", "showAdView(1)"}));
        EXPECT_THAT(log_, Each(EndsWith("in the zip file"))); // Opening a save says that much.
        EXPECT_THAT(folder_.names(), Each(Not(StartsWith("Kv"))));
    }
}

} // namespace
} // namespace cliffhop
