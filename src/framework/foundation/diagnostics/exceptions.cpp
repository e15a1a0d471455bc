/*
 * Decides whether a misuse error is thrown or only reported, from a switch that follows a
 * configuration value. Initialize reads the value and subscribes to its changes, and Throw
 * consults the resulting flag.
 */
#include "framework/foundation/diagnostics/exceptions.h"

#include "base/log.h"
#include "base/runtime.h"
#include "base/text.h"
#include "framework/foundation/json/property_tree.h"

namespace Quorvel {
namespace {

struct Policy {
    // Atomic because Throw may read it on one thread while a configuration change writes it on
    // another.
    std::atomic<bool> throwExceptions = false;
    base::Lifetime following;
    base::Event<std::exception_ptr> wouldThrow;
};

// Anything but "true" in some casing turns throwing off, so "1" does too.
void ApplySwitch(const std::string& value) {
    base::Static<Policy>().throwExceptions = base::EqualsIgnoringCase(value, "true");
}

}  // namespace

void Exceptions::Initialize(PropertyTree* diagnostics) {
    // Ends an earlier subscription, so a second call does not follow two sections.
    Deinitialize();
    const auto property = diagnostics ? diagnostics->GetProperty("throwExceptions", "true") : nullptr;
    if (property) property->ValueChanged.Subscribe(&base::Static<Policy>().following, ApplySwitch);
    ApplySwitch(property ? property->Value() : "true");
}

void Exceptions::Deinitialize() {
    base::Static<Policy>().following.RenewLifetime();
}

void Exceptions::Throw(std::exception_ptr error) {
    if (base::Static<Policy>().throwExceptions) std::rethrow_exception(error);
    WouldThrow().Raise(error);
    base::LogError("Exception has not been thrown! " + base::Describe(error));
}

base::Event<std::exception_ptr>& Exceptions::WouldThrow() {
    return base::Static<Policy>().wouldThrow;
}

}  // namespace Quorvel
