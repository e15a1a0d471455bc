#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/foundation/config/config_node.h"

namespace Quorvel::Metadata::Configuration {

/// The legal links for one language.
struct LocalizedPrivacyPolicyUrls {
    std::string isoLanguageCode;
    std::optional<std::string> privacyPolicyUrl;
    std::optional<std::string> termsOfServiceUrl;

    void Fields(auto& f) {
        f("isoLanguageCode", isoLanguageCode);
        f("privacyPolicyUrl", privacyPolicyUrl);
        f("termsOfServiceUrl", termsOfServiceUrl);
    }
};

/// The section with the application's legal links.
class ApplicationMetadataConfigNode final : public Config::ConfigNode {
public:
    static constexpr std::string_view Key = "core_applicationMetadata";
    static constexpr std::string_view DefaultReportEndpoint = "https://attribution.example.org/reports";
    static constexpr std::string_view RetiredReportEndpoints[] = {
        "https://reports.example.org/attribution", "https://reports.example.org/v2/attribution"};

    std::optional<std::string> privacyPolicyUrl;
    std::optional<std::string> termsOfServiceUrl;
    std::vector<LocalizedPrivacyPolicyUrls> localizedUrls;

    // For the authors of a store listing; the file never holds these.
    std::string advertisingAttributionReportEndpoint{DefaultReportEndpoint};
    std::optional<std::string> appStoreId;

    void Fields(auto& f) {
        f("privacyPolicyUrl", privacyPolicyUrl);
        f("termsOfServiceUrl", termsOfServiceUrl);
        f("localizedUrls", localizedUrls);
    }

    /// Replaces a retired report endpoint by the default one, and answers whether it did.
    bool UpgradeVersion() {
        for (const std::string_view retired : RetiredReportEndpoints) {
            if (advertisingAttributionReportEndpoint != retired) continue;
            advertisingAttributionReportEndpoint = DefaultReportEndpoint;
            return true;
        }
        return false;
    }
};

}  // namespace Quorvel::Metadata::Configuration
