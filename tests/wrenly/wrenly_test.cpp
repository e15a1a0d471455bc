/*
 * Runs the Wrenly client against a loopback server and checks what it downloads, keeps on disk,
 * offers and logs. Most tests set a configuration with `Serve` and then call `Start`, which
 * replaces the runtime and initializes the client. The server and the data folder stay, so a
 * second `Start` sees what the first one saved.
 */
#include "wrenly/wrenly.h"

#include <filesystem>

#include "base/text.h"
#include "base/type_registry.h"
#include "engine/image/bitmap.h"
#include "engine/platform/application.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"
#include "wrenly/ads/wrenly_ads_manager.h"
#include "wrenly/config/configuration_downloader.h"
#include "wrenly/native_messages/messages.h"
#include "wrenly/wrenly_settings.h"

namespace wrenly {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

/// JSON objects from rows such as "name=a type=image".
std::string Objects(const std::vector<std::string>& rows) {
    std::vector<std::string> objects;
    for (const std::string& row : rows) {
        // "name=a type=image" becomes {"name":"a","type":"image"}. Every value is thus a JSON
        // string, and none may hold a space or "=".
        objects.push_back("{\"" + base::ReplaceAll(base::ReplaceAll(row, "=", "\":\""), " ", "\",\"") +
                          "\"}");
    }
    return "[" + base::Join(objects, ",") + "]";
}

struct Served {
    std::vector<std::string> networks, content, meta;
    std::string timestamp = "1";
};

const std::vector<std::string> Networks{
    "network_id=1 type_id=1 network_iid=A type_iid=interstitial weight=1.5",
    "network_id=2 type_id=2 network_iid=B type_iid=video weight=1",
    "network_id=3 type_id=1 network_iid=C type_iid=interstitial weight=3",
    "network_id=4 type_id=1 network_iid=D type_iid=interstitial weight=3",
};

class WrenlyTest : public tests::EngineTest {
protected:
    void Serve(const Served& config) {
        server.Serve(
            "/app/config.json",
            {.body = base::Format(
                 R"({{"app_id":"app","config_ts":"{0}","adn_ts":"1","cdn_ts":"1","meta_ts":"1",)"
                 R"("networks":{1},"content":{2},"meta":{3}}})",
                 config.timestamp, Objects(config.networks), Objects(config.content), Objects(config.meta))});
    }

    /// Starts the client in a new run, and waits for its verdict and its content.
    bool Start(const std::function<void()>& prepare = [] {}) {
        RestartRuntime();
        prepare();
        events.clear();
        WrenlySettings::Servers() = {server.Url("/{0}/config.json"), server.Url("/{0}")};
        std::optional<bool> success;
        // The last subscription refers to the local `success`, so it is tied to `waiting` and not
        // to the runtime, which outlives this call.
        const base::Lifetime waiting;
        Wrenly::OnContentDownloaded().Subscribe(nullptr, [this] { events.push_back("content"); });
        Wrenly::OnCrossPromoReady().Subscribe(nullptr, [this] { events.push_back("promo"); });
        Wrenly::OnInitializationCompleted().Subscribe(&waiting, [&](bool result) {
            success = result;
            events.push_back("done");
        });
        Wrenly::Initialize("app", false);
        // Three events mean that verdict, content and promotion have all come, in whatever order.
        // After a failed start nothing more is waited for.
        EXPECT_TRUE(WaitUntil([&] { return success == false || events.size() == 3; }));
        return success.value_or(false);
    }

    std::string ContentFile() const { return settings.paths.data + "/WrenlyData.dat"; }

