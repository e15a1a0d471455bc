/*
 * Wraps the GPU state that the passes share. `Use` builds and caches shader programs by source and
 * feature bits, `Bind` keeps a GPU copy of each texture in step with its revision, and
 * `DrawTriangles` issues and counts the draws. Software drivers take paths of their own: mipmaps
 * are made here instead of by the driver, and large draws are split and flushed early. The calls
 * need a current context, and a draw uses whatever program, vertex array and index buffer are
 * bound at the time.
 */
#include "engine/render/gl/device.h"

#include <algorithm>
#include <array>
#include <utility>

#include <GLES2/gl2ext.h>

#include "engine/render/gl/shaders.h"

namespace engine::gl {
namespace {

/// In the order of the bits of `Feature`.
constexpr std::array FeatureMacros{"TEXTURED",   "CUTOUT",      "LIT",          "GLOSSY",
                                   "INSTANCED",  "TWO_SIDED",   "SOFT_SHADOWS", "STARS",
                                   "SHAPED",     "GLYPH",       "RADIAL",       "PER_PIXEL",
                                   "UNSHADOWED", "SOFT_CUTOUT", "BROAD_GLYPH",  "BEHIND_PICTURE"};
constexpr float Anisotropy = 4;
/// A software rasteriser sets triangles up on our thread and fills them on others, but only once flushed.
/// Handed over in lots of this size, the two run side by side.
constexpr std::size_t TrianglesPerLot = 6000;
/// A texture goes over in bands, because fresh memory for a copy of it all costs more than the copying.
constexpr int RowsPerBand = 64;

// Matches any part of the text. A null answer from the driver counts as no.
bool DriverSays(GLenum topic, std::string_view word) {
    const auto* text = reinterpret_cast<const char*>(glGetString(topic));
    return text && std::string_view(text).find(word) != std::string_view::npos;
}

bool IsSoftwareDriver() {
    return DriverSays(GL_RENDERER, "llvmpipe") || DriverSays(GL_RENDERER, "softpipe") ||
           DriverSays(GL_RENDERER, "SwiftShader");
}

std::string PreambleFor(unsigned features) {
    std::string text;
    // Bit n switches on macro n, so the array and the enum must change together. Features 5,
    // `Textured | Lit`, gives the lines for TEXTURED and LIT, followed by the common text.
    for (std::size_t bit = 0; bit < FeatureMacros.size(); ++bit) {
        if (features >> bit & 1) text += std::string("#define ") + FeatureMacros[bit] + "\n";
    }
    return text + shaders::Common;
}

/// Filtering straight alpha would bleed the colour of transparent pixels into the edges.
std::uint32_t Premultiplied(std::uint32_t pixel) {
    // Alpha sits in the top byte. A channel of 200 at alpha 128 becomes 200 * 128 / 255 = 100,
    // rounded down.
    const std::uint32_t alpha = pixel >> 24;
    const auto channel = [&](int shift) { return (pixel >> shift & 0xFF) * alpha / 0xFF << shift; };
    return channel(0) | channel(8) | channel(16) | alpha << 24;
}

/// Halves a picture whose colours are multiplied by their alpha, each pixel the mean of a square of four. At
/// an odd edge the last row or column is left out, and a side of one stays one.
void Halve(const std::vector<std::uint32_t>& from, glm::ivec2 size, std::vector<std::uint32_t>& to) {
    constexpr std::uint32_t Alternate = 0x00FF00FF;
    const glm::ivec2 half = glm::max(size / 2, 1);
    to.resize(static_cast<std::size_t>(half.x) * half.y);
    for (int y = 0; y < half.y; ++y) {
        // The clamp matters only for a side of one, where the same row, or below the same column,
        // is counted twice.
        const std::uint32_t* upper = &from[std::min(2 * y, size.y - 1) * size.x];
        const std::uint32_t* lower = &from[std::min(2 * y + 1, size.y - 1) * size.x];
        for (int x = 0; x < half.x; ++x) {
            const int left = std::min(2 * x, size.x - 1), right = std::min(2 * x + 1, size.x - 1);
            const std::uint32_t square[] = {upper[left], upper[right], lower[left], lower[right]};
            // Two channels at a time, each with room for a sum of four.
            std::uint32_t even = 0x00020002, odd = 0x00020002;
            // Each sum starts at 2 so that the division by four rounds to nearest: 10, 11, 11, 11
            // add up to 45 and give 11. The largest sum, 4 * 255 + 2 = 1022, stays within the 16
            // bits of its lane.
            for (const std::uint32_t pixel : square) {
                even += pixel & Alternate;
                odd += pixel >> 8 & Alternate;
            }
            // The shift pushes the low bits of the upper lane into the lower one, and the mask
            // clears them.
            to[y * half.x + x] = (even >> 2 & Alternate) | (odd >> 2 & Alternate) << 8;
        }
    }
}

}  // namespace

// Each member is worked out from those before it, so their order of declaration in the class
// matters.
Device::Device(Smoothing smoothing)
    : software(IsSoftwareDriver()),
      smooth(smoothing == Smoothing::On || (smoothing == Smoothing::OnRealGpus && !software)),
      anisotropic(smooth && !software && DriverSays(GL_EXTENSIONS, "GL_EXT_texture_filter_anisotropic")) {}

const Program& Device::Use(const ShaderSource& source, unsigned features) {
    // The key holds the address of the source, not its text, so a source must stay in place as
    // long as the device.
    const std::pair key(&source, features);
    auto entry = programs.find(key);
    // If the constructor throws, no entry is left behind and the next call tries again. References
    // handed out earlier stay valid, because a map does not move its entries.
    if (entry == programs.end()) entry = programs.try_emplace(key, source, PreambleFor(features)).first;
    entry->second.Use();
    return entry->second;
}

void Device::Bind(const std::shared_ptr<const Texture>& texture, Mipmaps mipmaps) {
    Upload& upload = textures[texture];
    glActiveTexture(GL_TEXTURE0 + PictureUnit);
    glBindTexture(GL_TEXTURE_2D, upload.object);
    // A new entry has no revision yet, so the first bind always sends the pixels.
    if (upload.revision != texture->Revision()) {
        upload.revision = texture->Revision();
        // The smaller levels still show the old pixels. `Send` also sets a filter that reads only
        // the full-size level, until they are made again.
        upload.hasMipmaps = false;
        Send(*texture, upload);
    }
    if (mipmaps == Mipmaps::Without || upload.hasMipmaps || texture->Filter() == TextureFilter::Point) return;

    upload.hasMipmaps = true;
    if (software) {
        SendMipmaps(*texture, upload);
    } else {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    // Only now that all levels exist may the filter use them: a texture that lacks some counts as
    // incomplete and samples as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    if (anisotropic) glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, Anisotropy);
}

void Device::Send(const Texture& texture, Upload& upload) {
    const auto& [width, height, pixels] = texture.Pixels();
    // `exchange` hands back the old size, which is compared with the one just stored. Storage is
    // allocated only when they differ; otherwise the pixels are replaced in place.
    if (std::exchange(upload.size, {width, height}) != upload.size)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    for (int top = 0; top < height; top += RowsPerBand) {
        // The last band may be shorter: a height of 150 goes over as 64, 64 and 22 rows.
        const int rows = std::min(RowsPerBand, height - top);
        const auto first = pixels.begin() + top * width;
        band.resize(rows * width);
        std::transform(first, first + rows * width, band.begin(), Premultiplied);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
    }
    const GLint filter = texture.Filter() == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    SetSampling(filter, filter, texture.Wrap() == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void Device::SendMipmaps(const Texture& texture, Upload& upload) {
    const auto& [width, height, pixels] = texture.Pixels();
    glm::ivec2 size(width, height);
    larger.resize(pixels.size());
    std::transform(pixels.begin(), pixels.end(), larger.begin(), Premultiplied);
    // Levels made earlier for the same size are overwritten without a new allocation.
    const bool allocated = std::exchange(upload.mipmapSize, size) == size;
    // Runs down to a single pixel, as a full chain must: 5x2 gives 2x1, then 1x1. The texture has
    // to be bound, with level 0 already sent.
    for (int level = 1; size.x > 1 || size.y > 1; ++level) {
        Halve(larger, size, smaller);
        size = glm::max(size / 2, 1);
        if (allocated) {
            glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                            smaller.data());
        } else {
            glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         smaller.data());
        }
        // The level just made is the source of the next.
        std::swap(larger, smaller);
    }
}

void Device::DrawTriangles(std::size_t firstIndex, std::size_t indexCount, std::size_t instanceCount) {
    // Only single instances are split. 45000 indices go out as 18000, 18000 and 9000, which counts
    // as three draw calls. With no indices the step may be 0, but then the loop never runs.
    const std::size_t step = software && instanceCount == 1 ? 3 * TrianglesPerLot : indexCount;
    for (std::size_t done = 0; done < indexCount; done += step) {
        const std::size_t count = std::min(step, indexCount - done);
        glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                                reinterpret_cast<const void*>((firstIndex + done) * sizeof(std::uint32_t)),
                                instanceCount);
        ++stats.drawCalls;
        stats.triangles += count / 3 * instanceCount;

        // Carried over from call to call, so that many small draws also add up to a flush.
        unflushedTriangles += count / 3 * instanceCount;
        if (software && unflushedTriangles >= TrianglesPerLot) {
            glFlush();
            unflushedTriangles = 0;
        }
    }
}

void Device::BeginPicture() {
    stats = {};
    unflushedTriangles = 0;
    // Only textures are swept; programs stay for the life of the device.
    textures.Sweep();
}

}  // namespace engine::gl
