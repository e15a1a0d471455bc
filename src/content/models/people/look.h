#pragma once

#include "content/kit/shaper.h"
#include "content/models/people/person.h"

namespace content {

enum class Hair { Short, Long, Bun, Ponytail, Curly, Fringe, Cap, Beanie };
enum class FaceDetail { None, Glasses, Beard, Moustache };
enum class Outfit { Shirt, Stripes, Jacket, Dress, Tie, Apron, SafetyVest, Overalls };

/// What tells one figure from another.
struct Look {
    Color skin;
    Hair hair;
    Color hairColor;
    FaceDetail detail;
    Outfit outfit;
    Color top;
    Color accent;  ///< Of the outfit's second colour, and of a hat.
    Color legs;
    Color shoes;
};

const Look& ShopperLook(int index);
const Look& WorkerLook(Uniform uniform);

/// Each part is shaped around the joint that it turns on. Limbs suit both sides.
void ShapeHead(const Shaper& m, const Look& look);
void ShapeTorso(const Shaper& m, const Look& look);
void ShapeUpperArm(const Shaper& m, Color sleeve);
void ShapeForearm(const Shaper& m, Color skin);
void ShapeThigh(const Shaper& m, Color color);
void ShapeShin(const Shaper& m, Color color, Color shoe);
void ShapeBag(const Shaper& m);

/// A level ring of a body part: a rounded rectangle of that width and depth, which rises by `slope` along z.
std::vector<Vec3> BodyRing(float height, Vec2 size, float rounding, float slope = 0);

}  // namespace content
