/*
 * Holds images as one 32-bit number per pixel and converts them from and to file bytes with the
 * stb libraries. Decoding checks the signature, then the claimed size, and only then unpacks the
 * pixels, so refused input costs little memory.
 */
#include "engine/image/bitmap.h"

#include <cstring>
#include <limits>
#include <memory>

#include <stb_image.h>
#include <stb_image_write.h>

namespace engine {
namespace {

constexpr int Channels = 4;
/// A few bytes of a download can claim any size.
constexpr std::int64_t MaxDecodedPixels = 8192 * 8192;

/// The decoder also guesses at formats without a signature, and would take many a text for one.
bool HasKnownSignature(std::string_view bytes) {
    return bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8\xFF") || bytes.starts_with("GIF8");
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill.Packed()) {}

Color Bitmap::At(int x, int y) const {
    // Rows follow one another without gaps: in a bitmap 10 wide, (3, 2) is pixel 23. Both
    // coordinates must lie inside the bitmap.
    const std::uint32_t pixel = pixels[y * width + x];
    // Channel 0 sits in the lowest eight bits; a byte of 128 becomes about 0.5.
    const auto channel = [pixel](int index) { return (pixel >> 8 * index & 0xFF) / 255.f; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Bitmap::Set(int x, int y, Color color) {
    pixels[y * width + x] = color.Packed();
}

std::optional<Bitmap> DecodeImage(std::string_view bytes) {
    // The decoder takes the length as an int.
    if (!HasKnownSignature(bytes) || bytes.size() > std::numeric_limits<int>::max()) return std::nullopt;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());

    int width = 0;
    int height = 0;
    if (!stbi_info_from_memory(data, size, &width, &height, nullptr)) return std::nullopt;
    // Widened to 64 bits before multiplying, since 100000 by 100000 would overflow an int.
    if (width <= 0 || height <= 0 || std::int64_t{width} * height > MaxDecodedPixels) return std::nullopt;

    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data, size, &width, &height, nullptr, Channels), stbi_image_free);
    if (!decoded) return std::nullopt;
    Bitmap bitmap(width, height);
    // The decoder was asked for four channels whatever the source has, so its bytes fill the
    // pixels exactly.
    std::memcpy(bitmap.pixels.data(), decoded.get(), bitmap.pixels.size() * Channels);
    return bitmap;
}

std::string EncodePng(const Bitmap& bitmap) {
    std::string png;
    const auto append = [](void* text, void* data, int size) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(data), size);
    };
    // The final 0 tells the writer that rows are tightly packed.
    stbi_write_png_to_func(append, &png, bitmap.width, bitmap.height, Channels, bitmap.pixels.data(), 0);
    return png;
}

}  // namespace engine
