/*
 * Paints images and text into the rectangles that layout gives them. An image fits and cuts its
 * area first, then lays down shadow, face and border in that order. A label shapes its text once
 * for each text and style, and refits that one layout as the room changes; sizes and fits are
 * cached because measuring and painting share it. A localized label feeds its translation to the
 * label on the same node.
 */
#include "engine/canvas/graphics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/canvas/localized_label.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr float ShadowOpacity = 0.3f;
/// As a share of the shadow's reach.
constexpr float ShadowDrop = 0.35f;
constexpr float CaretWidthInEms = 0.07f;

}  // namespace

float Image::FillAmount() const {
    return fillAmount;
}

void Image::SetFillAmount(float amount) {
    // Not-a-number, as from an empty total, counts as nothing.
    fillAmount = amount > 0 ? std::min(amount, 1.f) : 0;
}

void Image::Paint(DrawList& list, const Rect& rect, const CanvasState& state) {
    Rect area = keepAspect && sprite ? FittedToSprite(rect) : rect;
    RectPaint paint{.color = state.Shade(color), .sprite = sprite};
    CutToFill(area, paint);
    if (area.width <= 0 || area.height <= 0) return;
    // Limited to half of each side, so the arcs cannot overlap: a radius of 8 on an area 10 by 40
    // becomes 5.
    paint.cornerRadius = std::min({cornerRadius, area.width / 2, area.height / 2});

    if (shadow > 0) {
        list.AddRect({area.x, area.y - shadow * ShadowDrop, area.width, area.height},
                     {.color = colors::Black.WithAlpha(ShadowOpacity * paint.color.a * state.opacity),
                      .cornerRadius = paint.cornerRadius,
                      .blur = shadow});
    }
    // The border below does not depend on this test, so a clear face can still have a frame.
    if (paint.color.a > 0 && paint.radialFill > 0) list.AddRect(area, paint);
    if (borderWidth > 0) {
        list.AddRect(area, {.color = state.Shade(borderColor),
                            .cornerRadius = paint.cornerRadius,
                            .strokeWidth = borderWidth,
                            .radialFill = paint.radialFill});
    }
}

Rect Image::FittedToSprite(const Rect& rect) const {
    // The part of the texture in use, in pixels. Half by half of a 256 by 128 texture is 128 by
    // 64; in a 64 by 64 rectangle it is scaled by min(0.5, 1) to 64 by 32 and centred.
    const Vec2 natural = sprite.uv.Size() * Vec2(sprite.texture->Width(), sprite.texture->Height());
    const Vec2 size = natural * std::min(rect.width / natural.x, rect.height / natural.y);
    const Vec2 corner = rect.Center() - size / 2.f;
    return {corner.x, corner.y, size.x, size.y};
}

// The rectangle and the texture part shrink together, so the picture is cut and not squeezed.
void Image::CutToFill(Rect& rect, RectPaint& paint) const {
    Rect& uv = paint.sprite.uv;
    switch (fill) {
        case Fill::None: break;
        case Fill::Horizontal:
            rect.width *= fillAmount;
            uv.width *= fillAmount;
            break;
        case Fill::Vertical:
            rect.height *= fillAmount;
            // The lower part stays, and texture rows count from the top: at a fill of 0.25, a full
            // sprite keeps v from 0.75 to 1.
            uv.y += uv.height * (1 - fillAmount);
            uv.height *= fillAmount;
            break;
        case Fill::Radial: paint.radialFill = fillAmount; break;
    }
}

const std::string& Label::Text() const {
    return text;
}

void Label::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    // Forgetting the style makes the next Shape rebuild the layout, which also drops both caches.
    shapedStyle.reset();
}

bool Label::Fits() const {
    return text.empty() || FitInto(RectOf(GetNode()).LocalRect().Size()).fits;
}

Vec2 Label::PreferredSize(float maxWidth) const {
    if (text.empty()) return {};
    Shape();
    if (!measure || measure->maxWidth != maxWidth) {
        layout.Fit({maxWidth, std::numeric_limits<float>::infinity()}, 0);
        // Measuring has refitted the shared layout, so the next paint must fit it to its rectangle
        // again. The measure itself survives that, as it keeps a copy of the size.
        fitting.reset();
        measure = {maxWidth, layout.Size()};
    }
    return measure->size;
}

Rect Label::CaretAt(std::size_t source) const {
    const Rect rect = RectOf(GetNode()).LocalRect();
    // Needed first, as the layout may still be wrapped for a measurement.
    FitInto(rect.Size());
    return layout.Caret(rect, source);
}

void Label::Paint(DrawList& list, const Rect& rect, const CanvasState& state) {
    // An empty text still goes on when it has a caret, so that an empty field shows where typing
    // starts.
    if (text.empty() && !caret) return;
    FitInto(rect.Size());
    const Color ink = state.Shade(color);
    for (const Rect& band : layout.Highlight(rect, highlight.begin, highlight.end))
        list.AddRect(band, {.color = state.Shade(highlightColor)});
    layout.Draw(list, rect, ink, 1);
    if (caret) {
        Rect bar = layout.Caret(rect, *caret);
        bar.width = style.size * CaretWidthInEms;
        list.AddRect(bar, {.color = ink});
    }
}

void Label::Shape() const {
    // The style is a public field that can change unannounced, so it is compared at each use.
    if (shapedStyle == style) return;
    layout = TextLayout(text, style, std::numeric_limits<float>::infinity());
    shapedStyle = style;
    fitting.reset();
    measure.reset();
}

const Label::Fitting& Label::FitInto(Vec2 room) const {
    Shape();
    if (!fitting || fitting->room != room || fitting->minSize != minSize) {
        fitting = {room, minSize, layout.Fit(room, minSize)};
    }
    return *fitting;
}

LocalizedLabel::LocalizedLabel(LocalizedString text) : text(std::move(text)) {}

const LocalizedString& LocalizedLabel::Text() const {
    return text;
}

void LocalizedLabel::SetText(LocalizedString value) {
    text = std::move(value);
    // Before creation the text is only stored; OnCreate shows it.
    if (bound) ShowText();
}

void LocalizedLabel::OnCreate() {
    bound = true;
    Strings().LanguageChanged.Subscribe(this, [this] {
        if (!text.key.empty()) ShowText();
    });
    if (!text.key.empty()) ShowText();
}

void LocalizedLabel::ShowText() const {
    // The node must carry a label by the time this runs.
    GetNode().Get<Label>()->SetText(text.ToString());
}

}  // namespace engine
