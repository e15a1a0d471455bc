#pragma once

#include <array>
#include <bitset>

namespace standins::consent {

/// One service that the player decides on.
struct Service {
    const char* templateId;
    const char* name;  ///< Of its switch's node; in capitals, part of its strings' keys.
    const char* icon;
};

inline constexpr std::array Services{
    Service{"42vRvlulK96R-F", "Analytics", "insights"},  Service{"GqhZxB-iiydzEk", "Personalisation", "tune"},
    Service{"b5UwVqnTvXtU4Q", "Billboards", "panorama"}, Service{"tyf2XWF_k", "Social", "groups"},
    Service{"8xxjcF558", "Ads", "smart_display"},
};

/// Set for each of `Services` that is allowed.
using Choices = std::bitset<Services.size()>;

}  // namespace standins::consent
