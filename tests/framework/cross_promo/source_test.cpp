#include "base/text.h"
#include "engine/platform/application.h"
#include "engine/storage/files.h"
#include "framework/cross_promo/source/entry_converter.h"
#include "framework/cross_promo/source/waterfall_source.h"
#include "promo_test.h"
#include "support/loopback_server.h"

namespace tests {
namespace {

using namespace WaterfallSource;
using namespace std::string_literals;

constexpr const char* QueueRoute = "/api/runtime/queue";

/// The source against a real server, which promotes one app with a banner.
class SourceTest : public PromoTest {
protected:
    SourceTest() {
        Configure(AtServer(
            R"({"CrossPromoWaterfallSourceConfigNode": {"useProductionServer": false, "customServerUrl": "@",
            "queryForMoreGames": false, "bannerHtmlContainer": "@/page"}})"));
        real.Serve(QueueRoute, {.body = answer});
        real.Serve("/page", {.body = R"(<body><img src="$asset_path_0$">)", .contentType = "text/html"});
        real.Serve(
            "/banner",
            {.body = engine::ReadFile(settings.paths.assets + "/campaigns/pippin/banner.png").value()});
        real.Serve("/seen", {});
        // A click passes through two redirects, /click to /hop and /hop to the store page, before
        // there is a store address to open.
        real.Serve("/click", {.status = 302, .location = "/hop"});
        real.Serve("/hop",
                   {.status = 301, .location = "https://play.store.example/store/apps/details?id=a.b"});
    }

    // Each @ becomes the server's address, so "@/banner" turns into that address followed by
    // /banner.
    std::string AtServer(std::string_view text) const { return base::ReplaceAll(text, "@", real.Url()); }
    bool WaitForBanner() {
        return WaitUntil([] { return Service().IsAdAvailable(AdUnit::Banner); });
    }
    bool WaitForQueries(std::size_t count) {
        // The count has to match exactly, so a surplus query makes the wait fail.
        return WaitUntil([&] { return real.Requests(QueueRoute).size() == count; });
    }
    // A file that is not there yet reads as empty, which lets a test poll until the first answer
    // is stored.
    std::string StoredAnswer() const {
        return engine::ReadFile(settings.paths.data + "/cross-promo-offline-cached-response.json")
            .value_or("");
    }

    // Has to stay above answer, whose initializer needs the server's address.
    LoopbackServer real;
    const std::string answer =
        AtServer(R"({"productId": "org.example.forecourt", "waterfallId": "w7", "queues": [
        {"adUnit": "banner", "selectorData": {"payerPattern": "cc"}, "queue": [{"creativeName": "Big One",
            "assets": [{"url": "@/banner", "adUnitFormat": "sdBannerFormat", "assetId": "12", "originalName": "b.png"}],
            "clickTargets": {"googlePlay": {"bundleId": "a.b"}},
            "analytics": {"onImpression": [{"uri": "@/seen?c={CAMPAIGN_ID}&n={CREATIVE_NAME}&g={GAID}"}],
                          "onClick": [{"uri": "@/click?g={GAID}"}]}}]}]})");
};