    tests::LoopbackServer server;
    std::vector<std::string> events;
};

TEST_F(WrenlyTest, FallsBackToTheBackupWhichGarbageNeverReplaces) {
    EXPECT_FALSE(Start());
    EXPECT_EQ(Wrenly::AppKey(), std::nullopt);
    Serve({.meta = {"key=lives value=12"}});
    ASSERT_TRUE(Start());
    const std::string good = ConfigurationBackup::GetLastSavedConfig();

    // An answer that arrives but cannot be read fails the start, even with a good backup at hand,
    // and leaves that backup as it was.
    Serve({.timestamp = "soon"});
    EXPECT_FALSE(Start());
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("timestamps parser error")));
    server.Serve("/app/config.json", {.body = "<html>"});
    EXPECT_FALSE(Start());
    EXPECT_EQ(ConfigurationBackup::GetLastSavedConfig(), good);

    // With an error status, or no server at all, the backup is used instead: 12 comes from its
    // metadata, not from the default 5.
    server.Serve("/app/config.json", {.status = 503});
    EXPECT_TRUE(Start());
    server.Stop();
    EXPECT_TRUE(Start());
    EXPECT_EQ(Wrenly::GetMetadataValue("lives", 5), 12);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("error occurred while downloading")));
}

TEST_F(WrenlyTest, CachesRefreshesAndPrunesContentAcrossRestarts) {
    for (const char* file : {"/a", "/b", "/c"}) server.Serve(file, {.body = "first"});
    // `lost` is the one item without a file on the server, and its limit is no number; it costs
    // three errors but does not hold up the others.
    Serve({.content = {"name=a type=image file=a filets=1", "name=b type=gif file=b filets=1 metats=1",
                       "name=c type=image file=c", "name=lost type=image file=lost limit=many"}});
    ASSERT_TRUE(Start());
    EXPECT_THAT(events, ElementsAre("done", "content", "promo"));
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("content parse error"), HasSubstr("404"), HasSubstr("Failed while")));

    for (const char* file : {"/a", "/b"}) server.Serve(file, {.body = "second"});
    // A newer `filets` makes `a` download again. `b` has only a newer `metats`, so its limit
    // becomes 7 while its bytes stay "first", and `c`, no longer listed, is dropped.
    Serve({.content = {"name=a type=image file=a filets=2",
                       "name=b type=gif file=b filets=1 metats=2 limit=7"}});
    ASSERT_TRUE(Start());
    ASSERT_TRUE(Start());
    EXPECT_THAT(events, ElementsAre("content", "promo", "done"));
    // Three starts, two downloads: one for each `filets` of `a`. The third start has nothing to
    // fetch, and its content event comes before the verdict.
    EXPECT_THAT(server.Requests("/a"), SizeIs(2));
    EXPECT_EQ(Wrenly::GetAsset("a")->Bytes, "second");
    EXPECT_EQ(Wrenly::GetAsset("b")->Bytes, "first");
    EXPECT_EQ(Wrenly::GetAsset("b")->ShowLimit, 7);
    EXPECT_FALSE(Wrenly::GetAsset("c"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Couldn't find an asset: c")));
}

TEST_F(WrenlyTest, ACutContentFileIsRebuiltAndAnUnusableOneDoesNotStopTheStart) {
    server.Serve("/a", {.body = "bytes"});
    Serve({.content = {"name=a type=image file=a"}});
    ASSERT_TRUE(Start());
    const std::string whole = *engine::ReadFile(ContentFile());

    // Nine bytes short, the file cannot be read back, and the start must rebuild it byte for byte.
    engine::WriteFileDurably(ContentFile(), whole.substr(0, whole.size() - 9));
    ASSERT_TRUE(Start());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Couldn't deserialize local content")));
    EXPECT_EQ(engine::ReadFile(ContentFile()), whole);

    // A directory under the file's name can be neither read nor written as a file, so the client
    // must go on without it.
    std::filesystem::remove(ContentFile());
    std::filesystem::create_directory(ContentFile());
    ASSERT_TRUE(Start());
    EXPECT_EQ(Wrenly::GetAsset("a")->Bytes, "bytes");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Cannot write")));
}

TEST_F(WrenlyTest, ASecondStartDuringDownloadsReplacesTheContentManagerSafely) {
    server.Serve("/a", {.body = "bytes"});
    Serve({.content = {"name=a type=image file=a"}});
    WrenlySettings::Servers() = {server.Url("/{0}/config.json"), server.Url("/{0}")};
    int contentEvents = 0;
    Wrenly::OnContentDownloaded().Subscribe(nullptr, [&] { ++contentEvents; });
    // `Start` would renew the runtime between the calls. Here no frame runs between them, so the
    // second call meets the first one's work unfinished.
    Wrenly::Initialize("app", false);
    Wrenly::Initialize("app", false);

    ASSERT_TRUE(WaitUntil([&] { return contentEvents > 0; }));
    EXPECT_EQ(Wrenly::GetAsset("a")->Bytes, "bytes");
}

TEST_F(WrenlyTest, AnItemIsOfferedUntilItsLimitItsExpiryOrAClick) {
    server.Serve("/still", {.body = engine::EncodePng({3, 2, engine::colors::Red})});
    const auto serveItem = [&](int metaTimestamp) {
        // Valid into 2100, beyond what 32 bits of seconds hold.
        Serve({.content = {
                   base::Format("name=crosspromo_x type=video limit=2 filets=1 metats={0} validto=4102444800",
                                metaTimestamp),
                   "name=crosspromo_old type=video limit=9 filets=1 metats=1 validto=2208988800",
                   "name=crosspromostatic_x type=image file=still"}});
    };
    // Each restart takes over the old clock's time, so this step lasts through the test. It must
    // pass 2208988800, the start of 2040, for `crosspromo_old` to expire with its limit of 9
    // unused.
    clock->Advance(base::TimeSpan::FromDays(30 * 365).TotalSeconds());
    serveItem(1);
    // One showing in each run uses up the limit of 2, so the count has to survive restarts.
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(Start());
        const auto item = Wrenly::GetPromoData();
        EXPECT_EQ(item->VideoAsset.Id, "crosspromo_x");
        EXPECT_EQ(item->StaticFrame->Width(), 3);
    }
    ASSERT_TRUE(Start());
    EXPECT_FALSE(Wrenly::CrossPromoInitialized());

    // The newer `metats` brings the item back. One showing is still left when it is clicked, so it
    // is the click that ends the offer.
    serveItem(2);
    ASSERT_TRUE(Start());
    Wrenly::CrossPromoAdClicked(Wrenly::GetPromoData().get());
    ASSERT_TRUE(Start());
    EXPECT_FALSE(Wrenly::CrossPromoInitialized());
}

