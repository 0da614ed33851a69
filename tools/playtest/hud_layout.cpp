/*
 * Finds faults in the interface during play: a button for play that has no key, or two pieces that
 * overlap at one of the checked screen sizes. HudWatch::look collects the shown pieces at
 * intervals and, once the same ones have stayed and come to rest, has them checked. Collector
 * turns what the canvases show into boxes, and firstOverlap compares them in pairs. The first
 * fault is kept and ends all further looking.
 */
#include "playtest/hud_layout.h"

#include "flow/level/game_manager.h"
#include "flow/names.h"
#include "platform/render/screen.h"
#include "platform/scene/time.h"
#include "platform/ui/canvases.h"
#include "platform/ui/image.h"
#include "platform/ui/reach.h"
#include "platform/ui/text.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/walk.h"
#include "playtest/level_id.h"
#include "scenes/theme/theme.h"
#include "world/markers/icon_show.h"

namespace brindlemoor::playtest {
namespace {

constexpr float slack = 2;  ///< Canvas units by which two pieces may touch.
// In seconds of real time.
constexpr double lookInterval = 0.25;

/// Roughly the width of a letter of the interface's font, in ems; a little wide rather than narrow.
float advanceOf(char32_t code) {
  if (std::u32string_view(U"iIl.,:;'!|1 ").find(code) != std::u32string_view::npos) return 0.3f;
  if (std::u32string_view(U"mwMW").find(code) != std::u32string_view::npos) return 0.88f;
  if (code >= U'A' && code <= U'Z') return 0.7f;
  // For other lower-case letters, most digits and all other signs. "Will" is 0.88 + 3 * 0.3 = 1.78
  // ems, or 89 units at size 50.
  return 0.58f;
}

// All four corners are taken, since a turned or mirrored space can put any of them outermost.
// Dividing by the pixels in a unit makes boxes comparable between screen sizes: at 2 pixels a
// unit, pixel 300 is at 150.
ui::Box boxIn(const ui::Space& space, const ui::Box& box) {
  const Vec2 corners[] = {space(box.min), space(box.max), space({box.min.x, box.max.y}), space({box.max.x, box.min.y})};
  ui::Box around{corners[0], corners[0]};
  for (const Vec2& corner : corners) around = {glm::min(around.min, corner), glm::max(around.max, corner)};
  return {around.min / ui::pixelsPerUnit(), around.max / ui::pixelsPerUnit()};
}

/// Where the letters of a label are drawn, in its object's own space; none when it shows nothing.
std::optional<ui::Box> inkOf(const ui::Text& label) {
  const ui::Box box = label.rect().box();
  const ui::TextLayout layout = ui::layOutText(label.text(), label.style, box, advanceOf);
  if (layout.letters.empty()) return {};
  std::optional<ui::Box> ink;
  for (const ui::Letter& letter : layout.letters) {
    const float size = layout.size;
    ui::Box each;
    if (letter.emoji) {
      const Vec2 middle = letter.pen + Vec2(ui::emojiWidth, ui::capitalHeight) * (size / 2);
      each = ui::Box::around(middle, Vec2(ui::emojiWidth, 1.1f) * size);
    } else {
      // Only these letters reach below the line, so a label without them isn't said to touch what
      // lies just under it. At size 50 a "g" goes 11 units down, and each letter goes 38 up.
      const bool descends = std::u32string_view(U"gjpqy,;()").find(letter.code) != std::u32string_view::npos;
      each = {letter.pen - Vec2(0, descends ? 0.22f * size : 0),
              letter.pen + Vec2(advanceOf(letter.code), 0.76f) * size};
    }
    ink = ink ? ui::Box{glm::min(ink->min, each.min), glm::max(ink->max, each.max)} : each;
  }
  // A negative inset widens the box by the outline. There is at least one letter here, so the box
  // is set.
  return ink->inset(-label.style.outline);
}

// An object counts as within itself, and nothing is within null.
bool isWithin(const scene::Object& object, const scene::Object* ancestor) {
  for (const scene::Object* above = &object; above; above = above->parent()) {
    if (above == ancestor) return true;
  }
  return false;
}

std::string pathOf(const scene::Object& object) {
  return object.parent() ? pathOf(*object.parent()) + "/" + object.name() : object.name();
}

// Measures only the part that is on the screen. On a screen of 1000 x 600, a box of 1000 x 400
// covers two thirds and counts. Both sides are tested first, as two negative ones would multiply
// to a positive area.
bool isAboutTheScreen(const ui::Box& box, Vec2 screen) {
  const Vec2 size = glm::min(box.max, screen) - glm::max(box.min, Vec2(0));
  return size.x > 0 && size.y > 0 && size.x * size.y > 0.6f * screen.x * screen.y;
}

// Gathers pieces in the order of the walk, which matters: a dimming picture removes those before
// it, and a picture inside an earlier piece is left out. The pieces point to scene objects and are
// of use only while those live.
class Collector {
 public:
  explicit Collector(bool withMarkers) : withMarkers(withMarkers), screen(render::screenSize() / ui::pixelsPerUnit()) {}

