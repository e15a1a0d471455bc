#pragma once

#include "content/ui/elements.h"
#include "engine/canvas/controls.h"

// The parts of the interface that the player operates.
namespace content::ui {

/// The colours of buttons.
namespace tone {
constexpr engine::Color Primary = color::Accent;
constexpr engine::Color Neutral = color::Raised;
constexpr engine::Color Danger = palette::Red;
constexpr engine::Color Video = Darker(palette::Orange, 0.06f);
constexpr engine::Color Premium = palette::Purple;
constexpr engine::Color Hud = color::Glass;
}  // namespace tone

/// What a button shows. With neither key nor icon it has an empty label for code to fill.
struct Face {
    std::string key;
    std::string icon;
    engine::Color tone = tone::Primary;
    float radius = ControlRadius;
    float textSize = 34;
    bool springs = false;       ///< Makes it a `game::AnimatedButton`, which is not for counting clicks.
    bool answersEnter = false;  ///< The main action of a dialog.
};

/// It darkens and sinks while pressed, and greys out while it is not interactable.
engine::Button& AddButton(Node& parent, std::string name, const Place& place, const Face& face);
/// The label beside the icon, or alone. A button with only an icon gets an empty one.
engine::Label& CaptionOf(engine::Button& button);
/// Makes whatever `node` shows a button.
engine::Button& MakeButton(Node& node);
/// "CloseButton", in the top right corner of `window`.
engine::Button& AddCloseButton(Node& window);

/// A value between "MinusButton" and "PlusButton", which are as wide as it is high.
struct Stepper {
    engine::Button& minus;
    engine::Label& value;
    engine::Button& plus;
};
Stepper AddStepper(Node& parent, const Place& place, const Type& type = type::Heading);

/// The switch sits at the right end of `place`, all of which is tapped; `key` names the caption, if any.
engine::Toggle& AddSwitch(Node& parent, std::string name, const Place& place, std::string key = {});
engine::Slider& AddSlider(Node& parent, std::string name, const Place& place);
engine::TextField& AddTextField(Node& parent, std::string name, const Place& place,
                                std::string placeholderKey = {});

/// Covers `card` and stops the pointer, showing a padlock over a reason.
struct Lock {
    Node& cover;
    engine::Label& reason;
};
Lock AddLock(Node& card);

}  // namespace content::ui
