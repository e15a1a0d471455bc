#pragma once

#include "engine/math/color.h"

namespace content {

/// The colours that everything is made of. Teal and orange are the station's own.
namespace palette {
constexpr engine::Color Ink = engine::Color::Rgb(0x262F3E);
constexpr engine::Color Slate = engine::Color::Rgb(0x586478);
constexpr engine::Color Steel = engine::Color::Rgb(0xB0BAC7);
constexpr engine::Color White = engine::Color::Rgb(0xF7F8FA);
constexpr engine::Color Cream = engine::Color::Rgb(0xF5E8CE);
constexpr engine::Color Wood = engine::Color::Rgb(0xC8935C);
constexpr engine::Color Red = engine::Color::Rgb(0xEC4C47);
constexpr engine::Color Orange = engine::Color::Rgb(0xFF9130);
constexpr engine::Color Yellow = engine::Color::Rgb(0xFFCE3A);
constexpr engine::Color Green = engine::Color::Rgb(0x5DBB54);
constexpr engine::Color Teal = engine::Color::Rgb(0x12AFA3);
constexpr engine::Color Blue = engine::Color::Rgb(0x3588E8);
constexpr engine::Color Sky = engine::Color::Rgb(0xA5DCF5);
constexpr engine::Color Purple = engine::Color::Rgb(0x8E68D6);
}  // namespace palette

/// `amount` is the share of the way to white.
constexpr engine::Color Lighter(engine::Color color, float amount = 0.25f) {
    return engine::Mix(color, engine::colors::White.WithAlpha(color.a), amount);
}

/// Towards a deep blue instead of black, as shade under an open sky is.
constexpr engine::Color Darker(engine::Color color, float amount = 0.25f) {
    return engine::Mix(color, engine::Color::Rgb(0x0A0E1C, color.a), amount);
}

}  // namespace content
