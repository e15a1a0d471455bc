#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/foundation/metadata/application_metadata_config_node.h"
#include "framework/foundation/service/core_service.h"

namespace Quorvel::Metadata {

/// The application's identifier in its store, and its legal links in the device's language.
class IApplicationMetadataService : public virtual ICoreService {
public:
    /// Empty before the service has started.
    virtual std::string StoreApplicationIdentifier() const = 0;
    /// Nothing when no link is configured.
    virtual std::optional<std::string> GetPrivacyPolicyUrl(bool shouldGetMobileView = false) const = 0;
    virtual std::optional<std::string> GetTermsOfServiceUrl(bool shouldGetMobileView = false) const = 0;
};

/// Takes the identifier from the engine and the links from the configuration.
class ApplicationMetadataService final : public CoreService, public IApplicationMetadataService {
public:
    static ServiceInfo Info() {
        return {.identity = typeid(IApplicationMetadataService), .required = Services<>()};
    }

    std::string StoreApplicationIdentifier() const override { return applicationIdentifier; }
    std::optional<std::string> GetPrivacyPolicyUrl(bool shouldGetMobileView = false) const override;
    std::optional<std::string> GetTermsOfServiceUrl(bool shouldGetMobileView = false) const override;

private:
    void OnInitialize() override;
    void OnDeinitialize() override {}

    Configuration::LocalizedPrivacyPolicyUrls LinksForDevice() const;

    std::shared_ptr<Configuration::ApplicationMetadataConfigNode> configNode;
    std::string applicationIdentifier;
};

}  // namespace Quorvel::Metadata
