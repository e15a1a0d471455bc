#pragma once

#include "engine/math/vector.h"
#include "engine/render/gl/program.h"

// Light is added up in linear terms, taking a colour's square for its linear value. Every shader writes
// colours multiplied by their alpha.
namespace engine::gl::shaders {

/// The uniform block `World`, member for member.
struct World {
    Mat4 worldToClip;
    Mat4 worldToShadow;
    Vec4 eye;
    Vec4 towardSun;
    Vec4 sunLight;
    Vec4 ambientSky, ambientEquator, ambientGround;
    Vec4 fogColor;
    Vec4 fogRamp;    ///< Depth times x plus y is the share of fog.
    Vec4 floorArea;  ///< x and z times xy plus zw is the place on the floor map.
    Vec4 zenithColor, groundColor;
    float horizonGlow, night, brightestLamps, shadowTexel;
};

/// Comes before every stage.
extern const char* const Common;

extern const ShaderSource Surface;
extern const ShaderSource Depth;
extern const ShaderSource Sky;
extern const ShaderSource Flat;
/// The picture on the picture unit, stretched over the whole target.
extern const ShaderSource Stretch;

}  // namespace engine::gl::shaders
