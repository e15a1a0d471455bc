/*
 * Tests which ad a queue hands out while its files are still on their way. QueueTest boots with
 * queue preparation switched off and then puts a Gate in front of the HTTP transport, so a
 * download finishes only when Deliver opens its address. Most tests work on the fixture's own
 * download manager and queue, and the last two go through the service's ad unit controllers.
 */
#include "framework/cross_promo/icons/interactive_icon.h"
#include "framework/cross_promo/model/ad_data.h"
#include "framework/cross_promo/networking/network_handler.h"
#include "framework/cross_promo/queues/ad_queue.h"
#include "promo_test.h"

namespace tests {
namespace {

/// Lets each request through to the stand-in server only when the test says so.
struct Gate final : engine::IHttpTransport {
    base::Task<engine::HttpResponse> Send(engine::HttpRequest request, base::CancellationToken) override {
        asked.push_back(request.url);
        // Indexing creates the gate if there is none, so it makes no difference whether Send or
        // Deliver reaches an address first.
        co_await gates[request.url].GetTask();
        co_return co_await next->Send(request);
    }

    // Taken while the Gate is built, before it is installed itself, so that requests are passed on
    // to the earlier transport.
    std::shared_ptr<engine::IHttpTransport> next = engine::Http();
    std::map<std::string, base::TaskCompletionSource<>> gates;
    Urls asked;
};

class QueueTest : public PromoTest {
protected:
    QueueTest() {
        Configure(R"({"CrossPromo": {"prepareQueuesOnInit": false}})");
        Boot();
        // The gate goes in after Boot, so asked leaves out requests sent during the boot.
        gate = std::make_shared<Gate>();
        engine::SetHttpTransport(gate);
    }

    static std::string File(const std::string& game) {
        return "https://campaigns.forecourt.example/" + game + "/banner.png";
    }

    /// With a creative set for each of the games' files.
    static WaterfallEntry Entry(std::string id, const Names& files) {
        WaterfallEntry entry{.internalId = std::move(id), .targetPlacement = "default"};
        // Each file becomes the video asset of its own set, with an empty page. Entry("a",
        // {"pippin", "bakery"}) thus has set 0 for pippin and set 1 for bakery.
        for (const std::string& game : files) entry.contents.push_back({{}, Asset{File(game)}});
        return entry;
    }

    std::shared_ptr<AdData> Ask(const std::string& game) {
        const auto ad = std::make_shared<AdData>(AdData::FromWaterfallEntry(Entry(game, {game})));
        downloads.QueueAssetDownload(File(game), ad, 2);
        return ad;
    }

    void Deliver(const std::string& game) {
        gate->gates[File(game)].TrySetResult();
        RunFrames(3);
    }

    // The answer joins the ad's identifier and the index of its current set: "a1" is the second
    // set of ad a.
    std::string Next() {
        const auto ad = queue.GetNextReadyQueueElement({.asset = true});
        return ad ? ad->internalIdentifier + std::to_string(ad->ContentIndex) : "none";
    }

    std::shared_ptr<Gate> gate;
    // Declared before queue, which is constructed with it.
    AssetsDownloadManager downloads;
    AdQueue queue{"default", downloads,
                  [](const AdData& ad) { return ad.internalIdentifier != "installed"; }};
};

TEST_F(QueueTest, DownloadsAreBoundedSharedAndOrderedByUrgency) {
    downloads.MaximumActiveDownloads = 1;
    Ask("pippin");
    Ask("parcels");
    // Bakery is queued last and asked for twice, yet it is fetched before parcels, and one request
    // serves both ads.
    const auto first = Ask("bakery");
    const auto second = Ask("bakery");
    EXPECT_TRUE(downloads.IsQueued(File("bakery")));
    Deliver("pippin");
    Deliver("bakery");
    EXPECT_TRUE(first->ContentAssetReady() && second->ContentAssetReady());
    // The file is already here, so the new ad is ready at once and asked gains no fourth entry.
    EXPECT_TRUE(Ask("pippin")->ContentAssetReady());
    EXPECT_THAT(gate->asked, ElementsAre(File("pippin"), File("bakery"), File("parcels")));
}

TEST_F(QueueTest, AFailedDownloadFreesItsSlotAndIsNotRepeated) {
    downloads.MaximumActiveDownloads = 1;
    Ask("missing");
    Ask("pippin");
    Deliver("missing");
    // With a single slot, pippin can arrive only if the failed download gave its slot back.
    Deliver("pippin");
    EXPECT_FALSE(Ask("missing")->ContentAssetReady());
    EXPECT_THAT(gate->asked, ElementsAre(File("missing"), File("pippin")));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("[CP] Could not download asset")));
}

