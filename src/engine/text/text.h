#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

class DrawList;
struct Glyph;

enum class Font { Regular, Bold, ExtraBold, Icons };
enum class Align { Start, Center, End };

/// How much of the spare room lies before something so aligned.
constexpr float ShareOf(Align align) {
    return align == Align::Start ? 0 : align == Align::Center ? 0.5f : 1;
}

struct TextStyle {
    Font font = Font::Regular;
    float size = 24;
    Color color = colors::White;
    Align horizontal = Align::Start;
    Align vertical = Align::Center;  ///< `Start` is the top.
    bool wrap = true;
    bool italic = false;
    /// Reads <color=name>, <color=#RRGGBB[AA]>, </color>, <sprite=N> and <sprite index=N>. All else in angle
    /// brackets is shown as it stands.
    bool rich = true;
    /// Every character keeps a glyph of its own, as for what is typed into a field. Words that hold signs
    /// (options, paths, file names) show so anyway.
    bool asTyped = false;

    bool operator==(const TextStyle&) const = default;
};

/// A glyph or an inline picture. Lengths are in ems.
struct TextPiece {
    enum class Kind { Ink, Hyphen, Space, LineBreak };

    Kind kind = Kind::Ink;
    Glyph* glyph = nullptr;  ///< Null for a picture and for white space.
    Sprite picture;
    std::optional<Color> color;  ///< From a tag.
    float advance = 0;
    Vec2 offset;
    std::size_t source = 0;  ///< Where it starts in the text, in bytes.
    /// Pieces come in the order of the text; on a line, each stretch of an odd level reads right to left, and
    /// one of a higher level is ordered within those of a lower.
    std::uint8_t level = 0;
    bool rightToLeftParagraph = false;
};

/// Shaped and broken lines of text, ready to draw. In the icon font a name ("shopping_cart") gives its icon.
class TextLayout {
public:
    TextLayout() = default;
    /// Wraps at `maxWidth` if the style says so.
    TextLayout(std::string_view text, const TextStyle& style, float maxWidth);

    Vec2 Size() const;
    /// Breaks the lines anew, at the largest size from the style's down to `minSize` at which they fit `room`
    /// with no word cut. False when even the smallest does not.
    bool Fit(Vec2 room, float minSize);

    /// Aligned inside `box`. On a list in pixels, upright text short of the largest is drawn at the size that
    /// it is shown at, each line from a whole pixel; elsewhere, as in the world, it is drawn from distance
    /// fields, which neither jitter nor swim as it moves.
    void Draw(DrawList& list, const Rect& box, float opacity = 1) const;
    /// The same with another colour for the text outside colour tags.
    void Draw(DrawList& list, const Rect& box, Color color, float opacity) const;
    /// The upright line, of no width, in front of that byte of the text. At the start or the end of a line
    /// that the text's ends or a break bound, it stands at that end of the line in the way that its paragraph
    /// reads.
    Rect Caret(const Rect& box, std::size_t source) const;
    /// The bands behind the bytes from `begin` to `end` of the text, one for each stretch of them that stands
    /// together on a line: in mixed directions a selection of the text can lie in several places.
    std::vector<Rect> Highlight(const Rect& box, std::size_t begin, std::size_t end) const;

private:
    friend Bitmap RenderText(std::string_view text, const TextStyle& style);

    struct Line {
        std::size_t begin;
        std::size_t end;
        float width;  ///< In ems, without the spaces at its end.
        /// The pieces from left to right, when that is not the order of the text.
        std::vector<std::size_t> visual;
        float trailingGap = 0;  ///< In ems: the spaces that end a right-to-left line, on its left.
    };

    /// False when a word had to be cut.
    bool BreakLines(float maxWidth);
    void AddLine(std::size_t begin, std::size_t end);
    float LineHeight() const;
    /// The start of the line's baseline.
    Vec2 LineOrigin(const Rect& box, std::size_t index) const;
    /// Where its first piece is placed from, which is left of the origin by the spaces that end a
    /// right-to-left line.
    Vec2 LineStart(const Rect& box, std::size_t index) const;
    Rect PictureRect(Vec2 pen) const;
    /// The caret's place when `source` is the start or the end of a line that begins or ends a paragraph.
    std::optional<Vec2> CaretAtLineEnd(const Rect& box, std::size_t source) const;
    void OrderForReading(Line& line) const;
    /// Visits each piece with where it lies from the line's start, left to right.
    template <class Visit>
    void ForEachPieceOfLine(std::size_t index, Visit visit) const;
    template <class Visit>
    void ForEachPiece(const Rect& box, Visit visit) const;
    /// Draws the glyphs pixel for pixel at the size that they are shown at, for a list in pixels.
    template <class InkOf>
    void Print(DrawList& list, const Rect& box, Color fade, InkOf inkOf) const;

    TextStyle style;
    float size = 0;  ///< The style's, or less after `Fit`.
    std::vector<TextPiece> pieces;
    std::vector<Line> lines;
};

/// The pictures that the sprite tags stand for.
void SetInlineSprites(std::vector<Sprite> sprites);
bool HasGlyph(char32_t codePoint, Font font = Font::Regular);

/// For textures made by code, on a transparent ground and no larger than needed.
Bitmap RenderText(std::string_view text, const TextStyle& style);
/// 136 x 128; nothing when the emoji font lacks it.
std::optional<Bitmap> RenderEmoji(char32_t codePoint);
/// The same as a square picture that all callers share; empty when the emoji font lacks it.
Sprite EmojiSprite(char32_t codePoint);

}  // namespace engine
