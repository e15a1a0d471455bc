/*
 * Decides whether the tester overlay shows at start and which of its pages are listed. Local
 * settings come first, and UpdateRemoteConfigAsync can then overwrite disableVazezaDID in memory,
 * so ShouldShowOnStart reflects the remote flag just after that task has finished.
 */
#include "framework/tester_overlay/configuration/config_node.h"

#include "engine/storage/preferences.h"
#include "framework/foundation/config/config.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/tester/foldout.h"
#include "framework/tester_overlay/configuration/remote_enable_check.h"

namespace Quorvel::VazezaDID::Configuration {

// The first preference with the page's short name wins, and the page's own default counts when
// none matches.
bool FoldoutVisibility::ShouldDisplayFoldout(const base::TypeInfo& page) const {
    for (const FoldoutVisibilityPreference& preference : foldoutStatus) {
        if (preference.foldoutName == page.ShortName()) return preference.enabled;
    }
    return GetDefaultEnabledStatus(page);
}

bool FoldoutVisibility::GetDefaultEnabledStatus(const base::TypeInfo& page) {
    // The pointer form of any_cast gives null when the page has no such attribute, and the page is
    // then shown.
    const auto* visibility = std::any_cast<DefaultVisibilityAttribute>(&page.meta);
    return !visibility || visibility->enabledByDefault;
}

VazezaDIDConfigNode::VazezaDIDConfigNode() = default;
VazezaDIDConfigNode::~VazezaDIDConfigNode() = default;

bool VazezaDIDConfigNode::ShouldShowOnStart() const {
    // Disabling beats the rest: with showOnStartup also true, the answer is still false.
    if (generalConfiguration.disableVazezaDID) return false;
    return generalConfiguration.showOnStartup || SavedState();
}

bool VazezaDIDConfigNode::SavedState() const {
    const engine::PreferenceStore& preferences = engine::Preferences();
    return preferences.HasKey(VisibilityPrefsKey) && preferences.GetInt(VisibilityPrefsKey) == 1 &&
           generalConfiguration.rememberStateBetweenSessions;
}

// The node is taken by value so that the coroutine keeps it alive across the wait.
base::Task<RemoteFlagState> VazezaDIDConfigNode::UpdateRemoteConfigAsync(
    std::shared_ptr<VazezaDIDConfigNode> node) {
    if (!node->generalConfiguration.useFirebaseRemoteConfig) co_return RemoteFlagState::Unspecified;
    if (!node->firebaseChecker) node->firebaseChecker = std::make_shared<FirebaseRemoteEnableCheck>();
    const RemoteFlagState state =
        co_await FirebaseRemoteEnableCheck::CheckIfRemoteDisabled(node->firebaseChecker);
    // Unspecified matches neither line, so the local setting stands.
    if (state == RemoteFlagState::Enabled) node->generalConfiguration.disableVazezaDID = false;
    if (state == RemoteFlagState::Disabled) node->generalConfiguration.disableVazezaDID = true;
    co_return state;
}

std::shared_ptr<VazezaDIDConfigNode> GetConfigNode() {
    return Core::Config().GetConfigNode<VazezaDIDConfigNode>();
}

}  // namespace Quorvel::VazezaDID::Configuration
