#pragma once

#include "framework/foundation/config/config_node.h"
#include "framework/services/consent/consent.h"

namespace Quorvel::Privacy::Configuration {

/// Which view asks for which types of consent.
struct ConsentTypeViewConfiguration {
    ConsentType consentType = ConsentType::None;
    std::string consentViewTypeName;  ///< Empty when the type cannot be asked.
    bool askForConsentAutomatically = false;

    void Fields(auto& f) {
        f("consentType", consentType);
        f("consentViewTypeName", consentViewTypeName);
        f("askForConsentAutomatically", askForConsentAutomatically);
    }
};

/// The consent service's section. It has no usable default.
class ConsentConfigNode final : public Config::ConfigNode {
public:
    static constexpr std::string_view Key = "consent";

    std::vector<ConsentTypeViewConfiguration> consentTypeViewConfigurations;

    void Fields(auto& f) {
        f("consentTypeViewConfigurations", consentTypeViewConfigurations,
          {.formerly = "consentViewDefinitions"});
    }
};

}  // namespace Quorvel::Privacy::Configuration
