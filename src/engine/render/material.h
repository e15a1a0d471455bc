#pragma once

#include <memory>

#include "engine/math/color.h"

namespace engine {

class Texture;

enum class Blend { Opaque, Cutout, Alpha, Additive };

/// How a surface looks. A change shows on every renderer that shares it; copy it to change only one.
struct Material {
    Color color = colors::White;
    std::shared_ptr<const Texture> texture;
    Blend blend = Blend::Opaque;
    bool lit = true;
    bool twoSided = false;
    float gloss = 0;  ///< 0..1: the strength of highlights.
    Color glow;       ///< Light of its own, added in step with `Lighting::lamps`.
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
