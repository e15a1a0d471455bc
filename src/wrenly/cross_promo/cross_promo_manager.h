#pragma once

#include "wrenly/cross_promo/cross_promo_data.h"

namespace wrenly {

/// Picks the item to promote among the cached videos that have shows left and have not expired.
class CrossPromoManager {
public:
    /// After every feed, even one without a candidate.
    base::Event<> OnInitialized;

    void FeedWithAssets(std::span<const ContentAsset> fed);
    bool Ready() const { return currentPromoData != nullptr; }

    /// Counts one show. Null unless ready.
    std::shared_ptr<CrossPromoData> GetPromoData() const;
    /// Uses up every item that leads to the same address.
    void CrossPromoAdClicked(const CrossPromoData* data) const;

private:
    void Choose(const ContentAsset& video, std::span<const ContentAsset> fed);

    std::shared_ptr<CrossPromoData> currentPromoData;
    std::vector<ContentAsset> assets;
};

}  // namespace wrenly
