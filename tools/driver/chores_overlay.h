#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "driver/player.h"

// What a tester does in the tester overlay.
namespace driver {

bool IsOverlayOpen();
/// Drags round the window's corners from the top left, clockwise, as a tester opens it with the mouse.
void OpenTesterOverlay(Player& player);
/// Clicks the overlay's element of that name, or the header of its page of that caption.
void ClickInOverlay(Player& player, std::string_view name);
/// The captions of the overlay's pages, in the toolbar's order; empty until it was first opened.
std::vector<std::string> OverlayPageNames();
/// Opens each page in turn and closes it again, ending with every page closed.
void BrowseOverlayPages(Player& player);
/// Wheels the list of pages until the top of that page, and as much of it as fits, is in view.
void ScrollOverlayTo(Player& player, std::string_view page);
void CloseTesterOverlay(Player& player);

}  // namespace driver