  void visit(const ui::Shown& shown, bool onMarkers) {
    if (shown.look.alpha <= 0.01f || (onMarkers && !withMarkers)) return;
    const scene::Object& object = *shown.object;
    // An object that takes clicks itself is judged by its whole area, and its own label or picture
    // isn't added as well.
    if (const Ref<ui::Rect> rect = object.get<ui::Rect>(); shown.receiver == &object && rect) {
      const ui::Box box = boxIn(shown.look.space, rect->box());
      // An area over the whole screen is where one drags to look about.
      if (!isAboutTheScreen(box, screen)) add(object, object, box, false, onMarkers);
      return;
    }
    // Lets an object add one piece at most. Its label goes first, and a visible label without
    // letters also rules out a picture.
    bool added = false;
    ui::forEachLive<ui::Text>(object, [&](const ui::Text& label) {
      if (added || label.alpha() <= 0.01f) return;
      if (const auto ink = inkOf(label)) add(object, object, boxIn(shown.look.space, *ink), false, onMarkers);
      added = true;
    });
    ui::forEachLive<ui::Graphic>(object, [&](const ui::Graphic& picture) {
      if (added || picture.alpha() <= 0.01f || dynamic_cast<const ui::Text*>(&picture)) return;
      added = true;
      const ui::Box box = boxIn(shown.look.space, picture.rect().box());
      if (isAboutTheScreen(box, screen)) {
        // A dimming over everything: what it covers is meant to be out of play.
        if (picture.blocksClicks) pieces.clear();
        // A backdrop that lets clicks through ends up here as well, without removing anything.
        return;
      }
      // Labels have no such test; firstOverlap passes over those that lie within the other piece.
      if (isPartOfAPiece(object)) return;
      // A picture that fills its parent is the parent's own face, and what else the parent holds lies on it.
      const scene::Object* parent = object.parent();
      const Ref<ui::Rect> around = parent ? parent->get<ui::Rect>() : nullptr;
      // Within one unit in both directions: 199.5 x 60 fills a parent of 200 x 60.
      const bool isFace = around && glm::all(glm::lessThan(glm::abs(picture.rect().size() - around->size()), Vec2(1)));
      add(isFace ? *parent : object, object, box, true, onMarkers);
    });
  }

  std::vector<HudPiece> pieces;

 private:
  bool isPartOfAPiece(const scene::Object& object) const {
    return std::ranges::any_of(pieces, [&](const HudPiece& piece) { return isWithin(object, piece.object); });
  }

  // The owner decides what counts as inside the piece, while the object itself gives the name and
  // is followed from look to look. They differ only for a picture that is its parent's face.
  void add(const scene::Object& owner, const scene::Object& object, const ui::Box& box, bool isPicture,
           bool onMarkers) {
    pieces.push_back({&owner, &object, pathOf(object), box, isPicture, onMarkers});
  }

  bool withMarkers;
  Vec2 screen;
};

}  // namespace

std::vector<HudPiece> shownHudPieces() {
  // Markers follow the world as the camera moves; they count only while the view stands still.
  Collector collector(time::scale() == 0);
  for (const ui::Canvas* canvas : scene::service<ui::Canvases>().onScreen()) {
    const bool onMarkers = canvas->object().name() == "Markers";
    ui::walk(*canvas, ui::screenLook(*canvas), ui::Purpose::Clicks,
             [&](const ui::Shown& shown) { collector.visit(shown, onMarkers); });
  }
  // A member of a local object is copied on return unless it is moved.
  return std::move(collector.pieces);
}

// Buttons on canvases below the screen layer are controls and need a key. On higher canvases only
// "Action" and "Next" do. Returns the path of the first one without.
std::optional<std::string> playButtonWithoutKey() {
  for (const ui::ReachableButton& each : ui::reachableButtons()) {
    const Ref<ui::Canvas> canvas = each.button->object().getInParents<ui::Canvas>();
    const bool isControl = canvas && canvas->sortOrder < scenes::theme::layer::screen;
    const bool isForPlay = isControl || each.name == "Action" || each.name == "Next";
    if (isForPlay && each.button->keys.empty()) return pathOf(each.button->object());
  }
  return {};
}

// The earlier piece of a pair is taken to be the one behind. An overlap must exceed 2 units both
// ways: 5 x 1.5 passes and 5 x 3 is reported.
std::optional<HudOverlap> firstOverlap(const std::vector<HudPiece>& pieces) {
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    for (std::size_t j = i + 1; j < pieces.size(); ++j) {
      const HudPiece &back = pieces[i], &front = pieces[j];
      // A button lies on its panel by design, whichever of the two was collected first.
      if (isWithin(*front.object, back.object) || isWithin(*back.object, front.object)) continue;
      // Pictures of one group make up one picture.
      if (back.isPicture && front.isPicture && back.object->parent() == front.object->parent()) continue;
      const Vec2 overlap = glm::min(back.box.max, front.box.max) - glm::max(back.box.min, front.box.min);
      if (overlap.x > slack && overlap.y > slack) return HudOverlap{back.name, front.name};
    }
  }
  return {};
}