TEST_F(QueueTest, AFileGoesOnlyToTheSetThatAskedForIt) {
    queue.Add(AdData::FromWaterfallEntry(Entry("a", {"pippin", "bakery"})));
    queue.StartDownloadingAssets(1);
    // Advance moves the only ad on to its second set. Pippin's file then belongs to a set that is
    // not current, so the answer is "none" until bakery arrives, and the next Advance wraps round
    // to set 0.
    queue.Advance();
    Deliver("pippin");
    EXPECT_EQ(Next(), "none");
    Deliver("bakery");
    EXPECT_EQ(Next(), "a1");
    queue.Advance();
    EXPECT_EQ(Next(), "a0");
}

TEST_F(QueueTest, AdsWithoutFilesArePassedOverAndCatchUpOnce) {
    for (const char* id : {"pippin", "parcels", "installed"})
        queue.Add(AdData::FromWaterfallEntry(Entry(id, {id})));
    WaterfallEntry stored = Entry("stored", {"bakery"});
    // A local address makes the set ready without a download, so bakery is not among the requests
    // below.
    stored.contents[0].VideoAsset->LocalUri = "here";
    queue.Add(AdData::FromWaterfallEntry(stored));

    EXPECT_EQ(Next(), "stored0");
    EXPECT_THAT(gate->asked, testing::UnorderedElementsAre(File("pippin"), File("parcels")));
    Deliver("parcels");
    // Parcels was passed over earlier and gets its turn once its file is here. The search after
    // that returns to stored until Advance moves the queue.
    EXPECT_EQ(Next(), "parcels0");
    EXPECT_TRUE(WasLogged("[CP] Next ad is ready at 2 of 4"));
    EXPECT_EQ(Next(), "stored0");
    queue.Advance();
    EXPECT_EQ(Next(), "parcels0");
}

TEST_F(QueueTest, TheSearchForAnotherIconEndsWhenRotationLeavesNoneReady) {
    Service()
        .GetAdUnitController(AdUnit::InteractiveIcon)
        .SetWaterfallsData({Entry("a", {"pippin", "pippin", "bakery"})});
    // Sets 0 and 1 share this file, while bakery's gate stays closed. Once rotation reaches set 2
    // nothing is ready, and the second call has to give up instead of searching on.
    Deliver("pippin");
    EXPECT_TRUE(Service().GetAd<InteractiveIcon>("elsewhere"));
    EXPECT_FALSE(Service().GetAd<InteractiveIcon>());
}

TEST_F(QueueTest, BannersLeaveOutVideosAndLonePagesNeverCountAsAvailable) {
    const Asset page{"page", "stored"};
    const auto entry = [&](const char* id, std::optional<Asset> creative) {
        return WaterfallEntry{.internalId = id, .targetPlacement = "default", .contents = {{page, creative}}};
    };
    Service()
        .GetAdUnitController(AdUnit::Banner)
        .SetWaterfallsData({entry("video", Asset{"a.mp4", "x"}), entry("kept", Asset{"a.MP4", "x"})});
    EXPECT_EQ(Service().GetAd(AdUnit::Banner)->DisplayedAdInfo()->promotedAppId, "kept");

    IAdUnitController& interstitials = Service().GetAdUnitController(AdUnit::Interstitial);
    interstitials.SetWaterfallsData({entry("page", std::nullopt)});
    // A page without a creative is still handed out by GetAd, although it does not count as
    // available.
    EXPECT_FALSE(Service().IsAdAvailable(AdUnit::Interstitial));
    EXPECT_TRUE(Service().GetAd(AdUnit::Interstitial));
    EXPECT_THROW(interstitials.AdvanceQueue(""), base::ArgumentNullException);
}

}  // namespace
}  // namespace tests
