/*
 * Lays out and draws banners and the cards that cover the game. Boxes are placed by offsets from
 * an anchor of an enclosing box, with y growing upwards, so going down from a top anchor takes a
 * negative y. The paint functions use the same boxOf and buttonsOf that callers get, and work back
 * to front: backdrop, panel, contents, buttons. Nothing is kept between calls.
 */
#include "platform/adverts/card.h"

#include <fmt/format.h>

#include "platform/ui/painter.h"

namespace brindlemoor::adverts {
namespace {

using ui::Box;
using ui::Sprite;

constexpr Color cream = Color::hex(0xFFF8E6), parchment = Color::hex(0xFBE9C3);
constexpr Color wood = Color::hex(0x9A6233), ink = Color::hex(0x5B3A1E), softInk = Color::hex(0x82603F);
constexpr Color green = Color::hex(0x62BD45), amber = Color::hex(0xF5A72B), red = Color::hex(0xE5584A);
constexpr Color sky = Color::hex(0x6DBDF0), haze = Color::hex(0xDDF3FB), meadow = Color::hex(0x8CCB5E);

constexpr Vec2 panelSize{1240, 740};
constexpr Vec2 choiceSize{400, 124};

Box panelBox(Vec2 screen) { return Box::around(screen / 2.0f, panelSize); }

/// A box of that size, whose middle lies at an offset from an anchor of another.
Box placed(const Box& within, Vec2 anchor, Vec2 offset, Vec2 size) {
  return Box::around(within.at(anchor) + offset, size);
}

Sprite panel(float radius, float outline) {
  return Sprite::shape({.color = cream,
                        .bottomColor = parchment,
                        .radius = radius,
                        .outline = outline,
                        .outlineColor = wood,
                        .shadow = outline * 2});
}

Sprite pill(Color color) { return Sprite::rounded(color, ui::Shape::round); }

Sprite buttonFace(Color color, float radius) {
  return Sprite::shape({.color = math::lerp(color, colors::white, 0.2f),
                        .bottomColor = color.shaded(0.92f),
                        .radius = radius,
                        .outline = 6,
                        .outlineColor = color.shaded(0.6f),
                        .shadow = 10});
}

Sprite wordButton(const char* word, Color color) {
  const ui::TextStyle style{.size = 56, .outline = 4, .outlineColor = color.shaded(0.55f)};
  return buttonFace(color, 40).with(Sprite::text(word, style));
}

Sprite spriteOf(Choice choice) {
  if (choice == Choice::Allow) return wordButton("Allow", green);
  if (choice == Choice::Decline) return wordButton("Decline", amber);
  return buttonFace(red, ui::Shape::round).with(Sprite::icon(ui::Icon::Close).scaled(0.62f));
}

void paintTestMark(ui::Painter& painter, const Box& box) {
  painter.sprite(pill(amber), box);
  painter.text("Test ad", box, {.size = box.size().y * 0.66f, .wrap = false}, ink);
}

void paintLandscape(ui::Painter& painter, Vec2 screen) {
  const Box whole{{0, 0}, screen};
  painter.sprite(Sprite::shape({.color = sky, .bottomColor = haze}), whole.inset(-4));
  painter.sprite(Sprite::emoji("☀️"), placed(whole, ui::anchor::topLeft, {170, -150}, Vec2(170)));
  for (const Vec2& at : {Vec2(0.07f, 0.56f), Vec2(0.92f, 0.72f), Vec2(0.62f, 0.9f)}) {
    painter.sprite(pill(colors::white), placed(whole, at, {}, {230, 64}));
    painter.sprite(pill(colors::white), placed(whole, at, {-14, 30}, {116, 90}));
  }
  painter.sprite(Sprite::shape({.color = meadow, .bottomColor = meadow.shaded(0.78f)}),
                 {{-4, -4}, {screen.x + 4, 270}});
  for (const Vec2& side : {ui::anchor::bottomLeft, ui::anchor::bottomRight}) {
    // Turns the x offsets towards the middle: a tree stands at +160 from the left edge and at -160
    // from the right one, so the two sides mirror each other.
    const float inward = side.x == 0 ? 1 : -1;
    painter.sprite(Sprite::emoji("🌳"), placed(whole, side, {160 * inward, 320}, Vec2(200)));
    painter.sprite(Sprite::emoji("🌻"), placed(whole, side, {90 * inward, 130}, Vec2(96)));
    painter.sprite(Sprite::emoji("🌼"), placed(whole, side, {240 * inward, 80}, Vec2(64)));
  }
}

void paintMedallion(ui::Painter& painter, const std::string& emoji, const Box& box) {
  const Sprite disc = Sprite::shape({.color = haze,
                                     .bottomColor = math::lerp(meadow, colors::white, 0.45f),
                                     .radius = ui::Shape::round,
                                     .outline = box.size().x / 32,
                                     .outlineColor = colors::white});
  painter.sprite(disc.with(Sprite::emoji(emoji).scaled(0.64f)), box);
}

void paintCountdown(ui::Painter& painter, const Card& card, const Box& box) {
  // Zero or less counts as earned, the same test that LocalProvider makes when the card is closed,
  // so the words and the payout agree. Rounding up shows 3 for 2.1 seconds left and 1 through the
  // last second, never 0.
  const bool earned = card.countdown <= 0;
  const std::string words = earned ? "🎁 Reward earned! Close the ad to collect it."
                                   : fmt::format("⏳ Your reward comes in {}", int(std::ceil(card.countdown)));
  painter.sprite(pill(earned ? green.shaded(0.85f) : wood), box);
  painter.text(words, box.inset(10), {.size = 40, .wrap = false});
}

void paintBanner(ui::Painter& painter, const Message& message, const Box& box) {
  painter.sprite(panel(18, 4), box.inset(2));
  painter.sprite(Sprite::emoji(message.emoji), placed(box, ui::anchor::left, {44, 0}, Vec2(48)));
  // On a 480 by 75 banner this leaves 292 by 59 for the title. It starts 12 after the emoji, which
  // ends at 68, and stops 8 short of the test mark, whose left edge is 100 from the right.
  painter.text(message.title, {box.min + Vec2(80, 8), box.max - Vec2(108, 8)}, {.size = 27, .wrap = false}, ink);
  paintTestMark(painter, placed(box, ui::anchor::right, {-58, 0}, {84, 28}));
}

void paintMediumRectangle(ui::Painter& painter, const Message& message, const Box& box) {
  painter.sprite(panel(28, 6), box.inset(10));
  paintTestMark(painter, placed(box, ui::anchor::topLeft, {76, -44}, {92, 30}));
  // Measured down from the top, the medallion takes 40 to 184, the title 194 to 242 and the text
  // 246 to 342, and the panel ends at 365. A change to one height has to move what lies below it.
  paintMedallion(painter, message.emoji, placed(box, ui::anchor::top, {0, -112}, Vec2(144)));
  painter.text(message.title, placed(box, ui::anchor::top, {0, -218}, {390, 48}), {.size = 34, .wrap = false}, ink);
  painter.text(message.text, placed(box, ui::anchor::top, {0, -294}, {380, 96}), {.size = 25}, softInk);
}

}  // namespace

Box boxOf(const Banner& banner, Vec2 screen) {
  namespace anchor = ui::anchor;
  // Must keep the order of Position, whose value is the index below.
  constexpr Vec2 anchors[] = {anchor::top,        anchor::bottom,      anchor::topLeft, anchor::topRight,
                              anchor::bottomLeft, anchor::bottomRight, anchor::center};
  const Vec2 size = banner.size == Format::Banner ? bannerSize : mediumRectangleSize;
  // The anchor is a fraction of the free space, so the box touches the edges without crossing
  // them. On a screen of 1920 by 1080, Bottom puts a banner at x = (1920 - 480) / 2 = 720 and y =
  // 0.
  const Vec2 corner = (screen - size) * anchors[int(banner.position)];
  return {corner, corner + size};
}

// A question has no Close, so it can only be answered, while adverts and notices can only be
// closed. Since paint takes its boxes from here, a press tested against this list matches what is
// seen.
std::vector<CardButton> buttonsOf(const Card& card, Vec2 screen) {
  const Box box = panelBox(screen);
  if (card.kind != Card::Kind::Question) {
    // The middle lies 24 inside the corner, so the button sticks out 64 - 24 = 40 past the panel's
    // top and right edges.
    return {{Choice::Close, placed(box, ui::anchor::topRight, {-24, -24}, Vec2(128))}};
  }
  return {{Choice::Decline, placed(box, ui::anchor::bottom, {-230, 112}, choiceSize)},
          {Choice::Allow, placed(box, ui::anchor::bottom, {230, 112}, choiceSize)}};
}

void paint(ui::Painter& painter, const Banner& banner, Vec2 screen) {
  (banner.size == Format::Banner ? paintBanner : paintMediumRectangle)(painter, banner.message, boxOf(banner, screen));
}

void paint(ui::Painter& painter, const Card& card, Vec2 screen, std::optional<Choice> held) {
  const Box box = panelBox(screen);
  const bool isAdvert = card.kind == Card::Kind::Advert;
  if (isAdvert) {
    paintLandscape(painter, screen);
  } else {
    painter.sprite(Sprite::shape({.color = colors::black.withAlpha(0.55f)}), Box{{0, 0}, screen}.inset(-4));
  }
  painter.sprite(panel(56, 14), box);

  // The smaller medallion makes room for a countdown, for a question's buttons or for the taller
  // text of a notice. With 210 the middle of the headline lies 336 below the top, a question's
  // text runs from 388 to 538, and its buttons start at 566.
  const bool hasFooter = card.rewards || !isAdvert;
  const float medallion = hasFooter ? 210 : 300;
  const float headline = -(60 + medallion + 66);
  paintMedallion(painter, card.message.emoji, placed(box, ui::anchor::top, {0, -60 - medallion / 2}, Vec2(medallion)));
  painter.text(card.message.title, placed(box, ui::anchor::top, {0, headline}, {1100, 100}),
               {.size = 76, .wrap = false}, ink);
  const float textHeight = card.kind == Card::Kind::Notice ? 300 : 150;
  painter.text(card.message.text, placed(box, ui::anchor::top, {0, headline - 52 - textHeight / 2}, {1040, textHeight}),
               {.size = 42}, softInk);

  if (isAdvert) {
    paintTestMark(painter, placed(box, ui::anchor::topLeft, {140, -70}, {180, 56}));
    painter.text(card.label, placed(box, ui::anchor::bottom, {0, -50}, {600, 44}),
                 {.size = 32, .outline = 3, .outlineColor = meadow.shaded(0.5f)});
  }
  if (card.rewards) paintCountdown(painter, card, placed(box, ui::anchor::bottom, {0, 104}, {960, 92}));
  for (const CardButton& button : buttonsOf(card, screen)) {
    // The pressed button shrinks by 5 on each side. An empty held equals no choice, so then none
    // does.
    painter.sprite(spriteOf(button.choice), button.box.inset(held == button.choice ? 5 : 0));
  }
}

}  // namespace brindlemoor::adverts
