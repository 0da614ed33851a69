/*
 * Builds the clickable pieces. Each maker goes through addClickable, which puts an image in the
 * parent and a Button on that same object, so the button is already placed and can be measured for
 * what goes on it. opens and closes then add a listener to a finished button that switches another
 * piece on or off.
 */
#include "scenes/theme/theme.h"

namespace brindlemoor::scenes::theme {
namespace {

using ui::Shape;
using ui::Sprite;

// `ownSize` replaces the sprite's native size, and counts only when the place neither stretches
// nor has a size.
ui::Button& addClickable(Node parent, std::string name, const Sprite& sprite, const Place& place, Vec2 ownSize) {
  return addImage(parent, std::move(name), sprite.withNativeSize(ownSize), place).object().add<ui::Button>();
}

/// A track with its knob at one end and a word at the other.
Sprite switchSprite(const Tone& tone, bool on) {
  const Sprite track = Sprite::shape({.color = tone.dark,
                                      .bottomColor = tone.light,
                                      .radius = Shape::round,
                                      .outline = 4.5f,
                                      .outlineColor = tone.edge});
  const Sprite knob = Sprite::shape({.color = colors::white,
                                     .bottomColor = palette::parchment,
                                     .radius = Shape::round,
                                     .outline = 3,
                                     .outlineColor = tone.edge,
                                     .shadow = 4,
                                     .shadowOffset = {0, -3}});
  const Sprite word = Sprite::text(on ? "ON" : "OFF", outlinedStyle(34, tone.edge));
  // Knob and word each take 0.46 of the width. At 200 by 92 that is 92, so the knob's box is
  // square and its inset leaves a circle 74 across. When on, the word fills 0.08 to 0.54 and the
  // knob 0.54 to 1.
  const float knobFrom = on ? 0.54f : 0, wordFrom = on ? 0.08f : 0.46f;
  return track.with(word.within({wordFrom, 0}, {wordFrom + 0.46f, 1}))
      .with(knob.inset(9).within({knobFrom, 0}, {knobFrom + 0.46f, 1}));
}

ui::Button& switches(ui::Button& button, Node piece, bool on) {
  button.onClick.add(button, [target = Ref(*piece), on] { target->setActive(on); });
  return button;
}

}  // namespace

ui::Button& addButton(Node parent, std::string label, const Place& place, const Tone& tone) {
  return addButton(parent, {}, std::move(label), place, tone);
}

ui::Button& addButton(Node parent, Sprite picture, std::string label, const Place& place, const Tone& tone) {
  // The label is copied for the name here, because it is moved into the text below.
  ui::Button& button = addClickable(parent, label, buttonSprite(tone), place, {380, 124});
  const float height = button.rect().height(), margin = height * 0.2f;
  const Vec2 pictureSize = picture ? picture.nativeSize() * (height * 0.56f / picture.nativeSize().y) : Vec2();
  const float taken = picture ? pictureSize.x + 8 : 0;
  // At 380 by 124 with a square picture, the margin is about 25 and `taken` about 77: the label
  // runs from 102 to 355, and the picture from 29 to 98. The label goes in before the picture, to
  // stay the first child.
  ui::Text& text = addLabel(button, std::move(label), whole(margin + taken / 2, height * 0.14f).moved(taken / 2, 6));
  text.style = outlinedStyle(height * 0.46f, tone.edge);
  if (picture) addImage(button, "Picture", picture, left(margin + taken / 2, 5).sized(pictureSize.x, pictureSize.y));
  return button;
}

ui::Button& addIconButton(Node parent, std::string name, ui::Icon icon, const Place& place, const Tone& tone) {
  return addClickable(parent, std::move(name), discSprite(tone, icon), place, {124, 124});
}

ui::Button& addSpriteButton(Node parent, std::string name, Sprite sprite, const Place& place) {
  return addClickable(parent, std::move(name), sprite, place, {200, 200});
}

ui::Button& addCloseButton(Node panel) {
  // Its middle lies 22 in from both edges and half its side is 52, so it overhangs the corner by
  // 30.
  return addIconButton(panel, "Close", ui::Icon::Close, topRight(22, 22).sized(104), tone::red);
}

ui::Button& addSwitch(Node parent, std::string name, const Place& place) {
  ui::Button& button = addClickable(parent, std::move(name), switchSprite(tone::stone, false), place, {200, 92});
  // The green picture covers the grey one, so the switch shows "on" until this child is hidden.
  addImage(button, "On", switchSprite(tone::green, true), whole());
  return button;
}

ui::Button& opens(ui::Button& button, Node piece) { return switches(button, piece, true); }

ui::Button& closes(ui::Button& button, Node piece) { return switches(button, piece, false); }

}  // namespace brindlemoor::scenes::theme
