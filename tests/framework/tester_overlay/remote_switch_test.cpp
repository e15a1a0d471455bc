/*
 * Checks that the remote value 'vazezadid_enabled' overrides the configured state of the overlay,
 * that a late or missing value leaves that state alone, and that nothing is fetched when the
 * configuration turns remote values off. A fake service holds each fetch open until the test calls
 * Answer. The order therefore matters: boot, let the fetch begin, answer, then run frames so that
 * the result takes effect.
 */
#include "framework/foundation/service/register_service.h"
#include "framework/services/remote_config/remote_config_service_interface.h"
#include "framework/tester_overlay/configuration/config_node.h"
#include "framework/tester_overlay/launcher/launcher_service.h"
#include "framework/tester_overlay/overlay_test.h"

namespace Quorvel::VazezaDID::Configuration {
namespace {

using namespace testing;

/// A remote configuration whose fetches end when the test says.
class HeldRemoteConfig final : public CoreService, public Firebase::IFirebaseRemoteConfigService {
public:
    static ServiceInfo Info() {
        return {.identity = typeid(Firebase::IFirebaseRemoteConfigService), .required = Services<>()};
    }

    base::Event<>& FirebaseRemoteConfigInitializedSuccessful() override { return initialized; }
    base::Event<const Firebase::RemoteValues&>& RemoteConfigLoadingSucceeded() override { return loaded; }
    base::Event<>& RemoteConfigLoadingFailed() override { return failed; }
    base::Event<const Firebase::RemoteValues&, const std::vector<std::string>&>& RemoteConfigUpdated()
        override {
        return updated;
    }
    bool IsRemoteConfigInitialized() const override { return true; }
    bool IsFetching() const override { return pending.has_value(); }
    const Firebase::RemoteValues& RemoteConfig() const override { return values; }
    // Neither of these two calls back or raises an event; only the asynchronous fetch below can be
    // answered.
    void FetchRemoteConfig() override {}
    void FetchRemoteConfig(FetchSucceeded, Callback) override {}

    base::Task<const Firebase::RemoteValues*> FetchRemoteConfigAsync() override {
        ++fetches;
        // Calls made while a fetch is pending share its task, so one Answer ends them together,
        // though each still adds to `fetches`.
        if (!pending) pending.emplace();
        return pending->GetTask();
    }

    void Answer(std::optional<std::string> enabled) {
        // Starting from empty values keeps an earlier answer from showing through; with nullopt
        // the key is absent, not empty.
        values = {};
        if (enabled) values.Set("vazezadid_enabled", *enabled);
        // The source leaves `pending` before it completes, so a fetch made in response opens a new
        // one. With nothing pending only the values change, and a later fetch still waits for the
        // next Answer.
        if (auto source = std::exchange(pending, std::nullopt)) source->TrySetResult(&values);
    }

    int fetches = 0;

private:
    void OnInitialize() override {}
    void OnDeinitialize() override {}

    base::Event<> initialized, failed;
    base::Event<const Firebase::RemoteValues&> loaded;
    base::Event<const Firebase::RemoteValues&, const std::vector<std::string>&> updated;
    Firebase::RemoteValues values;
    std::optional<base::TaskCompletionSource<const Firebase::RemoteValues*>> pending;
};

class RemoteSwitchTest : public tests::OverlayTest {
protected:
    void Register(base::TypeRegistry& registry) override {
        OverlayTest::Register(registry);
        RegisterService<HeldRemoteConfig>(registry);
    }

    HeldRemoteConfig& Remote() const { return *Core::GetService<HeldRemoteConfig>(); }
    GeneralConfiguration& General() const { return GetConfigNode()->generalConfiguration; }
    bool GestureIsOn() const { return Core::GetService<Launcher::VazezaDIDLauncherService>()->IsWatching(); }
};

TEST_F(RemoteSwitchTest, TheRemoteValueSwitchesTheOverlayForTheRun) {
    struct Case {
        const char* value;
        bool configuredOff, off, gesture;
    };
    // The " TRUE " case starts with the overlay configured off and ends with it on, so the remote
    // value wins, whatever its letter case and outer spaces.
    for (const Case c : {Case{"false", false, true, false}, Case{" TRUE ", true, false, true},
                         Case{"1", false, false, true}}) {
        RestartRuntime();
        // Doubled braces come out of the formatting as single ones; only {0} is filled in.
        Configure(base::Format(
            R"({{"VazezaDIDConfigNode": {{"generalConfiguration": {{"disableVazezaDID": {0}, "showOnStartup": true}}}}}})",
            c.configuredOff ? "true" : "false"));
        Boot();
        RunFrames(1);
        Remote().Answer(c.value);
        RunFrames(3);
        EXPECT_EQ(General().disableVazezaDID, c.off) << c.value;
        EXPECT_EQ(GestureIsOn(), c.gesture) << c.value;
        EXPECT_EQ(Overlay().IsVisible(), !c.off) << c.value;
    }
}

TEST_F(RemoteSwitchTest, ALateOrMissingAnswerLeavesTheConfigurationAndAsksAgain) {
    Boot();
    RunSeconds(3.6);
    EXPECT_TRUE(WasLogged("Timeout fetching remote configuration : 'vazezadid_enabled'"));
    EXPECT_FALSE(General().disableVazezaDID);
    // Ends the fetch left open since boot; otherwise the call below would join it instead of
    // opening its own.
    Remote().Answer(std::nullopt);

    const auto node = GetConfigNode();
    auto asked = VazezaDIDConfigNode::UpdateRemoteConfigAsync(node);
    Remote().Answer(std::nullopt);
    RunFrames(1);
    EXPECT_EQ(asked.Result(), RemoteFlagState::Unspecified);
    EXPECT_TRUE(WasLogged("Failed to find key : 'vazezadid_enabled'"));
    EXPECT_EQ(Remote().fetches, 3) << "The overlay's, the launcher's and this one.";
}

TEST_F(RemoteSwitchTest, WithoutTheSwitchNothingIsFetched) {
    Configure(R"({"VazezaDIDConfigNode": {"generalConfiguration": {"useFirebaseRemoteConfig": false}}})");
    Boot();
    RunFrames(2);
    EXPECT_EQ(Remote().fetches, 0);
    EXPECT_TRUE(GestureIsOn());
}

}  // namespace
}  // namespace Quorvel::VazezaDID::Configuration
