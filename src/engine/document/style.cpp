/*
 * Merges styles and holds the default look of the widgets. An absent value means that a style has
 * no say in it, so Style::Apply replaces just what the other style sets, and the order of the
 * calls decides which one wins. DefaultStyles gives out one shared table from class names to such
 * partial styles.
 */
#include "engine/document/style.h"

namespace engine::document {
namespace {

template <class T>
void Take(std::optional<T>& value, const std::optional<T>& other) {
    // Zero and false are set values and do replace; only an absent one is skipped.
    if (other) value = other;
}

// Merges side by side: {8, 8, 5, 5} overlaid with a left of 15 alone gives {15, 8, 5, 5}. The call
// inside picks the version above, since one side is a plain optional.
template <class T>
void Take(Sides<T>& sides, const Sides<T>& other) {
    for (const auto side : {&Sides<T>::left, &Sides<T>::right, &Sides<T>::top, &Sides<T>::bottom}) {
        Take(sides.*side, other.*side);
    }
}

using Edges = Sides<float>;

constexpr Color Accent = Color::Rgb(0x2DD4BF);
constexpr Color Control = Color::Rgb(0x39424F);
constexpr Color Well = Color::Rgb(0x0E1116);
constexpr Color Outline = Color::Rgb(0x4A5565);

}  // namespace

void Style::Apply(const Style& other) {
    // Overloading picks the right Take for each member, by value or by side. A new field of Style
    // has to be listed here too, or Apply would silently leave it out.
    const auto take = [&](auto... values) { (Take(this->*values, other.*values), ...); };
    take(&Style::flexDirection, &Style::alignItems, &Style::flexGrow, &Style::flexShrink, &Style::width,
         &Style::height, &Style::minHeight, &Style::position, &Style::offset, &Style::margin, &Style::padding,
         &Style::display, &Style::visibility, &Style::overflow, &Style::scale, &Style::backgroundColor,
         &Style::backgroundImage, &Style::borderWidth, &Style::borderColor, &Style::borderRadius,
         &Style::opacity, &Style::color, &Style::fontSize, &Style::italic, &Style::font, &Style::textAlign,
         &Style::wrap);
}

// The table is built at the first call and lives until the program ends, so the reference may be
// kept. The fields of an entry must follow their order in Style, as C++ requires of designated
// initializers.
const StyleSheet& DefaultStyles() {
    // Some sizes hang together. In a track 22 high, offsets of 9 leave a rail of 4 with radius 2,
    // and offsets of 4 leave a thumb of 14 with radius 7. In a bar 11 wide, 3 and 2 leave a thumb
    // of 6 with radius 3. Each radius is half the thickness, which rounds the ends fully, so
    // change them together. `ui-box` has width 0 and flexGrow 1 to take its width from the free
    // room and not from its text.
    static const StyleSheet sheet{
        {"ui-root", {.color = Color::Rgb(0xE6EAF0), .fontSize = 14}},
        {"ui-label", {.padding = Edges::Axes(3, 2)}},
        {"ui-button",
         {.margin = Edges::All(2),
          .padding = Edges::Axes(8, 5),
          .backgroundColor = Control,
          .borderRadius = 5,
          .textAlign = Align::Center}},
        {"ui-field",
         {.flexDirection = FlexDirection::Row,
          .alignItems = Align::Center,
          .minHeight = 28,
          .borderRadius = 5}},
        {"ui-field-input",
         {.flexDirection = FlexDirection::Row, .alignItems = Align::Center, .flexGrow = 1, .width = 120}},
        {"ui-box",
         {.flexGrow = 1,
          .width = 0,
          .margin = Edges::All(2),
          .padding = Edges::Axes(7, 4),
          .overflow = Overflow::Hidden,
          .backgroundColor = Well,
          .borderWidth = Edges::All(1),
          .borderColor = Sides<Color>::All(Outline),
          .borderRadius = 5,
          .wrap = false}},
        {"ui-box-focused", {.borderColor = Sides<Color>::All(Accent)}},
        {"ui-toggle-label", {.flexGrow = 1}},
        {"ui-toggle-input",
         {.flexDirection = FlexDirection::Row, .alignItems = Align::Center, .flexShrink = 0}},
        {"ui-toggle-mark",
         {.flexShrink = 0,
          .margin = Edges::Axes(2, 0),
          .color = Color::Rgb(0x9AA5B5),
          .fontSize = 20,
          .font = Font::Icons}},
        {"ui-toggle-mark-on", {.color = Accent}},
        {"ui-header-input",
         {.flexGrow = 1, .flexShrink = 1, .padding = Edges::Axes(0, 3), .font = Font::Bold}},
        {"ui-dropdown-arrow",
         {.position = Position::Absolute,
          .offset = {.right = 6, .top = 0, .bottom = 0},
          .fontSize = 20,
          .font = Font::Icons}},
        {"ui-fill", {.position = Position::Absolute, .offset = Sides<Length>::All(0)}},
        {"ui-popup",
         {.position = Position::Absolute,
          .padding = Edges::All(2),
          .backgroundColor = Well,
          .borderWidth = Edges::All(1),
          .borderColor = Sides<Color>::All(Accent),
          .borderRadius = 5}},
        {"ui-choice", {.margin = Edges::All(0), .backgroundColor = Color(), .textAlign = Align::Start}},
        {"ui-slider-track", {.flexGrow = 1, .height = 22, .margin = Edges::Axes(4, 0)}},
        {"ui-slider-rail",
         {.position = Position::Absolute,
          .offset = Sides<Length>::Axes(0, 9),
          .backgroundColor = Outline,
          .borderRadius = 2}},
        {"ui-slider-thumb",
         {.position = Position::Absolute,
          .offset = {.top = 4, .bottom = 4},
          .backgroundColor = Accent,
          .borderRadius = 7}},
        {"ui-scrollbar-thumb",
         {.position = Position::Absolute,
          .offset = {.left = 3, .right = 2},
          .backgroundColor = Outline,
          .borderRadius = 3}},
        {"ui-scroller", {.flexShrink = 1, .overflow = Overflow::Hidden}},
        {"ui-foldout-content", {.margin = {.left = 15, .bottom = 3}}},
    };
    return sheet;
}

}  // namespace engine::document
