#pragma once

#include <string>

namespace Quorvel::Metadata {

/// A language, with a country when one is known. The default is the invariant culture.
struct Culture {
    std::string TwoLetterISOLanguageName = "iv";
    std::string Name;  ///< "de-AT" or "de"; empty for the invariant culture.
};

struct Region {
    std::string TwoLetterISORegionName = "US";
};

/// The device's language and country, read once at launch.
struct SystemLocaleProvider {
    Culture CultureInfo;
    Region RegionInfo;

    static SystemLocaleProvider& Current();
    /// What the device does not name with a proper code keeps its default.
    static void Initialize();
};

}  // namespace Quorvel::Metadata