// In the first case the heavier networks lead and reports change nothing: C, D, A, then C again.
// In the second a network is kept until it fails, in the order A, D, C and round to A, and the
// success of D leads back to A. In the third A has two turns, C one by default and D none; a
// failure of A gives up its second turn. In the fourth nobody has a turn.
TEST_F(WrenlyTest, EachStrategyTakesItsTurns) {
    // In a script a letter is the network expected next, "?" none, and "+" and "-" report on the last one.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"key=show_type value=1"}, "CD-AC+DA"},
        {{"key=show_type value=3"}, "AA-DD-C-A-D+A"},
        {{"key=show_type value=2", "key=A value=2", "key=D value=0"}, "AACA-CAA+C"},
        {{"key=show_type value=2", "key=A value=0", "key=C value=-1", "key=D value=0"}, "??"},
    };
    for (const auto& [meta, script] : cases) {
        Serve({.networks = Networks, .meta = meta});
        ASSERT_TRUE(Start());
        std::string played, last;
        for (const char step : script) {
            if (step == '+') Wrenly::ReportAdNetworkSuccess("interstitial", last);
            if (step == '-') Wrenly::ReportAdNetworkFail("interstitial", last);
            if (step != '+' && step != '-') last = Wrenly::NextAdNetworkForType("interstitial").NetworkName;
            played += step == '+' || step == '-' ? step : last.empty() ? '?' : last[0];
        }
        EXPECT_EQ(played, script);
        EXPECT_EQ(std::ssize(TakeErrors()), std::ranges::count(script, '?'));
    }
}

