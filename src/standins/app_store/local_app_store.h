#pragma once

#include <set>

#include "engine/scene/ref.h"
#include "sdk/app_store.h"
#include "standins/stand_in.h"

namespace engine {
class Node;
}

namespace standins {

/// Stands in for the store app and the package manager. A link to a real host goes to the system's opener;
/// for a reserved one, such as those of the invented games, a note says that there is nothing to open.
class LocalAppStore final : public StandIn, public sdk::IStore, public sdk::IPackageManager {
public:
    LocalAppStore();

    std::set<std::string> installed;

    void Open(const std::string& vendorBundleId, const std::string& storeLink) override;
    void OpenDeeplinkWithIntent(const std::string& vendorBundleId, const std::string& deeplink,
                                bool overlayMode, const std::string& ownPackage) override;
    void OpenAppDirectly(const std::string& package) override;
    bool HasLaunchIntentForPackage(const std::string& package) override {
        return installed.contains(package);
    }

private:
    void OpenLink(const std::string& link);
    void ShowNote();

    engine::Ref<engine::Node> note;
};

/// Installs one as both.
void InstallAppStoreStandIn();

}  // namespace standins
