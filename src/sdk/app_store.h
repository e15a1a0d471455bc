#pragma once

#include <string>

namespace sdk {

/// Opens store pages and installed apps. `vendorBundleId` is the package of the store app.
class IStore {
public:
    virtual ~IStore() = default;

    virtual void Open(const std::string& vendorBundleId, const std::string& storeLink) = 0;
    virtual void OpenDeeplinkWithIntent(const std::string& vendorBundleId, const std::string& deeplink,
                                        bool overlayMode, const std::string& ownPackage) = 0;
    virtual void OpenAppDirectly(const std::string& package) = 0;
};

/// Knows which apps are installed.
class IPackageManager {
public:
    virtual ~IPackageManager() = default;
    virtual bool HasLaunchIntentForPackage(const std::string& package) = 0;
};

}  // namespace sdk
