/*
 * Lays out shaped text and draws it, and finds carets and selection bands in it. The constructor
 * shapes the text once into pieces measured in ems; breaking groups them into lines, so a new size
 * needs new lines but no new shaping. Each line holds a range of pieces in text order and, where
 * the direction calls for it, a separate display order. Drawing, caret, highlight and bitmap
 * rendering all walk the pieces through the same visitors, with y pointing up. The size and the
 * lines belong together: whoever changes the size must break the lines again before measuring or
 * drawing.
 */
#include "engine/text/text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "engine/render/draw_list.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/shaping.h"
#include "engine/text/stencil.h"

namespace engine {
namespace {

using Kind = TextPiece::Kind;

// In ems. A line is centred on its capitals, so that a caption sits in the middle of its button.
constexpr float LineSpacing = 1.25f;
constexpr float CapitalHeight = 0.72f;
constexpr float PictureSide = 1.05f;
// Indent and side make 1.10 of the 1.15 ems that shaping gives a picture, which leaves the same
// 0.05 free on its right.
constexpr float PictureIndent = 0.05f;

constexpr float ShrinkStep = 0.95f;
/// Lets text fit a box that was sized from it, whatever the rounding.
constexpr float Slack = 0.01f;
constexpr float Unbounded = std::numeric_limits<float>::infinity();

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, float maxWidth)
    : style(style), size(style.size), pieces(ShapeText(text, style)) {
    BreakLines(maxWidth);
}

// Text without pieces still has one empty line, so its height is one line and its width zero.
Vec2 TextLayout::Size() const {
    float widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    return {widest * size, lines.size() * LineHeight()};
}

// Starts again from the style's size, so repeated calls do not shrink the text further. A size of
// 20 with a minimum of 18.5 tries 20, 19 and 18.5. On failure the layout keeps the last size tried
// and its lines, and can still be drawn; a minimum of zero or less allows a single try.
bool TextLayout::Fit(Vec2 room, float minSize) {
    for (size = style.size;; size = std::max(size * ShrinkStep, minSize)) {
        const bool wordsAreWhole = BreakLines(room.x);
        // The gap above the first line and below the last may stick out.
        const Vec2 needed = Size() - Vec2(0, LineHeight() - size);
        if (wordsAreWhole && needed.x <= room.x + Slack && needed.y <= room.y + Slack) return true;
        if (minSize <= 0 || size <= minSize) return false;
    }
}

// Fills lines greedily and returns false when a word had to be cut. With a limit of 5 and pieces 1
// wide, "ab cdefgh" becomes "ab ", "cdefg" and "h", and the result is false.
bool TextLayout::BreakLines(float maxWidth) {
    // Advances are in ems, so the room is converted once here instead of scaling every piece.
    const float limit = style.wrap ? (maxWidth + Slack) / size : Unbounded;
    lines.clear();
    bool wordsAreWhole = true;
    // wordStart is the latest place where the line may break, and wordWidth is what has been added
    // since; that much moves to the next line with the word.
    std::size_t lineStart = 0;
    std::size_t wordStart = 0;
    float lineWidth = 0;
    float wordWidth = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const TextPiece& piece = pieces[i];
        // The break itself belongs to no line. Text that ends in one gets an empty last line from
        // the call after the loop.
        if (piece.kind == Kind::LineBreak) {
            AddLine(lineStart, i);
            lineStart = wordStart = i + 1;
            lineWidth = wordWidth = 0;
            continue;
        }
        // Spaces may hang over the edge, so they do not start a new line. The check repeats
        // because a word moved down may still be too wide with this piece; requiring a piece on
        // the line already ends the loop, even when one piece alone exceeds the limit.
        while (piece.kind != Kind::Space && i > lineStart && lineWidth + piece.advance > limit) {
            if (wordStart == lineStart) {
                wordsAreWhole = false;
                wordStart = i;
                wordWidth = 0;
            }
            AddLine(lineStart, wordStart);
            lineStart = wordStart;
            lineWidth = wordWidth;
        }
        lineWidth += piece.advance;
        wordWidth += piece.advance;
        // A hyphen that starts a word is a minus sign.
        if (piece.kind == Kind::Space || (piece.kind == Kind::Hyphen && i > wordStart)) {
            wordStart = i + 1;
            wordWidth = 0;
        }
    }
    AddLine(lineStart, pieces.size());
    return wordsAreWhole;
}

// The width stops at the last piece that is not a space, so trailing spaces neither shift a
// centred line nor make the text count as too wide.
void TextLayout::AddLine(std::size_t begin, std::size_t end) {
    Line& line = lines.emplace_back(Line{begin, end, 0});
    float pen = 0;
    for (std::size_t i = begin; i < end; ++i) {
        pen += pieces[i].advance;
        if (pieces[i].kind != Kind::Space) line.width = pen;
    }
    OrderForReading(line);
}

