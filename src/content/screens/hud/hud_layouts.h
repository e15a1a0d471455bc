#pragma once

namespace engine {
class Node;
}

namespace game {
class MainUIManager;
}

// What lies over the world during play. Each adds to the front of `canvas` and fills in `screens`.
namespace content {

/// The top of the button that ends the day, under the counters, and the height of the HUD's action buttons,
/// in canvas units.
constexpr float HudEndDayTop = 115;
constexpr float HudActionHeight = 96;
/// How far down from the top of the screen the buttons of the HUD's right column reach, the lowest being the
/// one that ends the day; a panel that opens on the right stays under them.
constexpr float HudRightColumnFoot = HudEndDayTop + HudActionHeight;

/// The sticks of both layouts. Gives the area over which a drag turns the view.
engine::Node& AddControls(engine::Node& canvas, game::MainUIManager& screens);
/// Calendar, level, settings button, action bar, delivery panel and the two progress rings.
void AddHud(engine::Node& canvas, game::MainUIManager& screens);
void AddCounters(engine::Node& canvas, game::MainUIManager& screens);
/// The message line, the message strip and the call for help.
void AddMessages(engine::Node& canvas, game::MainUIManager& screens);
/// The end of the day, the wait behind an ad and the start-up screen.
void AddCovers(engine::Node& canvas, game::MainUIManager& screens);

}  // namespace content
