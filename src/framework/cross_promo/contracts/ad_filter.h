#pragma once

#include <optional>
#include <string>

namespace Quorvel::CrossPromo {

/// Names a promoted app to the filter. Only the two ids count for equality.
struct AdFilterArgs {
    static AdFilterArgs ForApp(const std::string& id, std::string name = {}) {
        return {id, id, std::move(name)};
    }

    std::string bundleId;
    std::string numericId;
    std::string name;

    bool operator==(const AdFilterArgs& other) const {
        return bundleId == other.bundleId && numericId == other.numericId;
    }

    void Fields(auto& f) {
        f("bundleId", bundleId);
        f("numericId", numericId);
        f("name", name);
    }
};

/// Keeps ads for installed apps off the screen.
class IAdFilter {
public:
    virtual ~IAdFilter() = default;

    virtual void Initialize() {}
    virtual void Deinitialize() {}
    /// The service does not ask this, but `IsTargetAppNotInstalled`.
    virtual bool CanShowAd(const AdFilterArgs& args) = 0;
    /// The app's URL scheme, on platforms that have one.
    virtual std::optional<std::string> GetIosSchema(const AdFilterArgs& args) = 0;
    virtual bool IsTargetAppNotInstalled(const AdFilterArgs& args) = 0;
    /// The app counts as installed from now on.
    virtual void AddToFilter(const AdFilterArgs& args) = 0;
};

}  // namespace Quorvel::CrossPromo
