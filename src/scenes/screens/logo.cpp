/*
 * Draws the game's logo out of text, emoji and one painted texture, with no image file. addLogo
 * stacks the emblem, the ribbon and then four coats of lettering in one group and scales the group
 * at the end, so all the measures here are for scale 1. Later children lie over earlier ones,
 * which makes the order of the calls part of the picture.
 */
#include "scenes/screens/logo.h"

#include "platform/render/texture.h"
#include "scenes/theme/theme.h"

namespace brindlemoor::scenes {
namespace {

using namespace theme;
using ui::Sprite;

struct Letter {
  const char* glyph;
  float width;  ///< In ems.
};
constexpr std::array<Letter, 11> name{{{"B", 0.66f},
                                       {"r", 0.43f},
                                       {"i", 0.27f},
                                       {"n", 0.6f},
                                       {"d", 0.63f},
                                       {"l", 0.28f},
                                       {"e", 0.59f},
                                       {"m", 0.92f},
                                       {"o", 0.62f},
                                       {"o", 0.62f},
                                       {"r", 0.43f}}};
constexpr float letterSize = 160, letterSpacing = 0.025f, archRadius = 2100;

/// One coat of paint on all the letters, so that no outline lies over a neighbour's face.
void addLettering(Node logo, ui::TextStyle style, Color color, float drop) {
  style.size = letterSize;
  style.weight = 0.028f;
  style.wrap = style.shrinkToFit = false;
  float along = 0;
  // Starts half the total width left of the middle. The widths add up to 6.05 ems and the spacing
  // to 0.275, so the word is 6.325 * 160 = 1012 long and begins at -506.
  for (const Letter& letter : name) along -= (letter.width + letterSpacing) * letterSize / 2;
  for (const Letter& letter : name) {
    // Arc length over radius gives the angle of the letter's middle. The "B" is 109.6 wide, so its
    // middle is at -451 and its angle is -0.215: it lands near x -448, y -48, turned by about 12
    // degrees.
    const float width = (letter.width + letterSpacing) * letterSize, angle = (along + width / 2) / archRadius;
    const Place place = at(archRadius * std::sin(angle), archRadius * (std::cos(angle) - 1) - drop).sized(240);
    addImage(logo, "Letter", Sprite::text(letter.glyph, style, color), place)
        .object()
        .setLocalEuler({0, 0, -math::degrees(angle)});
    along += width;
  }
}

/// Open at the top, to keep the luck in.
Color horseshoeAt(Vec2 uv) {
  const Vec2 point = uv * 2.0f - 1.0f;
  // With x before y, atan2 measures from straight up, where the gap is, and abs mirrors one half
  // onto the other.
  const float fromGap = std::abs(std::atan2(point.x, point.y)), radius = glm::length(point);
  // Positive on the metal: within 0.16 of the radius 0.82, and more than 0.5 radians from the
  // middle of the gap.
  const float inside = std::min(0.16f - std::abs(radius - 0.82f), (fromGap - 0.5f) * radius);
  // Nail holes repeat every 0.5 radians, from 0.77 to 2.77 on each side; the one at 0.27 falls in
  // the gap.
  const float nail = glm::length(Vec2((std::fmod(fromGap, 0.5f) - 0.27f) * radius, radius - 0.82f));
  const Color metal = math::lerp(Color::hex(0xFFEE8A), tone::amber.dark, 1.2f * (1 - uv.y));
  const float face = math::smoothStep(0.035f, 0.047f, std::min(inside, nail));
  return math::lerp(palette::darkWood, metal, face).withAlpha(math::smoothStep(-0.006f, 0.006f, inside));
}

void addEmblem(Node logo) {
  for (const float side : {-1.0f, 1.0f}) {
    addEmoji(logo, "🌿", at(side * 185, 108).sized(130)).object().setLocalEuler({0, 0, side < 0 ? 95.0f : -15.0f});
  }
  const Sprite sky = Sprite::shape({.color = palette::sky, .bottomColor = colors::white, .radius = ui::Shape::round});
  const Sprite shoe = Sprite::picture(render::paintTexture(320, 320, horseshoeAt));
  addImage(logo, "Emblem", sky.scaled(0.86f).with(shoe).with(Sprite::emoji("🐴").scaled(0.58f).moved({0, 12})),
           at(0, 165).sized(280));
  for (const float side : {-1.0f, 1.0f}) addEmoji(logo, "🌼", at(side * 142, 92).sized(66));
}

}  // namespace

scene::Object& addLogo(Node parent, const Place& place, float scale) {
  scene::Object& logo = addGroup(parent, "Logo", place);
  addEmblem(logo);
  addTitle(logo, "A Horse and Farm Tale", at(0, -138).sized(600, 84), tone::green);
  // From back to front: a wide cream rim, a narrower dark one, the amber lower edge and the bright
  // face. The face sits 7 higher than the amber, which shows beneath it as thickness.
  addLettering(logo, {.outline = 22, .outlineColor = palette::cream}, palette::cream, 5);
  addLettering(logo, {.outline = 14, .outlineColor = palette::darkWood}, palette::darkWood, 5);
  addLettering(logo, {}, tone::amber.dark, 7);
  addLettering(logo, {}, Color::hex(0xFFE36E), 0);
  logo.setLocalScale(Vec3(scale));
  return logo;
}

}  // namespace brindlemoor::scenes
