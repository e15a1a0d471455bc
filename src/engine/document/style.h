#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/text/text.h"

namespace engine::document {

/// A distance in panel units, or in percent of the parent's size.
struct Length {
    constexpr Length(float units = 0) : value(units) {}

    float value;
    bool isPercent = false;

    float Of(float whole) const { return isPercent ? whole * value / 100 : value; }
    bool operator==(const Length&) const = default;
};

constexpr Length Percent(float percent) {
    Length length(percent);
    length.isPercent = true;
    return length;
}

/// A style value for each side of a box.
template <class T>
struct Sides {
    std::optional<T> left;
    std::optional<T> right;
    std::optional<T> top;
    std::optional<T> bottom;

    static constexpr Sides All(T value) { return {value, value, value, value}; }
    static constexpr Sides Axes(T sideways, T upright) { return {sideways, sideways, upright, upright}; }

    bool operator==(const Sides&) const = default;
};

enum class FlexDirection { Column, Row };
enum class Position { Relative, Absolute };
enum class Display { Flex, None };          ///< `None` takes no room.
enum class Visibility { Visible, Hidden };  ///< `Hidden` keeps its room.
enum class Overflow { Visible, Hidden };

/// How an element is laid out and painted. What is absent comes from the element's classes, then from the
/// defaults; the text values are inherited.
struct Style {
    std::optional<FlexDirection> flexDirection;
    std::optional<Align> alignItems;  ///< Across the direction; children stretch without it.
    std::optional<float> flexGrow;
    std::optional<float> flexShrink;  ///< By default 1 in a row and 0 in a column.
    std::optional<Length> width;
    std::optional<Length> height;
    std::optional<float> minHeight;
    std::optional<Position> position;
    Sides<Length> offset;  ///< From the parent's edges; two opposite ones stretch an absolute element.
    Sides<float> margin;   ///< May be negative.
    Sides<float> padding;
    std::optional<Display> display;
    std::optional<Visibility> visibility;
    std::optional<Overflow> overflow;
    std::optional<float> scale;

    std::optional<Color> backgroundColor;
    std::optional<Sprite> backgroundImage;
    Sides<float> borderWidth;
    Sides<Color> borderColor;
    std::optional<float> borderRadius;
    std::optional<float> opacity;  ///< Multiplied down the tree.

    std::optional<Color> color;
    std::optional<float> fontSize;
    std::optional<bool> italic;
    std::optional<Font> font;
    std::optional<Align> textAlign;  ///< Not inherited, nor is `wrap`.
    std::optional<bool> wrap;

    /// Takes over every value that `other` sets.
    void Apply(const Style& other);
    bool operator==(const Style&) const = default;
};

/// A style for each class name. Of an element's classes, the one added later wins.
using StyleSheet = std::map<std::string, Style, std::less<>>;

/// The widgets' own dark look, under class names that start with "ui-". A document's sheet may add to them.
const StyleSheet& DefaultStyles();

}  // namespace engine::document
