#pragma once

#include <memory>

#include "wrenly/config/configuration.h"

namespace wrenly {

/// A way to take turns among the networks of one ad type.
class IAdsShowBehaviour {
public:
    virtual ~IAdsShowBehaviour() = default;

    /// `networks` is not empty.
    virtual void Initialize(std::vector<AdsNetworkInfo> networks) = 0;
    virtual void ReportNetworkSuccess(const AdsNetworkInfo&) {}
    virtual void ReportNetworkFail(const AdsNetworkInfo&) {}
    virtual std::optional<AdsNetworkInfo> Next() = 0;
};

namespace AdsShowBehaviourFactory {

/// The kind that the configuration's metadata asks for; the weighted draw by default.
std::unique_ptr<IAdsShowBehaviour> Create();

}  // namespace AdsShowBehaviourFactory
}  // namespace wrenly
