#pragma once

#include <string>

// Opens store pages and installed apps through the publisher's plugin. The stores' addresses are reserved
// names: a build for real stores puts theirs here.
namespace Quorvel::CrossPromo::AndroidStore {

inline constexpr std::string_view GooglePlayHost = "play.store.example";
inline constexpr std::string_view AmazonHost = "amazon.store.example";
inline constexpr std::string_view SamsungProductPage = "galaxystore://samsung.store.example/";

/// Throws `ArgumentException` for a store that it does not know, as does `OpenStore`.
std::string GetStoreLink(const std::string& bundleId, const std::string& vendorBundleId,
                         const std::string& utmSource);
void OpenStore(const std::string& bundleId, const std::string& vendorBundleId, const std::string& utmSource);
void OpenDeeplink(const std::string& vendorBundleId, const std::string& deeplink, bool overlayMode);
void OpenAppDirectly(const std::string& bundleId);

}  // namespace Quorvel::CrossPromo::AndroidStore
