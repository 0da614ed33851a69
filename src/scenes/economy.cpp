/*
 * Turns economy.yaml into plain values, checking ranges and counts as it reads. The constructor
 * takes items, outfits, offers and mini-games in turn, and refuses unknown keys only after all
 * four. Economy keeps its own strings and numbers, with no reference back to the node.
 */
#include "scenes/economy.h"

#include "economy/minigames/spin_wheel.h"
#include "economy/store/outfit_keys.h"
#include "platform/data/data.h"

namespace brindlemoor::scenes {
namespace {

int coins(const data::Node& amount) { return amount.within(0, 1'000'000).integer(); }

Economy::Outfits readOutfits(const data::Node& outfits) {
  const auto prices = [&](const char* kind, int count) {
    std::vector<int> all;
    for (const data::Node& price : outfits[kind].required().list(count)) all.push_back(coins(price));
    return all;
  };
  return {prices("coats", coatCount), prices("manes", OutfitKeys::count), prices("tails", OutfitKeys::count),
          prices("saddles", OutfitKeys::count)};
}

Economy::Offers readOffers(const data::Node& offers) {
  const auto videos = [&](const char* offer) { return offers[offer].within(1, 99).integer(); };
  // Values reach the fields of Offers by position, and all are int: swapping coins500 and
  // coins1000 in the struct alone would still compile, yet give each the other's count.
  return {videos("coins_500"),  videos("coins_1000"), videos("all_levels"), videos("all_modes"), videos("all_horses"),
          videos("everything"), videos("farm_mode"),  videos("race_mode"),  videos("free_mode")};
}

void readMiniGames(Economy& economy, const data::Node& games) {
  for (const data::Node& prize : games["wheel"].list(SpiningManager::sectors))
    economy.wheelPrizes.push_back(coins(prize));

  const std::vector<std::string_view> words{"500", "Coin Rain", "Spin Wheel", "Suit", "0", "sprint"};
  // The result of oneOf is an index into words, so Suit yields 3 and words[3] is stored as a
  // string.
  for (const data::Node& prize : games["gift"].list()) economy.giftPrizes.emplace_back(words[prize.oneOf(words)]);
  // The box count is a minimum: four prizes pass, two do not.
  if (economy.giftPrizes.size() < Economy::giftBoxes) games["gift"].expected("a prize for each of the three boxes");

  economy.multiplierValues = games["multiplier"].within(1, 99).integers();
  if (economy.multiplierValues.size() < 2 || economy.multiplierValues.size() > 9)
    games["multiplier"].expected("2 to 9 values");
}

}  // namespace

Economy::Economy() : Economy(data::load("economy.yaml")) {}

Economy::Economy(const data::Node& file) {
  for (const data::Node& item : file["items"].entries())
    items[item.key()] = {item["icon"].text(), coins(item["price"])};
  outfits = readOutfits(file["outfits"]);
  offers = readOffers(file["offers"]);

  readMiniGames(*this, file["mini_games"]);
  file.refuseUnknownKeys();
}

}  // namespace brindlemoor::scenes
