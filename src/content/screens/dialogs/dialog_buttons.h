#pragma once

#include "content/ui/kit.h"
#include "game/screens/screen_support.h"

namespace content::ui {

constexpr Span DialogFoot = Bottom(0, 96);
constexpr Span LeftHalf = Share(0, 0.5f, 0, Gap / 2);
constexpr Span RightHalf = Share(0.5f, 1, Gap / 2, 0);

/// A springy button that makes a click sound. Gives the event of its clicks.
inline base::Event<>& AddChoice(Node& parent, std::string name, const Place& place, Face face) {
    face.springs = true;
    engine::Button& button = AddButton(parent, std::move(name), place, face);
    button.Clicked.Subscribe(&button, [] { game::PlayUi(game::UIClipType::CLICK); });
    return button.Clicked;
}

}  // namespace content::ui
