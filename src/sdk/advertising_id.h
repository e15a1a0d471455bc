#pragma once

#include <functional>
#include <string>

namespace sdk {

struct AdvertisingIdAnswer {
    bool isLimitAdTrackingEnabled = false;
    std::string id;
    std::string errorMessage;
};

/// The plugin that reads the device's advertising id.
class IAdvertisingIdPlugin {
public:
    virtual ~IAdvertisingIdPlugin() = default;

    /// Answers once, on any thread.
    virtual void FetchAdvertisingIdInfo(std::function<void(const AdvertisingIdAnswer&)> received) = 0;
};

}  // namespace sdk
