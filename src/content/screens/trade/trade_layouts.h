#pragma once

namespace engine {
class Node;
}

namespace game {
class EditPriceScreen;
class FuelingScreen;
class GiveChangeScreen;
class TerminalScreen;
}  // namespace game

// Each adds a hidden screen as the last child of `canvas`, and must run inside a template's builder.
namespace content {

game::EditPriceScreen& BuildPriceScreen(engine::Node& canvas);
game::GiveChangeScreen& BuildGiveChangeScreen(engine::Node& canvas);
game::TerminalScreen& BuildTerminalScreen(engine::Node& canvas);
game::FuelingScreen& BuildFuelingScreen(engine::Node& canvas);

}  // namespace content
