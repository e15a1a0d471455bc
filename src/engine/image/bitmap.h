#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace engine {

/// Pixels as `Color::Packed` gives them, the top row first.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Color fill = {});

    Color At(int x, int y) const;
    void Set(int x, int y, Color color);

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

/// PNG, JPEG or the first frame of a GIF; nothing for other or damaged bytes.
std::optional<Bitmap> DecodeImage(std::string_view bytes);
std::string EncodePng(const Bitmap& bitmap);

}  // namespace engine
