/*
 * Fills two tester pages with values to copy, such as mediation settings, adapter versions and
 * user ids. Services are looked up when a page is filled and may be missing, in which case the
 * page shows a substitute or leaves the row out. The adapter list comes from a JSON text resource,
 * and the mediation buttons call the SDK only when pressed.
 */
#include "framework/ads/tester/mediation_foldouts.h"

#include "base/log.h"
#include "engine/platform/application.h"
#include "engine/storage/resources.h"
#include "framework/ads/level_play/level_play_config_node.h"
#include "framework/ads/level_play/level_play_utils.h"
#include "framework/ads/user_journey/user_journey_service.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/json/json.h"
#include "framework/foundation/tester/element_factory.h"
#include "framework/services/attribution/attribution_service_interface.h"
#include "sdk/mediation.h"
#include "sdk/plugins.h"

namespace Quorvel::Advertisements {

using Attribution::IAttributionService;
using Quorvel::VazezaDID::IElementFactory;

namespace LevelPlay {
namespace {

struct LevelPlayAdapterVersionInfo {
    std::string name;
    std::string version;

    // Names the members for the JSON reader, so these strings must match the keys in the resource.
    void Fields(auto& f) {
        f("name", name);
        f("version", version);
    }
};

std::vector<LevelPlayAdapterVersionInfo> AdapterList() {
    // A missing resource and an empty one are treated alike: the parser is not called and the list
    // is empty.
    const std::string text = engine::LoadTextResource("Core/LevelPlayAdapterVersions").value_or("");
    if (text.empty()) return {};
    return Serialization::Json::Json::DeserializeFromString<std::vector<LevelPlayAdapterVersionInfo>>(text);
}

void AddAdapters(IElementFactory& factory) {
    const auto adapters = AdapterList();
    // Without adapters there is nothing to copy, so the label replaces both the button and the
    // rows.
    if (adapters.empty()) {
        factory.AddLabel("Adapter info not available.\nThis is normal when running in editor.");
        return;
    }
    // Built once, one adapter per line: a name "Foo" with version "1.2" adds "Foo: 1.2". The
    // button's callback takes its own copy, since it runs after this function has ended.
    std::string copyText = "Android adapters:\n";
    for (const auto& adapter : adapters) copyText += adapter.name + ": " + adapter.version + "\n";
    factory.AddButton("Copy adapter versions:", [copyText] {
        engine::App().SetClipboard(copyText);
        base::LogInfo("[LevelPlayFoldout] Copied adapter info");
    });
    for (const auto& adapter : adapters) factory.AddCopiableValue("", adapter.name + " " + adapter.version);
}

}  // namespace

void LevelPlayFoldout::FillContent(IElementFactory& factory) {
    const auto config = LevelPlayConfigNode::Get();
    factory.AddCopiableValue("App Key", config->appKey);
    factory.AddCopiableValue("AdMob ID", config->adMobAppId);
    factory.AddCopiableValue("Service ID", config->serviceId);
    if (const auto* attribution = Core::GetService<IAttributionService>()) {
        factory.AddCopiableValue("UserJourney Attribution Id (UniqueDeviceId)",
                                 attribution->UniqueDeviceId());
    } else {
        factory.AddLabel("(No User Journey Attribution Id (UniqueDeviceId)).");
    }
    factory.AddButton("Test Suite", [] {
        // The suite is launched from the callback, not after the call, so that it waits until
        // initialization has reported back.
        LevelPlayUtils::EnsureIronSourceIsInitialized(nullptr, [] {
            base::LogInfo("[LevelPlayFoldout] Launching test suite.");
            sdk::Get<sdk::IMediation>().LaunchTestSuite();
        });
    });
    factory.AddButton("Validate Integration", [] {
        base::LogInfo("[LevelPlayFoldout] Validating integration. (check native logs)");
        // Its findings go to the native log; nothing is written to the page.
        sdk::Get<sdk::IMediation>().ValidateIntegration();
    });
    AddAdapters(factory);
}

}  // namespace LevelPlay

void UserJourney::UserJourneyFoldout::FillContent(IElementFactory& factory) {
    // The journey's id comes first because ChangeUserId can make it differ from the attribution
    // id. The label tells which source was used, and with neither service the page stays empty.
    if (const auto* journey = Core::GetService<IUserJourneyService>()) {
        factory.AddCopiableValue("User Id (User Journey)", journey->UserId());
    } else if (const auto* attribution = Core::GetService<IAttributionService>()) {
        factory.AddCopiableValue("User Id (Attribution Service)", attribution->UniqueDeviceId());
    }
}

}  // namespace Quorvel::Advertisements
