#pragma once

#include "content/palette.h"
#include "engine/text/text.h"

// The interface's one look: dark rounded cards, white Manrope and the station's teal. Lengths are in canvas
// units, of which at least 1920 x 1080 fit on the screen.
namespace content::ui {

namespace color {
constexpr engine::Color Well = Darker(palette::Ink, 0.62f);  ///< Sunk into a card: fields, tracks, displays.
constexpr engine::Color Window = Darker(palette::Ink, 0.3f);
constexpr engine::Color Card = Mix(palette::Ink, palette::Slate, 0.22f);
constexpr engine::Color Raised = Mix(palette::Ink, palette::Slate, 0.85f);
constexpr engine::Color Glass = Window.WithAlpha(0.84f);  ///< Over the world.
constexpr engine::Color Backdrop = Well.WithAlpha(0.68f);

constexpr engine::Color Text = palette::White;
constexpr engine::Color Muted = palette::Steel;
constexpr engine::Color Accent = palette::Teal;
constexpr engine::Color AccentText = Lighter(palette::Teal, 0.35f);
constexpr engine::Color Money = palette::Yellow;
constexpr engine::Color Good = Lighter(palette::Green, 0.2f);
constexpr engine::Color Bad = Lighter(palette::Red, 0.25f);
}  // namespace color

constexpr float WindowRadius = 40;
constexpr float CardRadius = 26;
constexpr float ControlRadius = 20;
/// As a radius, makes a pill or a disc.
constexpr float Round = 10000;
constexpr float Gap = 24;
/// The least side of anything that is tapped: 48 pixels at 720p.
constexpr float TouchSize = 72;

/// How a label is written. Text that does not fit wraps if there is room, and else shrinks.
struct Type {
    engine::Font font;
    float size;
    engine::Color color = color::Text;
    engine::Align horizontal = engine::Align::Start;
    engine::Align vertical = engine::Align::Center;

    constexpr Type In(engine::Color other) const { return {font, size, other, horizontal, vertical}; }
    constexpr Type Sized(float other) const { return {font, other, color, horizontal, vertical}; }
    constexpr Type Centered() const { return {font, size, color, engine::Align::Center, vertical}; }
    constexpr Type Right() const { return {font, size, color, engine::Align::End, vertical}; }
    constexpr Type FromTop() const { return {font, size, color, horizontal, engine::Align::Start}; }
};

namespace type {
constexpr Type Figure{engine::Font::ExtraBold, 88};
constexpr Type Title{engine::Font::ExtraBold, 50};
constexpr Type Heading{engine::Font::ExtraBold, 38};
constexpr Type Strong{engine::Font::Bold, 32};
constexpr Type Body{engine::Font::Regular, 32};
constexpr Type Note{engine::Font::Regular, 28, color::Muted};
}  // namespace type

const engine::Sprite& DollarSprite();
engine::Sprite PremiumSprite();
/// Makes those two the sprites 0 and 1 of all text.
void InstallInlineSprites();

}  // namespace content::ui
