/*
 * Opens font files and turns text into placed glyphs and glyphs into pixels. Load keeps one
 * typeface for each file in runtime storage, and HarfBuzz and FreeType each open that file for
 * themselves. Shape yields glyph indices, GlyphAt turns an index into a lasting record, and the
 * Rasterize methods or PictureOfGlyph draw from it. Drawing goes through the one FreeType face,
 * whose size, transform and glyph slot each call overwrites, so results are copied out before
 * returning and two drawings on one typeface must not overlap.
 */
#include "engine/text/typeface.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <freetype/freetype.h>
#include <hb.h>

#include "base/runtime.h"
#include "engine/storage/resources.h"

namespace engine {
namespace {

constexpr std::string_view FontFolder = "/usr/share/fonts/truetype/";
constexpr std::string_view EmojiFace = "noto/NotoColorEmoji.ttf";

constexpr std::string_view RegularFace = "manrope/Manrope-Medium.ttf";

std::string_view FaceOf(Font font) {
    switch (font) {
        case Font::Regular: return RegularFace;
        case Font::Bold: return "manrope/Manrope-Bold.ttf";
        case Font::ExtraBold: return "manrope/Manrope-ExtraBold.ttf";
        case Font::Icons: return "material-design-icons-iconfont/MaterialIcons-Regular.ttf";
    }
    return RegularFace;
}

/// The faces of other scripts, each upright and bold.
struct FacePair {
    std::string_view upright;
    std::string_view bold;

