#pragma once

#include "engine/render/material.h"

namespace content {

/// `Trim` is the outside of the ceilings: the coloured band round shop and canopy.
enum class ShopSurface { Wall, Floor, Trim, Exterior };

constexpr int SkinsPerSurface = 4;

struct SkinLook {
    engine::MaterialPtr material;  ///< Always has a texture.
    engine::Color swatch;
};

/// Shared for the run. By id, from 0:
/// walls are mint, cream, sky and terracotta; floors light tiles, chequered, wood and slate;
/// trims teal, red, blue and orange; exteriors white panels, brick, timber and slate.
const SkinLook& ShopSkin(ShopSurface surface, int id);

}  // namespace content
