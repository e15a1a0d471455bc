/*
 * Holds the fixed tables of shopper and worker looks, and makes the rings that heads and bodies
 * are lofted from. The lookups return references to constant rows, which last as long as the
 * program. Rows are filled by position, so they depend on the order of Look's fields.
 */
#include "content/models/people/look.h"

namespace content {
namespace {

using namespace palette;

constexpr Color Fair = Color::Rgb(0xFAD2B4);
constexpr Color Tan = Color::Rgb(0xE3AC7E);
constexpr Color Brown = Color::Rgb(0xA9714B);

constexpr Color Raven = Color::Rgb(0x2E2628);
constexpr Color Chestnut = Color::Rgb(0x6B4229);
constexpr Color Blond = Color::Rgb(0xEBC267);
constexpr Color Ginger = Color::Rgb(0xCB6430);
constexpr Color Silver = Color::Rgb(0xD5D8DE);

constexpr Color Denim = Darker(Blue, 0.35f);
constexpr Color Olive = Color::Rgb(0x6E7650);
constexpr Color Charcoal = Lighter(Ink, 0.08f);

// A dress leaves the legs in view, so its rows repeat the skin colour for them.
constexpr std::array<Look, ShopperLooks> Shoppers{{
    {Fair, Hair::Short, Chestnut, FaceDetail::None, Outfit::Jacket, Red, White, Denim, White},
    {Tan, Hair::Long, Raven, FaceDetail::None, Outfit::Dress, Yellow, White, Tan, Red},
    {Brown, Hair::Curly, Raven, FaceDetail::None, Outfit::Shirt, Green, Cream, Olive, White},
    {Fair, Hair::Ponytail, Blond, FaceDetail::None, Outfit::Stripes, White, Blue, Denim, White},
    {Fair, Hair::Fringe, Silver, FaceDetail::Moustache, Outfit::Jacket, Wood, Cream, Charcoal, Ink},
    {Brown, Hair::Bun, Raven, FaceDetail::Glasses, Outfit::Jacket, Purple, White, Charcoal, Ink},
    {Tan, Hair::Beanie, Chestnut, FaceDetail::Beard, Outfit::Stripes, Slate, Yellow, Olive, White},
    {Fair, Hair::Long, Ginger, FaceDetail::Glasses, Outfit::Shirt, Lighter(Red, 0.4f), White, Denim, White},
    {Tan, Hair::Short, Raven, FaceDetail::Glasses, Outfit::Tie, Sky, Red, Charcoal, Ink},
    {Tan, Hair::Bun, Silver, FaceDetail::None, Outfit::Dress, Blue, Cream, Tan, Red},
}};

// The value of Uniform is the index, so the rows must keep its order: 0 is the car washer, in
// overalls.
constexpr std::array<Look, 3> Workers{{
    {Brown, Hair::Cap, Raven, FaceDetail::None, Outfit::Overalls, White, Teal, Teal, Yellow},
    {Fair, Hair::Cap, Chestnut, FaceDetail::None, Outfit::Apron, White, Teal, Charcoal, Ink},
    {Tan, Hair::Cap, Raven, FaceDetail::Moustache, Outfit::SafetyVest, Teal, Orange, Charcoal, Ink},
}};

}  // namespace

const Look& ShopperLook(int index) {
    // Past the end, at throws std::out_of_range; a negative index does too, as it turns into a
    // huge unsigned value.
    return Shoppers.at(index);
}

const Look& WorkerLook(Uniform uniform) {
    return Workers.at(static_cast<std::size_t>(uniform));
}

std::vector<Vec3> BodyRing(float height, Vec2 size, float rounding, float slope) {
    std::vector<Vec3> ring;
    // The outline's y becomes z, which lays the ring level, and the slope then lifts each point in
    // proportion to its z.
    for (Vec2 point : RoundedRect(size, rounding, 2))
        ring.emplace_back(point.x, height + slope * point.y, point.y);
    return ring;
}

}  // namespace content
