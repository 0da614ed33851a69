/*
 * Paints the textures and button samples of all coats, manes, tails and saddles when the service
 * is made, and then the four materials that start with the first of each list. Everything painted
 * is a `Picture`, a function from (u, v) to a colour. A texture and its swatch draw on the same
 * colours and patterns, so that a button resembles what it stands for. The lists have to be filled
 * before the materials, which take their first entries.
 */
#include "art/cast/wardrobe.h"

#include "art/cast/animal_mesh.h"
#include "art/cast/coats.h"

namespace brindlemoor::art {
namespace {

using math::lerp;
using math::smoothStep;
using Picture = std::function<Color(Vec2)>;

constexpr Color hex(std::uint32_t rgb) { return Color::hex(rgb); }

struct Hair {
  const char* name;
  // At least two are needed: the colour is mixed from neighbouring shades, and the second serves
  // as the outfit's main colour.
  std::vector<Color> shades;  ///< From root to tip.
};

std::vector<Hair> hairs() {
  return {{"Flaxen", {hex(0xe6b56c), hex(0xfce4ac), hex(0xfff6dc)}},
          {"Raven", {hex(0x1f1c22), hex(0x2f2b35), hex(0x433c48)}},
          {"Chocolate", {hex(0x452818), hex(0x633a20), hex(0x8a5830)}},
          {"Silver", {hex(0xaab2c2), hex(0xe6eaf2), hex(0xffffff)}},
          {"Ember", {hex(0xa82a14), hex(0xe8601c), hex(0xffb43c)}},
          {"Blossom", {hex(0xd8508e), hex(0xf78cb8), hex(0xffd2e4)}},
          {"Ocean", {hex(0x2444a8), hex(0x2c90dc), hex(0x8cecec)}},
          {"Rainbow", {hex(0xf0485c), hex(0xff9a34), hex(0xffe04c), hex(0x58d068), hex(0x40a8f4), hex(0xa868ec)}}};
}

Color hairColor(const Hair& hair, Vec2 uv) {
  // The noise changes far faster across than along the hair, which draws it out into strands.
  const float strands = 0.6f * noise({uv.x * 22, uv.y * 2, 0}) + 0.4f * noise({uv.x * 58, uv.y * 3, 5});
  // Strands shift the place between root and tip. Long lists of shades shift less, so that their
  // bands stay in order. With three shades, v 0.75 and `strands` 0.5 the place is 1.5, halfway
  // between the second and the third.
  const float place =
      math::clamp01(uv.y + (hair.shades.size() > 3 ? 0.2f : 0.9f) * (strands - 0.5f)) * float(hair.shades.size() - 1);
  // At the very tip `place` equals the last index. Stopping one short keeps `shade + 1` in range,
  // and the blend of 1 still yields the last shade.
  const int shade = std::min(int(place), int(hair.shades.size()) - 2);
  return lerp(hair.shades[shade], hair.shades[shade + 1], place - float(shade)).shaded(0.86f + 0.24f * strands);
}

/// How much of the trim's colour shows at a place of a blanket, which is measured in repeats of its pattern.
using Weave = float (*)(Vec2 place);

// Folds every tile onto one quarter: 0 is its middle and 0.5 its edge, so a pattern drawn once
// comes out symmetrical.
Vec2 inTile(Vec2 place) { return glm::abs(glm::fract(place) - 0.5f); }
float quilted(Vec2 place) {
  return 0.22f * smoothStep(0.09f, 0.02f, std::abs(inTile(place).x + inTile(place).y - 0.5f));
}
float dotted(Vec2 place) {
  // Odd columns move by half a tile, which staggers the dots.
  return smoothStep(0.25f, 0.2f, glm::length(inTile(place + Vec2(0, 0.5f * std::floor(place.x)))));
}
// Each stripe adds 0.35, so crossings show twice as strongly, at 0.7.
float plaid(Vec2 place) { return 0.35f * (float(inTile(place).x < 0.16f) + float(inTile(place).y < 0.16f)); }
float zigzag(Vec2 place) { return smoothStep(0.2f, 0.14f, inTile({place.x + inTile(place).y, 0}).x); }
// Conversion to int rounds towards zero, so -0.5 and 0.5 would fall into the same square. Adding
// 20 keeps the coordinates used here positive without changing which squares match.
float chequered(Vec2 place) { return float((int(place.x + 20) + int(place.y + 20)) % 2); }
float starry(Vec2 place) {
  // Lines of equal sum of square roots curve inwards between the axes, which makes a star of four
  // points.
  const Vec2 from = glm::sqrt(inTile(place + Vec2(0, 0.5f * std::floor(place.x))));
  return smoothStep(0.72f, 0.64f, from.x + from.y);
}

struct Saddle {
  const char* name;
  Color cloth, trim, leather, metal;
  Weave weave;
};

constexpr Color gold = hex(0xf6c84a), steel = hex(0xdfe4ea);
constexpr std::array<Saddle, 8> saddleStyles{{
    {"Meadow Blue", hex(0x2f74c8), hex(0xfdf0cc), hex(0x6e3d20), gold, quilted},
    {"Royal Red", hex(0xc8242f), gold, hex(0x38261f), gold, quilted},
    {"Forest Plaid", hex(0x24824a), hex(0xf2e08a), hex(0x9a6030), steel, plaid},
    {"Candy Dots", hex(0xf272a8), hex(0xffffff), hex(0xf6ead8), gold, dotted},
    {"Canyon", hex(0xf07a22), hex(0x1fb0b0), hex(0xb07838), steel, zigzag},
    {"Starry Night", hex(0x4a2c9a), hex(0xffe070), hex(0x262440), steel, starry},
    {"Champion", hex(0x26262c), hex(0xfafafa), hex(0xc02a2a), steel, chequered},
    {"Golden Crown", hex(0xfffaf0), hex(0xe8ac20), hex(0xe8b02c), gold, starry},
}};

/// The distance to the nearest edge of a patch, in its own height.
float inset(Vec2 place, float aspect) {
  // Scaling x by the aspect measures both directions in heights, so a border is equally wide on
  // all sides.
  const Vec2 edge = glm::min(place, 1.0f - place);
  return std::min(edge.x * aspect, edge.y);
}

Color blanketColor(const Saddle& saddle, Vec2 place) {
  const float border = inset(place, 1.7f);
  const float band = smoothStep(0.02f, 0.03f, border) * smoothStep(0.085f, 0.075f, border);
  // Near the edge there is a plain rim, a stripe of trim and plain cloth again; the weave starts
  // at 0.1. A border of 0.05 is all trim, one of 0.09 all cloth. Twelve repeats by seven nearly
  // match the aspect of 1.7, so tiles come out about square.
  return lerp(saddle.cloth, saddle.trim, border < 0.1f ? band : saddle.weave((place - 0.5f) * Vec2(12, 7)));
}

Color saddleColor(const Saddle& saddle, Vec2 uv) {
  const auto within = [&](Patch patch) { return (uv - patch.from) / (patch.to - patch.from); };
  if (uv.y < saddlePatches::blanket.to.y) return blanketColor(saddle, within(saddlePatches::blanket));
  // Right of the leather patch lies a strip of two plain colours, darkened leather up to v 0.815
  // and metal beyond.
  if (uv.x > saddlePatches::leather.to.x + 0.02f) return uv.y < 0.815f ? saddle.leather.shaded(0.8f) : saddle.metal;
  const float border = inset(within(saddlePatches::leather), 2);
  const Color leather = saddle.leather.shaded(0.72f + 0.33f * smoothStep(0, 0.2f, border));
  // A thin line of trim at half strength, like a seam, a tenth of the patch's height from its
  // edge.
  return lerp(leather, saddle.trim, 0.5f * smoothStep(0.02f, 0.005f, std::abs(border - 0.1f)));
}

render::TexturePtr surface(int width, int height, Picture picture) {
  render::TexturePtr texture = render::paintTexture(width, height, std::move(picture));
  texture->mipmaps = true;
  return texture;
}

/// A softly lit ball of it.
render::TexturePtr swatch(Picture picture) {
  return render::paintTexture(96, 96, [picture](Vec2 uv) {
    const float radius = glm::distance(uv, Vec2(0.5f));
    // Opacity falls to nothing at radius 0.5, which cuts the square picture into a disc with a
    // soft rim.
    return picture(uv)
        .shaded(1.04f - 0.2f * smoothStep(0.3f, 0.5f, radius))
        .withAlpha(smoothStep(0.5f, 0.485f, radius));
  });
}

}  // namespace

Wardrobe::Wardrobe() {
  for (const Coat& each : horseCoats()) {
    // Asks the coat's own markings for a piece of the trunk, so the sample follows whatever
    // pattern the hide has.
    const auto flank = [each](Vec2 uv) {
      return each.markings({Part::Trunk, {0.28f, 1.0f + 0.6f * uv.y, -0.35f + 0.65f * uv.x}, math::up, 5, 0.25f});
    };
    coats.push_back({each.name, paintHide(Species::Stallion, 512, each.markings), swatch(flank), each.color});
  }
  for (const Hair& hair : hairs()) {
    // `hair` is captured by value, as the list from `hairs()` lasts no longer than the loop. The
    // saddle styles below are constants that live as long as the program, so references to them
    // do.
    const Picture strands = [hair](Vec2 uv) { return hairColor(hair, uv); };
    const Picture wavy = [hair](Vec2 uv) { return hairColor(hair, {0.5f * uv.x + 0.04f * std::sin(7 * uv.y), uv.y}); };
    // Manes and tails are filled side by side, so the same index means the same hair in both.
    for (auto* list : {&manes, &tails})
      list->push_back({hair.name, surface(128, 256, strands), swatch(wavy), hair.shades[1]});
  }
  for (const Saddle& style : saddleStyles) {
    const Picture cloth = [&style](Vec2 uv) {
      const bool onRim = glm::distance(uv, Vec2(0.5f)) > 0.41f;
      return onRim ? style.leather : lerp(style.cloth, style.trim, style.weave((uv - 0.5f) * 4.0f));
    };
    saddles.push_back({style.name, surface(256, 256, [&style](Vec2 uv) { return saddleColor(style, uv); }),
                       swatch(cloth), style.cloth});
  }
  coat = render::share({.name = "Coat", .texture = coats[0].texture, .gloss = 0.22f});
  mane = render::share({.name = "Mane", .texture = manes[0].texture, .gloss = 0.15f});
  tail = render::share({.name = "Tail", .texture = tails[0].texture, .gloss = 0.15f});
  saddle = render::share({.name = "Saddle", .texture = saddles[0].texture, .gloss = 0.15f});
}

}  // namespace brindlemoor::art