TEST_F(SourceTest, ABannerGoesFromTheQueryToTheStore) {
    Boot();
    // Without consent a single query goes out, and its answer is the one written to the offline
    // file.
    ASSERT_TRUE(WaitUntil([&] { return !StoredAnswer().empty(); }));
    EXPECT_EQ(real.Requests(QueueRoute).size(), 1) << "the main queue waits for consent";
    Privacy().Decide(ConsentStatus::Granted);
    ASSERT_TRUE(WaitForBanner());
    // Index 0 is the query sent before consent, so the main queue's query is at index 1.
    const auto query = real.Requests(QueueRoute).at(1);
    EXPECT_THAT(query.headers.at("Content-Type"), testing::StartsWith("application/json"));
    // The body is compared as a whole, so the order of the fields and the nulls count too. A field
    // added to the query has to be added here.
    EXPECT_EQ(
        query.body,
        R"({"productId":"org.example.forecourt","queueName":"default","idfa":"device-1","idfv":null,)"
        R"("gaid":"device-1","userCountry":"US","userRegion":"US","resolution":{"width":1280,"height":720},)"
        R"("osType":"android","osVersion":"Linux","deviceMemory":0,"userAgent":null,)"
        R"("supportedClickTargets":["android","web"],)"
        R"("adUnits":["banner","embedded","rewarded","interstitial","interactiveIcons"],"deviceModel":"Desktop"})");
    // The pattern comes from payerPattern in the answer, which gives no timeout, hence the 0.
    EXPECT_EQ(Service().GetPatternSelectorDataAsync(AdUnit::Banner).Result()->ToString(),
              "Payer: cc, Timeout: 0, ");

    const auto banner = Service().GetAd(AdUnit::Banner);
    Follow(*banner);
    banner->Show();
    // The tracking request runs against a real server, so the test waits for its log line before
    // it goes on.
    ASSERT_TRUE(WaitUntil([&] { return WasLogged("Impression tracking link fired"); }));
    Press("BannerVisitButton");
    ASSERT_TRUE(WaitUntil([&] { return events == Names{"Shown", "Clicked"}; }));

    const auto target = [](std::string text) {
        // The matcher has one element, so a second request to the same route fails the test as
        // well.
        return ElementsAre(testing::Field(&LoopbackServer::Request::target, text));
    };
    // The placeholders are filled from the answer and the identifier: {CAMPAIGN_ID} is the
    // waterfallId w7, {CREATIVE_NAME} is "Big One" with its space escaped, and {GAID} is device-1.
    // The asset's assetId and originalName are appended as af_ad_id and af_ad.
    EXPECT_THAT(real.Requests("/seen"), target("/seen?c=w7&n=Big%20One&g=device-1&af_ad_id=12&af_ad=b.png"));
    EXPECT_THAT(real.Requests("/click"), target("/click?g=device-1&af_ad_id=12&af_ad=b.png"));
    EXPECT_THAT(real.Requests("/banner"), target("/banner"));
    // The store gets the address at the end of the redirects, not the tracking link.
    EXPECT_THAT(Store().record.Calls(), ElementsAre(HasSubstr("details?id=a.b")));
}

TEST_F(SourceTest, TheStoredQueueSurvivesGarbageAndServesWhenTheServerIsGone) {
    Start();
    ASSERT_TRUE(WaitForBanner());
    // The complete answer has to be on disk first, because each round below compares the file with
    // it.
    ASSERT_TRUE(WaitUntil([&] { return StoredAnswer() == answer; }));

    // The four bodies fail in different ways: a web page, JSON that is cut off, an object without
    // queues, and an array where an object belongs.
    for (const std::string& garbage : {"<html>Sign in</html>"s, R"({"productId": "cut", "queues": [{)"s,
                                       R"({"error": "maintenance"})"s, "[]"s}) {
        real.Serve(QueueRoute, {.body = garbage});
        Relaunch();
        // The log line proves that the garbage has arrived. Without this wait the file could look
        // unchanged just because nothing had been received yet.
        ASSERT_TRUE(WaitUntil([&] { return WasLogged("JSON RESPONSE " + garbage); }));
        TakeErrors();
        EXPECT_EQ(StoredAnswer(), answer);
    }

    real.Stop();
    Relaunch();
    ASSERT_TRUE(WaitForBanner());
    EXPECT_TRUE(Service().IsAppOffline());
    // With the network reported as unreachable, the banner comes from the stored queue, which its
    // placement "offline" shows.
    engine::App().info.networkReachable = false;
    EXPECT_EQ(Service().GetAd(AdUnit::Banner)->DisplayedAdInfo()->placementIdentifier, "offline");
}

TEST_F(SourceTest, AStalledServerHoldsUpNeitherFramesNorTheQuit) {
    real.Serve(QueueRoute, {.body = answer, .delivery = LoopbackServer::Delivery::Stall});
    Start();
    // The query from the boot and the one after consent are both held by the server.
    ASSERT_TRUE(WaitForQueries(2));
    const auto selector = Service().GetPatternSelectorDataAsync(AdUnit::Banner);
    RunSeconds(31);
    EXPECT_FALSE(selector.Result());
    EXPECT_FALSE(Service().IsAdAvailable(AdUnit::Banner));
    // The restart comes while the server still withholds its answers, so it must not wait for
    // them.
    RestartRuntime();
}

