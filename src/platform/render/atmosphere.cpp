/*
 * Paints the sky as three layers of coloured quads around the viewer: a gradient, then the stars
 * and the disc, then the clouds. `effectiveSky` works the environment's ambient light and fog into
 * the sky and gives `toSun` the unit length that the gradient relies on. The textures are painted
 * once, in the constructor of `SkyPainter`, while the quads are made anew by each `paint`. Their
 * random numbers start from fixed seeds, so only `seconds` moves anything between two calls with
 * the same sky.
 */
#include "platform/render/atmosphere.h"

#include <glm/gtc/noise.hpp>

#include "platform/math/random.h"
#include "platform/render/environment.h"

namespace brindlemoor::render {
namespace {

constexpr int cloudShapes = 4;
constexpr int mostClouds = 64;
constexpr int starCount = 420;
/// The share of the ambient light that is left at intensity 0: a gloomy level must still be easy to play.
constexpr float leastAmbient = 0.68f;

Vec3 direction(float yaw, float elevation) { return math::euler(-elevation, yaw, 0) * math::forward; }

Sprites skyLayer(const Texture* texture, Blend blend) {
  Look look(Material{.shading = Shading::Unlit, .blend = blend, .doubleSided = true, .hazy = false});
  look.texture = texture;
  return {look};
}

void addFacingQuad(Sprites& layer, Vec3 toward, Vec2 halfSize, Color color) {
  // The cross product vanishes straight up or down, so `toward` must stay clear of both. The
  // highest caller is a star at about 78 degrees.
  const Vec3 across = glm::normalize(glm::cross(math::up, toward));
  // `toward` has length 1, so sizes are close to angles: a half size of 0.19 covers about 11
  // degrees.
  layer.add(toward, across * halfSize.x, glm::cross(toward, across) * halfSize.y, color);
}

/// A heap of round puffs on a flat base, each lit from above.
void paintCloud(Bitmap& bitmap, int shape) {
  math::Random random(71 + shape * 13);
  std::vector<Vec3> puffs;
  for (int index = 0; index < 15; ++index) {
    // The first six stand in an even row from -1 to 1, in steps of 0.4, and form the base; the
    // others are strewn above it.
    const float side = index < 6 ? index / 2.5f - 1 : random.range(-0.7f, 0.7f);
    // 1 in the middle and 0.2 at the ends, which makes the outer puffs smaller and lower.
    const float heap = 1 - side * side * 0.8f;
    const float radius = random.range(0.15f, 0.25f) * (0.6f + 0.6f * heap);
    puffs.emplace_back(1 + side * 0.76f, 0.2f + (index < 6 ? 0.04f : random.range(0.05f, 0.46f)) * heap, radius);
  }
  // Highest first, because each puff is shaded over those before it: the bright top of a lower one
  // then stands out against the dark underside of one behind.
  std::ranges::sort(puffs, std::greater(), [](Vec3 puff) { return puff.y; });

  const int rows = bitmap.height / cloudShapes;
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      const Vec2 point = Vec2(x, y) / float(rows);
      const float fray = glm::perlin(point * 9.0f + float(shape)) * 0.02f;
      float cover = 0, light = 1;
      for (Vec3 puff : puffs) {
        // The distance to the puff's frayed edge, positive inside.
        const float inside = puff.z + fray - glm::distance(point, Vec2(puff));
        const float lit = math::smoothStep(-0.9f, 0.7f, (point.y - puff.y) / puff.z);
        light = math::lerp(light, lit, math::smoothStep(-0.02f, 0.07f, inside));
        cover = std::max(cover, math::smoothStep(0, 0.035f, inside));
      }
      const Color color = math::lerp(Color{0.88f, 0.93f, 0.98f}, colors::white, light);
      // The last factor cuts the base flat: nothing shows below 0.06, and the cover is full from
      // 0.2 up.
      bitmap.at(x, y + shape * rows) =
          Pixel::from(color.withAlpha(cover * math::smoothStep(0.06f, 0.2f, point.y + fray)));
    }
  }
}

Sprites gradient(const Sky& sky) {
  constexpr int segments = 20;
  // The bands are narrow near the horizon, where the colour changes fastest. The first has the
  // plain horizon colour throughout.
  constexpr std::array elevations{-90.0f, 1.0f, 5.0f, 11.0f, 19.0f, 30.0f, 50.0f, 90.0f};
  const auto corner = [&](int segment, float elevation) {
    const Vec3 toward = direction(segment * 360.0f / segments, elevation);
    const float height = 1 - std::exp(-std::max(elevation - 1, 0.0f) / 15);
    // Draws the sky around the sun towards the horizon's colour. With the sun at 30 degrees and a
    // full disc, the blend there falls from 0.86 to 0.60.
    const float glow = std::pow(std::max(glm::dot(toward, sky.toSun), 0.0f), 6.0f) * 0.3f * sky.disc.a * height;
    return Sprites::Corner{toward, {}, Pixel::from(math::lerp(sky.horizon, sky.zenith, height - glow))};
  };
  Sprites layer = skyLayer(nullptr, Blend::Opaque);
  for (std::size_t band = 1; band < elevations.size(); ++band) {
    const float low = elevations[band - 1], high = elevations[band];
    for (int at = 0; at < segments; ++at) {
      layer.corners.insert(layer.corners.end(),
                           {corner(at, low), corner(at, high), corner(at + 1, high), corner(at + 1, low)});
    }
  }
  return layer;
}

