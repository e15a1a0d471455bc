/*
 * Chooses one promotion from the fed videos and keeps count of its shows. FeedWithAssets filters
 * by type, prefix, shows left and expiry, draws a candidate at random and lets Choose attach a
 * matching still picture. The counts live in the preferences through CrossPromoData, so what
 * GetPromoData and CrossPromoAdClicked write there affects which videos a later feed accepts.
 */
#include "wrenly/cross_promo/cross_promo_manager.h"

#include <algorithm>

#include "wrenly/list_extensions.h"
#include "wrenly/utils/logger.h"
#include "wrenly/utils/time_utils.h"

namespace wrenly {
namespace {

constexpr std::string_view VideoPrefix = "crosspromo_";
constexpr const char* StillPrefix = "crosspromostatic_";

bool HasExpired(const ContentAsset& asset) {
    return asset.ValidTo != 0 && TimeUtils::NowSeconds() >= asset.ValidTo;
}

}  // namespace

void CrossPromoManager::FeedWithAssets(std::span<const ContentAsset> fed) {
    std::vector<const ContentAsset*> candidates;
    for (const ContentAsset& asset : fed) {
        // Choose relies on this prefix check when it cuts the prefix off.
        if (asset.Type != ContentType::Video || !asset.Id.starts_with(VideoPrefix)) continue;
        assets.push_back(asset);
        // Building the item first resets the count of a new or updated asset, so ShowCounter
        // already sees the fresh limit.
        if (CrossPromoData(asset).ShowCounter() >= 1 && !HasExpired(asset)) candidates.push_back(&asset);
    }
    // Without candidates the pick is null and an earlier choice stays.
    if (const ContentAsset* pick = ::Wrenly::Utils::ListExtensions::RandomItem(candidates))
        Choose(*pick, fed);
    OnInitialized.Raise();
}

std::shared_ptr<CrossPromoData> CrossPromoManager::GetPromoData() const {
    // Handing out the item is what counts as a show, so a caller that only wants to know whether
    // there is one should ask Ready.
    if (currentPromoData) currentPromoData->SetShowCounter(currentPromoData->ShowCounter() - 1);
    return currentPromoData;
}

void CrossPromoManager::CrossPromoAdClicked(const CrossPromoData* data) const {
    if (!data) return Logger::Error("Cross Promo Data in CrossPromoAdClicked function is null");
    for (const ContentAsset& asset : assets) {
        // The 0 is written after the constructor has run, which may just have set the count back
        // to the limit.
        if (asset.TargetUrl == data->VideoAsset.TargetUrl) CrossPromoData(asset).SetShowCounter(0);
    }
}

void CrossPromoManager::Choose(const ContentAsset& video, std::span<const ContentAsset> fed) {
    currentPromoData = std::make_shared<CrossPromoData>(video);
    // "crosspromo_7" loses its 11-character prefix and becomes a search for "crosspromostatic_7".
    const auto still =
        std::ranges::find(fed, StillPrefix + video.Id.substr(VideoPrefix.size()), &ContentAsset::Id);
    if (still != fed.end() && still->Type == ContentType::Image)
        currentPromoData->StaticFrame = DecodeStaticFrame(*still);
}

}  // namespace wrenly
