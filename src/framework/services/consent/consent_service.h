#pragma once

#include <set>

#include "base/ordered_map.h"
#include "base/type_registry.h"
#include "framework/foundation/service/service_info.h"
#include "framework/services/consent/consent_config_node.h"
#include "framework/services/consent/consent_service_interface.h"

namespace Quorvel::Privacy {

/// Runs the configured views, legal consent first, and merges what they return. It stores nothing: after a
/// restart the views tell it the decisions again.
class ConsentService final : public CoreService, public IConsentService {
public:
    static ServiceInfo Info() { return {.identity = typeid(IConsentService), .required = Services<>()}; }

    std::vector<Consent> GetConsents(ConsentType consentType) const override;
    ConsentStatus GetConsentStatus(const std::string& serviceId) const override;
    bool DidAskForConsent(ConsentType consentType) const override;
    base::Task<ConsentViewResult> AskForConsentAsync(ConsentType consentType) override;
    base::Task<ConsentViewResult> OpenConsentManagementAsync() override;

private:
    /// A view class with all the types that are configured for it.
    struct ConsentViewInfo {
        base::TypeEntry<IConsentView> consentViewType;
        ConsentType consentType = ConsentType::None;
    };

    void OnInitialize() override;
    void OnDeinitialize() override;

    void CreateViewsInfos();
    ConsentViewInfo* GetOrCreateConsentViewInfo(const std::string& typeName);
    void AskForConsentAutomatically();

    ConsentViewResult RefuseUnsupported(ConsentType requested);
    ConsentViewResult RefuseMisconfigured(const ConsentViewInfo& info, ConsentType viewTypes,
                                          ConsentType requested);
    ConsentViewResult Refuse(const std::string& error);
    void Collect(const ConsentViewInfo& info, const ConsentViewResult& shown, ConsentViewResult& total);
    void ApplyConsentChange(const std::vector<Consent>& decisions);
    ConsentStatus ReadAdvertisingIdentifierStatus() const;

    std::shared_ptr<Configuration::ConsentConfigNode> configNode =
        std::make_shared<Configuration::ConsentConfigNode>();
    base::OrderedMap<std::string, Consent> consents;  ///< By service identifier.
    std::vector<ConsentViewInfo> consentViewInfos;    ///< In the order of asking.
    ConsentType supportedConsentTypes = ConsentType::None;
    std::set<ConsentType> didAskForConsent;
};

}  // namespace Quorvel::Privacy