void TextLayout::OrderForReading(Line& line) const {
    const auto first = pieces.begin() + line.begin;
    const auto last = pieces.begin() + line.end;
    // An empty visual order means that text order is display order. An empty line returns here
    // too, so there is a highest level to find below.
    if (std::all_of(first, last, [](const TextPiece& piece) { return piece.level == 0; })) return;

    std::vector<std::size_t> order(line.end - line.begin);
    std::iota(order.begin(), order.end(), line.begin);
    std::vector<std::uint8_t> levels(order.size());
    std::transform(first, last, levels.begin(), [](const TextPiece& piece) { return piece.level; });
    // The spaces at the end of a line go with its paragraph.
    for (std::size_t i = order.size(); i > 0 && pieces[order[i - 1]].kind == Kind::Space; --i) {
        levels[i - 1] = pieces[order[i - 1]].rightToLeftParagraph;
        // These spaces turn to the left of the ink, and the line's width leaves them out, so their
        // room is kept apart.
        if (levels[i - 1] % 2 == 1) line.trailingGap += pieces[order[i - 1]].advance;
    }
    // From the highest level down, each stretch at that level or above turns round.
    for (std::uint8_t level = std::ranges::max(levels); level > 0; --level) {
        for (std::size_t i = 0; i < order.size();) {
            std::size_t end = i;
            while (end < order.size() && levels[end] >= level) ++end;
            std::reverse(order.begin() + i, order.begin() + end);
            std::reverse(levels.begin() + i, levels.begin() + end);
            // When the piece is below the level, end equals i, and the loop must still step on.
            i = std::max(end, i + 1);
        }
    }
    line.visual = std::move(order);
}

float TextLayout::LineHeight() const {
    return style.font == Font::Icons ? size : size * LineSpacing;
}

// Gives the left end of the line's ink, on the baseline. For one line of size 20 in a box 25 high,
// the middle is 12.5 below the top and the baseline another 7.2, half the height of the capitals.
Vec2 TextLayout::LineOrigin(const Rect& box, std::size_t index) const {
    const float top = box.Max().y - (box.height - lines.size() * LineHeight()) * ShareOf(style.vertical);
    const float middle = top - (index + 0.5f) * LineHeight();
    const float inkHeight = style.font == Font::Icons ? size : size * CapitalHeight;
    return {box.x + (box.width - lines[index].width * size) * ShareOf(style.horizontal),
            middle - inkHeight / 2};
}

// Centres the square on the capitals: at size 20 it is 21 wide and starts 3.3 below the baseline.
// The caret and the highlight take their height and vertical place from it too.
Rect TextLayout::PictureRect(Vec2 pen) const {
    const float side = PictureSide * size;
    return {pen.x + PictureIndent * size, pen.y + (CapitalHeight * size - side) / 2, side, side};
}

Vec2 TextLayout::LineStart(const Rect& box, std::size_t index) const {
    // Spaces that end a right-to-left line stand left of its ink, outside the room that it is given.
    return LineOrigin(box, index) - Vec2(lines[index].trailingGap * size, 0);
}

// Visits the pieces from left to right as displayed, with pens relative to the line's start. An
// offset moves its own piece alone and is not carried on to the next pen.
template <class Visit>
void TextLayout::ForEachPieceOfLine(std::size_t index, Visit visit) const {
    const Line& line = lines[index];
    float along = 0;
    const auto place = [&](std::size_t i) {
        visit(pieces[i], Vec2(along, 0) + pieces[i].offset * size);
        along += pieces[i].advance * size;
    };
    if (line.visual.empty()) {
        for (std::size_t i = line.begin; i < line.end; ++i) place(i);
    } else {
        std::ranges::for_each(line.visual, place);
    }
}

template <class Visit>
void TextLayout::ForEachPiece(const Rect& box, Visit visit) const {
    for (std::size_t line = 0; line < lines.size(); ++line) {
        const Vec2 start = LineStart(box, line);
        ForEachPieceOfLine(line, [&](const TextPiece& piece, Vec2 along) { visit(piece, start + along); });
    }
}

void TextLayout::Draw(DrawList& list, const Rect& box, float opacity) const {
    Draw(list, box, style.color, opacity);
}

