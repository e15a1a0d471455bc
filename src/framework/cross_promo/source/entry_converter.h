#pragma once

#include "framework/cross_promo/model/waterfall_entry.h"
#include "framework/cross_promo/source/messages.h"

namespace Quorvel::CrossPromo::WaterfallSource {

inline constexpr const char* LogPreamble = "[CPWaterfallSource]";

/// Turns the items of one unit's queue into entries for this screen and store. An item that cannot be shown
/// is logged and left out.
struct EntryConverter {
    AdUnit adUnit;
    std::string queueName;
    std::string campaignId;
    std::string bannerHtmlContainer;

    std::vector<WaterfallEntry> Convert(const CrossPromoQueue& queue) const;

private:
    std::optional<WaterfallEntry> ConvertToWaterfallEntry(const QueueItem& item) const;
    std::vector<Content> ContentsOf(const QueueItem& item) const;
};

}  // namespace Quorvel::CrossPromo::WaterfallSource
