/*
 * Exercises everything the cross-promotion code sends or opens: posts and gets with their retries,
 * impression and click tracking, redirects, store links, the filter for installed apps and the API
 * requests. Most tests call Script to install a transport that plays back fixed answers and
 * records each address and time, then use Finish to step frames and the clock until a task is
 * done. Which answer a request gets depends only on how many came before it, so the order of the
 * recorded addresses is itself part of the expectation. A few tests leave the scripted transport
 * out, and one of them talks to a loopback server.
 */
#include "engine/platform/application.h"
#include "framework/cross_promo/android/android_platform.h"
#include "framework/cross_promo/android/android_store.h"
#include "framework/cross_promo/android/click_target_android.h"
#include "framework/cross_promo/api_connector/json_api_get_request.h"
#include "framework/cross_promo/model/ad_data.h"
#include "framework/cross_promo/model/campaign.h"
#include "framework/cross_promo/networking/network_handler.h"
#include "promo_test.h"
#include "support/loopback_server.h"

namespace tests {
namespace {

using engine::HttpOutcome;
using engine::HttpResponse;

const HttpResponse NoConnection{.outcome = HttpOutcome::ConnectionFailed};

/// Gives its answers in turn, and the last one for ever.
struct ScriptedTransport final : engine::IHttpTransport {
    base::Task<HttpResponse> Send(engine::HttpRequest request, base::CancellationToken) override {
        // The index is taken before the address is recorded, so the first request gets the first
        // answer. The list must hold at least one answer.
        const HttpResponse answer = answers[std::min(urls.size(), answers.size() - 1)];
        urls.push_back(request.url);
        times.push_back(base::RealClock().Seconds());
        // Puts off the answer, so callers have to cope with a task that is still pending when Send
        // returns.
        co_await base::Yield();
        co_return answer;
    }

    std::vector<HttpResponse> answers;
    Urls urls;
    std::vector<double> times;
};

HttpResponse RedirectTo(std::string location, int status = 302) {
    return {.status = status, .headers = {{"Location", std::move(location)}}};
}

class NetworkTest : public PromoTest {
protected:
    NetworkTest() {
        // Without this the service would load its ad queues on its own, and those requests would
        // mix with the ones a test counts.
        Configure(R"({"CrossPromo": {"prepareQueuesOnInit": false}})");
        Boot();
    }

    void Script(std::vector<HttpResponse> answers) {
        // A new transport for each script, so addresses, times and the place in the answers start
        // from nothing again.
        transport = std::make_shared<ScriptedTransport>();
        transport->answers = std::move(answers);
        engine::SetHttpTransport(transport);
    }

    template <class T>
    T Finish(base::Task<T> task, double limitSeconds = 10) {
        // Moves the clock by a quarter of a second at a time, which lets long retry waits pass
        // quickly; the default limit allows 40 steps.
        for (double waited = 0; !task.IsCompleted() && waited < limitSeconds; waited += 0.25) {
            RunFrames(2);
            clock->Advance(0.25);
        }
        return task.Result();
    }

    static IAdInfo Promoting(WaterfallEntry entry = {}) {
        // Overrides any bundle id in the entry, so every test can rely on "a.b".
        entry.bundleId = "a.b";
        return IAdInfo::FromAdData(std::make_shared<AdData>(AdData::FromWaterfallEntry(entry)), "default");
    }

