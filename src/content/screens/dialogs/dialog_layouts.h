#pragma once

namespace engine {
class Node;
}

namespace game {
class MainUIManager;
}

// Each adds a hidden, modal screen to the front of `canvas` and gives it to `screens`.
namespace content {

void AddWelcome(engine::Node& canvas, game::MainUIManager& screens);
void AddSettings(engine::Node& canvas, game::MainUIManager& screens);
void AddCustomization(engine::Node& canvas, game::MainUIManager& screens);
void AddLevelUp(engine::Node& canvas, game::MainUIManager& screens);
void AddRating(engine::Node& canvas, game::MainUIManager& screens);
/// The dialog with two buttons that any caller can fill.
void AddQuestion(engine::Node& canvas, game::MainUIManager& screens);

}  // namespace content