void TextLayout::Draw(DrawList& list, const Rect& box, Color color, float opacity) const {
    // The text's alpha and the opacity are joined here, so 0.5 and 0.5 give 0.25. The default ink
    // below is made opaque first, or the text's alpha would count twice.
    const Color fade = colors::White.WithAlpha(color.a * opacity);
    const auto inkOf = [&](const TextPiece& piece) {
        return piece.color.value_or(color.WithAlpha(1)) * fade;
    };
    const std::optional<float> pixelsPerUnit = list.PixelsPerUnit();
    const float pixelsPerEm = size * pixelsPerUnit.value_or(0);
    // Size 24 at 2 pixels per unit is 48 pixels per em and is printed; size 60 is 120 and uses the
    // distance field. A list without a scale gives 0 and uses the field as well, which is why
    // Print may read the scale unchecked.
    if (pixelsPerEm > 0 && pixelsPerEm <= LargestPrintedSize) return Print(list, box, fade, inkOf);

    ForEachPiece(box, [&](const TextPiece& piece, Vec2 pen) {
        if (piece.picture) list.AddRect(PictureRect(pen), {.color = fade, .sprite = piece.picture});
        if (!piece.glyph) return;
        const GlyphImage& image = ImageOf(*piece.glyph);
        // This image's box is in ems and is scaled by the size; the boxes in Print are already in
        // pixels.
        const Vec2 corner = pen + image.box.Min() * size;
        list.AddGlyph({corner.x, corner.y, image.box.width * size, image.box.height * size}, image.sprite,
                      inkOf(piece));
    });
}

template <class InkOf>
void TextLayout::Print(DrawList& list, const Rect& box, Color fade, InkOf inkOf) const {
    const float pixelsPerUnit = *list.PixelsPerUnit();
    const float pixelsPerEm = size * pixelsPerUnit;
    for (std::size_t line = 0; line < lines.size(); ++line) {
        // The line starts on a pixel's corner, and each pen lies at one of a few places from there across a
        // pixel and a whole pixel up, so that a glyph is drawn alike wherever the line lies.
        const Vec2 start = LineStart(box, line);
        const Vec2 startPixel = glm::floor(list.Placed(start) + 0.5f);
        ForEachPieceOfLine(line, [&](const TextPiece& piece, Vec2 along) {
            if (piece.picture)
                list.AddRect(PictureRect(start + along), {.color = fade, .sprite = piece.picture});
            if (!piece.glyph) return;
            // At 1 pixel per unit, 10.4 gives 31 thirds: pixel 10, place 1. Rounding down rather
            // than towards zero keeps the place from 0 to 2 left of the start as well: -0.4 gives
            // -1 third, which is pixel -1, place 2.
            const float across = std::floor(along.x * pixelsPerUnit * PenPlacesPerPixel + 0.5f);
            const float wholePixels = std::floor(across / PenPlacesPerPixel);
            const int place = int(across - wholePixels * PenPlacesPerPixel);
            const GlyphImage& image = PrintOf(*piece.glyph, pixelsPerEm, place);
            const Vec2 pen = startPixel + Vec2(wholePixels, std::floor(along.y * pixelsPerUnit + 0.5f));
            const Vec2 corner = pen + image.box.Min();
            list.AddPrint({corner.x, corner.y, image.box.width, image.box.height}, image.sprite,
                          inkOf(piece));
        });
    }
}

// `source` is a byte offset into the text. Ends of paragraphs are tried first, since there the
// paragraph's direction decides the side; elsewhere the neighbouring piece's direction does.
Rect TextLayout::Caret(const Rect& box, std::size_t source) const {
    if (lines.empty()) return {};
    struct Stop {
        const TextPiece* piece;
        Vec2 pen;
    };
    std::vector<Stop> stops;
    ForEachPiece(box, [&](const TextPiece& piece, Vec2 pen) { stops.push_back({&piece, pen}); });
    const std::optional<Vec2> atEnd = CaretAtLineEnd(box, source);
    Vec2 place = atEnd.value_or(LineOrigin(box, 0));
    if (!atEnd && !stops.empty()) {
        // The caret follows the last piece before that byte or, when there is none, precedes the first, at
        // the far end of its cluster in the way that it reads.
        const bool follows =
            std::ranges::any_of(stops, [&](const Stop& stop) { return stop.piece->source < source; });
        std::size_t neighbour = follows ? 0 : std::numeric_limits<std::size_t>::max();
        for (const Stop& stop : stops) {
            const std::size_t at = stop.piece->source;
            if (follows && at < source) neighbour = std::max(neighbour, at);
            if (!follows) neighbour = std::min(neighbour, at);
        }
        const auto isNeighbour = [&](const Stop& stop) { return stop.piece->source == neighbour; };
        // Pieces of one cluster share a source, so the search from both ends finds its outer edges
        // on the screen.
        const Stop& leftmost = *std::ranges::find_if(stops, isNeighbour);
        const Stop& rightmost = *std::find_if(stops.rbegin(), stops.rend(), isNeighbour);
        // After a left-to-right piece or before a right-to-left one, the caret stands on the
        // right; in the other two cases, on the left.
        const bool onRight = follows != (leftmost.piece->level % 2 == 1);
        place = onRight ? rightmost.pen + Vec2(rightmost.piece->advance * size, 0) : leftmost.pen;
    }
    return {place.x, PictureRect(place).y, 0, PictureSide * size};
}

