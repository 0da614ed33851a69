/*
 * Holds the shader sources as text, which macros cut down to the variant a drawing needs. The
 * surface stages use names that sceneBlock declares, so it has to stand ahead of both, and the
 * macros ahead of it, since FINE already matters there. The vertex stage splits light into what a
 * surface has without the sun and what the sun adds; the fragment stage weakens only the second by
 * the shadow maps, then applies picture, water and haze in that order. The overlay and copy pairs
 * use nothing from the scene block.
 */
#include "platform/render/desktop/shaders.h"

namespace brindlemoor::render::shaders {

// The block has to match SceneUniforms member for member and in order; made of matrices and vec4s
// alone, it has no padding under std140. WITHIN is defined here because the outputs of one stage
// and the inputs of the next both use it.
const char* const sceneBlock = R"(
layout(std140) uniform Scene {
  mat4 viewProjection;
  mat4 shadowProjection;
  mat4 farShadowProjection;
  vec4 eye;    // w: seconds
  vec4 toSun;
  vec4 shadowTexels;  // Metres in a texel of the near map and of the far one.
  vec4 sunlight;
  vec4 skyLight;
  vec4 groundLight;
  vec4 zenith;
  vec4 haze;  // a: density
};
uniform vec4 textureTransform;
uniform vec4 finish;  // emission, gloss, sway, haziness
uniform vec3 hazeColor;

// With multisampling the middle of a pixel may lie outside a sliver of a triangle, where its colours run wild.
#ifdef FINE
#define WITHIN centroid
#else
#define WITHIN
#endif
)";

// Each column of model holds one row of the matrix, so vectors stand on the left of the product.
// Normals are first divided by the squared scale: under a stretch of 2 along x, a normal's x
// becomes 1/4 * 2 = 1/2, which keeps it square to the surface. Sway grows with the mesh's own
// height, so whatever is at or below zero stays rooted; casters skip it. The sky is projected with
// w = 0, which drops the camera's position, and its depth lies just short of the far plane.
const char* const surfaceVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 boneIndices;
layout(location = 5) in vec4 boneWeights;
layout(location = 6) in mat3x4 model;
layout(location = 9) in vec4 tint;
#ifdef SKINNED
uniform mat3x4 bones[64];
#endif

WITHIN out vec4 shade;    // The colour out of the sun.
WITHIN out vec4 sunned;   // What the sun adds; a: the depth of the haze.
out vec3 shadowPlace;
out vec3 farShadowPlace;
out vec2 texturePlace;
out vec4 ripplePlaces;
out vec3 toEye;

float wave(float phase) {
  float ramp = abs(fract(phase) * 2.0 - 1.0);
  return ramp * ramp * (6.0 - 4.0 * ramp) - 1.0;
}