void HudWatch::look(double realSeconds) {
  sinceLook += realSeconds;
  if (sinceLook < lookInterval || fault) return;
  sinceLook = 0;
  if (scene::activeName() != scene_names::gameplay || !GameManager::Instance) {
    // Makes the next level start afresh, so its first look can't count as a repeat.
    lastSeen.clear();
    return;
  }
  std::vector<HudPiece> now = shownHudPieces();
  std::vector<const scene::Object*> seen;
  for (const HudPiece& piece : now) seen.push_back(piece.object);
  // What has just appeared may still be flying or popping in. A piece that never rests, such as one that pulses, is
  // left out once the rest has had time to settle.
  looksAlike = seen == lastSeen ? looksAlike + 1 : 0;
  // A set seen twice, 0.25 seconds apart, is checked if nothing moved; at the third look it is
  // checked anyway. A set equal to the last one checked isn't checked again.
  if (looksAlike > 0 && seen != lastChecked && (movingSince(now).empty() || looksAlike >= 2)) {
    check(now);
    lastChecked = seen;
  }
  lastSeen = std::move(seen);
  // Replaced only now, since both the test above and check() compare with the look before this
  // one.
  previous = std::move(now);
}

// A piece that wasn't there at the previous look counts as moving. So does one with a corner that
// shifted by 2 units or more along either axis.
std::vector<const scene::Object*> HudWatch::movingSince(const std::vector<HudPiece>& now) const {
  std::vector<const scene::Object*> moving;
  for (const HudPiece& piece : now) {
    const auto before = std::ranges::find(previous, piece.source, &HudPiece::source);
    const auto isNear = [](Vec2 a, Vec2 b) { return glm::all(glm::lessThan(glm::abs(a - b), Vec2(slack))); };
    if (before == previous.end() || !isNear(before->box.min, piece.box.min) || !isNear(before->box.max, piece.box.max))
      moving.push_back(piece.source);
  }
  return moving;
}

// Needs a GameManager, which look() has made sure of. It changes the screen size for a while and
// puts it back before it returns from the overlap test.
void HudWatch::check(const std::vector<HudPiece>& settled) {
  // Worked out before the size changes, because the previous look was taken at the played size and
  // all would seem to move at another.
  const std::vector<const scene::Object*> moving = movingSince(settled);
  const GameManager& driver = *GameManager::Instance;
  const std::string level = LevelId{driver.currentmode, driver.ID}.name();
  if (const auto button = playButtonWithoutKey()) {
    fault = fmt::format("{} has no key in {}", *button, level);
    return;
  }
  const Vec2 played = render::screenSize();
  for (const Vec2& size : checkedScreenSizes) {
    render::setScreenSize(size);
    // The pieces at hand serve for the played size; for any other they are collected anew.
    std::vector<HudPiece> pieces = size == played ? settled : shownHudPieces();
    // Moving pieces are dropped at each size. Markers count only at the played size, as their
    // places come from the world.
    std::erase_if(pieces, [&](const HudPiece& piece) {
      return std::ranges::find(moving, piece.source) != moving.end() || (piece.followsWorld && size != played);
    });
    if (const auto overlap = firstOverlap(pieces)) {
      fault = fmt::format("{} overlaps {} in {} at {}x{}", overlap->second, overlap->first, level, int(size.x),
                          int(size.y));
      // Leaves the loop and not the method, so that the size is still restored.
      break;
    }
  }
  render::setScreenSize(played);
  // Lets the canvases follow the restored size, as the same call does in shownHudPieces after each
  // change.
  scene::service<ui::Canvases>().onScreen();
}

}  // namespace brindlemoor::playtest
