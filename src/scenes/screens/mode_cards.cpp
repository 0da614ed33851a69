/*
 * Draws the mode cards and level tiles as layered sprites and turns the cards into buttons. One
 * table holds each mode's colours, blurb and figures; modeTone hands its tone to the tiles and to
 * other screens, and names come from modeInfos. A layer added by a later `with` lies over the
 * earlier ones.
 */
#include "scenes/screens/mode_cards.h"

#include "scenes/levels/catalogue.h"

namespace brindlemoor::scenes {
namespace {

using namespace theme;
using ui::Sprite;

constexpr Vec2 cardSize{400, 530};

struct Figure {
  const char* emoji;
  Vec2 place;  ///< From the middle of the picture.
  float size;
};

struct Card {
  Tone tone;
  const char* blurb;
  Color sky, ground;
  std::array<Figure, 4> figures;
};

// Indexed by mode alongside modeInfos, so the entries must keep the order of ModeIndex, or a card
// would pair one mode's name with another's picture.
const std::array<Card, ModeIndex::count> cards{{
    {tone::green,
     "Raise and guard your herd",
     Color::hex(0x6CC3F7),
     Color::hex(0x86CF52),
     {{{"🌳", {110, 30}, 130}, {"💕", {-10, 105}, 64}, {"🐎", {-60, -20}, 190}, {"🐎", {95, -75}, 110}}}},
    {tone::amber,
     "Lend the farmer a hoof",
     Color::hex(0x8AD3F5),
     Color::hex(0xE8C35A),
     {{{"🏡", {90, 45}, 150}, {"🌻", {140, -85}, 80}, {"🚜", {-65, -30}, 180}, {"🐓", {70, -90}, 76}}}},
    {tone::red,
     "Gallop, jump and win",
     Color::hex(0xFFB86B),
     Color::hex(0xD89A5E),
     {{{"🏁", {-120, 75}, 90}, {"🎉", {125, 95}, 64}, {"🏇", {-30, -15}, 200}, {"🏆", {118, -70}, 100}}}},
    {tone::blue,
     "Roam the whole valley",
     Color::hex(0x9A9CF5),
     Color::hex(0x5DB86A),
     {{{"🏔️", {65, 50}, 190}, {"🌲", {-125, 15}, 110}, {"🐎", {-30, -45}, 160}, {"🦋", {115, -85}, 56}}}},
}};

Sprite pictureOf(const Card& card) {
  const Sprite sky = Sprite::shape({.color = card.sky, .bottomColor = colors::white, .radius = 22});
  const Sprite ground = Sprite::shape({.color = card.ground, .bottomColor = card.ground.shaded(0.8f), .radius = 22});
  // The flat strip squares off the ground's rounded upper corners, so that the horizon runs
  // straight to both sides. On a card the picture is 530 - 186 - 20 = 324 high, so the strip's
  // 0.08 is about 26, more than the radius of 22.
  Sprite picture =
      sky.with(ground.within({0, 0}, {1, 0.42f})).with(Sprite::rounded(card.ground, 0).within({0, 0.34f}, {1, 0.42f}));
  for (const Figure& figure : card.figures) {
    picture = picture.with(Sprite::emoji(figure.emoji).pinned(ui::anchor::center, figure.place, Vec2(figure.size)));
  }
  // The frame goes on last, with a clear middle, and covers the picture's edge where figures reach
  // it.
  return picture.with(
      Sprite::shape({.color = colors::clear, .radius = 22, .outline = 5, .outlineColor = palette::cream}));
}

}  // namespace

// `at` throws for a mode outside the table. The reference stays good, since the table lives as
// long as the program.
const Tone& modeTone(int mode) { return cards.at(mode).tone; }

Sprite modeCardSprite(int mode) {
  const Card& card = cards.at(mode);
  const auto words = [&card](const char* text, float size, float up) {
    return Sprite::text(text, outlinedStyle(size, card.tone.edge))
        .pinned(ui::anchor::bottom, {0, up}, {360, size * 1.4f});
  };
  return buttonSprite(card.tone, 38)
      .with(pictureOf(card).inset(20, 186, 20, 20))
      .with(words(modeInfos[mode].name, 80, 126))
      .with(words(card.blurb, 29, 56));
}

Sprite levelTileSprite(int mode, std::string emoji, int level) {
  const Tone& tone = modeTone(mode);
  const Sprite window = Sprite::shape({.color = colors::white, .bottomColor = palette::parchment, .radius = 22});
  const Sprite number = Sprite::text(std::to_string(level + 1), outlinedStyle(42, tone.edge));
  return buttonSprite(tone)
      .with(window.with(Sprite::emoji(std::move(emoji)).scaled(0.86f)).inset(14, 58, 14, 13))
      .with(number.pinned(ui::anchor::bottom, {0, 37}, {120, 60}));
}

float modeCardX(int mode) { return spread(mode, ModeIndex::count, 440); }

ui::Button& addModeCard(Node panel, int mode) {
  scene::Object& holder = addGroup(panel, "Card", at(modeCardX(mode), 10));
  // The value grows by 0.07 a mode, 0.05 for the first and 0.19 for the third, so the cards do not
  // all move as one.
  popIn(holder, 0.05f + 0.07f * float(mode));
  ui::Button& card =
      addSpriteButton(holder, modeInfos[mode].name, modeCardSprite(mode), at().sized(cardSize.x, cardSize.y));
  // A locked card is not interactable, but it keeps its colours; the veil and the padlock show its
  // state instead.
  card.greysOut = false;
  card.setInteractable(mode == ModeIndex::Family);
  ui::Image& lock = addImage(card, "Lock", Sprite::rounded(palette::dusk.withAlpha(0.28f), 38), whole());
  lock.object().setActive(mode != ModeIndex::Family);
  addImage(lock, "Padlock", lockSprite(), topRight(30, 30).sized(104));
  // Family is the first mode, so there is no modeInfos[mode - 1] to name for it. Mode 1 names mode
  // 0.
  if (mode != ModeIndex::Family) {
    ui::Image& note = addImage(lock, "Note", pillSprite(), bottom(0, 226).sized(330, 52));
    addLabel(note, fmt::format("Finish {} to open", modeInfos[mode - 1].name), whole(14, 4), 28);
  }
  return card;
}

ui::Text& addPageTitle(Node page, std::string title) {
  return addTitle(page, std::move(title), at(0, 384).sized(680, 120));
}

}  // namespace brindlemoor::scenes
