#pragma once

#include <optional>

#include "base/text.h"
#include "framework/foundation/core/core.h"
#include "framework/services/analytics/firebase_service_interface.h"
#include "framework/services/attribution/attribution_service_interface.h"
#include "framework/services/remote_config/remote_config_service_interface.h"
#include "framework/services/social/facebook_service_interface.h"

// What the two trackers share.
namespace Quorvel::BusinessLogic {

/// The preference that holds where this installation came from.
inline constexpr const char* AdSourcePreference = "Orlix_ad_source";

/// The services that events go to. Each may be null.
struct EventSinks {
    Firebase::IFirebaseService* analytics = Core::GetService<Firebase::IFirebaseService>();
    Attribution::IAttributionService* attribution = Core::GetService<Attribution::IAttributionService>();
    Facebook::IFacebookService* social = Core::GetService<Facebook::IFacebookService>();
};

/// Whether the value is "TRUE" in any case; nothing without the table or the key.
inline std::optional<bool> ReadSwitch(const Firebase::RemoteValues* config, std::string_view key) {
    const std::string* value = config ? config->Find(key) : nullptr;
    if (!value) return std::nullopt;
    return base::EqualsIgnoringCase(*value, "TRUE");
}

}  // namespace Quorvel::BusinessLogic
