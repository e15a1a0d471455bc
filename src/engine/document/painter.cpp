/*
 * Draws an element tree into the draw list, parents before their children and siblings in
 * hierarchy order, so that what comes later lies on top. Clip and opacity pass down as arguments,
 * while the element being painted leaves its opacity and content box in the public members for
 * Faded and Element::PaintContent to read. Layout has y down from the top and the list has y up
 * from the bottom, so ToPixels and the content box each need a flip.
 */
#include "engine/document/painter.h"

#include <algorithm>

#include "engine/document/layout.h"
#include "engine/platform/application.h"
#include "engine/render/draw_list.h"

namespace engine::document {
namespace {

constexpr float DisabledOpacity = 0.45f;
constexpr Color Highlight = colors::White.WithAlpha(0.08f);

}  // namespace

void Painter::Paint(Element& root) {
    Paint(root, {0, 0, Screen().Size().x, Screen().Size().y}, 1);
}

void Painter::Paint(Element& element, Rect clip, float outerOpacity) {
    const Computed& computed = element.computed;
    if (computed.scale == 0 || computed.style.visibility == Visibility::Hidden) return;
    // A disabled parent dims its children through outerOpacity; a disabled child in it is dimmed
    // again, to 0.45 * 0.45 or about 0.2.
    const float ownOpacity =
        outerOpacity * computed.style.opacity.value_or(1) * (element.IsEnabledSelf() ? 1 : DisabledOpacity);
    const Rect pixels = ToPixels(computed.bounds);
    const Rect visible = pixels.Intersection(clip);

    if (visible.width > 0 && visible.height > 0) {
        Mat4 transform(computed.scale * pixelsPerUnit);
        transform[3] = Vec4(glm::round(pixels.Min()), 0, 1);
        list.SetTransform(transform);
        list.SetClip(clip);
        opacity = ownOpacity;
        PaintBox(element);
        if (computed.style.overflow == Overflow::Hidden) list.SetClip(visible);
        contentBox = ContentBox(element);
        // In a frame 100 high, a content box from 10 to 70 below the top starts 30 above the
        // bottom.
        contentBox.y = computed.frame.height - contentBox.Max().y;
        element.PaintContent(*this);
    }
    if (computed.style.overflow == Overflow::Hidden) clip = visible;
    // Runs even when the element itself is outside the clip, since with visible overflow a child
    // may reach back into it.
    for (const ElementPtr& child : element.Hierarchy()) Paint(*child, clip, ownOpacity);
}

void Painter::PaintBox(const Element& element) {
    const Style& style = element.computed.style;
    const Rect box{0, 0, element.computed.frame.width, element.computed.frame.height};
    const float radius = style.borderRadius.value_or(0);
    if (style.backgroundColor)
        list.AddRect(box, {.color = Faded(*style.backgroundColor), .cornerRadius = radius});
    if (style.backgroundImage && *style.backgroundImage) {
        list.AddRect(box, {Faded(colors::White), *style.backgroundImage, radius});
    }
    if (&element == highlighted) list.AddRect(box, {.color = Highlight, .cornerRadius = radius});
    PaintBorder(style, box);
}

void Painter::PaintBorder(const Style& style, const Rect& box) {
    const Sides<float>& widths = style.borderWidth;
    const Sides<Color>& colors = style.borderColor;
    // An unset width fails the test against 0. One stroked outline can follow rounded corners;
    // sides that differ become straight strips.
    if (widths.left > 0 && colors.left && widths == Sides<float>::All(*widths.left) &&
        colors == Sides<Color>::All(*colors.left)) {
        return list.AddRect(box, {.color = Faded(*colors.left),
                                  .cornerRadius = style.borderRadius.value_or(0),
                                  .strokeWidth = *widths.left});
    }
    const auto side = [&](const std::optional<Color>& color, const Rect& strip) {
        if (color) list.AddRect(strip, {.color = Faded(*color)});
    };
    const float right = widths.right.value_or(0);
    const float top = widths.top.value_or(0);
    side(colors.left, {0, 0, widths.left.value_or(0), box.height});
    side(colors.right, {box.width - right, 0, right, box.height});
    side(colors.top, {0, box.height - top, box.width, top});
    side(colors.bottom, {0, 0, box.width, widths.bottom.value_or(0)});
}

Rect Painter::ToPixels(const Rect& bounds) const {
    const Vec2 size = bounds.Size() * pixelsPerUnit;
    // With 2 pixels per unit on a screen 1080 high, bounds from y 10 to 40 become y 1000 and
    // height 60.
    return {bounds.x * pixelsPerUnit, Screen().Size().y - bounds.Max().y * pixelsPerUnit, size.x, size.y};
}

Color Painter::Faded(Color color) const {
    // Alpha above 1 is cut first, or the excess would cancel part of the fading.
    return color.WithAlpha(std::min(color.a, 1.f) * opacity);
}

}  // namespace engine::document