    // Regular and Icons both take the upright file, since these pairs have no icon face.
    std::string_view For(Font font) const {
        return font == Font::Bold || font == Font::ExtraBold ? bold : upright;
    }
};

/// For what the others lack: it has Hebrew and the combining marks.
constexpr FacePair GeneralFaces{"dejavu/DejaVuSans.ttf", "dejavu/DejaVuSans-Bold.ttf"};
constexpr FacePair ArabicFaces{"noto/NotoSansArabicUI-Regular.ttf", "noto/NotoSansArabicUI-Bold.ttf"};
constexpr FacePair DevanagariFaces{"noto/NotoSansDevanagariUI-Regular.ttf",
                                   "noto/NotoSansDevanagariUI-Bold.ttf"};

/// The faces with a script's own shapes.
std::optional<FacePair> ScriptFacesOf(const ScriptRun& run) {
    // A script without faces of its own gives nothing, which makes the fallback chain one step
    // shorter.
    switch (run.script) {
        case HB_SCRIPT_ARABIC: return ArabicFaces;
        case HB_SCRIPT_DEVANAGARI: return DevanagariFaces;
        default: return std::nullopt;
    }
}

// HarfBuzz reports positions as integers in this scale, so dividing by it gives ems: an advance of
// 2048 is 0.5 em.
constexpr float ShaperUnitsPerEm = 4096;
constexpr float SubpixelsPerPixel = 64;
constexpr FT_Fixed FixedOne = 0x10000;

/// By file; a face stays where it is, since its glyphs point at it.
struct LoadedTypefaces {
    // The keys are views, so the file names must outlive the map; those passed in here are
    // constants.
    std::map<std::string_view, Typeface, std::less<>> faces;
};

Typeface& Load(std::string_view file) {
    auto& faces = base::Static<LoadedTypefaces>().faces;
    const auto found = faces.find(file);
    // The typeface is built inside its map node. When its constructor throws, no entry is left and
    // the next request tries again.
    return found != faces.end() ? found->second : faces.try_emplace(file, file).first->second;
}

// The font holds its own references to face and blob, so the local ones may go at the end. The
// caller owns the returned font and must destroy it.
hb_font_t* OpenShaper(const std::string& path) {
    const std::shared_ptr<hb_blob_t> blob(hb_blob_create_from_file(path.c_str()), hb_blob_destroy);
    const std::shared_ptr<hb_face_t> face(hb_face_create(blob.get(), 0), hb_face_destroy);
    hb_font_t* font = hb_font_create(face.get());
    hb_font_set_scale(font, ShaperUnitsPerEm, ShaperUnitsPerEm);
    return font;
}

Color FromPremultipliedBgra(const unsigned char* pixel) {
    const float alpha = pixel[3];
    // Dividing by alpha undoes both the premultiplication and the byte scale: a red of 64 under an
    // alpha of 128 gives 0.5. Alpha 0 is split off because it would divide by zero.
    return alpha > 0 ? Color(pixel[2] / alpha, pixel[1] / alpha, pixel[0] / alpha, alpha / 255) : Color();
}

}  // namespace

Typeface::Typeface(std::string_view file) {
    const std::string path = std::string(FontFolder).append(file);
    FT_Library newLibrary = nullptr;
    if (FT_Init_FreeType(&newLibrary) != 0) throw AssetError(path + ": the font library did not start");
    // Ownership is taken before the next step can throw, so a failed open still releases the
    // library. As members die in reverse order, the face is closed before the library it came
    // from.
    library.reset(newLibrary, FT_Done_FreeType);
    FT_Face newFace = nullptr;
    if (FT_New_Face(newLibrary, path.c_str(), 0, &newFace) != 0) {
        throw AssetError(path + ": the font is missing or damaged");
    }
    face.reset(newFace, FT_Done_Face);
    shaper.reset(OpenShaper(path), hb_font_destroy);
}

Typeface& Typeface::Of(Font font) {
    return Load(FaceOf(font));
}

Typeface& Typeface::Emoji() {
    return Load(EmojiFace);
}

Typeface& Typeface::Fallback(Font font, std::size_t index, const ScriptRun& run) {
    const std::optional<FacePair> scriptFaces = ScriptFacesOf(run);
    // The order is emoji, then the script's own face if there is one, then the general face. For
    // Arabic, index 1 is the Arabic face and 2 the general one; for Latin, index 1 is already the
    // general one.
    if (index == 0) return Emoji();
    if (index == 1 && scriptFaces) return Load(scriptFaces->For(font));
    return Load(GeneralFaces.For(font));
}

std::size_t Typeface::FallbackCount(const ScriptRun& run) {
    // Must agree with the branches of Fallback, because it tells callers how many indices are
    // distinct.
    return ScriptFacesOf(run) ? 3 : 2;
}

bool Typeface::Has(char32_t codePoint) const {
    // FreeType answers 0, the index of the missing-glyph shape, for a character that the font
    // lacks.
    return IndexOf(codePoint) != 0;
}

unsigned Typeface::IndexOf(char32_t codePoint) const {
    return FT_Get_Char_Index(face.get(), codePoint);
}

std::vector<Typeface::Shaped> Typeface::Shape(std::string_view text, std::size_t begin, std::size_t end,
                                              const ScriptRun& run, std::span<const ByteSpan> asTyped) const {
    const std::shared_ptr<hb_buffer_t> buffer(hb_buffer_create(), hb_buffer_destroy);
    // The whole text goes in with an offset and a length, which gives HarfBuzz the surrounding
    // letters and makes its clusters count from the start of the text.
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), static_cast<unsigned>(begin),
                       static_cast<int>(end - begin));
    hb_buffer_set_direction(buffer.get(), run.rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), static_cast<hb_script_t>(run.script));
    // Contextual forms would turn "2x3" into a sign. Clusters are bytes of the text.
    std::vector<hb_feature_t> features{
        {HB_TAG('c', 'a', 'l', 't'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}};
    for (const auto& [from, to] : asTyped) {
        // Both ranges exclude their end, so a span 0 to 5 does not touch a run that begins at 5.
        // Spans need no clipping or shifting, as features are matched against the same byte
        // clusters.
        if (from < end && to > begin)
            features.push_back(
                {HB_TAG('l', 'i', 'g', 'a'), 0, static_cast<unsigned>(from), static_cast<unsigned>(to)});
    }
    hb_shape(shaper.get(), buffer.get(), features.data(), static_cast<unsigned>(features.size()));

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<Shaped> shaped(count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, the codepoint field holds a glyph index and no longer a character. The
        // arrays belong to the buffer, so their values are copied before it is destroyed.
        shaped[i] = {infos[i].codepoint, infos[i].cluster, places[i].x_advance / ShaperUnitsPerEm,
                     Vec2(places[i].x_offset, places[i].y_offset) / ShaperUnitsPerEm};
    }
    return shaped;
}

