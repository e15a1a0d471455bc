/*
 * Converts colours to and from text and packed bytes, and samples gradients.
 */
#include "engine/math/color.h"

#include <algorithm>
#include <charconv>

#include "base/format.h"

namespace engine {
namespace {

std::uint32_t ToByte(float channel) {
    // Rounds to the nearest byte: 0.5 gives 128. Negative channels and NaN fail the comparison and
    // become 0.
    return channel > 0 ? static_cast<std::uint32_t>(std::min(channel, 1.f) * 255 + 0.5f) : 0;
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing must stop exactly at the end, which rejects any character that is no hex digit.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    return text.size() == 7 ? Rgb(bits) : Rgb(bits >> 8, (bits & 0xFF) / 255.f);
}

std::string Color::Hex() const {
    return base::ToText(ToByte(r) << 24 | ToByte(g) << 16 | ToByte(b) << 8 | ToByte(a), "X8");
}

std::uint32_t Color::Packed() const {
    return ToByte(r) | ToByte(g) << 8 | ToByte(b) << 16 | ToByte(a) << 24;
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return colors::White;
    // The first key later than `time`; the one before it is not later, so the divisor below is
    // above zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->color;
    const Key& previous = next[-1];
    if (next == keys.end()) return previous.color;
    return Mix(previous.color, next->color, (time - previous.time) / (next->time - previous.time));
}

}  // namespace engine
