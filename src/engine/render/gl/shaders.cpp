/*
 * Holds the GLSL for surfaces, shadow depths, the sky, flat shapes with lettering, and a stretched
 * picture; names such as LIT or GLOSSY switch parts of it on. In Surface the vertex stage works
 * out a premultiplied colour, the ambient light, the sun's slant and the places on the shadow and
 * floor maps. Without PER_PIXEL it calls lightAt itself and hands on the lit colour, with the
 * sun's share in uvFogSun.w for the gloss. With PER_PIXEL those inputs are interpolated and the
 * fragment stage calls lightAt. Cutout, light, gloss and fog follow in that order, so fog also
 * veils reflections.
 */
#include "engine/render/gl/shaders.h"

namespace engine::gl::shaders {

// The block is matrices and vec4s, then four floats that fill one more vec4, so std140 leaves no
// gaps and the C++ struct can be copied as it is; a new field must keep that up. lobe(0.95, 8.0)
// gives 0.656 where pow gives 0.663, and it is 0 once base lies 4 / exponent below 1. lightAt
// squares the floor map's colour into linear light and takes the root at the end. Its roll-off
// divides by the fourth root of 1 + e^4, e being the larger of the red and green sums: 1.19 for e
// = 1, about e itself when e is large.
const char* const Common = R"(
layout(std140) uniform World {
    mat4 worldToClip;
    mat4 worldToShadow;
    vec4 eye;
    vec4 towardSun;
    vec4 sunLight;
    vec4 ambientSky, ambientEquator, ambientGround;
    vec4 fogColor;
    vec4 fogRamp;
    vec4 floorArea;
    vec4 zenithColor, groundColor;
    float horizonGlow, night, brightestLamps, shadowTexel;
};

float saturate(float value) { return clamp(value, 0.0, 1.0); }

// Close to pow(base, exponent) near 1, and much cheaper.
float lobe(float base, float exponent) {
    float value = saturate(1.0 - (1.0 - base) * exponent * 0.25);
    value *= value;
    return value * value;
}

#ifdef LIT
uniform sampler2D floorMap;
uniform sampler2DShadow shadowMap;

const float ShadeHeight = 0.9;
const float Exposure = 1.15;

float sunShare(vec3 place) {
#if defined(UNSHADOWED)
    return 1.0;
#elif defined(SOFT_SHADOWS)
    vec3 a = vec3(0.9, 0.35, 0.0) * shadowTexel;
    vec3 b = vec3(-0.35, 0.9, 0.0) * shadowTexel;
    return 0.25 * (texture(shadowMap, place + a) + texture(shadowMap, place - a) +
                   texture(shadowMap, place + b) + texture(shadowMap, place - b));
#else
    return texture(shadowMap, place);
#endif
}

// What a surface's colour is multiplied by, then the share of the sun that reaches it. `floorPlace` is the
// place on the floor map, the share of lamp light that the surface catches, and its height.
vec4 lightAt(vec4 ambientAndSun, vec3 shadowPlace, vec4 floorPlace) {
    float sun = sunShare(shadowPlace);
    vec4 below = texture(floorMap, floorPlace.xy);
    vec3 daylight = ambientAndSun.rgb + sunLight.rgb * (ambientAndSun.a * sun);
    vec3 lamps = below.rgb * below.rgb * brightestLamps;
    // Rolls off instead of clipping where several lights meet, by the same amount whichever way the surface
    // faces the lamps, so that things in a bright room keep their shape.
    float excess = max(daylight.r + lamps.r, daylight.g + lamps.g);
    excess *= excess;
    vec3 light = (daylight + lamps * floorPlace.z) * (Exposure * inversesqrt(sqrt(1.0 + excess * excess)));
    return vec4(sqrt(light) * mix(below.a, 1.0, saturate(floorPlace.w / ShadeHeight)), sun);
}
#endif
)";