TEST_F(WrenlyTest, AnUnknownStrategyDrawsByWeight) {
    Serve({.networks = Networks, .meta = {"key=show_type value=7"}});
    ASSERT_TRUE(Start());
    int lightest = 0;
    for (int i = 0; i < 3000; ++i) lightest += Wrenly::NextAdNetworkForType(1).NetworkName == "A";
    // The weights of type 1 add up to 7.5, so A is due 600 of the 3000 draws. The margin of 70 is
    // a little over three standard deviations.
    EXPECT_NEAR(lightest, 3000 * 1.5 / 7.5, 70);
}

/// Shows every interstitial and declines every video.
struct Adapter final : IAdsNetwork, IHasInterstitial, IHasRewardedVideo {
    void Initialize() override {}
    bool ShowInterstitial(Action onCompleted, Action) override {
        onCompleted();
        return true;
    }
    void PreloadInterstitial() override {}
    bool HasInterstitial() override { return true; }
    bool ShowRewardedVideo(Action, Action) override { return false; }
    void PreloadRewardedVideos() override {}
    bool HasRewardedVideo() override { return false; }
};

void AddAdapter() {
    base::Types().Add<IAdsNetwork, Adapter>("C");
    WrenlyAdsManager::SetIdForAd("B", typeid(Adapter));
}

TEST_F(WrenlyTest, InterstitialsArePacedByLocation) {
    struct Case {
        std::optional<std::vector<std::string>> meta;  ///< Without, there is no configuration.
        std::vector<int> shownAt;
    };
    // The case without configuration comes first, since the others leave one on the server. By
    // default 60 seconds pass before the first showing and between showings; a first-boot value of
    // 0 allows one at once, the menu's 30 wins over the general 5, and -1 shows none.
    const Case cases[] = {
        {std::nullopt, {60, 120}},
        {{{"key=interstitial_first_boot value=0"}}, {0, 60, 120}},
        {{{"key=interstitial_delay value=5", "key=interstitial_menu_delay value=30"}}, {60, 90, 120}},
        {{{"key=interstitial_menu_delay value=-1"}}, {}},
    };
    for (const Case& test : cases) {
        if (test.meta) Serve({.networks = {Networks[2]}, .meta = *test.meta});
        Start(AddAdapter);
        TakeErrors();
        std::vector<int> shownAt;
        for (int second = 0; second <= 120; ++second) {
            WrenlyAdsManager::ShowInterstitial([&] { shownAt.push_back(second); }, nullptr, "menu");
            // The extra millisecond keeps rounding from leaving a pause just short: 60 rounds take
            // 60.06 seconds. Over 120 rounds it adds 0.12, too little to shift a showing by a
            // second.
            clock->Advance(0.001);
            RunSeconds(1);
        }
        EXPECT_EQ(shownAt, test.shownAt);
    }
}

TEST_F(WrenlyTest, ARequestThatEveryTryDeclinesFailsOnce) {
    Serve({.networks = Networks});
    ASSERT_TRUE(Start(AddAdapter));
    int failures = 0;

    EXPECT_FALSE(WrenlyAdsManager::ShowRewardedVideo(nullptr, [&] { ++failures; }));

    EXPECT_EQ(failures, 1);
    // Only B serves videos, and its adapter declines without calling back. Ten tries are logged,
    // yet the failure is passed on once.
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(10), Each(HasSubstr("Cant show B, implementation found: True"))));
}

TEST_F(WrenlyTest, TheConsentNoticeHearsOneButtonPressOnly) {
    std::vector<std::string> opened;
    engine::App().urlOpener = [&](const std::string& url) { opened.push_back(url); };
    Wrenly::ShowGdprWindow();
    EXPECT_THAT(TakeErrors(), ElementsAre("Native Messages not supported on this platform!"));

    const auto receiver = engine::Scene::Current().FindFirst<NativeMessages::NativeMessagesEvents>();
    // Three calls may open the address once: the repeated "0" is a second press and must go
    // unheard.
    for (const char* button : {"none", "0", "0"}) receiver->OnDialogPopUpCallBack(button);
    EXPECT_THAT(opened, ElementsAre(WrenlySettings::Servers().PrivacyPolicyURL));
}

}  // namespace
}  // namespace wrenly
