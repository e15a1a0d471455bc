#pragma once

#include "content/kit/model.h"

// Shapes that turn up all over the station.
namespace content {

namespace emoji {
constexpr char32_t FuelPump = U'\u26FD';
constexpr char32_t Coffee = U'\u2615';
constexpr char32_t Soap = U'\U0001F9FC';
constexpr char32_t Car = U'\U0001F697';
constexpr char32_t Bus = U'\U0001F68C';
constexpr char32_t Lorry = U'\U0001F69A';
constexpr char32_t Parcel = U'\U0001F4E6';
constexpr char32_t Dollar = U'\U0001F4B2';
constexpr char32_t Wrench = U'\U0001F527';
constexpr char32_t Cart = U'\U0001F6D2';
constexpr char32_t Recycling = U'\u267B';
constexpr char32_t Doughnut = U'\U0001F369';
constexpr char32_t Apple = U'\U0001F34E';
constexpr char32_t Sandwich = U'\U0001F96A';
constexpr char32_t IceCream = U'\U0001F366';
constexpr char32_t Drink = U'\U0001F964';
constexpr char32_t Croissant = U'\U0001F950';
}  // namespace emoji

/// The gap that keeps one flat shape clear of the one behind it.
constexpr float Coat = 0.004f;
constexpr Color ScreenColor = Darker(palette::Ink, 0.35f);

/// A drop of that height around the origin.
Contour DropContour(float height);

/// These three are flat and face -z.
void ShapeDisc(const Shaper& m, Vec3 center, float radius, Paint paint);
/// The station's mark: an orange drop on a white disc.
void ShapeLogo(const Shaper& m, Vec3 center, float radius);
/// A pictogram on a disc over a coloured sheet, in a frame.
void ShapePoster(const Shaper& m, Vec3 center, Vec2 size, Color color, char32_t pictogram);

/// These three stand on `base`.
void ShapeBollard(const Shaper& m, Vec3 base);
void ShapeParcel(const Shaper& m, Vec3 base, Vec3 size, float yaw = 0);
void ShapePotPlant(const Shaper& m, Vec3 base, float height);

/// Hides the node and hands it on.
Node& Hidden(Node& node);

}  // namespace content
