#pragma once

#include <memory>
#include <string>

namespace sdk {

/// The consent-management platform. It stores the user's choices on the device itself.
class IConsentPlatform {
public:
    /// Hears one answer for each show call, on any thread.
    class IListener {
    public:
        virtual ~IListener() = default;

        /// `{"consents": [{"templateId": "…", "status": true}, …], "shouldCollectConsent": false}`
        virtual void ResponseReceived(const std::string& json) = 0;
        virtual void ResponseFailed(const std::string& message) = 0;
    };

    virtual ~IConsentPlatform() = default;

    /// With stored choices and without `forcePopupDisplay` it answers with them and shows nothing.
    virtual void ShowFirstLayerIfNeeded(std::shared_ptr<IListener> listener, bool shouldPauseEngine,
                                        int popupLayout, bool forcePopupDisplay) = 0;
    /// The screen with a choice for each service.
    virtual void ShowSecondLayer(std::shared_ptr<IListener> listener, bool shouldPauseEngine) = 0;
    virtual void Reinitialize(const std::string& ruleSetId) = 0;
};

}  // namespace sdk