TEST_F(SourceTest, ARefusalWithdrawsTheIdentifierEvenFromAFetchUnderWay) {
    Start();
    EXPECT_EQ(Service().CachedAdvertisingId(), ScriptedPrivacy::DeviceId);
    Privacy().Decide(ConsentStatus::Denied);
    EXPECT_EQ(Service().CachedAdvertisingId(), ZeroAdvertisingId);
    Privacy().Decide(ConsentStatus::Denied);
    // Fetching the identifier takes a yield, so the next decision arrives while this fetch is
    // still waiting. Its late result must reach neither the cache nor a query.
    Privacy().Decide(ConsentStatus::Granted);
    Privacy().Decide(ConsentStatus::Unavailable);
    ASSERT_TRUE(WaitForQueries(4));
    RunFrames(3);
    EXPECT_EQ(Service().CachedAdvertisingId(), ZeroAdvertisingId);
    // Of the four queries, only the one that follows the grant in Start may carry the identifier.
    EXPECT_EQ(std::ranges::count_if(real.Requests(QueueRoute),
                                    [](const auto& query) { return base::Contains(query.body, "device-1"); }),
              1);
}

TEST_F(PromoTest, AStoppedSourceNeitherRetriesNorFollowsConsent) {
    // Prepare has to come first, because server is null until the types are registered and the
    // failure must be set before the first query.
    Prepare();
    server->behaviour.outcome = standins::Outcome::Failure;
    Start();
    // Taken before the stop, because the test still has to raise a consent change through this
    // object afterwards.
    ScriptedPrivacy& privacy = Privacy();
    Core::Deinitialize();
    RunSeconds(40);
    // This count is the baseline after the stop. The refusal and another 100 seconds must add
    // nothing to it.
    const int sent = Requests("POST");
    privacy.Decide(ConsentStatus::Denied);
    RunSeconds(100);
    EXPECT_EQ(Requests("POST"), sent);
}

TEST_F(PromoTest, AnUnreadableMoreGamesAnswerIsAskedForAgainAndAGoodOneIsKept) {
    Prepare();
    server->behaviour.outcome = standins::Outcome::Garbage;
    Start();
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Error deserializing response")));
    EXPECT_FALSE(Service().GetAd(AdUnit::MoreGames));

    server->behaviour.outcome = standins::Outcome::Success;
    // The refusal makes the source ask again after the garbage, and this time the answer is good.
    // The grant then finds it in place, so the total stays at two requests.
    for (const ConsentStatus status : {ConsentStatus::Denied, ConsentStatus::Granted}) {
        Privacy().Decide(status);
        RunFrames(5);
        EXPECT_TRUE(Service().GetAd(AdUnit::MoreGames));
    }
    EXPECT_EQ(Requests("MoreGamesQueue"), 2);
}

TEST_F(PromoTest, AnUnknownSourceLeavesTheServiceStopped) {
    Configure(R"({"CrossPromo": {"waterfallsSource": "Some.Other"}})");
    Boot();
    // The service can still be found and asked for ads, but it answers with none.
    EXPECT_FALSE(Service().IsInitialized());
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("not assignable to IWaterfallsSource")));
    EXPECT_FALSE(Service().GetAd(AdUnit::Banner));
}

/// A build with a source, and no filter or targets.
class BarePlatformTest : public PromoTest {
    // Neither the server pointer nor ScriptedPrivacy is set up here, so Requests and Start cannot
    // be used and the test boots by itself.
    void Register(base::TypeRegistry& registry) override {
        standins::InstallWebViewStandIns();
        standins::LocalCampaignServer::Install();
        Quorvel::Utility::ReflectionUtility::Register<IWaterfallsSource, CrossPromoWaterfallSource>(registry);
        Quorvel::RegisterService<CrossPromoService>(registry);
    }
};

TEST_F(BarePlatformTest, RunsAndStopsWithoutAFilterOrAClickTarget) {
    Boot();
    // Taking the boot's two errors here leaves only the click's own error for the later check.
    EXPECT_EQ(TakeErrors().size(), 2);
    RunFrames(12);
    WebView<sdk::IWebViewMoreGames>().visitor = standins::Visitor::Click;
    Service().GetAd(AdUnit::MoreGames)->Show();
    RunFrames(5);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Could not find click target")));
    Core::Deinitialize();
}

