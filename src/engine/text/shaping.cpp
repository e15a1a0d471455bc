#include "engine/text/shaping.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <span>
#include <string_view>

#include <fribidi.h>
#include <hb.h>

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
    std::map<unsigned, Sprite> emoji;  ///< By glyph.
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

Sprite EmojiGlyphSprite(unsigned index) {
    const auto [entry, isNew] = base::Static<Pictures>().emoji.try_emplace(index);
    if (isNew && index != 0) {
        if (const auto picture = Typeface::Emoji().PictureOfGlyph(index)) {
            entry->second.texture = std::make_shared<Texture>(Squared(*picture));
        }
    }
    return entry->second;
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

char32_t CodePointAt(std::string_view text, std::size_t source) {
    std::string_view rest = text.substr(source);
    return base::TakeCodePoint(rest);
}

hb_unicode_funcs_t* Unicode() {
    return hb_unicode_funcs_get_default();
}

/// The script that a character belongs to of its own, or nothing for digits, signs and marks, which are
/// shared.
std::optional<hb_script_t> OwnScript(char32_t character) {
    const hb_script_t script = hb_unicode_script(Unicode(), character);
    if (script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN) return {};
    return script;
}

struct Character {
    char32_t value;
    std::size_t source;
    std::uint8_t level = 0;
    hb_script_t script = HB_SCRIPT_LATIN;
};

/// Gives one paragraph's characters the levels that order them on a line, by the bidirectional algorithm: a
/// number keeps its separators and signs, and brackets pair. The paragraph reads the way its first letter
/// does. Returns the paragraph's level.
std::uint8_t ResolveLevels(std::span<Character> characters) {
    const auto count = static_cast<FriBidiStrIndex>(characters.size());
    std::vector<FriBidiChar> values(characters.size());
    std::ranges::transform(characters, values.begin(), &Character::value);
    std::vector<FriBidiCharType> types(characters.size());
    std::vector<FriBidiBracketType> brackets(characters.size());
    std::vector<FriBidiLevel> levels(characters.size());
    fribidi_get_bidi_types(values.data(), count, types.data());
    fribidi_get_bracket_types(values.data(), count, types.data(), brackets.data());
    FriBidiParType direction = FRIBIDI_PAR_ON;
    // It fails only when out of memory; the text then reads left to right.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), count, &direction,
                                            levels.data()) == 0)
        return 0;
    for (std::size_t i = 0; i < characters.size(); ++i) characters[i].level = levels[i];
    return FRIBIDI_IS_RTL(direction) ? 1 : 0;
}

/// Shared characters take the script of the letters before them, or at the start of those after them.
void ResolveScripts(std::span<Character> characters) {
    std::optional<hb_script_t> current;
    for (Character& character : characters) {
        if (const auto own = OwnScript(character.value)) current = own;
        if (current) character.script = *current;
    }
    const auto first =
        std::ranges::find_if(characters, [](const Character& c) { return OwnScript(c.value).has_value(); });
    if (first == characters.end()) return;
    for (auto it = characters.begin(); it != first; ++it) it->script = first->script;
}

/// A stretch of one script, one direction and one paragraph.
struct Item {
    std::size_t begin;
    std::size_t end;
    ScriptRun run;
    std::uint8_t level;
    bool rightToLeftParagraph;
};

std::vector<Item> Itemize(std::string_view text) {
    std::vector<Character> characters;
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t source = text.size() - rest.size();
        characters.push_back({base::TakeCodePoint(rest), source});
    }
    std::vector<Item> items;
    for (std::size_t start = 0; start < characters.size();) {
        std::size_t end = start;
        while (end < characters.size() && characters[end].value != '\n') ++end;
        end = std::min(end + 1, characters.size());
        const std::span paragraph(characters.begin() + start, characters.begin() + end);
        const bool rightToLeft = ResolveLevels(paragraph) != 0;
        ResolveScripts(paragraph);
        for (std::size_t i = start; i < end; ++i) {
            const Character& character = characters[i];
            if (i > start && character.level == items.back().level &&
                character.script == items.back().run.script) {
                continue;
            }
            if (!items.empty()) items.back().end = character.source;
            items.push_back({character.source,
                             text.size(),
                             {character.script, character.level % 2 == 1},
                             character.level,
                             rightToLeft});
        }
        start = end;
    }
    return items;
}

/// What may end a word of prose, and so says nothing of what the word is.
bool IsClosing(char32_t character) {
    constexpr std::u32string_view Closing = U".,;:!?)]}\"'\u00BB\u201D\u2019\u2026";
    return Closing.find(character) != std::u32string_view::npos;
}

/// Anything but letters, marks, digits, white space and the controls that take no room.
bool IsSign(char32_t character) {
    switch (hb_unicode_general_category(Unicode(), character)) {
        case HB_UNICODE_GENERAL_CATEGORY_UPPERCASE_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_LOWERCASE_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_TITLECASE_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_MODIFIER_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_OTHER_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER:
        case HB_UNICODE_GENERAL_CATEGORY_LETTER_NUMBER:
        case HB_UNICODE_GENERAL_CATEGORY_OTHER_NUMBER:
        case HB_UNICODE_GENERAL_CATEGORY_FORMAT:
        case HB_UNICODE_GENERAL_CATEGORY_SPACE_SEPARATOR: return false;
        default: return true;
    }
}

