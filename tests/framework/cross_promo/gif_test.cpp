/*
 * Checks the GIF decoder against pictures computed here and against small files put together byte
 * by byte. IndexAt and ColorOf give the expected pixels of the stored fixtures, while Header and
 * OnePixelFrames build the inputs for the size and damage tests. Decode reads a file to its end
 * and collects the frames, each of which holds the whole canvas as it looks at that moment.
 */
#include <gmock/gmock.h>

#include "engine/render/texture.h"
#include "engine/storage/files.h"
#include "framework/cross_promo/codecs/gif_decoder.h"

namespace {

using namespace Quorvel::CrossPromo::Codecs;
using namespace std::string_literals;
using testing::ElementsAre;

// The fixtures were written by another encoder, from these two functions.
int IndexAt(int x, int y, int frame) {
    // Tiles of 8 by 8 pixels: on every third diagonal a tile is flat and holds the frame number,
    // the others hold a busy pattern. At (0, 0) frame 2 gives 2; at (8, 0) frame 0 gives 3 * 64 =
    // 192.
    return (x / 8 + y / 8) % 3 != 0 ? (3 * x * x + 5 * y * y + x * y + 11 * frame) % 256 : frame;
}

std::uint32_t ColorOf(std::uint32_t index) {
    // Index 1 gives 0xFF07FE01. The top byte is always 0xFF, so a pixel of 0 in an expectation can
    // only mean an empty canvas.
    return index | (255 - index) << 8 | index * 7 % 256 << 16 | 0xFF000000;
}

std::string Fixture(const std::string& name) {
    return engine::ReadFile(TEST_DATA "/" + name).value();
}

std::vector<GifImage> Decode(std::string bytes) {
    std::vector<GifImage> frames;
    GifDecoder decoder(std::move(bytes));
    while (auto frame = decoder.NextImage()) frames.push_back(std::move(*frame));
    return frames;
}

std::string Header(int edge) {
    // Low byte first, so an edge of 256 becomes the bytes 0 and 1.
    const std::string size{static_cast<char>(edge), static_cast<char>(edge >> 8)};
    return "GIF89a" + size + size + "\0\0\0"s;
}

std::string OnePixelFrames(int count) {
    std::string frames;
    while (count-- > 0) frames += ",\0\0\0\0\1\0\1\0\0\2\2\x44\1\0"s;
    return frames;
}

TEST(Gif, LayersPartialInterlacedTransparentAndOverhangingFrames) {
    struct Layer {
        int left, top, width, height, transparent;
    };
    // The second and fourth layers use their own frame number as the transparent index, so their
    // flat tiles let the layers below show through. The last two reach past the 96 by 83 canvas
    // and must be cut off; -1 matches no index.
    constexpr Layer Layers[] = {
        {0, 0, 96, 83, -1}, {5, 9, 40, 21, 1}, {60, 50, 50, 45, -1}, {20, 70, 90, 30, 3}};
    const auto frames = Decode(Fixture("layers.gif"));
    ASSERT_EQ(frames.size(), std::size(Layers));

    // Kept across the loop, because each layer is painted over the ones before it.
    engine::Bitmap expected(96, 83);
    for (int frame = 0; const auto& [left, top, width, height, transparent] : Layers) {
        for (int y = 0; y < height && top + y < expected.height; ++y) {
            for (int x = 0; x < width && left + x < expected.width; ++x) {
                const int index = IndexAt(x, y, frame);
                if (index != transparent)
                    expected.pixels[(top + y) * expected.width + left + x] = ColorOf(index);
            }
        }
        EXPECT_TRUE(frames[frame].CreateTexture()->Pixels().pixels == expected.pixels) << frame;
        EXPECT_EQ(frames[frame].rawImage.front(), expected.pixels[82 * 96]) << "the bottom row comes first";
        EXPECT_EQ(frames[frame].delayInMilliseconds, 70 + 10 * frame);
        ++frame;
    }
}

TEST(Gif, DisposalActsBeforeItsFrameAndRemembersTheLiveCanvas) {
    const auto frames = Decode(Fixture("disposals.gif"));
    EXPECT_THAT(frames.at(1).rawImage, ElementsAre(ColorOf(0), ColorOf(1), 0, 0));
    // The first two colours are gone here and return in the next frame without colour 2, so what
    // is restored is the canvas from before the clearing.
    EXPECT_THAT(frames.at(2).rawImage, ElementsAre(0, 0, ColorOf(2), 0));
    EXPECT_THAT(frames.at(3).rawImage, ElementsAre(ColorOf(0), ColorOf(1), 0, ColorOf(3)));
}

TEST(Gif, TakesNoFramesOrMany) {
    EXPECT_EQ(Decode(Header(4) + ";").size(), 0);
    EXPECT_EQ(Decode(Header(256) + OnePixelFrames(80) + ";").size(), 80);
}

TEST(Gif, RefusesDamagedAndOversizedFiles) {
    // A frame count alone is not refused, as 80 small frames pass above: 65 canvases of 1024 by
    // 1024 come to about 68 million pixels, against 5.2 million there. The bad version has 13
    // bytes like a real header, so its length is not what fails.
    const std::pair<std::string, const char*> cases[] = {
        {"GIF89a", "Invalid data"},
        {"GIF88a1234567", "Unsupported GIF version"},
        {Header(4) + "?", "Unexpected block type"},
        {Header(4) + ",\0\0\0\0\0\0\1\0\0\2\2\x44\1\0;"s, "Unexpected block type"},
        {Header(4) + ",\0\0\4\0\1\0\1\0\0\2\2\x44\1\0;"s, "Invalid data"},
        {Fixture("layers.gif").substr(0, 2000), "Unexpected end of data"},
        {Header(65535) + OnePixelFrames(1), "Invalid data"},
        {Header(1024) + OnePixelFrames(65), "Invalid data"},
    };
    for (const auto& [bytes, message] : cases) {
        // The decoder is built outside the checked call, so every error has to come from NextImage
        // and not from the constructor.
        const auto decode = [decoder = std::make_shared<GifDecoder>(bytes)] {
            while (decoder->NextImage()) {
            }
        };
        EXPECT_THAT(decode, testing::ThrowsMessage<base::FormatException>(message));
    }
}

}  // namespace