Sprites lights(const Sky& sky, const Texture& disc, float seconds) {
  Sprites layer = skyLayer(&disc, Blend::Alpha);
  // Each star takes the same number of draws in the same order, or the stars would jump about from
  // frame to frame. One more draw would rearrange them all.
  math::Random random(5);
  for (int star = 0; sky.stars > 0 && star < starCount; ++star) {
    // The sine of the elevation. Even steps in it cover equal areas of the dome, so the stars do
    // not crowd overhead.
    const float height = random.range(0.05f, 0.98f);
    const Vec3 toward = direction(random.range(0.0f, 360.0f), math::degrees(std::asin(height)));
    // The cube keeps most stars small: a draw of 0.5 adds less than 0.001.
    const float size = 0.005f + 0.007f * std::pow(random.value(), 3.0f);
    const float twinkle = 0.75f + 0.25f * std::sin(seconds * random.range(1.0f, 3.0f) + star);
    // Stars fade out below a sine of 0.2, about 12 degrees up.
    addFacingQuad(layer, toward, Vec2(size), {1, 0.98f, 0.9f, sky.stars * twinkle * math::clamp01(height * 5)});
  }
  // The disc hangs lower than its light comes from, where a rider can see it.
  if (sky.disc.a > 0) addFacingQuad(layer, direction(math::yawOf(sky.toSun), 18), Vec2(0.19f), sky.disc);
  return layer;
}

Sprites cloudLayer(const Sky& sky, const Texture& shapes, float seconds) {
  Sprites layer = skyLayer(&shapes, Blend::Alpha);
  math::Random random(12);
  // Without cover the count is 0 and the loop does not run, so nothing is divided by it.
  const int count = int(mostClouds * sky.cloudCover);
  for (int cloud = 0; cloud < count; ++cloud) {
    // The low ones are far away: small, pale and behind the others.
    const float nearness = (cloud + 0.5f) / count;
    // The square gathers clouds near the horizon: half of them lie below 13.5 degrees, the rest
    // reach up to 36.
    const float elevation = 6 + 30 * nearness * nearness;
    // Turning by 137.5 degrees from one cloud to the next spreads them all round without visible
    // rows. The nearer ones drift faster.
    const float yaw = cloud * 137.5f + random.range(-12.0f, 12.0f) + seconds * (0.1f + 0.2f * nearness);
    const float width = random.range(0.15f, 0.24f) * (0.75f + nearness * 0.6f) * (0.75f + sky.cloudCover * 0.7f);
    addFacingQuad(layer, direction(yaw, elevation), {width, width * random.range(0.36f, 0.48f)}, colors::white);
    for (Sprites::Corner& corner : std::span(layer.corners).last(4)) {
      // Must read `uv.y` before it is squeezed into the shape's share of the texture, since only
      // until then does 0 mark the lower corners.
      const Color color = corner.uv.y > 0 ? sky.cloudLight : sky.cloudShade;
      corner.color = Pixel::from(color.withAlpha(math::lerp(0.65f, 0.97f, nearness * 2)));
      // The 0.99 keeps the upper edge out of the next shape's rows: shape 1 spans 0.25 to 0.4975.
      corner.uv.y = (corner.uv.y * 0.99f + cloud % cloudShapes) / cloudShapes;
    }
  }
  return layer;
}

}  // namespace

Sky effectiveSky(const Environment& environment) {
  Sky sky = environment.skybox && environment.skybox->sky ? *environment.skybox->sky : Sky{};
  sky.toSun = glm::normalize(sky.toSun);
  // An intensity of 0.5 leaves 0.84 of the light, and 1 leaves all of it.
  const float ambient = leastAmbient + (1 - leastAmbient) * environment.ambientIntensity;
  sky.skyLight = sky.skyLight.shaded(ambient);
  sky.groundLight = sky.groundLight.shaded(ambient);
  if (environment.fog && environment.fogDensity > 0) {
    // Uses the haze before the fog is added to it. Fog of 0.03 over haze of 0.01 gives a share of
    // one half.
    const float share = environment.fogDensity / (environment.fogDensity + 3 * sky.hazeDensity);
    sky.horizon = math::lerp(sky.horizon, environment.fogColor, share);
    sky.hazeDensity += environment.fogDensity * 0.7f;
  }
  return sky;
}

SkyPainter::SkyPainter()
    : clouds(std::make_shared<Texture>(256, 128 * cloudShapes,
                                       [](Bitmap& bitmap) {
                                         for (int shape = 0; shape < cloudShapes; ++shape) paintCloud(bitmap, shape);
                                       })),
      disc(paintTexture(128, 128, [](Vec2 uv) {
        const float radius = glm::length(uv * 2.0f - 1.0f);
        const float halo = std::pow(math::clamp01(1 - radius), 2.0f) * 0.75f;
        // A solid core with a soft rim, and a halo that reaches 0 at radius 1, so that the quad's
        // edges do not show.
        return colors::white.withAlpha(std::max(1 - math::smoothStep(0.23f, 0.26f, radius), halo));
      })) {}

std::vector<Sprites> SkyPainter::paint(const Sky& sky, double seconds) const {
  return {gradient(sky), lights(sky, *disc, float(seconds)), cloudLayer(sky, *clouds, float(seconds))};
}

TexturePtr paintRipples() {
  return paintTile(128, 128, [](Vec2 uv) {
    const auto waves = [uv](Vec2 cells) {
      // The noise repeats after `cells`, so whole numbers of them make opposite edges of the tile
      // meet; the finer waves double both arguments to keep this.
      return 0.5f + 0.5f * glm::perlin(uv * cells, cells) + 0.22f * glm::perlin(uv * cells * 2.0f, cells * 2.0f);
    };
    return Color{waves({6, 9}), waves({8, 5}), 0};
  });
}

}  // namespace brindlemoor::render
