/*
 * Keeps a provider's state and tells listeners of changes. `SetState` stores and then raises
 * `StateChanged`, while the silent variant only stores and logs.
 */
#include "framework/ads/contracts/ad_provider.h"

#include "base/error.h"
#include "base/type_name.h"
#include "framework/ads/config/advertisements_config_node.h"
#include "framework/foundation/logger/log.h"

namespace Quorvel::Advertisements {

std::string IAdState::ClassName() const {
    // `IAdState` is polymorphic, so this names the object's most derived class.
    return base::ShortTypeName(typeid(*this));
}

void StateEventBase::SetState(AdState newState) {
    if (AdvertisementsExtensions::ConfigNode().debugProviderStateChanges) {
        Log::InfoFormat(newState == state ? "[Advertisements:{0}] Warning, state was already {1}"
                                          : "[Advertisements:{0}] SetState -> setting state {1} ",
                        ClassName(), newState);
    }
    // Stored before the event is raised, so a listener that calls `State()` already sees the new
    // value.
    state = newState;
    try {
        StateChanged.Raise(newState);
    } catch (const base::InvalidOperationException& error) {
        Log::ErrorFormat("[Advertisements:{0}] Exception captured {1}", ClassName(), error.Message());
    }
}

// Logs whatever `debugProviderStateChanges` says, since no listener hears of the change.
void StateEventBase::SetStateWithoutNotify(AdState newState) {
    Log::InfoFormat("[Advertisements:{0}] : SetState : {1}: was {2} [silent state change]", ClassName(),
                    newState, state);
    state = newState;
}

bool IAdProvider::IsCrossPromo() const {
    // A cast across to an unrelated interface, decided by the object's actual class.
    return dynamic_cast<const ICrossPromoProvider*>(this) != nullptr;
}

}  // namespace Quorvel::Advertisements