void main() {
  vec3 world = position;
  vec3 facing = normal;
  vec4 albedo = color;
#ifdef SKINNED
  ivec4 index = ivec4(boneIndices);
  mat3x4 pose = bones[index.x] * boneWeights.x + bones[index.y] * boneWeights.y + bones[index.z] * boneWeights.z +
                bones[index.w] * boneWeights.w;
  world = vec4(world, 1.0) * pose;
  facing = vec4(facing, 0.0) * pose;
#endif
#ifndef SPRITES
  world = vec4(world, 1.0) * model;
  vec3 squaredScale = model[0].xyz * model[0].xyz + model[1].xyz * model[1].xyz + model[2].xyz * model[2].xyz;
  facing = vec4(facing / max(squaredScale, 1e-12), 0.0) * model;
  facing *= inversesqrt(max(dot(facing, facing), 1e-12));
  albedo *= tint;
#endif

#if defined(CASTER)
  gl_Position = shadowProjection * vec4(world, 1.0);
#else
  float gust = wave(eye.w * 0.3 + (world.x + world.z) * 0.045);
  world.xz += vec2(0.9, 0.45) * gust * finish.z * max(position.y, 0.0);
  gl_Position = viewProjection * vec4(world, 1.0);
  texturePlace = uv * textureTransform.xy + textureTransform.zw;
  shade = albedo;
  sunned = vec4(0.0, 0.0, 0.0, gl_Position.w * haze.a * finish.w);
#endif

#if defined(SKY)
  gl_Position = viewProjection * vec4(position, 0.0);
  gl_Position.z = gl_Position.w * 0.999999;
#elif defined(WATER)
  toEye = eye.xyz - world;
  shade.rgb *= skyLight.rgb + sunlight.rgb * toSun.y;
  // The material's offset is how far the water has flowed; the second pattern crosses the first, faster.
  ripplePlaces = vec4(world.xz * 0.16 + textureTransform.zw,
                      world.zx * 0.27 + textureTransform.wz * vec2(-1.333, 2.455));
#elif defined(LIT)
  vec3 view = normalize(eye.xyz - world);
  float sunward = dot(facing, toSun.xyz);
  float daylight = clamp(sunward * 1.05 + 0.06, 0.0, 1.0);
  // The ambient light is a little uneven, so that shapes in the shade stay round.
  vec3 ambient = mix(groundLight.rgb, skyLight.rgb, facing.y * 0.5 + 0.5);
  ambient *= 1.04 + 0.06 * facing.x;
  // A warm fill from the viewer's side keeps things bright when the sun is behind them.
  ambient += sunlight.rgb * (0.42 * max(dot(facing, view), 0.0) * (1.0 - daylight));
  float glint = max(dot(facing, normalize(view + toSun.xyz)), 0.0);
  glint *= glint, glint *= glint, glint *= glint, glint *= glint;
  float rim = 1.0 - abs(dot(facing, view));
  shade.rgb = albedo.rgb * mix(ambient, vec3(1.0), finish.x) + skyLight.rgb * (rim * rim * rim * finish.y * 0.35);
  sunned.rgb = sunlight.rgb * daylight * (albedo.rgb * (1.0 - finish.x * 0.7) + glint * finish.y * 0.9);
// Looking a little off the surface keeps it from shading itself.
  vec3 lift = facing * (2.2 - abs(sunward)) + toSun.xyz;
  farShadowPlace = (farShadowProjection * vec4(world + lift * shadowTexels.y, 1.0)).xyz * 0.5 + 0.5;
#ifdef NEAR_SHADOWS
  shadowPlace = (shadowProjection * vec4(world + lift * shadowTexels.x, 1.0)).xyz * 0.5 + 0.5;
#endif
#endif
}
)";

// The near map gives way to the far one before its edge: the blend begins about 0.41 from the
// middle (0.171 * 14 - 2.4 = 0), and by 0.49 only the far map counts. textureLod needs no
// derivatives, which are undefined inside such branches. Water reads the vertex alpha to place
// foam and fade its rim: with no swell, foam starts below 0.11, and cover fades out below 0.025.
// For haze, a depth times density of 0.5 leaves 1 / 1.55, about 65%, of the surface's colour.
const char* const surfaceFragment = R"(
#ifdef CASTER
void main() {}
#else
uniform mediump sampler2D picture;
uniform highp sampler2DShadow shadowMap;
uniform highp sampler2DShadow farShadowMap;
uniform mediump sampler2D ripples;

WITHIN in vec4 shade;
WITHIN in vec4 sunned;
in vec3 shadowPlace;
in vec3 farShadowPlace;
in vec2 texturePlace;
in vec4 ripplePlaces;
in vec3 toEye;
out vec4 pixel;

#ifdef LIT
float sunshineIn(highp sampler2DShadow map, vec3 place) {
#ifdef FINE
  vec3 one = vec3(0.9, -0.4, 0.0) / float(textureSize(map, 0).x), other = vec3(-one.y, one.x, 0.0);
  return 0.25 * (textureLod(map, place + one, 0.0) + textureLod(map, place - one, 0.0) +
                 textureLod(map, place + other, 0.0) + textureLod(map, place - other, 0.0));
#else
  return textureLod(map, place, 0.0);
#endif
}

float sunshine() {
#ifdef NEAR_SHADOWS
  vec2 fromMiddle = shadowPlace.xy - 0.5;
  float far = clamp(max(dot(fromMiddle, fromMiddle) * 14.0 - 2.4, shadowPlace.z * 20.0 - 19.0), 0.0, 1.0);
  float open = 0.0;
  if (far < 1.0) open += (1.0 - far) * sunshineIn(shadowMap, shadowPlace);
  if (far > 0.0) open += far * sunshineIn(farShadowMap, farShadowPlace);
  return open;
#else
  return sunshineIn(farShadowMap, farShadowPlace);
#endif
}
#endif

