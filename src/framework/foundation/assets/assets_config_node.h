#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/foundation/config/config_node.h"

namespace Quorvel::Assets {

struct AssetsServerConfig {
    std::string url;

    void Fields(auto& f) { f("url", url); }
};

/// One form of a resource, for example for a language or a class of device.
struct AssetsResourceVariant {
    std::string identifier;    ///< Empty for a resource's default variant.
    std::string resourceName;  ///< The name of its bundle once that is loaded.
    std::uint32_t requiredVersion = 1;
    std::string serverRelativePath;         ///< Also where older versions of the game cached it.
    AssetsServerConfig customServerConfig;  ///< Replaces the section's server unless its address is empty.
    std::string streamingAssetsPath;        ///< A copy that ships with the game; empty for none.
    std::uint32_t versionInStreamingAssets = 1;

    void Fields(auto& f) {
        f("identifier", identifier);
        f("resourceName", resourceName);
        f("requiredVersion", requiredVersion);
        f("serverRelativePath", serverRelativePath);
        f("customServerConfig", customServerConfig);
        f("streamingAssetsPath", streamingAssetsPath);
        f("versionInStreamingAssets", versionInStreamingAssets);
    }

    bool IsCurrentInStreamingAssets() const {
        return !streamingAssetsPath.empty() && versionInStreamingAssets >= requiredVersion;
    }
};

/// A file that the game asks for by its identifier.
struct AssetsResource {
    std::string identifier;
    AssetsResourceVariant defaultVariant;  ///< Used when there are no `variants`.
    std::vector<AssetsResourceVariant> variants;

    void Fields(auto& f) {
        f("identifier", identifier);
        f("defaultVariant", defaultVariant);
        f("variants", variants);
    }

    bool HasVariants() const { return !variants.empty(); }
    std::vector<AssetsResourceVariant> GetVariants() const {
        return HasVariants() ? variants : std::vector{defaultVariant};
    }
};

/// The section of `AssetsService`. A patch may move its lists, so the service only ever keeps copies of
/// entries.
class AssetsConfigNode final : public Config::ConfigNode {
public:
    static constexpr std::string_view Key = "CoreAssets";

    int timeout = 60'000;                 ///< Milliseconds without a byte.
    int temporaryResourcesRetention = 7;  ///< Days since the last use.
    AssetsServerConfig serverConfig;
    std::vector<AssetsResource> resources;

    void Fields(auto& f) {
        f("timeout", timeout);
        f("temporaryResourcesRetention", temporaryResourcesRetention);
        f("serverConfig", serverConfig);
        f("resources", resources);
    }
};

}  // namespace Quorvel::Assets
