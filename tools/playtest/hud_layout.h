#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/scene.h"
#include "platform/ui/rect.h"

namespace brindlemoor::playtest {

/// Something on the screen that a player reads or presses: a control, a text, or a picture that stands on its own.
struct HudPiece {
  const scene::Object* object =
      nullptr;  ///< What it stands for: the one that shows it, or the group it is the face of.
  const scene::Object* source = nullptr;  ///< The one that shows it.
  std::string name;  ///< Its path from its canvas, such as "Controls/Horsecontrols/JumpHolder/Jump".
  ui::Box box;       ///< In units of the reference canvas, y up from the bottom left of the screen.
  bool isPicture = false;
  bool followsWorld = false;  ///< A marker over something in the world.
};

/// What is shown now, from the back to the front. What lies behind a dimming is left out: a panel over it is meant to
/// hide it.
std::vector<HudPiece> shownHudPieces();

struct HudOverlap {
  std::string first, second;
};
/// Two pieces that cover one another, neither being a part of the other.
std::optional<HudOverlap> firstOverlap(const std::vector<HudPiece>& pieces);

/// The path of a button that is shown for play, but that no key stands for.
std::optional<std::string> playButtonWithoutKey();

/// The screen sizes at which a level's interface must lay out cleanly: 4:3, 16:9 and 21:9.
inline constexpr Vec2 checkedScreenSizes[] = {{1024, 768}, {1280, 720}, {2520, 1080}};

/// Looks at the interface of the gameplay scene a few times a second. Whenever what is shown has changed and has then
/// stood still for a moment, it lays the interface out at each checked size, and keeps the first overlap it finds, or
/// the first button for play that has no key.
class HudWatch {
 public:
  /// After each frame, `realSeconds` after the one before.
  void look(double realSeconds);
  const std::optional<std::string>& firstFault() const { return fault; }

 private:
  void check(const std::vector<HudPiece>& settled);
  std::vector<const scene::Object*> movingSince(const std::vector<HudPiece>& now) const;

  double sinceLook = 0;
  int looksAlike = 0;
  std::vector<const scene::Object*> lastSeen, lastChecked;
  std::vector<HudPiece> previous;
  std::optional<std::string> fault;
};

}  // namespace brindlemoor::playtest
