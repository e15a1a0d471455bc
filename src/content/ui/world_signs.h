#pragma once

#include "content/ui/elements.h"

// Interface in the world. A sign faces -z, as the fixtures' fronts do, and takes no input.
namespace content::ui {

/// The height of every sign in its own units, whatever it measures in metres.
constexpr float SignHeight = 100;

/// A canvas of that size in metres, to be filled like any other node of the interface.
Node& AddSign(Node& parent, std::string name, engine::Vec2 metres, engine::Vec3 position = {},
              engine::Vec3 eulerAngles = {});
/// A sign that is one centred line, as large as fits. The sign is the parent of the label's node.
engine::Label& AddSignText(Node& parent, std::string name, engine::Vec2 metres, engine::Color color,
                           engine::Vec3 position = {}, engine::Vec3 eulerAngles = {});

}  // namespace content::ui
