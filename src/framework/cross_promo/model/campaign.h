#pragma once

#include <optional>
#include <string>
#include <vector>

// The parts of the campaign server's answers that say where a click leads and what is tracked.
namespace Quorvel::CrossPromo {

struct CrossPromoAnalytics {
    struct CrossPromoAnalyticsItem {
        std::string uri;  ///< May hold macros.
        std::string method;
        bool openInForeground = false;  ///< Opened for the user instead of being called in the background.

        void Fields(auto& f) {
            f("uri", uri);
            f("method", method);
            f("openInForeground", openInForeground);
        }
    };

    std::vector<CrossPromoAnalyticsItem> onClick;
    std::vector<CrossPromoAnalyticsItem> onImpression;

    void Fields(auto& f) {
        f("onClick", onClick);
        f("onImpression", onImpression);
    }
};

struct CrossPromoWebTarget {
    std::string url;
    bool ignoreWhitelist = false;

    void Fields(auto& f) {
        f("url", url);
        f("ignoreWhitelist", ignoreWhitelist);
    }
};

struct CrossPromoAppStoreClickTarget : CrossPromoWebTarget {
    bool useDefaultPage = false;
    std::string appleId;
    std::string productPageId;

    void Fields(auto& f) {
        f("useDefaultPage", useDefaultPage);
        f("appleId", appleId);
        f("productPageId", productPageId);
        CrossPromoWebTarget::Fields(f);
    }
};

struct CrossPromoAndroidTarget : CrossPromoWebTarget {
    bool useDefaultPage = false;
    std::string bundleId;
    std::string utmSource;

    void Fields(auto& f) {
        f("useDefaultPage", useDefaultPage);
        f("bundleId", bundleId);
        f("utmSource", utmSource);
        CrossPromoWebTarget::Fields(f);
    }
};

/// A promoted app's place in each store.
struct CrossPromoClickTarget {
    std::optional<CrossPromoAppStoreClickTarget> appStore;
    std::optional<CrossPromoWebTarget> web;
    std::optional<CrossPromoAndroidTarget> googlePlay;
    std::optional<CrossPromoAndroidTarget> amazonStore;
    std::optional<CrossPromoAndroidTarget> samsungStore;

    void Fields(auto& f) {
        f("appStore", appStore);
        f("web", web);
        f("googlePlay", googlePlay);
        f("amazonStore", amazonStore);
        f("samsungStore", samsungStore);
    }
};

/// The packages of the store apps.
namespace StorePackage {
inline constexpr const char* GooglePlay = "com.android.vending";
inline constexpr const char* Amazon = "com.amazon.venezia";
inline constexpr const char* Samsung = "com.sec.android.app.samsungapps";
inline constexpr const char* Apple = "com.apple.appstore";
}  // namespace StorePackage

}  // namespace Quorvel::CrossPromo
