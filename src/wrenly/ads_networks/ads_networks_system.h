/*
 * Keeps the configured networks by ad type and answers whose turn it is for each type. The lists
 * are built once from the constructor's networks; after that only the behaviours inside the groups
 * change, through the calls for the next network and the reports.
 */
#pragma once

#include <span>
#include <string_view>

#include "wrenly/ads_networks/ads_show_behaviour.h"

namespace wrenly {

struct SupportedAdsType {
    int TypeId = 0;
    std::string TypeName;
};

/// The default is no network.
struct SupportedAdsNetwork {
    int NetworkId = -1;
    std::string NetworkName;
};

/// The configured networks, grouped by ad type, with a rotation for each group. An unknown type is logged.
class AdsNetworksSystem {
public:
    explicit AdsNetworksSystem(std::span<const AdsNetworkInfo> networks);

    const std::vector<SupportedAdsType>& SupportedAdsTypes() const { return supportedAdsTypes; }
    /// Each id once, under its first name.
    const std::vector<SupportedAdsNetwork>& SupportedAdsNetworks() const { return supportedAdsNetworks; }
    // A view into this object's own list, so it must not outlive the object. Empty for an unknown
    // type.
    std::span<const SupportedAdsNetwork> GetSupportedAdsNetworksForType(std::string_view adTypeName) const;

    SupportedAdsNetwork NextAdNetworkForType(int adTypeId);
    SupportedAdsNetwork NextAdNetworkForType(std::string_view adTypeName);
    void ReportAdNetworkSuccess(std::string_view adTypeName, std::string_view networkName);
    void ReportAdNetworkFail(std::string_view adTypeName, std::string_view networkName);

private:
    struct AdsNetworksGroup {
        int TypeId;
        std::string TypeName;
        // Sole ownership, so the system can be moved but not copied.
        std::unique_ptr<IAdsShowBehaviour> showBehaviour;
        std::vector<AdsNetworkInfo> Networks;
        // The entries of `Networks` in the same order, cut down to id and name, so that a view of
        // them can be handed out.
        std::vector<SupportedAdsNetwork> CachedNetworks;
    };

    AdsNetworksGroup& GroupFor(const AdsNetworkInfo& network);
    const AdsNetworksGroup* GroupNamed(std::string_view adTypeName) const;
    void Report(std::string_view adTypeName, std::string_view networkName,
                void (IAdsShowBehaviour::*report)(const AdsNetworkInfo&));

    std::vector<AdsNetworksGroup> groups;
    std::vector<SupportedAdsType> supportedAdsTypes;
    std::vector<SupportedAdsNetwork> supportedAdsNetworks;
};

}  // namespace wrenly
