/*
 * Reads the screen's canvases into a list of things that stop a click, ordered from back to front,
 * and answers questions about pixels from it. One reading is a snapshot: it holds pointers into
 * the scene and does not follow later changes, so callers make a new one after anything may have
 * changed. Finding a control's clickable pixel works by trying points and asking what a click
 * there would hit. The words shown on objects are gathered here too.
 */
#include "platform/ui/reach.h"

#include "platform/render/screen.h"
#include "platform/ui/canvases.h"
#include "platform/ui/targets.h"
#include "platform/ui/text.h"
#include "platform/ui/text_layout.h"

namespace brindlemoor::ui {
namespace {

void walkScreen(const std::function<void(const Shown&)>& visit) {
  for (const Canvas* canvas : scene::service<Canvases>().onScreen())
    walk(*canvas, screenLook(*canvas), Purpose::Clicks, visit);
}

void collectWords(const scene::Object& object, std::vector<std::string>& words) {
  const auto add = [&words](std::string_view text) {
    if (!text.empty()) words.push_back(withoutTags(text));
  };
  forEachLive<Image>(object, [&](const Image& image) { add(image.sprite().words()); });
  forEachLive<Text>(object, [&](const Text& label) { add(label.text()); });
}

void collectWordsBelow(const scene::Object& object, std::vector<std::string>& words) {
  collectWords(object, words);
  for (const scene::Object* child : object.children()) collectWordsBelow(*child, words);
}

std::string labelOf(const scene::Object& object) {
  std::vector<std::string> words;
  collectWordsBelow(object, words);
  return fmt::format("{}", fmt::join(words, " "));
}

}  // namespace

Targets::Targets() {
  walkScreen([this](const Shown& shown) {
    if (!shown.takesClicks) return;
    // An object that receives its own clicks blocks whatever it looks like; another one, such as a
    // label on a button, needs at least one live graphic that blocks clicks.
    bool blocks = shown.receiver == shown.object;
    if (!blocks) forEachLive<Graphic>(*shown.object, [&blocks](const Graphic& each) { blocks |= each.blocksClicks; });
    if (blocks) all.push_back({shown, rectOf(*shown.object).box()});
  });
}

const Targets::Target* Targets::at(Vec2 pixel) const {
  // The list runs from back to front, so the search starts at its end and the first hit is the
  // topmost.
  for (auto target = all.rbegin(); target != all.rend(); ++target) {
    const Painter::State& look = target->shown.look;
    const std::optional<Vec2> local = look.space.inverse(pixel);
    // The box is tested in the object's own space, so turned and scaled objects work, while the
    // clip is tested in pixels. An object flattened to a line has no local point and is passed
    // over.
    if (local && target->box.contains(*local) && look.clip.contains(pixel)) return &*target;
  }
  return nullptr;
}

bool Targets::reaches(Vec2 pixel, const Control& control) const {
  const Target* target = at(pixel);
  // Compares the receiver, not the object that was hit, so a label lying on a button counts as the
  // button.
  return target && target->shown.receiver == &control.object() && target->shown.interactable && control.isLive() &&
         control.interactable();
}

std::optional<Vec2> Targets::pointOn(const Control& control) const {
  // Searches by the object itself, because its own box supplies the points to try; an object that
  // blocks no clicks has no entry and gives no point.
  const auto own = std::ranges::find(all, &control.object(), [](const Target& each) { return each.shown.object; });
  if (own == all.end()) return {};
  // The middle comes first, then points further out, 25 in all. If (0.5, 0.5) is covered, (0.3,
  // 0.5) is next; on a box 200 wide that is 40 units to the left.
  constexpr float shares[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
  for (const float y : shares) {
    for (const float x : shares) {
      const Vec2 pixel = own->shown.look.space(own->box.at({x, y}));
      if (Box{{}, render::screenSize()}.contains(pixel) && reaches(pixel, control)) return pixel;
    }
  }
  return {};
}

Ref<scene::Object> objectAt(Vec2 pixel) {
  const Targets targets;
  const Targets::Target* target = targets.at(pixel);
  return target ? &target->receiver() : nullptr;
}

std::optional<Vec2> reachablePoint(const Control& control) {
  return control.isLive() ? Targets().pointOn(control) : std::nullopt;
}

std::vector<ReachableButton> reachableButtons() { return reachableButtons(Targets()); }

std::vector<ReachableButton> reachableButtons(const Targets& targets) {
  std::vector<ReachableButton> buttons;
  for (const Targets::Target& target : targets.all) {
    const scene::Object& object = *target.shown.object;
    forEachLive<Button>(object, [&](Button& button) {
      // Buttons that are covered, locked or off the screen yield no point and are left out.
      if (const auto point = targets.pointOn(button))
        buttons.push_back({button, *point, object.name(), labelOf(object)});
    });
  }
  return buttons;
}

std::vector<std::string> shownTexts() {
  std::vector<std::string> texts;
  walkScreen([&texts](const Shown& shown) {
    // Wholly transparent objects still take part in clicks, but their texts are not shown.
    if (shown.look.alpha > 0) collectWords(*shown.object, texts);
  });
  return texts;
}

}  // namespace brindlemoor::ui