class ConverterTest : public PromoTest {
protected:
    /// Each asset is "format url".
    static QueueItem Item(const Names& assets) {
        QueueItem item;
        item.clickTargets.googlePlay.emplace().bundleId = "play";
        for (const std::string& asset : assets) {
            const auto parts = base::Split(asset, ' ');
            // The second word serves as the address and, when it is "split", also marks the asset
            // as split screen. The space is therefore needed even when the address is empty.
            item.assets.push_back(
                {{.adUnitFormat = parts[0], .isSplitScreen = parts[1] == "split"}, parts[1]});
        }
        return item;
    }

    static std::vector<WaterfallEntry> Convert(AdUnit adUnit, std::optional<QueueItem> item) {
        // An empty item stands for a null element in the queue and yields no entry.
        return EntryConverter{adUnit, "default", "w", "box"}.Convert({.queue = {std::move(item)}});
    }

    // Writes each set as page, plus sign, video and a space. "h+wide " is page h with video wide,
    // "+v " is a video without a page, and an empty text means no sets.
    static std::string Sets(AdUnit adUnit, const Names& assets) {
        std::string text;
        for (const WaterfallEntry& entry : Convert(adUnit, Item(assets))) {
            for (const Content& set : entry.contents)
                text += set.RemoteAssets().At("Html") + "+" + set.RemoteAssets().At("video") + " ";
        }
        return text;
    }
};

TEST_F(ConverterTest, PicksAndPairsTheFormatsOfEachUnit) {
    const Names fullscreen{"htmlRewardedFormat h", "htmlRewardedFormat split", "videoRewardedFormat tall",
                           "videoRewardedFormatLandscape wide"};
    // On the wide screen page h is paired with the landscape video, and after the switch to 720 by
    // 1280 with the tall one. The split page comes without a video in both cases.
    EXPECT_EQ(Sets(AdUnit::Rewarded, fullscreen), "h+wide split+ ");
    engine::App().screen = {720, 1280};
    EXPECT_EQ(Sets(AdUnit::Rewarded, fullscreen), "h+tall split+ ");
    EXPECT_EQ(Sets(AdUnit::Interstitial, fullscreen), "");
    // The hd files displace the sd file, and each of them gets a set of its own around the same
    // page.
    EXPECT_EQ(Sets(AdUnit::Banner, {"sdBannerFormat s", "hdBannerFormat a", "hdBannerFormat b"}),
              "box+a box+b ");
    EXPECT_EQ(Sets(AdUnit::InteractiveIcon, {"smallInteractiveIconsFormat s", "bigInteractiveIconsFormat b"}),
              "box+b ");
    EXPECT_EQ(Sets(AdUnit::EmbeddedSquare, {"hdEmbeddedFormat v"}), "+v ");
    // One asset with an empty address drops the whole entry, including the usable v.
    EXPECT_EQ(Sets(AdUnit::EmbeddedSquare, {"hdEmbeddedFormat v", "hdEmbeddedFormat "}), "");
    EXPECT_THAT(Convert(AdUnit::Banner, std::nullopt), IsEmpty());
}

TEST_F(ConverterTest, ChoosesTheStoreAndSeparatesTheLinks) {
    // The installer is Amazon but the item has only a Google Play target, so that target is used.
    // Once an Amazon target is added below, it wins.
    engine::App().info.installerName = StorePackage::Amazon;
    QueueItem item = Item({"hdEmbeddedFormat v"});
    // The true value marks a direct link. The first such link becomes directClickLink, the second
    // is not used, and the unmarked one stays among the click addresses.
    item.analytics.onClick = {{"quiet"}, {"first", "", true}, {"second", "", true}};
    const WaterfallEntry entry = Convert(AdUnit::EmbeddedSquare, item).at(0);
    EXPECT_THAT((Names{entry.vendorBundleId, entry.utmSource, entry.directClickLink}),
                ElementsAre(StorePackage::GooglePlay, "vantorp_crosspromo", "first"));
    EXPECT_THAT(entry.clickUrls, ElementsAre("quiet"));

    item.clickTargets.amazonStore.emplace().bundleId = "amazon";
    EXPECT_EQ(Convert(AdUnit::EmbeddedSquare, item).at(0).internalId, "amazon");
    item.clickTargets = {};
    EXPECT_THAT(Convert(AdUnit::EmbeddedSquare, item), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("missing a click target")));
}

}  // namespace
}  // namespace tests
