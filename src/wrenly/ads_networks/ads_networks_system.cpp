/*
 * Sorts the configured networks into groups by ad type id and gives each group its own show
 * behaviour, which decides whose turn it is. Later calls find the group by id or name, ask its
 * behaviour for the next network or tell it how a show went. Groups are added only during
 * construction, so pointers and views into them hold afterwards.
 */
#include "wrenly/ads_networks/ads_networks_system.h"

#include <algorithm>

#include "wrenly/utils/logger.h"

namespace wrenly {

AdsNetworksSystem::AdsNetworksSystem(std::span<const AdsNetworkInfo> networks) {
    for (const AdsNetworkInfo& network : networks) {
        AdsNetworksGroup& group = GroupFor(network);
        group.Networks.push_back(network);
        group.CachedNetworks.push_back({network.Id, network.NetworkName});
        // A network configured for two ad types enters both groups but this list only once.
        if (std::ranges::count(supportedAdsNetworks, network.Id, &SupportedAdsNetwork::NetworkId) == 0) {
            supportedAdsNetworks.push_back(group.CachedNetworks.back());
        }
    }
    // A second pass, because a behaviour takes its whole list at once. No group is empty here, as
    // each was made for a network that was then added to it.
    for (const AdsNetworksGroup& group : groups) {
        group.showBehaviour->Initialize(group.Networks);
        supportedAdsTypes.push_back({group.TypeId, group.TypeName});
    }
}

std::span<const SupportedAdsNetwork> AdsNetworksSystem::GetSupportedAdsNetworksForType(
    std::string_view adTypeName) const {
    const AdsNetworksGroup* group = GroupNamed(adTypeName);
    return group ? group->CachedNetworks : std::span<const SupportedAdsNetwork>();
}

SupportedAdsNetwork AdsNetworksSystem::NextAdNetworkForType(int adTypeId) {
    const auto group = std::ranges::find(groups, adTypeId, &AdsNetworksGroup::TypeId);
    // An unknown id and a behaviour without a choice, such as a weighted draw whose weights are
    // all 0, both end in the log line and the default result.
    if (const auto network = group == groups.end() ? std::nullopt : group->showBehaviour->Next()) {
        return {network->Id, network->NetworkName};
    }
    Logger::Error("couldn't find ad type by id.");
    return {};
}

SupportedAdsNetwork AdsNetworksSystem::NextAdNetworkForType(std::string_view adTypeName) {
    const AdsNetworksGroup* group = GroupNamed(adTypeName);
    return group ? NextAdNetworkForType(group->TypeId) : SupportedAdsNetwork();
}

void AdsNetworksSystem::ReportAdNetworkSuccess(std::string_view adTypeName, std::string_view networkName) {
    Report(adTypeName, networkName, &IAdsShowBehaviour::ReportNetworkSuccess);
}

void AdsNetworksSystem::ReportAdNetworkFail(std::string_view adTypeName, std::string_view networkName) {
    Report(adTypeName, networkName, &IAdsShowBehaviour::ReportNetworkFail);
}

AdsNetworksSystem::AdsNetworksGroup& AdsNetworksSystem::GroupFor(const AdsNetworkInfo& network) {
    const auto group = std::ranges::find(groups, network.TypeId, &AdsNetworksGroup::TypeId);
    if (group != groups.end()) return *group;
    // The group is named after its first network's type; later networks join by id alone. The two
    // vectors start out empty.
    return groups.emplace_back(network.TypeId, network.TypeName, AdsShowBehaviourFactory::Create());
}

const AdsNetworksSystem::AdsNetworksGroup* AdsNetworksSystem::GroupNamed(std::string_view adTypeName) const {
    const auto group = std::ranges::find(groups, adTypeName, &AdsNetworksGroup::TypeName);
    if (group != groups.end()) return &*group;
    Logger::Error("couldn't find ad type by name: {0}", adTypeName);
    return nullptr;
}

void AdsNetworksSystem::Report(std::string_view adTypeName, std::string_view networkName,
                               void (IAdsShowBehaviour::*report)(const AdsNetworkInfo&)) {
    const AdsNetworksGroup* group = GroupNamed(adTypeName);
    if (!group) return;
    // The first network of that name is reported, and a name that is not in the group is ignored
    // without a log line.
    const auto network = std::ranges::find(group->Networks, networkName, &AdsNetworkInfo::NetworkName);
    // The group is const, but the behaviour behind its pointer is not, so a report can change
    // whose turn it is.
    if (network != group->Networks.end()) (*group->showBehaviour.*report)(*network);
}

}  // namespace wrenly