    // The path of the server address is replaced and its query kept: "/old?key=1" with
    // "/api/queue" becomes "/api/queue?key=1".
    const NetworkHandler::JsonPost post{"http://server.test/old?key=1", "/api/queue", "{}", "[T]"};
    std::shared_ptr<NetworkHandler> handler = NetworkHandler::Create();
    std::shared_ptr<ScriptedTransport> transport;
};

TEST_F(NetworkTest, ALostConnectionIsRetriedInCyclesUntilCancelled) {
    Script({NoConnection});
    const auto task = handler->SendJsonPostAsync(post);
    RunSeconds(62.5);
    const auto near = [](double seconds) { return testing::DoubleNear(seconds, 0.3); };
    // The waits double from 0.5 to 8 seconds, which gives 0, 0.5, 1.5, 3.5, 7.5 and 15.5. After a
    // pause of 46 seconds a new cycle begins, again with a wait of half a second.
    EXPECT_THAT(transport->times, ElementsAre(near(0), near(0.5), near(1.5), near(3.5), near(7.5), near(15.5),
                                              near(61.5), near(62)));
    EXPECT_EQ(transport->urls[0], "http://server.test/api/queue?key=1");
    EXPECT_TRUE(NetworkHandler::Offline());

    // Only this ends the task, since the transport goes on failing; a cancelled post gives an
    // empty result.
    handler->CancelRequests();
    EXPECT_FALSE(Finish(task, 70));
}

TEST_F(NetworkTest, EachStatusEndsOrRepeatsAPost) {
    struct Case {
        HttpResponse first;
        bool returnEarly, retried;
        std::size_t errors;
    };
    // The second answer is always a good one, so "text" proves a retry and "none" proves there was
    // none. Returning early ends a post on a lost connection but not on a 503, which is still
    // repeated. Only the 404 and the 503 are logged as errors.
    for (const Case& c :
         {Case{{.status = 404}, false, false, 1}, Case{{.status = 204}, false, false, 0},
          Case{{.status = 503}, true, true, 1}, Case{{.status = 304}, false, true, 0},
          Case{NoConnection, true, false, 0}, Case{{.outcome = HttpOutcome::TimedOut}, false, true, 0},
          Case{{.outcome = HttpOutcome::BadUrl}, false, false, 0}}) {
        Script({c.first, {.status = 200, .body = "text"}});
        EXPECT_EQ(Finish(handler->SendJsonPostAsync(post, c.returnEarly)).value_or("none"),
                  c.retried ? "text" : "none");
        // Offline remains set where no server ever answered and nothing was repeated, as status is
        // 0 then. After a timeout the retry reaches the 200, which clears it.
        EXPECT_EQ(NetworkHandler::Offline(), !c.retried && c.first.status == 0);
        EXPECT_EQ(TakeErrors().size(), c.errors);
    }
    Script({{.status = 503}, {.status = 200}});
    EXPECT_FALSE(Finish(NetworkHandler::SendJsonPostAsyncNoRetries(post)));
    EXPECT_THROW(Finish(handler->SendJsonPostAsync({.serverUrl = "no address"})), base::FormatException);
}

TEST_F(NetworkTest, AFailingServerIsGivenUpAfterAFewPatientGets) {
    Script({{.status = 500}});
    EXPECT_FALSE(Finish(handler->SendGetAsync("http://t.test/", "[T]"), 2100));
    // Unlike a lost connection, a server that keeps failing is given up. The twelve attempts leave
    // a single error, and their waits fit into the 2100 seconds allowed above.
    EXPECT_EQ(transport->urls.size(), 12);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("after 12 attempts. No further attempts will be made.")));
}

TEST_F(NetworkTest, AnImpressionFallsBackToRetriesAndCountsOnce) {
    Script({NoConnection, NoConnection, {.status = 200}});
    Service().ExecuteImpression(Promoting(), {"http://t.test/i?model={DEVICE_MODEL} 2"});
    RunSeconds(5);
    // All three sends carry the same finished address, with the device model filled in and the
    // space escaped. A fourth would mean that the impression was sent again after its success.
    EXPECT_THAT(transport->urls,
                testing::AllOf(testing::SizeIs(3), testing::Each("http://t.test/i?model=Desktop%202")));
    EXPECT_TRUE(WasLogged("Impression tracking request was success."));
}

TEST_F(NetworkTest, AnotherAddressIsReplayedEvenWhenTheHandlerWasDropped) {
    Script({NoConnection, {.status = 200}});
    handler->SendGetAsync("http://t.test/lost", "[T]");
    // Empties the member and uses the last reference for this one call, so the handler can be gone
    // before the answers arrive.
    std::exchange(handler, nullptr)->SendGetAsync("http://t.test/fine", "[T]");
    // Five frames are far shorter than the first retry wait of half a second, so it is the success
    // of the second address that brings the first one back.
    RunFrames(5);
    EXPECT_THAT(transport->urls,
                ElementsAre("http://t.test/lost", "http://t.test/fine", "http://t.test/lost"));
}

TEST_F(NetworkTest, OnlyWebAddressesAreFetched) {
    // No script is set, so this goes through the transport that is installed by default.
    const auto sent = handler->SendGetAsync("file:///etc/hostname", "[T]");
    ASSERT_TRUE(WaitUntil([&] { return sent.IsCompleted(); }));
    EXPECT_FALSE(sent.Result());
}

