#pragma once

namespace engine {
class Node;
}

namespace game {
class MainUIManager;
}

namespace content {

/// Adds the screens, the controls, the sound, the tutorial and the links to outside services under `station`,
/// which must already hold the forecourt, the shop and the player. It must run inside a template's builder.
game::MainUIManager& BuildInterface(engine::Node& station);

}  // namespace content
