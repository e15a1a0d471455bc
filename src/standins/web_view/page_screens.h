#pragma once

#include <functional>

#include "engine/scene/node.h"
#include "standins/web_view/page.h"

// Draws pages with the stand-ins' widgets.
namespace standins {

struct PageHandlers {
    /// With null for a click on the page's one game.
    std::function<void(const PageApp*)> clicked;
    /// After the screen has gone.
    std::function<void(bool watchedToTheEnd)> closed;
};

enum class PageKind { Interstitial, Rewarded, MoreGames };

/// A modal screen with the page's games, or else its video or picture.
void ShowFullscreenPage(const Page& page, PageKind kind, const PageHandlers& handlers);

/// A strip at the bottom of the screen.
engine::Node& ShowBannerPage(const Page& page, std::function<void()> clicked);

}  // namespace standins
