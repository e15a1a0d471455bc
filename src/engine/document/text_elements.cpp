/*
 * Measures and paints text, keeps it shaped between calls, and lets a caption show a caret and a
 * selection. ContentSize and PaintContent both go through Shaped, which redoes as little as it
 * can: a new text or style is shaped from scratch, a new width just fits the lines again. A
 * caption shifted sideways to keep its caret in sight stores that shift in `overhang`, which
 * PlaceAt needs to turn a point into a place in the text.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/document/layout.h"
#include "engine/document/painter.h"
#include "engine/document/widgets.h"
#include "engine/input/line_editing.h"
#include "engine/render/draw_list.h"

namespace engine::document {
namespace {

constexpr float Unbounded = std::numeric_limits<float>::infinity();
constexpr float CaretWidth = 1.5f;
constexpr Color SelectionColor = Color::Rgb(0x2DD4BF, 0.4f);

Color TextColor(const Element& element) {
    return element.computed.style.color.value_or(colors::White);
}

}  // namespace

TextElement::TextElement(std::string text, std::string styleClass) : text(std::move(text)) {
    AddClass(std::move(styleClass));
}

void TextElement::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    shaped.reset();
}

Vec2 TextElement::ContentSize(float maxWidth) {
    // Asking for the natural width must not undo the line breaks, which the next question wants again.
    const Vec2 size = Shaped(maxWidth == Unbounded && shaped ? shapedWidth : maxWidth).Size();
    // Text 180 wide reports 180 when asked without a bound and 100 when given 100. Shaped has to
    // run before this, as it renews unwrappedWidth.
    return {std::min(unwrappedWidth, maxWidth), size.y};
}

void TextElement::PaintContent(Painter& painter) {
    Shaped(painter.contentBox.width)
        .Draw(painter.list, painter.contentBox, TextColor(*this), painter.opacity);
}

const TextLayout& TextElement::Shaped(float maxWidth) {
    const Style& look = computed.style;
    const TextStyle wanted{.font = look.font.value_or(Font::Regular),
                           .size = look.fontSize.value_or(TextStyle().size),
                           .horizontal = look.textAlign.value_or(Align::Start),
                           .wrap = look.wrap.value_or(true),
                           .italic = look.italic.value_or(false),
                           .rich = readsTags,
                           .asTyped = asTyped};
    if (!shaped || wanted != shapedStyle) {
        shaped.emplace(text, wanted, Unbounded);
        shapedStyle = wanted;
        // The first shaping has no bound, which yields the natural width. A finite maxWidth then
        // differs from this and leads to Fit below.
        shapedWidth = Unbounded;
        unwrappedWidth = shaped->Size().x;
    }
    if (std::exchange(shapedWidth, maxWidth) != maxWidth) shaped->Fit({maxWidth, Unbounded}, 0);
    return *shaped;
}

Caption::Caption(std::string styleClass, std::string text)
    : TextElement(std::move(text), std::move(styleClass)) {
    readsTags = false;
}

std::size_t Caption::PlaceAt(Vec2 panelPoint) {
    // A zero scale would divide by zero below, so the answer is the end of the text.
    if (computed.scale == 0) return Text().size();
    Rect box = ContentBox(*this);
    box.x -= overhang;
    // At scale 2 with bounds that start at 100, a point at 150 is 25 in the element's own units.
    const float x = (panelPoint.x - computed.bounds.x) / computed.scale;
    const TextLayout& layout = Shaped(box.width);
    return PlaceNearest(Text(), x, [&](std::size_t place) { return layout.Caret(box, place).x; });
}

void Caption::PaintContent(Painter& painter) {
    if (!selection) return TextElement::PaintContent(painter);
    // Being a reference, this also moves the text that TextElement::PaintContent draws later. With
    // a box from 4 to 104 and the caret at 130, the overhang is 26 and the caret lands on 104.
    Rect& box = painter.contentBox;
    const TextLayout& layout = Shaped(box.width);
    const Rect line = layout.Caret(box, selection->caret);
    overhang = std::max(line.x - box.Max().x, 0.f);
    box.x -= overhang;
    const Color shade = SelectionColor.WithAlpha(SelectionColor.a * painter.opacity);
    for (const Rect& band : layout.Highlight(box, selection->Begin(), selection->End()))
        painter.list.AddRect(band, {shade});
    TextElement::PaintContent(painter);
    // `line` was measured before the shift, so the overhang is taken off here.
    if (selection->IsEmpty() && IsCaretLit())
        painter.list.AddRect({line.x - overhang, line.y, CaretWidth, line.height}, {TextColor(*this)});
}

Button::Button(std::string text, std::function<void()> onClick) : TextElement(std::move(text), "ui-button") {
    // An empty std::function throws when called, so it is not subscribed.
    if (onClick) Clicked.Subscribe(nullptr, std::move(onClick));
}

}  // namespace engine::document