// All that can be is worked out for each vertex: in software, pixels are what a frame is made of.
const ShaderSource Surface{R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
#ifdef INSTANCED
layout(location = 4) in mat4 model;
#endif
uniform vec4 materialColor;
uniform vec4 glowAndGloss;

out vec4 paint;
out vec4 uvFogSun;
#ifdef PER_PIXEL
out vec4 ambientAndSun;
out vec4 floorPlace;
#else
vec4 ambientAndSun;
vec4 floorPlace;
#endif
#if defined(PER_PIXEL) && !defined(UNSHADOWED)
out vec3 shadowPlace;
#else
vec3 shadowPlace;
#endif
#ifdef GLOSSY
out vec3 worldNormal;
out vec3 toEye;
#endif

// Maps are read a little way off the surface, so that it does not shade itself.
const float ShadowOffset = 0.07;
const float FloorOffset = 0.3;

void main() {
#ifdef INSTANCED
    vec3 world = (model * vec4(position, 1.0)).xyz;
    vec3 x = model[0].xyz, y = model[1].xyz, z = model[2].xyz;
    vec3 n = normalize(mat3(cross(y, z), cross(z, x), cross(x, y)) * normal);
#else
    vec3 world = position;
    vec3 n = normalize(normal);
#endif
#ifdef TWO_SIDED
    n = faceforward(n, world - eye.xyz, n);
#endif
    gl_Position = worldToClip * vec4(world, 1.0);
    paint = color * materialColor;
    paint.rgb *= paint.a;
    uvFogSun = vec4(uv, gl_Position.w * fogRamp.x + fogRamp.y, 0.0);

#ifdef LIT
    // Walls that meet at a corner get a little different light even in the shade.
    float turn = 1.0 + 0.09 * n.x - 0.05 * n.z;
    vec3 ambient = mix(ambientEquator.rgb, n.y > 0.0 ? ambientSky.rgb : ambientGround.rgb, abs(n.y));
    ambientAndSun = vec4(ambient * turn + glowAndGloss.rgb, max(dot(n, towardSun.xyz), 0.0));
#ifndef UNSHADOWED
    shadowPlace = (worldToShadow * vec4(world + n * ShadowOffset, 1.0)).xyz;
#endif
    floorPlace = vec4((world.xz + n.xz * FloorOffset) * floorArea.xy + floorArea.zw,
                      (0.7 + 0.3 * max(n.y, 0.0)) * turn * turn, world.y);
#ifndef PER_PIXEL
    vec4 light = lightAt(ambientAndSun, shadowPlace, floorPlace);
    paint.rgb *= light.rgb;
    uvFogSun.w = light.a;
#endif
#endif
#ifdef GLOSSY
    worldNormal = n;
    toEye = eye.xyz - world;
#endif
}
)",
                           R"(
uniform sampler2D picture;
uniform vec4 glowAndGloss;
uniform float opacityScale;  // 0 for light that only adds.

in vec4 paint;
in vec4 uvFogSun;
#ifdef PER_PIXEL
in vec4 ambientAndSun;
in vec4 floorPlace;
#endif
#if defined(PER_PIXEL) && !defined(UNSHADOWED)
in vec3 shadowPlace;
#else
vec3 shadowPlace;
#endif
#ifdef GLOSSY
in vec3 worldNormal;
in vec3 toEye;
#endif
out vec4 result;

// Less than this adds nothing that shows, and would hide what is drawn behind later.
const float SoftCutoutLeast = 1.0 / 64.0;

void main() {
    vec4 surface = paint;
#ifdef TEXTURED
    surface *= texture(picture, uvFogSun.xy);
#endif
#if defined(SOFT_CUTOUT)
    // Blended over what lies behind, by the share of the pixel that the picture covers.
    if (surface.a < SoftCutoutLeast) discard;
#elif defined(CUTOUT)
    if (surface.a < 0.5) discard;
    surface /= surface.a;
#endif

#ifdef PER_PIXEL
    vec4 light = lightAt(ambientAndSun, shadowPlace, floorPlace);
    surface.rgb *= light.rgb;
    float sun = light.a;
#else
    float sun = uvFogSun.w;
#endif

#ifdef GLOSSY
    vec3 n = normalize(worldNormal);
    vec3 v = normalize(toEye);
    float facing = saturate(dot(n, v));
    vec3 mirrored = 2.0 * facing * n - v;
    float grazing = (1.0 - facing) * (1.0 - facing);
    float reflectance = glowAndGloss.a * (0.05 + 0.4 * grazing * grazing);
    vec3 surroundings = mix(groundColor.rgb * 0.6, fogColor.rgb, saturate(mirrored.y * 5.0 + 0.6));
    surface = mix(surface, vec4(surroundings, 1.0), reflectance);
    surface.rgb += sunLight.rgb * (lobe(dot(mirrored, towardSun.xyz), 28.0) * sun * glowAndGloss.a * 0.8);
#endif

    surface.rgb = mix(surface.rgb, fogColor.rgb * (surface.a * opacityScale), saturate(uvFogSun.z));
    result = vec4(surface.rgb, surface.a * opacityScale);
}
)"};

