#include "engine/text/shaping.h"

#include <algorithm>
#include <map>

#include "base/runtime.h"
#include "base/utf8.h"
#include "engine/text/markup.h"
#include "engine/text/typeface.h"

namespace engine {
namespace {

constexpr float PictureAdvance = 1.15f;
/// The font's own space is so narrow that small words run together.
constexpr float ExtraWordGap = 0.06f;

struct Pictures {
    std::vector<Sprite> tagged;
    std::map<char32_t, Sprite> emoji;
};

Sprite TaggedSprite(int index) {
    const std::vector<Sprite>& sprites = base::Static<Pictures>().tagged;
    return index >= 0 && index < std::ssize(sprites) ? sprites[index] : Sprite();
}

Bitmap Squared(const Bitmap& picture) {
    const int side = std::max(picture.width, picture.height);
    Bitmap square(side, side);
    const int corner = (side - picture.height) / 2 * side + (side - picture.width) / 2;
    for (int y = 0; y < picture.height; ++y) {
        std::copy_n(&picture.pixels[y * picture.width], picture.width, &square.pixels[corner + y * side]);
    }
    return square;
}

TextPiece::Kind KindOf(char32_t character) {
    switch (character) {
        case '\n': return TextPiece::Kind::LineBreak;
        case ' ':
        case '\t':
        case '\r': return TextPiece::Kind::Space;
        case '-': return TextPiece::Kind::Hyphen;
        default: return TextPiece::Kind::Ink;
    }
}

/// For signs that the fonts lack.
std::string_view LookAlikeOf(char32_t character) {
    return character == U'〖' ? "[" : character == U'〗' ? "]" : "";
}

void AppendRun(std::vector<TextPiece>& pieces, const TextRun& run, std::size_t start,
               const TextStyle& style) {
    Typeface& face = Typeface::Of(style.font);
    for (Typeface::Shaped shaped : face.Shape(run.text)) {
        std::string_view rest = run.text.substr(shaped.source);
        const char32_t character = base::TakeCodePoint(rest);
        if (const std::string_view lookAlike = LookAlikeOf(character); !lookAlike.empty()) {
            const Typeface::Shaped similar = face.Shape(lookAlike).front();
            shaped.index = similar.index;
            shaped.advance = similar.advance;
        }
        TextPiece piece{.kind = KindOf(character),
                        .color = run.color,
                        .advance = shaped.advance,
                        .offset = shaped.offset,
                        .source = start + shaped.source};
        if (piece.kind == TextPiece::Kind::Ink && shaped.index == 0) piece.picture = EmojiSprite(character);

        if (piece.picture) {
            piece.advance = PictureAdvance;
        } else if (piece.kind == TextPiece::Kind::Space) {
            piece.advance += ExtraWordGap;
        } else if (piece.kind != TextPiece::Kind::LineBreak) {
            piece.glyph = &face.GlyphAt(shaped.index, style.italic);
        }
        pieces.push_back(std::move(piece));
    }
}

}  // namespace

std::vector<TextPiece> ShapeText(std::string_view text, const TextStyle& style) {
    std::vector<TextPiece> pieces;
    if (text.empty()) return pieces;
    for (const TextRun& run : style.rich ? ParseMarkup(text) : std::vector<TextRun>{{text}}) {
        const std::size_t start = run.text.data() - text.data();
        if (!run.sprite) {
            AppendRun(pieces, run, start, style);
        } else if (Sprite picture = TaggedSprite(*run.sprite)) {
            pieces.push_back({.picture = std::move(picture), .advance = PictureAdvance, .source = start});
        }
    }
    return pieces;
}

void SetInlineSprites(std::vector<Sprite> sprites) {
    base::Static<Pictures>().tagged = std::move(sprites);
}

bool HasGlyph(char32_t codePoint, Font font) {
    return Typeface::Of(font).Has(codePoint) || Typeface::Emoji().Has(codePoint);
}

std::optional<Bitmap> RenderEmoji(char32_t codePoint) {
    return Typeface::Emoji().Picture(codePoint);
}

Sprite EmojiSprite(char32_t codePoint) {
    const auto [entry, isNew] = base::Static<Pictures>().emoji.try_emplace(codePoint);
    if (isNew) {
        if (const auto picture = RenderEmoji(codePoint)) {
            entry->second.texture = std::make_shared<Texture>(Squared(*picture));
        }
    }
    return entry->second;
}

}  // namespace engine
