#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/service.h"

namespace brindlemoor::data {
class Node;
}

namespace brindlemoor::scenes {

/// The prices, prizes and video counts of economy.yaml.
struct Economy : scene::Service {
  /// Something that a level can require.
  struct Item {
    std::string icon;
    int price = 0;
  };

  /// The stable's prices, in the order of the wardrobe.
  struct Outfits {
    std::vector<int> coats, manes, tails, saddles;
  };
  /// How many videos each offer takes.
  struct Offers {
    int coins500, coins1000, allLevels, allModes, allHorses, everything;
    int farmMode, raceMode, freeMode;
  };

  static constexpr int giftBoxes = 3;

  /// Reads the application's file; throws a `data::Error` if it is wrong.
  Economy();
  explicit Economy(const data::Node& file);

  std::map<std::string, Item> items;  ///< By ownership key.
  Outfits outfits;
  Offers offers;

  std::vector<int> wheelPrizes;  ///< Coins by sector.
  std::vector<std::string> giftPrizes;
  std::vector<int> multiplierValues;
};

inline const Economy& economy() { return scene::service<Economy>(); }

}  // namespace brindlemoor::scenes