// Casters need just a position, since the merged vertices are already in world space and `matrix`
// takes them straight to the map's clip space. The fragment stage is empty because the target has
// no colour attachment and the rasterizer supplies the depth. Position has to stay attribute 0,
// the one attribute that the shadow map's layout sets up. No picture is sampled here, so a
// triangle casts the shadow of its full outline, whatever holes its texture may have.
const ShaderSource Depth{R"(
layout(location = 0) in vec3 position;
uniform mat4 matrix;
void main() { gl_Position = matrix * vec4(position, 1.0); }
)",
                         "void main() {}"};

const ShaderSource Sky{R"(
uniform mat4 matrix;  // From a place on the screen to the direction of its ray.
out vec3 ray;

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0;
    gl_Position = vec4(corner, 1.0, 1.0);
    ray = (matrix * vec4(corner, 1.0, 0.0)).xyz;
}
)",
                       R"(
in vec3 ray;
out vec4 result;

const vec3 Sunset = vec3(1.0, 0.58, 0.3);
const float SunEdge = 0.9994;

float stars(vec3 direction) {
    vec2 place = direction.xz / (1.0 + direction.y) * 70.0;
    vec3 chance = fract(floor(place).xyx * vec3(0.1031, 0.1030, 0.0973));
    chance += dot(chance, chance.yxz + 33.33);
    chance = fract((chance.xxy + chance.yzz) * chance.zyx);
    float away = length(fract(place) - 0.15 - 0.7 * chance.xy);
    return saturate(1.3 - away * 15.0) * saturate(chance.z * 5.0 - 3.9) * saturate(direction.y * 5.0);
}

void main() {
    vec3 direction = normalize(ray);
    float low = 1.0 - saturate(direction.y);
    float haze = low * low * low * low;
    float sunward = dot(direction, towardSun.xyz);

    // The horizon has the fog's colour, so that far things melt into it.
    vec3 color = mix(zenithColor.rgb, fogColor.rgb, haze);
    color = mix(color, Sunset, horizonGlow * haze * (0.55 + 0.45 * sunward));
    vec3 sun = sqrt(sunLight.rgb);
    color += sun * (0.1 * lobe(sunward, 8.0) + 0.25 * lobe(sunward, 220.0) + 2.0 * saturate((sunward - SunEdge) * 9e3));
#ifdef STARS
    color += stars(direction) * night * night;
#endif
    result = vec4(mix(color, groundColor.rgb, saturate(direction.y * -8.0)), 1.0);
}
)"};

// shapeCoverage measures the distance to a rounded box: outline holds half its size, the corner
// radius and the stroke width. A stroke lies inside the edge: with width 4, distances from -4 to 0
// are painted and the middle at -2 counts as deepest. RADIAL sweeps from +y towards +x, and a fill
// of 0.999 or more skips the test, which would leave a seam where atan jumps. Glyph edges lie at
// alpha 0.5. In BROAD_GLYPH, 3 texels per pixel make the field change by 0.3, so 0.09 inside gives
// a coverage of 0.8. Scaling the whole result keeps colours premultiplied.
const ShaderSource Flat{R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 uvAndOffset;
layout(location = 2) in vec4 shape;
layout(location = 3) in vec2 edge;
layout(location = 4) in vec4 color;
uniform mat4 matrix;

flat out vec4 paint;
out vec4 place;
flat out vec4 outline;
flat out vec2 blurAndFill;

void main() {
    gl_Position = matrix * vec4(position, 1.0);
    paint = vec4(color.rgb * color.a, color.a);
    place = uvAndOffset;
    outline = shape;
    blurAndFill = edge;
}
)",
                        R"(
