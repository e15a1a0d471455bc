#pragma once

#include "engine/render/material.h"

namespace content {

/// The kinds of surface. Each is one white material that vertex colours tint.
enum class Finish {
    Matte,
    Glossy,
    Backlit,  ///< Matte, and shines at night.
    Unlit,    ///< Screens and lamps.
    Glass,    ///< As clear as the colour's alpha says.
    Overlay,  ///< Unlit and blended: shadows and markers.
};

/// Shared by the whole scene, so never change it.
const engine::MaterialPtr& SharedMaterial(Finish finish);

/// The shared material that shows `texture` with that finish, cut out where it is transparent.
const engine::MaterialPtr& SharedMaterial(Finish finish,
                                          const std::shared_ptr<const engine::Texture>& texture);

/// A material of one's own, for a slot that is recoloured or swapped.
engine::MaterialPtr NewMaterial(engine::Color color, Finish finish = Finish::Matte);

}  // namespace content
