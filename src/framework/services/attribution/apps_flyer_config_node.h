/*
 * Holds the settings that decide when the attribution SDK starts and whether user invites are set
 * up. `Fields` ties each member to its configuration key, and `IsValid` adds a check of the invite
 * link ID to the base check.
 */
#pragma once

#include <string>

#include "framework/foundation/config/config_node.h"
#include "framework/foundation/contracts/store_variants.h"

namespace Quorvel::Attribution::AppsFlyer::Configuration {

/// The attribution service's section.
class AppsFlyerConfigNode final : public Config::ConfigNode {
public:
    static constexpr std::string_view Key = "appsFlyer";

    std::string devKey;
    bool startAutomatically = true;
    // With `startAutomatically` also on, start-up leaves the provider idle and the first
    // `SetCustomUserId` call starts it.
    bool startRequiresCustomUserId = false;
    bool userInviteAttribution = false;
    std::string oneLinkId;  ///< The link template of user invites: four characters.
    bool debugMode = false;
    StoreVariants::Store storeVariant = StoreVariants::Store::invalid;

    // `f` gets a reference to the member itself, so a visitor can fill it as well as read it.
    void Fields(auto& f) {
        f("devKey", devKey);
        f("startAutomatically", startAutomatically);
        f("startRequiresCustomUserId", startRequiresCustomUserId);
        f("userInviteAttribution", userInviteAttribution);
        f("oneLinkId", oneLinkId);
        f("debugMode", debugMode);
        f("storeVariant", storeVariant);
    }

    bool IsValid() const override;
};

}  // namespace Quorvel::Attribution::AppsFlyer::Configuration
