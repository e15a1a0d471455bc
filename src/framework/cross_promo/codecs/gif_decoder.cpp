/*
 * Reads a GIF block by block and draws each image onto a canvas that lives on between calls,
 * returning a copy after each one. A graphic control block prepares the canvas, delay and
 * transparent colour for the image after it. The LZW expander supplies colour indices, which are
 * clipped to the canvas and written bottom row first. Two byte budgets limit what a small file can
 * make the decoder produce.
 */
#include "framework/cross_promo/codecs/gif_decoder.h"

#include <algorithm>

#include "base/error.h"
#include "engine/render/texture.h"

namespace Quorvel::CrossPromo::Codecs {
namespace {

// Six bytes of version, two each for width and height, one of flags and two that are skipped.
constexpr std::size_t HeaderSize = 13;
constexpr std::uint32_t Opaque = 0xFF000000;

namespace Block {
constexpr int Extension = 0x21;
constexpr int Image = 0x2C;
constexpr int End = 0x3B;
constexpr int GraphicControl = 0xF9;
}  // namespace Block

namespace ImageFlag {
constexpr int ColorTable = 0x80;
constexpr int Interlaced = 0x40;
constexpr int TableSizeMask = 0x07;
}  // namespace ImageFlag

namespace ControlFlag {
constexpr int HasTransparency = 0x01;
constexpr int DisposalMask = 0x0C;
constexpr int RestoreBackground = 0x08;
constexpr int ReturnToPrevious = 0x0C;
}  // namespace ControlFlag

// An image of eight rows arrives in the order 0, 4, 2, 6, 1, 3, 5, 7.
struct InterlacePass {
    int firstRow;
    int step;
};
constexpr InterlacePass InterlacePasses[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};

[[noreturn]] void FailInvalidData() {
    throw base::FormatException("Invalid data");
}

}  // namespace

std::shared_ptr<engine::Texture> GifImage::CreateTexture() const {
    engine::Bitmap bitmap(width, height);
    // Turns the rows over: with a height of 3, row 0 of the bitmap comes from row 2 of rawImage.
    for (int y = 0; y < height; ++y)
        std::copy_n(rawImage.begin() + (height - 1 - y) * width, width, bitmap.pixels.begin() + y * width);
    return std::make_shared<engine::Texture>(std::move(bitmap), engine::TextureFilter::Point);
}

std::optional<GifImage> GifDecoder::NextImage() {
    if (input.IsAtStart()) ReadHeader();
    while (true) {
        switch (input.ReadByte()) {
            case Block::Extension:
                input.ReadByte() == Block::GraphicControl ? ReadGraphicControl() : input.SkipSubBlocks();
                break;
            case Block::Image:
                // The canvas is copied, so later frames do not change an image already handed out.
                if (ReadImage()) return GifImage{width, height, delayInMilliseconds, *output};
                break;
            case Block::End: return std::nullopt;
            default: throw base::FormatException("Unexpected block type");
        }
    }
}

void GifDecoder::ReadHeader() {
    if (input.Size() < HeaderSize) FailInvalidData();
    if (const auto version = input.ReadBytes(6); version != "GIF87a" && version != "GIF89a")
        throw base::FormatException("Unsupported GIF version");
    width = input.ReadUInt16();
    height = input.ReadUInt16();
    // The cast comes first because 65535 * 65535 does not fit in an int.
    if (static_cast<std::size_t>(width) * height > MaxCanvasPixels) FailInvalidData();
    const int flags = input.ReadByte();
    // The background colour and the pixels' aspect are never drawn.
    input.ReadBytes(2);
    if (flags & ImageFlag::ColorTable) ReadColorTable(globalColorTable, flags);
}

void GifDecoder::ReadColorTable(ColorTable& table, int flags) {
    // The three size bits give 2 to 256 entries: 0 gives 2 << 0 = 2, and 7 gives 2 << 7 = 256.
    for (std::uint32_t& color : std::span(table).first(2 << (flags & ImageFlag::TableSizeMask))) {
        color = Opaque;
        // Red goes into the lowest byte. Bytes 0x11, 0x22, 0x33 become 0xFF332211.
        for (const int shift : {0, 8, 16}) color |= input.ReadByte() << shift;
    }
}

void GifDecoder::ReadGraphicControl() {
    input.ReadByte();  // The block's size.
    const int flags = input.ReadByte();
    // The file counts in hundredths of a second, so 7 becomes 70 ms.
    delayInMilliseconds = input.ReadUInt16() * 10;
    const int index = input.ReadByte();
    input.ReadByte();  // Its terminator.
    transparentIndex = flags & ControlFlag::HasTransparency ? std::optional(index) : std::nullopt;

    switch (flags & ControlFlag::DisposalMask) {
        case ControlFlag::RestoreBackground: output = NewCanvas(); break;
        // A copy is drawn on, so previousImage stays intact. If one kept frame is followed by two
        // that return to previous, both start from the kept frame. With no previous image, the
        // canvas is blank.
        case ControlFlag::ReturnToPrevious: output = NewCanvas(previousImage.get()); break;
        // Shares the canvas instead of copying it, so the coming frame is drawn into previousImage
        // as well.
        default: previousImage = output;
    }
}

bool GifDecoder::ReadImage() {
    // Braces guarantee reading from left to right, which the file's field order depends on.
    Frame frame{input.ReadUInt16(), input.ReadUInt16(), input.ReadUInt16(), input.ReadUInt16()};
    const int flags = input.ReadByte();
    if (frame.width == 0 || frame.height == 0) return false;
    if (frame.top >= height) FailInvalidData();
    // Each image costs a whole canvas, however small its frame, because NextImage copies all of
    // it. At the largest canvas, 64 MiB, the budget covers four images.
    Spend(frameBytesLeft);

    const bool hasOwnColors = flags & ImageFlag::ColorTable;
    if (hasOwnColors) ReadColorTable(localColorTable, flags);
    frame.colors = hasOwnColors ? &localColorTable : &globalColorTable;
    frame.isInterlaced = flags & ImageFlag::Interlaced;
    // Both names share the first canvas, so a later return to previous finds the first frame in
    // it.
    if (!output) previousImage = output = NewCanvas();

    lzw.Begin(input);
    DrawPixels(frame);
    lzw.Finish(input);
    return true;
}

int GifDecoder::Frame::CanvasRow(int delivered) const {
    if (!isInterlaced) return top + delivered;
    for (const auto [firstRow, step] : InterlacePasses) {
        // Rounds up to the rows in this pass. With a height of 10 the passes hold 2, 1, 2 and 5
        // rows, so delivered row 3 is the first of the third pass, row 2.
        const int rows = (height - firstRow + step - 1) / step;
        if (delivered < rows) return top + firstRow + delivered * step;
        delivered -= rows;
    }
    return top + height;
}

void GifDecoder::DrawPixels(const Frame& frame) {
    // An interlaced frame comes back up from below the canvas with each pass.
    const int rows = frame.isInterlaced ? frame.height : height - frame.top;
    ColorIndices pending;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < frame.width;) {
            if (pending.empty()) pending = lzw.Next(input);
            if (pending.empty()) return;
            // A string may run over the end of a row. With a width of 10, column 8 and 5 indices
            // left, 2 are drawn here and 3 start the next row.
            const int count = std::min(static_cast<int>(pending.size()), frame.width - column);
            DrawRun(frame, frame.left + column, frame.CanvasRow(row), pending.first(count));
            pending = pending.subspan(count);
            column += count;
        }
    }
}