uniform sampler2D picture;
#ifdef BEHIND_PICTURE
uniform sampler2D pictureDepth;
uniform vec2 pictureScale;
#endif

flat in vec4 paint;
in vec4 place;
flat in vec4 outline;
flat in vec2 blurAndFill;
out vec4 result;

const float Turn = 6.2831853;
// What a glyph's distance field gains from one texel to the next, towards its inside.
const float GlyphFieldSlope = 0.1;
// Pictures are mostly shown a little smaller than they are, and should stay crisp.
const float Sharpening = -0.5;
// Of depth: half a centimetre at five metres from the eye.
const float DepthTolerance = 1e-5;

float shapeCoverage(vec2 offset) {
    float pixel = length(vec4(dFdx(offset), dFdy(offset))) * 0.7071;
    vec2 corner = abs(offset) - outline.xy + outline.z;
    float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - outline.z;
    if (outline.w > 0.0) outside = abs(outside + outline.w * 0.5) - outline.w * 0.5;
    float coverage = saturate(0.5 - outside / max(blurAndFill.x, pixel));
    if (blurAndFill.x > 0.0) coverage = smoothstep(0.0, 1.0, coverage);
#ifdef RADIAL
    float left = (blurAndFill.y - 0.5) * Turn - atan(-offset.x, -offset.y);
    if (blurAndFill.y < 0.999) coverage *= saturate(0.5 + left * length(offset) / pixel);
#endif
    return coverage;
}

void main() {
#ifdef BEHIND_PICTURE
    // The picture may be coarser than this one. Over one of its pixels the surface under the lettering,
    // which lies in the lettering's plane, changes in depth by about as much as the lettering does over two.
    float surface = texelFetch(pictureDepth, ivec2(gl_FragCoord.xy * pictureScale), 0).r;
    if (gl_FragCoord.z > surface + 2.0 * fwidth(gl_FragCoord.z) + DepthTolerance) discard;
#endif
    result = paint;
#ifdef TEXTURED
    result *= texture(picture, place.xy, Sharpening);
#endif
#ifdef SHAPED
    result *= shapeCoverage(place.zw);
#endif
#ifdef GLYPH
    float inside = texture(picture, place.xy).a - 0.5;
#ifdef BROAD_GLYPH
    // Where strokes are thinner than a pixel, the field folds between neighbours, which then say nothing
    // of its slope; the texture's scale does, along the way in which the field rises here. A glyph turned
    // away shrinks more one way than the other, and its strokes across that way stay sharp. Far from an
    // edge the field is flat, and the scale is taken along the way it shrinks most.
    vec2 alongX = dFdx(place.xy) * vec2(textureSize(picture, 0));
    vec2 alongY = dFdy(place.xy) * vec2(textureSize(picture, 0));
    vec2 rise = vec2(textureOffset(picture, place.xy, ivec2(1, 0)).a,
                     textureOffset(picture, place.xy, ivec2(0, 1)).a) - (inside + 0.5);
    float across = max(length(alongX), length(alongY));
    if (dot(rise, rise) > 1e-6) {
        vec2 way = normalize(rise);
        across = length(vec2(dot(way, alongX), dot(way, alongY)));
    }
    result *= saturate(0.5 + inside / max(across * GlyphFieldSlope, 1e-4));
#else
    result *= saturate(0.5 + inside / max(length(vec2(dFdx(inside), dFdy(inside))), 1e-4));
#endif
#endif
}
)"};

// Needs no vertex attributes: indices 0 to 3 number the corners as in Sky, and the same two bits
// serve as uv, so corner 3 gets uv (1, 1) and clip position (1, 1). The picture's alpha is passed
// on unchanged, which keeps premultiplied colours valid. The clip depth of 0 is the middle of the
// range, so a depth test left on could let nearer things already in the target hide parts of the
// picture.
const ShaderSource Stretch{R"(
out vec2 uv;

void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
)",
                           R"(
uniform sampler2D picture;
in vec2 uv;
out vec4 result;

void main() { result = texture(picture, uv); }
)"};

}  // namespace engine::gl::shaders
