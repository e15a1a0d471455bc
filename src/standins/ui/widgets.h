#pragma once

#include <string>

#include "engine/canvas/controls.h"
#include "engine/canvas/graphics.h"
#include "engine/canvas/place.h"
#include "engine/scene/node.h"

// The few widgets that the stand-ins' screens are made of, in the game's look. Lengths are in canvas units,
// of which at least 1920 x 1080 fit on the screen. Each `Add` makes a child of `parent`.
namespace standins::ui {

using namespace engine::place;
using engine::Node;

namespace color {
constexpr engine::Color Well = engine::Color::Rgb(0x151B29);
constexpr engine::Color Window = engine::Color::Rgb(0x1E2534);
constexpr engine::Color Card = engine::Color::Rgb(0x313B4B);
constexpr engine::Color Raised = engine::Color::Rgb(0x505C6F);
constexpr engine::Color Text = engine::Color::Rgb(0xF7F8FA);
constexpr engine::Color Muted = engine::Color::Rgb(0xB0BAC7);
constexpr engine::Color Accent = engine::Color::Rgb(0x12AFA3);
constexpr engine::Color AccentText = engine::Color::Rgb(0x65CBC3);
}  // namespace color

/// As a radius, makes a pill or a disc.
constexpr float Round = 10000;

/// Text that does not fit wraps, and then shrinks.
struct Type {
    float size = 32;
    engine::Font font = engine::Font::Regular;  ///< In `Icons` a name is its icon: "close".
    engine::Color color = color::Text;
    engine::Align horizontal = engine::Align::Start;
};

/// Makes `node` a canvas over the whole screen. The game's own is at order 0.
Node& MakeScreenCanvas(Node& node, float sortOrder);

engine::Image& AddPanel(Node& parent, std::string name, const Place& place, engine::Color color,
                        float radius = 26);
/// A dark panel with a rim and a shadow.
Node& AddWindow(Node& parent, const Place& place);
engine::Label& AddText(Node& parent, const Place& place, const Type& type, std::string text);
engine::Label& AddIcon(Node& parent, const Place& place, std::string name, float size,
                       engine::Color color = color::Text);

engine::Button& AddButton(Node& parent, std::string name, const Place& place, std::string caption,
                          engine::Color tone = color::Accent);
engine::Button& AddIconButton(Node& parent, std::string name, const Place& place, std::string icon,
                              engine::Color tone = color::Raised);
/// Makes all of `row` a toggle, whose switch sits at its right end.
engine::Toggle& MakeSwitch(engine::Image& row, bool on);

/// The text of `key` in the player's language. Without a string table, as when the framework runs alone,
/// the key stands for itself.
std::string Wording(std::string_view key);

}  // namespace standins::ui
