/*
 * Builds the pieces that screens consist of. addGroup turns a Place into a child rectangle,
 * addImage and addWords put one component on such a group, and larger pieces nest these, often
 * measuring a finished rect to scale what lies inside it. The order of creation matters, since
 * callers rely on certain first children. Strong backdrops share a list, kept in a scene service,
 * from which a later one learns that it is not the first.
 */
#include "platform/scene/service.h"
#include "scenes/theme/theme.h"

namespace brindlemoor::scenes::theme {
namespace {

using ui::Shape;
using ui::Sprite;

// `alignment` overrides the one in `style`. The height of 1.4 times the letter size leaves room
// for one line: size 44 gives 61.6.
ui::Text& addWords(Node parent, std::string text, const Place& place, ui::TextStyle style, Vec2 alignment,
                   Color color) {
  style.alignment = alignment;
  return addGroup(parent, "Text", place, {700, style.size * 1.4f}).add<ui::Text>(std::move(text), style, color);
}

Sprite ribbonSprite(const Tone& tone) {
  const Sprite tail = Sprite::shape({.color = tone.dark,
                                     .bottomColor = math::lerp(tone.dark, tone.edge, 0.55f),
                                     .radius = 18,
                                     .outline = 4.5f,
                                     .outlineColor = tone.edge});
  // Each tail starts as a strip of no width on a side edge, and the negative insets grow it: 46
  // outwards, 60 inwards and 12 below the ribbon, while its top stays 36 lower. The ribbon's face
  // comes last, to cover the inner 60.
  return tail.inset(-46, -12, -60, 36)
      .within({0, 0}, {0, 1})
      .with(tail.inset(-60, -12, -46, 36).within({1, 0}, {1, 1}))
      .with(buttonSprite(tone, 26));
}

/// Thins a backdrop while an earlier one is up, or the two together would be nearly black.
class Dimming : public scene::Component {
  // The backdrops now enabled, the earliest first. The pointers stay valid because each one takes
  // itself out when it is disabled.
  struct Shown : scene::Service {
    std::vector<const Dimming*> inOrder;
  };

  void onEnable() override { scene::service<Shown>().inOrder.push_back(this); }
  void onDisable() override { std::erase(scene::service<Shown>().inOrder, this); }
  // The list can't be empty here, as this one is in it while enabled. With A, B and C shown in
  // that order, B and C are thin; once A is hidden, B becomes the front and returns to full on its
  // next late frame.
  void onLateFrame() override {
    const bool isLater = scene::service<Shown>().inOrder.front() != this;
    // Stores the new state and goes on only if it differs from the old, so the sprite isn't
    // rebuilt every frame.
    if (std::exchange(isThin, isLater) == isLater) return;
    // Swaps the sprite and leaves the image's colour alone, because that holds the darkness and is
    // what fadeIn works on. At a darkness of 0.6 the thin sprite brings it to about 0.27.
    get<ui::Image>()->setSprite(isThin ? Sprite::shape({.color = colors::white.withAlpha(0.45f)}) : Sprite());
  }