TEST_F(NetworkTest, TrackingFillsMacrosAndAppendsParameters) {
    engine::App().info.operatingSystem = "AndroidOS 9 / API-28";
    const IAdInfo info = Promoting(
        {.contents = {{{}, Asset{"v", "", AssetInfo{.assetId = "12", .originalName = "a b.mp4"}}}},
         .clickUrls = {"t?c={CAMPAIGN_ID}&n={CREATIVE_NAME}&o={OS_VERSION}&x={X}", "", "t/{REGION}"},
         .campaignId = "7"});
    const IAdInfo copy = info;
    // Added to the copy but read from the original below: copies share their tracking parameters.
    copy.AddTrackingParam("level", "3");
    copy.AddTrackingParam("af_ad_id", "13");
    const std::string suffix = "&af_ad_id=13&af_ad=a%20b.mp4&level=3";
    // Parameters are joined and escaped when Clicks is called, and the new af_ad_id of 13 takes
    // the place of 12. The stored list below still has the old id and the plain space. The empty
    // address is dropped, an unknown macro stays as it is, and an address without a query gets its
    // "?" first.
    EXPECT_THAT(info.Clicks(), ElementsAre("t?c=7&n=&o= 9 &x={X}" + suffix, "t/{REGION}?" + suffix));
    EXPECT_EQ(info.clickTrackingUrls.back(), "t/{REGION}&af_ad_id=12&af_ad=a b.mp4");
    EXPECT_THAT(info.Impressions(), IsEmpty());
}

TEST_F(NetworkTest, RedirectsAreFollowedToTheRealStoreOnly) {
    const std::string store = "https://play.store.example/store/apps/details?id=a";
    struct Case {
        std::vector<HttpResponse> answers;
        std::string found;
        std::size_t requests;
    };
    // A redirect ends successfully when its host is the store, and the store page itself is not
    // requested: two hops make two requests. The store's name in the query or before an "@" does
    // not count, since the host is another one. A 307 or a missing Location ends the search at
    // once, and a circle ends after ten requests.
    const Case cases[] = {
        {{RedirectTo("/next", 301), RedirectTo(store)}, store, 2},
        {{RedirectTo("https://evil.test/?play.store.example/store"), {.status = 200}}, "", 2},
        {{RedirectTo("https://play.store.example@evil.test/store"), {.status = 200}}, "", 2},
        {{RedirectTo(store, 307)}, "", 1},
        {{{.status = 302}}, "", 1},
        {{RedirectTo("/again")}, "", 10},
    };
    for (const auto& [answers, found, requests] : cases) {
        Script(answers);
        EXPECT_EQ(Finish(std::make_shared<ClickTargetAndroid>()->HandleRedirectClickEvent("http://t.test/c")),
                  found);
        EXPECT_EQ(transport->urls.size(), requests);
    }
}

TEST_F(NetworkTest, AClickWithoutANetworkIsReportedOnceAfterTheNextAnswer) {
    Script({NoConnection, {.status = 200}});
    // The first click finds no connection and still counts as done. Its address is sent again
    // right after the second click has got its answer, and the third click does not send it once
    // more.
    for (const char* url : {"http://t.test/1?", "http://t.test/2?", "http://t.test/3?"})
        EXPECT_TRUE(Finish(Service().ExecuteClickAsync(AdUnit::Banner, Promoting({.clickUrls = {url}}))));
    EXPECT_THAT(transport->urls,
                ElementsAre("http://t.test/1?", "http://t.test/2?", "http://t.test/1?", "http://t.test/3?"));
}

TEST_F(NetworkTest, AClickTakesTheMostDirectWayToTheApp) {
    Script({RedirectTo("https://play.store.example/store/x")});
    IAdInfo info = Promoting({.clickUrls = {"http://t.test/c"}});
    info.deeplink = "game://start";
    info.directClickLink = "https://direct.test";
    info.storeUrl = "https://page.test";
    const auto click = [&] { EXPECT_TRUE(Finish(Service().ExecuteClickAsync(AdUnit::Banner, info))); };
    // Each click below takes away the way used before it, in the order deeplink, direct link,
    // redirect to the store, store page, store entry by bundle id. An installed app is opened
    // directly, ahead of that store entry.
    click();
    info.deeplink = "";
    click();
    info.directClickLink = "";
    click();
    info.alreadyClicked = true;
    click();
    info.storeUrl = "";
    click();
    info.isInstalled = true;
    click();
    // Only the first three clicks are tracked; from the fourth on alreadyClicked is set and no
    // address is requested.
    EXPECT_EQ(transport->urls.size(), 3);
    EXPECT_THAT(openedLinks, ElementsAre("game://start", "https://direct.test", "https://page.test"));
    EXPECT_THAT(Store().record.Calls(),
                ElementsAre("OpenDeeplinkWithIntent com.android.vending https://play.store.example/store/x",
                            "Open com.android.vending https://play.store.example/store/apps/details?id=a.b",
                            "OpenAppDirectly a.b"));
}