/// The words that show as typed: all of a text so styled, else those that hold a sign, other than what ends
/// them, beside letters or digits, such as options ("--data-dir"), paths and file names. The typeface's
/// ligatures would draw their two hyphens as a dash. Signs standing alone, such as an arrow typed as "->",
/// keep the typeface's forms.
std::vector<ByteSpan> AsTypedWords(std::string_view text, const TextStyle& style) {
    if (style.asTyped) return {{0, text.size()}};
    std::vector<ByteSpan> words;
    std::size_t wordStart = 0;
    bool hasSign = false, hasOther = false;
    bool closedSince = false;  // Whether closing signs have come since the last other character.
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t at = text.size() - rest.size();
        const char32_t character = base::TakeCodePoint(rest);
        if (const TextPiece::Kind kind = KindOf(character);
            kind == TextPiece::Kind::Space || kind == TextPiece::Kind::LineBreak) {
            if (hasSign && hasOther) words.push_back({wordStart, at});
            wordStart = text.size() - rest.size();
            hasSign = hasOther = closedSince = false;
        } else if (IsClosing(character)) {
            closedSince = true;
        } else {
            const bool sign = IsSign(character);
            hasSign |= closedSince || sign;
            hasOther |= !sign;
            closedSince = false;
        }
    }
    if (hasSign && hasOther) words.push_back({wordStart, text.size()});
    return words;
}

/// A glyph and the face that it comes from, in the order of the text.
struct FaceGlyph {
    Typeface* face;
    Typeface::Shaped glyph;
};

/// Shapes the bytes from `begin` to `end` of `text` with the face `depth` steps down the fallbacks, and gives
/// what it lacks to the next.
std::vector<FaceGlyph> ShapeWithFallbacks(std::string_view text, std::size_t begin, std::size_t end,
                                          Font font, const ScriptRun& run, std::span<const ByteSpan> asTyped,
                                          std::size_t depth = 0) {
    Typeface& face = depth == 0 ? Typeface::Of(font) : Typeface::Fallback(font, depth - 1, run);
    std::vector<Typeface::Shaped> shaped = face.Shape(text, begin, end, run, asTyped);
    if (run.rightToLeft) std::ranges::reverse(shaped);
    for (Typeface::Shaped& glyph : shaped) {
        if (depth > 0 || glyph.index != 0) continue;
        if (const std::string_view lookAlike = LookAlikeOf(CodePointAt(text, glyph.source));
            !lookAlike.empty()) {
            const Typeface::Shaped similar = face.Shape(lookAlike).front();
            glyph.index = similar.index;
            glyph.advance = similar.advance;
        }
    }
    const bool isLast = depth == Typeface::FallbackCount(run);
    const auto clusterEnd = [&](std::size_t first) {
        std::size_t last = first;
        while (last < shaped.size() && shaped[last].source == shaped[first].source) ++last;
        return last;
    };
    const auto lacks = [&](std::size_t first) {
        return std::any_of(shaped.begin() + first, shaped.begin() + clusterEnd(first),
                           [](const Typeface::Shaped& glyph) { return glyph.index == 0; });
    };

    std::vector<FaceGlyph> glyphs;
    for (std::size_t i = 0; i < shaped.size();) {
        if (isLast || !lacks(i)) {
            for (const std::size_t next = clusterEnd(i); i < next; ++i) glyphs.push_back({&face, shaped[i]});
            continue;
        }
        std::size_t next = i;
        while (next < shaped.size() && lacks(next)) next = clusterEnd(next);
        const std::size_t until = next < shaped.size() ? shaped[next].source : end;
        std::ranges::move(ShapeWithFallbacks(text, shaped[i].source, until, font, run, asTyped, depth + 1),
                          std::back_inserter(glyphs));
        i = next;
    }
    return glyphs;
}

void AppendRun(std::vector<TextPiece>& pieces, const TextRun& run, std::size_t start,
               const TextStyle& style) {
    const std::vector<ByteSpan> asTyped = AsTypedWords(run.text, style);
    for (const Item& item : Itemize(run.text)) {
        for (const auto& [face, shaped] :
             ShapeWithFallbacks(run.text, item.begin, item.end, style.font, item.run, asTyped)) {
            TextPiece piece{.kind = KindOf(CodePointAt(run.text, shaped.source)),
                            .color = run.color,
                            .advance = shaped.advance,
                            .offset = shaped.offset,
                            .source = start + shaped.source,
                            .level = item.level,
                            .rightToLeftParagraph = item.rightToLeftParagraph};
            if (piece.kind == TextPiece::Kind::Ink && face == &Typeface::Emoji()) {
                // Joiners and selectors that take no room draw nothing.
                if (shaped.advance > 0) piece.picture = EmojiGlyphSprite(shaped.index);
                if (piece.picture) piece.advance = PictureAdvance;
            } else if (piece.kind == TextPiece::Kind::Space) {
                piece.advance += ExtraWordGap;
            } else if (piece.kind != TextPiece::Kind::LineBreak) {
                piece.glyph = &face->GlyphAt(shaped.index, style.italic);
            }
            pieces.push_back(std::move(piece));
        }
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
    if (Typeface::Of(font).Has(codePoint)) return true;
    const ScriptRun run{OwnScript(codePoint).value_or(HB_SCRIPT_LATIN)};
    for (std::size_t i = 0; i < Typeface::FallbackCount(run); ++i) {
        if (Typeface::Fallback(font, i, run).Has(codePoint)) return true;
    }
    return false;
}

std::optional<Bitmap> RenderEmoji(char32_t codePoint) {
    return Typeface::Emoji().Picture(codePoint);
}

Sprite EmojiSprite(char32_t codePoint) {
    return EmojiGlyphSprite(Typeface::Emoji().IndexOf(codePoint));
}

}  // namespace engine
