/*
 * Makes the play button and the hints that point a child to a control. addHint builds a hidden
 * bubble with a moving hand, and addGuide takes such a hint, adds a faint shade and leaves both to
 * a GameProgression under the given key.
 */
#include "scenes/screens/hints.h"

#include "flow/menus/guides.h"
#include "scenes/wiring.h"

namespace brindlemoor::scenes {

using namespace theme;

ui::Button& addPlayButton(Node parent, const Place& place) {
  const ui::Sprite arrow = ui::Sprite::icon(ui::Icon::Play, colors::white, 6, tone::green.edge);
  ui::Button& button = addButton(parent, arrow.scaled(1.6f).moved({30, 0}), "Play", place);
  pulse(button, 0.95f);
  return button;
}

scene::Object& addHint(Node parent, const Place& tip, std::string words, const Place& aside, Pointing pointing) {
  scene::Object& hint = hidden(addGroup(parent, "Hint", tip));
  ui::Image& bubble =
      addImage(hint, "Bubble", cardSprite(palette::gold), aside.size.x > 0 ? aside : aside.sized(400, 124));
  addText(bubble, std::move(words), whole(20, 12), 38);
  popIn(bubble, 0.3f);
  // The group's origin is the spot pointed at. Shifting the 124 hand by half its size, 62, brings
  // its edge there, and it bobs 20 away from the target.
  switch (pointing) {
    case Pointing::Up: bob(addEmoji(hint, "👆", at(12, -62).sized(124)), {0, -20}); break;
    case Pointing::Left: bob(addEmoji(hint, "👈", at(62, -12).sized(124)), {20, 0}); break;
    case Pointing::Right: bob(addEmoji(hint, "👉", at(-62, -12).sized(124)), {-20, 0}); break;
  }
  return hint;
}

void addGuide(Node panel, std::string key, scene::Object& hint) {
  ui::Image& shade = hidden(addBackdrop(panel, "GuideShade", 0.12f));
  // Touches pass through the shade, and it lies behind the panel's other children, so the control
  // pointed at still works.
  shade.blocksClicks = false;
  shade.object().setSiblingIndex(0);
  everyFrame(hint, [&hint, &shade] {
    if (!input::pointers().empty()) scene::setActive({hint, shade.object()}, false);
  });
  auto& guide = panel->add<GameProgression>();
  guide.key = std::move(key);
  guide.fade_ = shade;
  guide.Arrow = hint;
}

}  // namespace brindlemoor::scenes
