#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/adverts/adverts.h"
#include "platform/ui/rect.h"

namespace brindlemoor::ui {
class Painter;
}
namespace brindlemoor::worker {
class Worker;
}

namespace brindlemoor::adverts {

enum class Choice { Close, Allow, Decline };

/// What a card or a banner says.
struct Message {
  std::string emoji, title, text;
};

/// Something that covers the whole game until one of its buttons is pressed.
struct Card {
  enum class Kind { Advert, Question, Notice };

  Kind kind = Kind::Advert;
  Message message;
  std::string label;  ///< Names its format, in a corner.
  bool rewards = false;
  float countdown = 0;  ///< Seconds left to watch for the reward.

  std::function<void(const Card&, Choice)> onChoice;
  /// Delivers the news of the choice. The card stays up until it has, so that the game's next frame finds it.
  const worker::Worker* messenger = nullptr;
  bool finished = false;
};

/// A banner or a medium rectangle, as it is drawn.
struct Banner {
  Format size = Format::Banner;
  Position position = Position::Bottom;
  Message message;
  bool loaded = false;
  bool shown = false;
};

/// In canvas units.
inline constexpr Vec2 bannerSize{480, 75}, mediumRectangleSize{450, 375};

struct CardButton {
  Choice choice;
  ui::Box box;
};

// These work in canvas units, on a screen of the given size.

ui::Box boxOf(const Banner& banner, Vec2 screen);
std::vector<CardButton> buttonsOf(const Card& card, Vec2 screen);
void paint(ui::Painter& painter, const Banner& banner, Vec2 screen);
void paint(ui::Painter& painter, const Card& card, Vec2 screen, std::optional<Choice> held);

}  // namespace brindlemoor::adverts