void GifDecoder::DrawRun(const Frame& frame, int x, int y, ColorIndices indices) {
    if (x >= width || y >= height) return;
    auto pixel = output->begin() + (height - 1 - y) * width + x;
    for (const std::uint16_t index : indices.first(std::min<std::size_t>(indices.size(), width - x))) {
        // The expander can yield indices up to 2047, while a table holds 256 colours.
        if (index >= frame.colors->size()) FailInvalidData();
        // A transparent index leaves the pixel beneath as it was. Without a transparent colour the
        // optional is empty and differs from every index.
        if (index != transparentIndex) *pixel = (*frame.colors)[index];
        ++pixel;
    }
}

std::shared_ptr<GifDecoder::Canvas> GifDecoder::NewCanvas(const Canvas* copyOf) {
    Spend(canvasBytesLeft);
    // A new canvas is all zeros, which is fully transparent.
    return copyOf ? std::make_shared<Canvas>(*copyOf) : std::make_shared<Canvas>(width * height);
}

void GifDecoder::Spend(std::size_t& bytesLeft) const {
    const std::size_t canvasBytes = sizeof(std::uint32_t) * width * height;
    // Checked before subtracting, as an unsigned budget would wrap around.
    if (canvasBytes > bytesLeft) FailInvalidData();
    bytesLeft -= canvasBytes;
}

}  // namespace Quorvel::CrossPromo::Codecs
