#pragma once

#include <map>
#include <optional>

#include "engine/render/gl/program.h"
#include "engine/render/plan/shared_cache.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine::gl {

/// What a variant of a shader does. Each is a macro in the shader's text, so nothing unused is paid for.
enum Feature : unsigned {
    Textured = 1 << 0,
    Cutout = 1 << 1,
    Lit = 1 << 2,
    Glossy = 1 << 3,
    Instanced = 1 << 4,
    TwoSided = 1 << 5,
    SoftShadows = 1 << 6,
    Stars = 1 << 7,
    Shaped = 1 << 8,
    Glyph = 1 << 9,
    Radial = 1 << 10,
    PerPixel = 1 << 11,
    Unshadowed = 1 << 12,
    SoftCutout = 1 << 13,
    BroadGlyph = 1 << 14,
    BehindPicture = 1 << 15,
};

enum class Mipmaps { Without, With };

/// What the passes share: shaders and textures on the GPU, and the count of what was drawn.
class Device {
public:
    explicit Device(Smoothing smoothing);

    /// Whether to spend time on multisampling and finer filtering.
    bool IsSmooth() const { return smooth; }
    /// Whether the processor does the drawing.
    bool IsSoftware() const { return software; }

    /// Builds the variant at its first use.
    const Program& Use(const ShaderSource& source, unsigned features);
    /// To the picture unit, with colours multiplied by their alpha.
    void Bind(const std::shared_ptr<const Texture>& texture, Mipmaps mipmaps);
    void DrawTriangles(std::size_t firstIndex, std::size_t indexCount, std::size_t instanceCount = 1);

    /// Starts the count afresh and frees the textures that nobody uses any more.
    void BeginPicture();
    DrawStats stats;

private:
    struct Upload {
        TextureObject object;
        glm::ivec2 size;
        std::optional<unsigned> revision;
        bool hasMipmaps = false;
        glm::ivec2 mipmapSize;  ///< Of the picture for which the smaller levels were last made.
    };

    void Send(const Texture& texture, Upload& upload);
    /// A software driver makes the smaller levels with shaders of its own, which it builds anew for each
    /// kind of texture. That takes far longer than halving the picture here.
    void SendMipmaps(const Texture& texture, Upload& upload);

    bool software;
    bool smooth;
    bool anisotropic;
    std::size_t unflushedTriangles = 0;
    std::map<std::pair<const ShaderSource*, unsigned>, Program> programs;
    SharedCache<Texture, Upload> textures;
    std::vector<std::uint32_t> band;
    std::vector<std::uint32_t> larger, smaller;  ///< Two levels of a picture's mipmaps.
};

}  // namespace engine::gl