#ifdef WATER
vec4 water(vec4 body) {
  float swell = texture(ripples, ripplePlaces.xy).r + texture(ripples, ripplePlaces.zw).g - 1.0;
  float grazing = clamp(1.0 - toEye.y * inversesqrt(dot(toEye, toEye)) + swell * 0.18, 0.0, 1.0);
  float mirror = grazing * grazing * grazing;
  vec3 color = mix(body.rgb * (1.0 + swell * 0.1), mix(zenith.rgb, haze.rgb, mirror * 0.8), mirror * 0.5);
  float sparkle = clamp((swell - 0.46) * 7.0, 0.0, 0.75) + clamp(0.18 - abs(swell - 0.12) * 4.0, 0.0, 1.0);
  float foam = clamp((0.11 + swell * 0.12 - shade.a) * 25.0, 0.0, 0.8);
  float white = max(sparkle, foam);
  float cover = min(0.62 + shade.a * 0.3 + mirror * 0.15 + white * 0.3, 1.0) * min(shade.a * 40.0, 1.0);
  return vec4(mix(color, skyLight.rgb + sunlight.rgb * 0.75, white), cover);
}
#endif

void main() {
  pixel = shade;
#ifdef LIT
  pixel.rgb += sunned.rgb * sunshine();
#endif
#ifdef TEXTURED
  pixel *= texture(picture, texturePlace);
#endif
#ifdef WATER
  pixel = water(pixel);
#endif
#ifndef SKY
  pixel.rgb = mix(hazeColor, pixel.rgb, 1.0 / (1.0 + sunned.a * (0.55 + sunned.a * 1.1)));
#endif
}
#endif
)";

// Turns pixels into clip space: on a screen of 800 by 600, (400, 300) lands on (0, 0). The
// locations of uv and color are those of the surface shader, which leaves 1 unused.
const char* const overlayVertex = R"(
layout(location = 0) in vec2 position;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
uniform vec2 screen;
out vec2 texturePlace;
out vec4 tint;

void main() {
  gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
  texturePlace = uv;
  tint = color;
}
)";

// The picture multiplies alpha as well as colour, so a clear texel stays clear whatever the tint.
const char* const overlayFragment = R"(
uniform mediump sampler2D picture;
in vec2 texturePlace;
in vec4 tint;
out vec4 pixel;

void main() {
  pixel = tint;
#ifdef TEXTURED
  pixel *= texture(picture, texturePlace);
#endif
}
)";

// Needs no vertex attributes: the ids 0, 1 and 2 give (-1, -1), (3, -1) and (-1, 3), one triangle
// whose long side passes through (1, 1) and which so covers the whole screen.
const char* const copyVertex = R"(
void main() { gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0); }
)";

// Neighbours are clamped to 0 and lastPixel, because a fetch outside the picture is undefined.
// With across = along = 3, corner is 3 / 3.03 and the mix takes about 75% of the neighbours'
// average; on a straight edge one of the two is 0 and it takes 25%. The 0.03 keeps flat areas from
// dividing by zero.
const char* const copyFragment = R"(
uniform mediump sampler2D picture;
uniform ivec2 lastPixel;
out vec4 pixel;

void main() {
  ivec2 place = ivec2(gl_FragCoord.xy);
  vec3 color = texelFetch(picture, place, 0).rgb;
#ifdef FILTERED
  ivec2 low = max(place - 1, 0), high = min(place + 1, lastPixel);
  vec3 sideways = texelFetch(picture, ivec2(low.x, place.y), 0).rgb + texelFetch(picture, ivec2(high.x, place.y), 0).rgb;
  vec3 upright = texelFetch(picture, ivec2(place.x, low.y), 0).rgb + texelFetch(picture, ivec2(place.x, high.y), 0).rgb;
  // A pixel that differs from its neighbours both ways is the corner of a stair; straight edges stay crisp.
  float across = dot(abs(sideways - 2.0 * color), vec3(1.0));
  float along = dot(abs(upright - 2.0 * color), vec3(1.0));
  float corner = min(across, along) / (max(across, along) + 0.03);
  color = mix(color, (sideways + upright) * 0.25, 0.25 + 0.5 * corner);
#endif
  pixel = vec4(color, 1.0);
}
)";

}  // namespace brindlemoor::render::shaders
