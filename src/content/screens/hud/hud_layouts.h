#pragma once

namespace engine {
class Node;
}

namespace game {
class MainUIManager;
}

// What lies over the world during play. Each adds to the front of `canvas` and fills in `screens`.
namespace content {

/// How far down from the top of the screen the buttons of the HUD's right column reach, in canvas units;
/// a panel that opens on the right stays under them.
constexpr float HudRightColumnFoot = 211;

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