  // Starts false to match the empty sprite that addBackdrop gives.
  bool isThin = false;
};

}  // namespace

ui::Canvas& addScreen(std::string name, int sortOrder) {
  return ui::Canvas::onScreen(scene::create(std::move(name)), sortOrder);
}

scene::Object& addGroup(Node parent, std::string name, const Place& place, Vec2 ownSize) {
  ui::Rect& rect = ui::rectOf(parent->addChild(std::move(name)));
  // A stretched size is the difference from the parent, so `whole(32, 16)` holds -64 by -32, and
  // zero means an exact fit. It must not reach the test below, where a zero size means that none
  // was given.
  if (place.stretches) {
    rect.stretch().setSize(place.size);
  } else {
    rect.setAnchor(place.anchor).setSize(place.size == Vec2() ? ownSize : place.size);
  }
  return rect.setAnchoredPosition(place.position).object();
}

ui::Image& addImage(Node parent, std::string name, Sprite sprite, const Place& place) {
  // The native size has to be read before the sprite is moved into the image.
  scene::Object& object = addGroup(parent, std::move(name), place, sprite.nativeSize());
  return object.add<ui::Image>(std::move(sprite));
}

ui::Image& addEmoji(Node parent, std::string emoji, const Place& place) {
  return addImage(parent, "Emoji", Sprite::emoji(std::move(emoji)), place);
}

ui::Text& addText(Node parent, std::string text, const Place& place, float size, Vec2 alignment) {
  return addWords(parent, std::move(text), place, plainStyle(size), alignment, palette::ink);
}

ui::Text& addLabel(Node parent, std::string text, const Place& place, float size, Vec2 alignment) {
  return addWords(parent, std::move(text), place, outlinedStyle(size), alignment, colors::white);
}

ui::Text& addTitle(Node parent, std::string text, const Place& place, const Tone& tone) {
  ui::Image& ribbon = addImage(parent, "Title", ribbonSprite(tone).withNativeSize({620, 124}), place);
  // Letters follow the ribbon's real height: 124 gives about 67.
  const ui::TextStyle style = outlinedStyle(ribbon.rect().height() * 0.54f, tone.edge);
  return addWords(ribbon, std::move(text), whole(32, 16).moved(0, 6), style, ui::anchor::center, colors::white);
}

ui::Image& addPanel(Node parent, std::string name, const Place& place) {
  ui::Image& panel = addImage(parent, std::move(name), panelSprite().withNativeSize({900, 640}), place);
  panel.blocksClicks = true;
  return panel;
}

ui::Image& addBackdrop(Node parent, std::string name, float darkness) {
  ui::Image& backdrop = addImage(parent, std::move(name), {}, whole());
  backdrop.setColor(palette::dusk.withAlpha(darkness));
  backdrop.blocksClicks = true;
  // A backdrop of 0.5 or less stays out of the list: it is never thinned, and thins no other.
  if (darkness > 0.5f) backdrop.object().add<Dimming>();
  return backdrop;
}

ui::Image& addBar(Node parent, std::string name, const Place& place, Color color) {
  const Sprite groove = Sprite::shape({.color = Color::hex(0x3D2210),
                                       .bottomColor = palette::darkWood,
                                       .radius = Shape::round,
                                       .outline = 4,
                                       .outlineColor = palette::cream,
                                       .shadow = 6,
                                       .shadowOffset = {0, -3}});
  const Sprite body = Sprite::shape(
      {.color = colors::white.shaded(0.96f), .bottomColor = colors::white.shaded(0.8f), .radius = Shape::round});
  const Sprite shine = Sprite::circle().within({0, 0.55f}, {1, 0.88f}).inset(9, 0, 9, 0);
  ui::Image& track = addImage(parent, std::move(name), groove.withNativeSize({480, 48}), place);
  // The groove's rim is 7 at most and a quarter of the height on bars lower than 28: a bar 20 high
  // gets 5, which leaves a fill of 10.
  const float margin = std::min(7.0f, track.rect().height() / 4);
  // The body is white and grey so that the image's colour can tint it and still keep the shading.
  // The caller gets this fill; the track is its parent.
  ui::Image& fill = addImage(track, "Fill", body.with(shine), whole(margin, margin));
  fill.setColor(color);
  return fill;
}

scene::Object& addPriceBadge(Node parent, int price, const Place& place) {
  const Sprite tag = Sprite::shape({.color = Color::hex(0x8A5224),
                                    .bottomColor = palette::darkWood,
                                    .radius = Shape::round,
                                    .outline = 4,
                                    .outlineColor = palette::gold,
                                    .shadow = 5,
                                    .shadowOffset = {0, -3}});
  ui::Image& badge = addImage(parent, "Price", tag.withNativeSize({190, 64}), place);
  const float height = badge.rect().height();
  // At 190 by 64 the text begins 64 from the left, just clear of the coin, which ends near 63 and
  // sticks out about 5 on the left. The text is added first, as callers expect it in the first
  // child.
  addWords(badge, std::to_string(price), whole(height * 0.62f, 6).moved(height * 0.38f, 0), plainStyle(height * 0.6f),
           ui::anchor::center, colors::white);
  addImage(badge, "Coin", coinSprite(), left(height * 0.45f, 0).sized(height * 1.06f));
  return badge.object();
}

ui::Image& addVideoBadge(Node parent, const Place& place) {
  return addImage(parent, "VideoBadge", videoSprite(), place);
}

CoinCounter addCoinCounter(Node parent, const Place& place) {
  const Sprite plate = Sprite::shape({.color = palette::cream,
                                      .bottomColor = palette::parchment,
                                      .radius = Shape::round,
                                      .outline = 5,
                                      .outlineColor = palette::darkWood,
                                      .shadow = 8});
  ui::Image& counter = addImage(parent, "CoinCounter", plate.withNativeSize({300, 80}), place);
  const float height = counter.rect().height();
  ui::Text& amount = addText(counter, "0", whole(height * 0.68f, 8).moved(height * 0.38f, 0), height * 0.6f);
  // At a height of 80 the coin is 96 across, so it stands out 8 above and below and about 14 on
  // the left. It ends near 82, and the amount begins near 85.
  ui::Image& coin = addImage(counter, "Coin", coinSprite(), left(height * 0.42f, 0).sized(height * 1.2f));
  return {counter.object(), coin.rect(), amount};
}

Dialog addDialog(Node parent, std::string name, std::string title, Vec2 size, const Tone& ribbon) {
  // Hidden before the rest is added, so the entrances below wait until the dialog is shown.
  ui::Image& backdrop = hidden(addBackdrop(parent, std::move(name)));
  ui::Image& panel = addPanel(backdrop, "Panel", at(0, -20).sized(size.x, size.y));
  // The ribbon leaves 140 free on each side until it reaches 620: a panel 760 wide gets 480, and
  // one of 900 or more gets 620. A titled dialog must therefore be wider than 280.
  if (!title.empty()) addTitle(panel, std::move(title), top(0, 6).sized(std::min(620.0f, size.x - 280), 124), ribbon);
  fadeIn(backdrop);
  popIn(panel);
  return {backdrop, panel};
}

MessagePopup addMessagePopup(Node parent, std::string name, std::string emoji, std::string text) {
  const Dialog dialog = addDialog(parent, std::move(name), {}, {860, 520});
  // Replaces the plain panel picture. The medal is part of this sprite and not a child, so the
  // text stays the panel's first child.
  dialog.panel.setSprite(messageSprite(std::move(emoji)));
  ui::Text& message = addText(dialog.panel, std::move(text), at(0, 24).sized(740, 180), 52);
  // OK hides the backdrop, and the panel goes with it as its child.
  return {dialog, message, closes(addButton(dialog.panel, "OK", bottom(0, 122).sized(320, 120)), dialog.backdrop)};
}

ui::ScrollView& addScrollView(Node parent, std::string name, const Place& place, Vec2 contentSize, ui::Axis axis) {
  auto& view = addGroup(parent, std::move(name), place).add<ui::ScrollView>();
  const Vec2 start = axis == ui::Axis::Horizontal ? ui::anchor::left : ui::anchor::top;
  view.axis = axis;
  // Anchor and pivot are the same edge, so the content starts flush with the view; a centred pivot
  // would leave half of it outside. A content size of zero falls back to addGroup's 100 by 100.
  view.content = ui::rectOf(addGroup(view, "Content", {start, {}, contentSize})).setPivot(start);
  return view;
}

ui::ScrollBar& addScrollBar(Node parent, ui::ScrollView& view, const Place& place) {
  // The axis is read here and copied to the bar, so it must be final in the view before this call.
  const Vec2 size = view.axis == ui::Axis::Horizontal ? Vec2(600, 26) : Vec2(26, 600);
  const Sprite grip = Sprite::shape({.color = tone::amber.light,
                                     .bottomColor = tone::amber.dark,
                                     .radius = Shape::round,
                                     .outline = 3,
                                     .outlineColor = tone::amber.edge});
  auto& bar =
      addImage(parent, "ScrollBar", wellSprite(Shape::round).withNativeSize(size), place).object().add<ui::ScrollBar>();
  bar.axis = view.axis;
  // The handle begins at the full size of the track.
  bar.handle = addImage(bar, "Handle", grip, whole()).rect();
  view.bar = bar;
  return bar;
}

}  // namespace brindlemoor::scenes::theme
