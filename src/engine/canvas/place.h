#pragma once

#include <string>

namespace engine {
class Node;
}

// A short way to say where a rectangle lies.
namespace engine::place {

/// Where something lies in its parent along one axis. The default covers the parent.
struct Span {
    float anchorMin = 0;
    float anchorMax = 1;
    float pivot = 0.5f;
    float position = 0;
    float size = 0;

    /// The same stretch, but scaling and turning about its middle.
    constexpr Span AboutMiddle() const {
        return {anchorMin, anchorMax, 0.5f, position + (0.5f - pivot) * size, size};
    }
};

/// `{Left(24, 200), Top(24, 60)}` is 200 x 60 and 24 from that corner; `{}` covers the parent. In a row, a
/// column or a grid only the size counts.
struct Place {
    Span x;
    Span y;

    constexpr Place AboutMiddle() const { return {x.AboutMiddle(), y.AboutMiddle()}; }
};

constexpr Span Left(float margin, float width) {
    return {0, 0, 0, margin, width};
}
constexpr Span Right(float margin, float width) {
    return {1, 1, 1, -margin, width};
}
constexpr Span Bottom(float margin, float height) {
    return Left(margin, height);
}
constexpr Span Top(float margin, float height) {
    return Right(margin, height);
}
/// `shift` is to the right, or up.
constexpr Span Middle(float size, float shift = 0) {
    return {0.5f, 0.5f, 0.5f, shift, size};
}
/// Between two shares of the parent, counted from the left or the bottom, less a margin at each.
constexpr Span Share(float from, float to, float fromMargin = 0, float toMargin = 0) {
    return {from, to, 0.5f, (fromMargin - toMargin) / 2, -fromMargin - toMargin};
}
constexpr Span Wide(float left, float right) {
    return Share(0, 1, left, right);
}
constexpr Span Wide(float margin = 0) {
    return Wide(margin, margin);
}
constexpr Span Tall(float top, float bottom) {
    return Share(0, 1, bottom, top);
}
constexpr Span Tall(float margin = 0) {
    return Tall(margin, margin);
}

constexpr Place Inset(float margin) {
    return {Wide(margin), Tall(margin)};
}
/// In the middle of the parent.
constexpr Place Size(float width, float height) {
    return {Middle(width), Middle(height)};
}
/// For a member of a column, which gives it its width.
constexpr Place Height(float height) {
    return {Wide(), Middle(height)};
}
/// For a member of a row, which gives it its height.
constexpr Place Width(float width) {
    return {Middle(width), Tall()};
}

Node& SetPlace(Node& node, const Place& place);
/// A new child that shows nothing by itself.
Node& AddGroup(Node& parent, std::string name, const Place& place = {});

}  // namespace engine::place
