#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/text/text.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace engine {

class Typeface;

/// How far slanted text leans, as width to height.
constexpr float ItalicSlant = 0.2f;

/// A glyph's distance field and where it lies from the pen, in ems.
struct GlyphImage {
    Sprite sprite;
    Rect box;
};

/// One shape of a typeface. It lasts as long as the runtime.
struct Glyph {
    Typeface* face;
    unsigned index;
    bool italic;
    std::optional<GlyphImage> image;  ///< Made when the glyph is first drawn.
};

/// How much of each pixel a glyph covers, the top row first.
struct Coverage {
    int left = 0;  ///< From the pen to the top left corner, y up.
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> values;
};

/// A stretch of text of one script and one direction.
struct ScriptRun {
    /// The script's four-letter ISO 15924 code as a big-endian number, as HarfBuzz has it.
    std::uint32_t script = 'L' << 24 | 'a' << 16 | 't' << 8 | 'n';
    bool rightToLeft = false;
};

/// The bytes of a text from `begin` up to `end`.
struct ByteSpan {
    std::size_t begin;
    std::size_t end;
};

/// A font file, shaped by HarfBuzz and rasterised by FreeType.
class Typeface {
public:
    /// Lengths are in ems; `source` is in bytes, and `index` is 0 for a character that the font lacks. Glyphs
    /// come left to right on the screen.
    struct Shaped {
        unsigned index;
        std::size_t source;
        float advance;
        Vec2 offset;
    };

    /// `file` is under the system's font folder. Throws `AssetError`.
    explicit Typeface(std::string_view file);

    static Typeface& Of(Font font);
    static Typeface& Emoji();
    /// The faces that a character missing from `font` is looked for in, in turn: the emoji font, then fonts
    /// for other scripts. Each is opened when first asked for.
    static Typeface& Fallback(Font font, std::size_t index, const ScriptRun& run);
    static std::size_t FallbackCount(const ScriptRun& run);

    bool Has(char32_t codePoint) const;
    std::vector<Shaped> Shape(std::string_view text) const { return Shape(text, 0, text.size(), {}, {}); }
    /// Shapes the bytes from `begin` to `end`, with the rest of `text` around them as context (for letters
    /// that join). `source` counts from the start of `text`. Within the spans `asTyped`, letters that a font
    /// would draw as one ligature keep a glyph each.
    std::vector<Shaped> Shape(std::string_view text, std::size_t begin, std::size_t end, const ScriptRun& run,
                              std::span<const ByteSpan> asTyped) const;
    Glyph& GlyphAt(unsigned index, bool italic);

    /// `shift` moves the outline right by a part of a pixel.
    Coverage Rasterize(const Glyph& glyph, float pixelsPerEm, float shift = 0);
    /// The same with the outline's heights fitted to whole pixels, so that strokes across stay a pixel or
    /// more thick at small sizes.
    Coverage RasterizeOnGrid(const Glyph& glyph, float pixelsPerEm, float shift = 0);
    /// For fonts of colour pictures, at their own size.
    std::optional<Bitmap> Picture(char32_t codePoint);
    std::optional<Bitmap> PictureOfGlyph(unsigned index);
    unsigned IndexOf(char32_t codePoint) const;

private:
    Coverage Render(const Glyph& glyph, float pixelsPerEm, float shift, std::int32_t loadFlags);

    std::shared_ptr<FT_LibraryRec_> library;
    std::shared_ptr<FT_FaceRec_> face;
    std::shared_ptr<hb_font_t> shaper;
    std::unordered_map<unsigned, Glyph> glyphs[2];  ///< Upright and slanted.
};

}  // namespace engine