Glyph& Typeface::GlyphAt(unsigned index, bool italic) {
    // A known index returns the existing record with any image already made. References stay valid
    // as the map grows, because rehashing does not move its elements.
    return glyphs[italic].try_emplace(index, Glyph{this, index, italic}).first->second;
}

Coverage Typeface::Rasterize(const Glyph& glyph, float pixelsPerEm, float shift) {
    return Render(glyph, pixelsPerEm, shift, FT_LOAD_RENDER | FT_LOAD_NO_HINTING);
}

Coverage Typeface::RasterizeOnGrid(const Glyph& glyph, float pixelsPerEm, float shift) {
    // The light hinting moves points up and down only, which keeps the widths that the layout counts on.
    return Render(glyph, pixelsPerEm, shift, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT);
}

Coverage Typeface::Render(const Glyph& glyph, float pixelsPerEm, float shift, std::int32_t loadFlags) {
    constexpr FT_UInt OnePixelPerPoint = 72;
    // Adds to x a share of the height: a point 1 em above the baseline moves 0.2 em to the right,
    // while the baseline stays put. Setting the matrix on every call also clears the slant of the
    // previous glyph.
    FT_Matrix slant{FixedOne, glyph.italic ? FT_Fixed(ItalicSlant * FixedOne) : 0, 0, FixedOne};
    FT_Vector move{FT_Pos(shift * SubpixelsPerPixel), 0};
    FT_Set_Transform(face.get(), &slant, &move);
    // At 72 dots per inch a point is a pixel, so the size can be given in pixels, in 64ths: 24
    // becomes 1536.
    const auto size = FT_F26Dot6(pixelsPerEm * SubpixelsPerPixel);
    if (FT_Set_Char_Size(face.get(), size, size, OnePixelPerPoint, OnePixelPerPoint) != 0) return {};
    // The transform must be set by now, since loading applies it before rendering. A failure
    // returns an empty coverage, which looks the same as that of a blank glyph such as a space.
    if (FT_Load_Glyph(face.get(), glyph.index, loadFlags) != 0) return {};

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    Coverage coverage{face->glyph->bitmap_left, face->glyph->bitmap_top, int(bitmap.width), int(bitmap.rows)};
    coverage.values.resize(bitmap.width * bitmap.rows);
    for (int y = 0; y < coverage.height; ++y) {
        // Rows in the source lie a pitch apart, which can be more than the width; the copy is
        // packed without that padding.
        std::copy_n(bitmap.buffer + y * bitmap.pitch, coverage.width,
                    coverage.values.data() + y * coverage.width);
    }
    return coverage;
}

std::optional<Bitmap> Typeface::Picture(char32_t codePoint) {
    const unsigned index = IndexOf(codePoint);
    // Index 0 is turned away here, or the font's missing-glyph shape would pass for the character.
    return index != 0 ? PictureOfGlyph(index) : std::nullopt;
}

std::optional<Bitmap> Typeface::PictureOfGlyph(unsigned index) {
    // Picks the first of the font's fixed bitmap sizes; a font that has only outlines fails here
    // and gives nothing.
    if (FT_Select_Size(face.get(), 0) != 0) return std::nullopt;
    if (FT_Load_Glyph(face.get(), index, FT_LOAD_COLOR) != 0) return std::nullopt;
    const FT_Bitmap& source = face->glyph->bitmap;
    if (source.pixel_mode != FT_PIXEL_MODE_BGRA || source.width == 0 || source.rows == 0) return std::nullopt;

    Bitmap picture(source.width, source.rows);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            picture.Set(x, y, FromPremultipliedBgra(source.buffer + y * source.pitch + 4 * x));
        }
    }
    return picture;
}

}  // namespace engine