// Answers when the byte is at the start or end of a paragraph, and gives nothing inside one. In
// "ab\ncd", byte 2 stands after the b and byte 3 before the c.
std::optional<Vec2> TextLayout::CaretAtLineEnd(const Rect& box, std::size_t source) const {
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const Line& line = lines[index];
        const bool opens = line.begin == 0 || pieces[line.begin - 1].kind == Kind::LineBreak;
        const bool closes = line.end == pieces.size() || pieces[line.end].kind == Kind::LineBreak;
        // Past the break before the line, and up to the one after it.
        const bool afterBreak = line.begin == 0 || source > pieces[line.begin - 1].source;
        // At a wrap, the byte of the next line's first piece still counts to the earlier line.
        const bool beforeBreak = line.end == pieces.size() || source <= pieces[line.end].source;
        if (!afterBreak || !beforeBreak) continue;
        const Vec2 left = LineOrigin(box, index) - Vec2(line.trailingGap * size, 0);
        // An empty line has no pieces to take a lowest and highest source from.
        if (line.begin == line.end) return left;

        const auto first = pieces.begin() + line.begin, last = pieces.begin() + line.end;
        const auto [lowest, highest] =
            std::ranges::minmax(std::ranges::subrange(first, last), {}, &TextPiece::source);
        const bool atStart = opens && source <= lowest.source;
        const bool atEnd = closes && source > highest.source;
        if (!atStart && !atEnd) return std::nullopt;
        // Unlike the line's width, this counts trailing spaces, so the caret moves on past a space
        // at the end.
        const float width = std::accumulate(
            first, last, 0.f, [](float sum, const TextPiece& piece) { return sum + piece.advance; });
        const bool onRight = atEnd != first->rightToLeftParagraph;
        return left + Vec2(onRight ? width * size : 0, 0);
    }
    return std::nullopt;
}

// Covers the bytes from `begin` up to but not including `end`. Pieces come in display order, so
// one range can give several bands on a line of mixed direction. Line breaks are not visited, and
// an empty line gets no band.
std::vector<Rect> TextLayout::Highlight(const Rect& box, std::size_t begin, std::size_t end) const {
    std::vector<Rect> bands;
    if (begin >= end) return bands;
    bool open = false;
    ForEachPiece(box, [&](const TextPiece& piece, Vec2 pen) {
        const bool inside = piece.source >= begin && piece.source < end;
        // Marks and joiners take no room, so they neither end a band nor start one.
        if (piece.advance == 0) return;
        if (!inside) {
            open = false;
            return;
        }
        // Offsets move the ink, while the band is measured from the pen itself.
        const Vec2 place = pen - piece.offset * size;
        const float right = place.x + piece.advance * size;
        const float top = PictureRect(place).y;
        // A different top means that the selection runs on into another line, which needs its own
        // band.
        if (open && bands.back().y == top) {
            bands.back().width = right - bands.back().x;
        } else {
            bands.push_back({place.x, top, right - place.x, PictureSide * size});
        }
        open = true;
    });
    return bands;
}

// Breaks lines at the text's own line breaks alone. The margin of half the size gives room to ink
// that sticks out of the layout, and trimming removes what is left of it; text without ink gives
// one clear pixel.
Bitmap RenderText(std::string_view text, const TextStyle& style) {
    const TextLayout layout(text, style, Unbounded);
    const float margin = std::ceil(style.size / 2);
    const Vec2 size = glm::ceil(layout.Size());
    // The ground has the text's colour, so that filtering leaves no dark fringe.
    Bitmap bitmap(size.x + 2 * margin, size.y + 2 * margin, style.color.WithAlpha(0));
    layout.ForEachPiece({margin, margin, size.x, size.y}, [&](const TextPiece& piece, Vec2 pen) {
        if (piece.picture) {
            const Rect area = layout.PictureRect(pen);
            // Layout heights count up and bitmap rows count down, so the picture's upper edge
            // becomes its first row.
            Stamp(bitmap, piece.picture, {area.x, bitmap.height - area.Max().y, area.width, area.height});
        }
        if (!piece.glyph) return;
        // The pen is split: at 12.25 the glyph is rasterized with 0.25 and stamped at column 12.
        const Coverage coverage = piece.glyph->face->Rasterize(*piece.glyph, style.size, glm::fract(pen.x));
        Stamp(bitmap, coverage, int(pen.x), bitmap.height - int(pen.y), piece.color.value_or(style.color));
    });
    return Trimmed(bitmap);
}

}  // namespace engine
