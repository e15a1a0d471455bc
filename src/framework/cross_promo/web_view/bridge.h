#pragma once

#include <optional>
#include <string_view>

#include "base/ordered_map.h"
#include "base/runtime.h"
#include "framework/cross_promo/model/waterfall_entry.h"

// What passes between the units and the publisher's web views.
namespace Quorvel::CrossPromo {

namespace WebViewEvent {
inline constexpr std::string_view Shown = "shown";
inline constexpr std::string_view Click = "click";
inline constexpr std::string_view Hidden = "hidden";
inline constexpr std::string_view RewardedHidden = "OnAdHidden";
inline constexpr std::string_view Impression = "impression";
inline constexpr std::string_view Override = "override";
inline constexpr std::string_view Unloaded = "unloaded";
}  // namespace WebViewEvent

inline constexpr const char* AssetPathKey = "$asset_path_0$";

/// The controller of that class to which events go; null while none is running. A listener may outlive it.
template <class Controller>
Controller*& ListeningController() {
    struct Slot {
        Controller* controller = nullptr;
    };
    return base::Static<Slot>().controller;
}

/// The JSON that tells a web view which texts of its page to replace.
std::string ReplacementMap(const base::OrderedMap<std::string, std::string>& replacements);

/// Anything but "true", in any case, counts as false.
bool IsTrueText(std::string_view data);

/// One app of a split creative.
struct WebEventData {
    Urls links;
    std::string platformId;

    /// Nothing when the text is not such a payload, as for those below.
    static std::optional<WebEventData> Parse(std::string_view text);
};

/// The apps of a split creative that were seen.
struct WebAppImpressEvent {
    std::vector<WebEventData> data;

    static std::optional<WebAppImpressEvent> Parse(std::string_view text);
};

struct MoreGamesClickCallbackData {
    std::string platformId;

    static std::optional<MoreGamesClickCallbackData> Parse(std::string_view text);
    void Fields(auto& f) { f("platformId", platformId); }
};

struct MoreGamesImpressionCallbackData {
    std::vector<std::string> platformIds;

    static std::optional<MoreGamesImpressionCallbackData> Parse(std::string_view text);
    void Fields(auto& f) { f("platformIds", platformIds); }
};

}  // namespace Quorvel::CrossPromo
