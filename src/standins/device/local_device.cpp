/*
 * Answers device queries from the engine and permission requests from the names declared in the
 * settings. The constructor fills that set, and RequestPermission consults it and remembers what
 * it grants for HasPermission.
 */
#include "standins/device/local_device.h"

#include "engine/platform/application.h"
#include "standins/settings.h"

namespace standins {
namespace {

constexpr const char* Section = "device";

}  // namespace

LocalDevice::LocalDevice() : StandIn(Section) {
    ReadSettings(Section, [this](const engine::JsonField& settings) {
        // Without this entry nothing is declared, so no request is granted.
        if (!settings.Has("declaredPermissions")) return;
        for (const engine::JsonField& name : settings["declaredPermissions"].Items())
            declared.insert(name.AsText());
    });
}

std::string LocalDevice::GetPackageName() {
    return engine::App().info.identifier;
}

sdk::DisplayMetrics LocalDevice::GetDisplayMetrics() {
    return {engine::Screen().dpi, engine::Screen().dpi};
}

void LocalDevice::RequestPermission(const std::string& permission,
                                    std::function<void(sdk::PermissionAnswer)> answered) {
    using enum sdk::PermissionAnswer;
    record.Add("RequestPermission " + permission);
    sdk::PermissionAnswer answer = declared.contains(permission) ? Granted : Denied;
    // Overrides the lookup, so even a declared permission is refused.
    if (behaviour.outcome != Outcome::Success) answer = DeniedForGood;
    // Stored before the callback is handed on, so HasPermission already agrees when the answer
    // arrives.
    if (answer == Granted) granted.insert(permission);
    AnswerOnAnyThread([answered, answer] { answered(answer); });
}

}  // namespace standins
