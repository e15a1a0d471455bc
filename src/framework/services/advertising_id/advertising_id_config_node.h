#pragma once

#include "framework/foundation/config/config_node.h"
#include "framework/services/consent/consent.h"

namespace Quorvel::AdvertisingId {

/// The advertising identifier's section, which is for the build tools: nothing reads it at run time.
class AdvertisingIdConfigNode final : public Config::ConfigNode {
public:
    static constexpr std::string_view Key = "advertising_id";

    bool maskAdvertisingIdConsentValueWhenNotRequired = true;
    Privacy::ConsentStatus editorAdvertisingIdConsentStatus = Privacy::ConsentStatus::Granted;

    void Fields(auto& f) {
        f("maskAdvertisingIdConsentValueWhenNotRequired", maskAdvertisingIdConsentValueWhenNotRequired);
        f("editorAdvertisingIdConsentStatus", editorAdvertisingIdConsentStatus);
    }
};

}  // namespace Quorvel::AdvertisingId
