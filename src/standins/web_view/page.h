#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/color.h"

namespace standins {

/// How a page presents a game.
struct PageCard {
    std::string title;
    std::string description;
    char32_t icon = 0;  ///< An emoji.
    engine::Color color = engine::colors::Gray;
};

/// One of several games on a page.
struct PageApp : PageCard {
    std::string id;
    std::vector<std::string> clickLinks;
    std::vector<std::string> impressionLinks;
};

/// What the web-view stand-in understands of a page, from a few fixed tags. It runs no script and follows no
/// link:
///
///     <body data-title data-description data-icon data-color>
///     <img src> or <video src>
///     <ul data-hidden="id, id">
///     <li data-app data-title data-description data-icon data-color data-click data-impression>
struct Page : PageCard {
    std::string mediaPath;  ///< Empty when the page names no file beside it.
    std::vector<PageApp> apps;

    /// `replacements` is a JSON object: each name is replaced in the page by its value. Nothing when that is
    /// malformed, or the page has no body or is no readable file of the game's own folders.
    static std::optional<Page> Load(const std::string& path, const std::string& replacements);
};

}  // namespace standins
