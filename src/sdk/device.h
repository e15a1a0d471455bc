#pragma once

#include <functional>
#include <optional>
#include <string>

#include "sdk/value.h"

namespace sdk {

struct DisplayMetrics {
    float xdpi = 0;
    float ydpi = 0;
};

enum class PermissionAnswer { Granted, Denied, DeniedForGood };

/// The operating system, as the running activity reaches it.
class IDevice {
public:
    virtual ~IDevice() = default;

    virtual std::string GetPackageName() = 0;
    virtual DisplayMetrics GetDisplayMetrics() = 0;
    /// The extras of the intent that launched the program, if it had any.
    virtual std::optional<Values> GetIntentExtras() = 0;
    virtual void StartActivity(const std::string& intentAction) = 0;

    virtual bool HasPermission(const std::string& permission) = 0;
    /// `answered` may be called on any thread.
    virtual void RequestPermission(const std::string& permission,
                                   std::function<void(PermissionAnswer)> answered) = 0;
};

/// The plugin that knows which permissions a package declares.
class IPermissionRequester {
public:
    virtual ~IPermissionRequester() = default;

    /// Calls `requestPermission` for each one that must be asked for, on any thread.
    virtual void RequestAllPermissions(const std::string& packageName,
                                       std::function<void(const std::string&)> requestPermission) = 0;
};

}  // namespace sdk
