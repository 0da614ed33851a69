#pragma once

#include <deque>

#include "platform/adverts/card.h"
#include "platform/input/input.h"

namespace brindlemoor::render {
class DrawList;
}

namespace brindlemoor::adverts {

/// What the local providers put above the game: their banners, and one card at a time. While a card is up, the
/// application gives its frames to this in place of the world. Points and boxes are in pixels, y up.
class Overlay : public scene::Service {
 public:
  Overlay();

  /// Puts the card up, after any that is there already. It goes when it is `finished`.
  void present(std::shared_ptr<Card> card);
  /// Draws the banner whenever it is loaded and shown, for as long as someone else holds it.
  void add(const std::shared_ptr<Banner>& banner);

  /// Sees to the input and the countdown of the card that is up, and says whether one still covers the game.
  /// With none, it takes only the presses that land on a banner.
  bool runFrame(float realSeconds);

  /// The card that is up, or null.
  const Card* card() const { return cards.empty() ? nullptr : cards.front().get(); }
  /// The middle of that button, if it is on screen.
  std::optional<Vec2> pointOf(Choice choice) const;
  /// A rewarded card is up, and closing it now would give nothing.
  bool isCountingDown() const { return card() && card()->countdown > 0; }
  /// What the banners that are on screen cover.
  std::vector<ui::Box> bannerBoxes() const;
  bool isUnderBanner(Vec2 point) const;

 private:
  struct Press {
    int finger;
    Choice choice;
  };

  void paint(render::DrawList& list) const;
  void handle(const input::Event& event, Card& card);
  std::optional<Choice> choiceAt(Vec2 point) const;
  void dropFinishedCards();
  void keepPressesOffBanners() const;
  std::vector<std::shared_ptr<const Banner>> visibleBanners() const;

  std::deque<std::shared_ptr<Card>> cards;
  std::vector<std::weak_ptr<Banner>> banners;
  std::optional<Press> press;
};

}  // namespace brindlemoor::adverts
