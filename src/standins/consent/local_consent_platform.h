#pragma once

#include <optional>
#include <vector>

#include "sdk/consent_platform.h"
#include "standins/consent/choices.h"
#include "standins/stand_in.h"

namespace standins {

BOOST_DEFINE_ENUM_CLASS(ConsentAnswer, Ask, AcceptAll, DenyAll)

/// Asks the player in a dialog of its own and keeps the choices in the preferences. Calls that overlap share
/// one dialog, and each gets the answer.
class LocalConsentPlatform final : public sdk::IConsentPlatform, public StandIn {
public:
    LocalConsentPlatform();

    /// Any but `Ask` takes the player's place whenever a dialog would open.
    ConsentAnswer answer = ConsentAnswer::Ask;

    void ShowFirstLayerIfNeeded(std::shared_ptr<IListener> listener, bool shouldPauseEngine, int popupLayout,
                                bool forcePopupDisplay) override;
    void ShowSecondLayer(std::shared_ptr<IListener> listener, bool shouldPauseEngine) override;
    void Reinitialize(const std::string& ruleSetId) override { record.Add("Reinitialize " + ruleSetId); }

private:
    void Serve(const std::shared_ptr<IListener>& listener, bool mustAsk, const Work& openDialog);
    /// Without choices the stored ones stand.
    void Finish(std::optional<consent::Choices> choices);
    void Respond(const std::shared_ptr<IListener>& listener);

    std::vector<std::shared_ptr<IListener>> awaitingPlayer;
};

}  // namespace standins