TEST_F(NetworkTest, AHarmfulLinkFallsBackToTheWebPageAndIsNeverOpened) {
    IAdInfo info = Promoting();
    info.webUrl = "https://web.test";
    // Upper case letters, a leading space and a command line option are among these, so comparing
    // with a few exact prefixes would not be enough.
    for (const char* link :
         {"file:///etc/passwd", "JavaScript:x()", "data:text/html,x", "--help", " a:/../b"}) {
        info.deeplink = link;
        EXPECT_TRUE(Finish(Service().ExecuteClickAsync(AdUnit::Banner, info)));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Could not execute target on Android")));
    }
    // The deeplink is still the last bad one, so now neither way is left and the click fails.
    info.webUrl = "file:///etc/passwd";
    EXPECT_FALSE(Finish(Service().ExecuteClickAsync(AdUnit::Banner, info)));
    TakeErrors();
    EXPECT_THAT(openedLinks, testing::Each("https://web.test"));
}

TEST(StoreLink, EscapesTheBundleIdAndKnowsThreeStores) {
    using AndroidStore::GetStoreLink;
    EXPECT_THAT(GetStoreLink("a&b=1", StorePackage::GooglePlay, "x"),
                testing::EndsWith("/store/apps/details?id=a%26b%3D1&utm_source=x"));
    // An empty source leaves out the utm_source parameter altogether.
    EXPECT_THAT(GetStoreLink("a.b", StorePackage::Amazon, ""), testing::EndsWith("/gp/mas/dl/android?p=a.b"));
    EXPECT_THAT(GetStoreLink("a.b", StorePackage::Samsung, "x"), testing::EndsWith("/a.b&utm_source=x"));
    EXPECT_THROW(GetStoreLink("a.b", "other", ""), base::ArgumentException);
}

TEST_F(NetworkTest, TheFilterKnowsInstalledAndAddedAppsAndFailsOpen) {
    AdFilterAndroid filter;
    Store().installed = {"a"};
    filter.AddToFilter(AdFilterArgs::ForApp("b", "Name"));
    const auto mayShow = [&](const char* id) {
        return filter.IsTargetAppNotInstalled(AdFilterArgs::ForApp(id));
    };
    EXPECT_THAT((std::array{mayShow("a"), mayShow("b"), mayShow("c")}), ElementsAre(false, false, true));
    // Without a package manager nothing can be known about installed apps, and "a", which was held
    // back a moment ago, may be shown.
    sdk::Install<sdk::IPackageManager>(nullptr);
    EXPECT_TRUE(mayShow("a"));
}

TEST_F(NetworkTest, AnApiRequestGivesItsDataInEveryFormAndIsSentOnce) {
    using namespace WaterfallSource::ApiConnector;
    using Request = JsonApiGetRequest<SelectorData>;
    LoopbackServer api;
    api.Serve("/lists/7", {.body = R"({"timeoutMs": 5})"});
    const Route route{"lists/{id}", {{"{id}", "7"}}};
    // A placeholder without a value is an error and does not stay in the address.
    EXPECT_THROW(Route{"{id}"}.Build(), base::KeyNotFoundException);

    std::string told;
    // Nothing here keeps the request after this statement, yet its callback still has to run when
    // the answer comes.
    std::make_shared<Request>(api.Url(), route, Request::Headers{{"X-Key", "1"}})
        ->Send([&](SelectorData data) { told = data.ToString(); });
    ASSERT_TRUE(WaitUntil([&] { return !told.empty(); }));
    EXPECT_EQ(told, "Timeout: 5, ");
    EXPECT_EQ(api.Requests().at(0).headers.at("X-Key"), "1");

    const auto blocking = std::make_shared<Request>(api.Url(), route);
    // The answer is there when SendAsync returns, so Result can be read without running a frame.
    blocking->BlockThread = true;
    EXPECT_EQ(blocking->SendAsync().Result().timeoutMs, 5);
    blocking->SendAsync();
    // One request from the callback form and one from the blocking form; the second SendAsync on
    // the same object adds none.
    EXPECT_EQ(api.Requests().size(), 2);

    const auto missing = std::make_shared<Request>(api.Url(), Route{"nothing"});
    missing->BlockThread = true;
    // A failed request gives default data and not an exception, so the logged error is the only
    // sign of it.
    EXPECT_EQ(missing->SendAsync().Result().timeoutMs, 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("error defined by connection protocol")));
}

}  // namespace
}  // namespace tests
