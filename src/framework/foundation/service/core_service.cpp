/*
 * Guards the start and stop of services: a call in the wrong state logs a warning and does not
 * reach the derived class's hook. The plain base changes its flag when the hook returns, the
 * asynchronous one when the hook calls back.
 */
#include "framework/foundation/service/core_service.h"

#include "base/type_name.h"
#include "framework/foundation/logger/log.h"

namespace Quorvel {
namespace {

void WarnAlreadyInitialized(const ICoreService& service) {
    Log::WarningFormat("Cannot initialize service of type '{0}'. It's already initialized.",
                       base::TypeName(typeid(service)));
}

void WarnNotInitialized(const ICoreService& service) {
    Log::WarningFormat("Cannot deinitialize service of type '{0}'. It is not initialized.",
                       base::TypeName(typeid(service)));
}

}  // namespace

void CoreService::Initialize() {
    if (isInitialized) return WarnAlreadyInitialized(*this);
    OnInitialize();
    // Set after the hook, so a hook that throws leaves the service marked as not started.
    isInitialized = true;
}

void CoreService::Deinitialize() {
    if (!isInitialized) return WarnNotInitialized(*this);
    OnDeinitialize();
    isInitialized = false;
}

void AsyncCoreService::Initialize() {
    if (isInitialized) return WarnAlreadyInitialized(*this);
    WillInitialize.Raise();
    OnInitialize([this](bool result) { OnInitializationFinished(result); });
}

void AsyncCoreService::Deinitialize() {
    if (!isInitialized) {
        WarnNotInitialized(*this);
        return OnDeinitialized();
    }
    WillDeinitialize.Raise();
    OnDeinitialize([this] { OnDeinitialized(); });
}

void AsyncCoreService::OnInitializationFinished(bool result) {
    // The flag changes before the event, so handlers already see the new state. After a failure it
    // is false, and `Initialize` may be tried again.
    isInitialized = result;
    (result ? InitializationSucceeded : InitializationFailed).Raise();
}

void AsyncCoreService::OnDeinitialized() {
    isInitialized = false;
    Deinitialized.Raise();
}

}  // namespace Quorvel
