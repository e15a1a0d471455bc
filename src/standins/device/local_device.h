#pragma once

#include <set>

#include "sdk/device.h"
#include "standins/stand_in.h"

namespace standins {

/// A device on which nothing is asked and nothing opens. A permission is granted on request when the settings
/// declare it.
class LocalDevice final : public sdk::IDevice, public sdk::IPermissionRequester, public StandIn {
public:
    LocalDevice();

    std::optional<sdk::Values> intentExtras;

    std::string GetPackageName() override;
    sdk::DisplayMetrics GetDisplayMetrics() override;
    std::optional<sdk::Values> GetIntentExtras() override { return intentExtras; }
    void StartActivity(const std::string& intentAction) override {
        record.Add("StartActivity " + intentAction);
    }

    bool HasPermission(const std::string& permission) override { return granted.contains(permission); }
    void RequestPermission(const std::string& permission,
                           std::function<void(sdk::PermissionAnswer)> answered) override;
    void RequestAllPermissions(const std::string& packageName,
                               std::function<void(const std::string&)>) override {
        record.Add("RequestAllPermissions " + packageName);
    }

private:
    std::set<std::string> declared;
    std::set<std::string> granted;
};

}  // namespace standins
