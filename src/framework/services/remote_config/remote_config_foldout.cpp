#include "framework/services/remote_config/remote_config_foldout.h"

#include <algorithm>

#include "base/text.h"
#include "engine/platform/application.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/logger/log.h"
#include "framework/foundation/tester/element_factory.h"
#include "framework/services/remote_config/remote_config_config_node.h"
#include "framework/services/remote_config/remote_config_service_interface.h"

namespace Quorvel::Firebase {
namespace {

using Section = Configuration::FirebaseRemoteConfigConfigNode;
using VazezaDID::IElementFactory;

constexpr const char* ListTitle = "Remote Values";

std::string OverrideMarks(const Section& section, const std::string& key) {
    bool isApplied = false;
    bool isAvailable = false;
    for (const auto& entry : section.overrideValues) {
        if (entry.key == key) (entry.enabled && section.UseOverrideValues() ? isApplied : isAvailable) = true;
    }
    return std::string(isApplied ? " [Override]" : "") + (isAvailable ? " [Override Available]" : "");
}

void ShowValues(IElementFactory& list, const RemoteValues& values) {
    list.Clear();
    list.SetText(base::Format("{0} ({1})", ListTitle, values.size()));
    std::vector<RemoteValues::Entry> entries(values.begin(), values.end());
    std::ranges::sort(entries, base::NameLess, &RemoteValues::Entry::first);
    const auto section = Section::Current();
    for (const auto& [key, value] : entries) list.AddValueLabel(key, value + OverrideMarks(*section, key));
}

void Fetch(IRemoteConfigSource& source, IElementFactory& page, IElementFactory& list) {
    ShowValues(list, {});
    // The overlay may rebuild the page before the answer comes.
    source.FetchRemoteConfig(
        [&list, life = list.Life()](const RemoteValues& values) {
            Log::InfoFormat("[FirebaseRemoteConfigFoldout] Config Received with {0} values", values.size());
            if (life.IsAlive()) ShowValues(list, values);
        },
        [&page, life = page.Life()] {
            Log::Info("[FirebaseRemoteConfigFoldout] Fetch failed");
            if (life.IsAlive()) page.AddLabel("Fetch failed.");
        });
}

void AddOverrideSwitch(IElementFactory& page, const Section& section, std::size_t overrideCount) {
    using engine::document::Display;
    const auto restart = page.GetButton("Restart App to apply changes", [] { engine::App().RequestQuit(); });
    restart->style.display = Display::None;
    page.AddToggle(base::Format("Use {0} overrides", overrideCount), section.UseOverrideValues(),
                   [restart](bool use) {
                       restart->style.display = Display::Flex;
                       Section::Current()->SetUseOverrideValues(use);
                   });
    page.Add(restart);
}

void AddOverrides(IElementFactory& page, const Section& section) {
    const auto overrides = section.EnabledOverrides();
    if (overrides.empty()) return;
    AddOverrideSwitch(page, section, overrides.size());
    if (section.UseOverrideValues()) {
        page.AddLabel("Used value overrides:");
        const auto box = page.AddRoundedBox();
        for (const auto& entry : overrides) page.AddLabelTo(entry.ToString(), *box);
    } else {
        page.AddLabel(section.useOverrideValues ? "Use the toggle to enable overrides for this install."
                                                : "Overrides are disabled globally.");
    }
}

}  // namespace

void FirebaseRemoteConfigFoldout::FillContent(IElementFactory& factory) {
    auto* service = Core::GetService<IFirebaseRemoteConfigService>();
    if (!service) {
        factory.AddLabel("Firebase remote config service not available.");
        return;
    }
    IElementFactory& list = factory.AddSubFactory(ListTitle);
    list.AddLabel("No values received (Please fetch).");
    service->RemoteConfigUpdated().Subscribe(
        &list, [&list](const RemoteValues& values, const auto&) { ShowValues(list, values); });
    factory.AddButton("Fetch Remote Config", [service, &factory, &list] { Fetch(*service, factory, list); });
    AddOverrides(factory, *Section::Current());
}

}  // namespace Quorvel::Firebase
