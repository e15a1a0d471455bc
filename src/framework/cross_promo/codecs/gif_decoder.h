#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/cross_promo/codecs/gif_lzw.h"

namespace engine {
class Texture;
}

namespace Quorvel::CrossPromo::Codecs {

/// The whole canvas after one frame.
struct GifImage {
    int width = 0;
    int height = 0;
    int delayInMilliseconds = 0;
    /// Bytes in the order red, green, blue, alpha, with the bottom row first.
    std::vector<std::uint32_t> rawImage;

    std::shared_ptr<engine::Texture> CreateTexture() const;
};

/// Gives the frames of a GIF file one by one. A frame's disposal acts before that frame is drawn, which is
/// how the icon creatives are authored. It uses nothing shared, so it may run on any thread.
class GifDecoder {
public:
    /// A few bytes can describe far more pixels than any icon needs.
    static constexpr std::size_t MaxCanvasPixels = 4096 * 4096;
    static constexpr std::size_t MaxDecodedBytes = 256 << 20;

    explicit GifDecoder(std::string data = {}) : input(std::move(data)) {}

    /// Starts afresh with another file.
    void Load(std::string data) { *this = GifDecoder(std::move(data)); }
    /// Nothing at the end of the file. Throws `FormatException` for a damaged or oversized one.
    std::optional<GifImage> NextImage();

private:
    using Canvas = std::vector<std::uint32_t>;
    using ColorTable = std::array<std::uint32_t, 256>;

    struct Frame {
        int left;
        int top;
        int width;
        int height;
        bool isInterlaced = false;
        const ColorTable* colors = nullptr;

        /// The canvas row of the n-th row that the file delivers.
        int CanvasRow(int delivered) const;
    };

    void ReadHeader();
    void ReadColorTable(ColorTable& table, int flags);
    void ReadGraphicControl();
    /// False for a frame without a size.
    bool ReadImage();
    void DrawPixels(const Frame& frame);
    void DrawRun(const Frame& frame, int x, int y, ColorIndices indices);
    std::shared_ptr<Canvas> NewCanvas(const Canvas* copyOf = nullptr);
    void Spend(std::size_t& bytesLeft) const;

    GifReader input;
    GifLzw lzw;
    int width = 0;
    int height = 0;
    int delayInMilliseconds = 0;
    std::optional<int> transparentIndex;
    ColorTable globalColorTable{};
    ColorTable localColorTable{};
    std::shared_ptr<Canvas> output;
    std::shared_ptr<Canvas> previousImage;  ///< May be the live canvas itself.
    std::size_t frameBytesLeft = MaxDecodedBytes;
    std::size_t canvasBytesLeft = MaxDecodedBytes;
};

}  // namespace Quorvel::CrossPromo::Codecs
