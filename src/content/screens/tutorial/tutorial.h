#pragma once

namespace engine {
class Node;
}

namespace game {
class MainUIManager;
}

namespace content {

/// The controls lesson and the banner with the current objective, at the front of `canvas`.
void AddTutorialPanels(engine::Node& canvas, game::MainUIManager& screens);

/// The tutorial's steps, aimed at the things under `station` and at the buttons of `screens`.
void BuildTutorial(engine::Node& station, game::MainUIManager& screens);

}  // namespace content
