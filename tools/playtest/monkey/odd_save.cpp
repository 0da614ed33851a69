/*
 * Builds a list of save keys from the key constants, the player's levels and modes, the economy's
 * items and the wardrobe, then overwrites a random share of them with integers from a fixed table.
 * The generator is the caller's and is drawn from key by key, so the order of the list decides
 * which save a seed gives. `runOnce` calls it after making the trial and before the first frame of
 * the monkey.
 */
#include "playtest/monkey/odd_save.h"

#include <limits>

#include "economy/store/outfit_keys.h"
#include "flow/player_data.h"
#include "platform/store/store.h"
#include "scenes/economy.h"

namespace brindlemoor::playtest {
namespace {

using Limits = std::numeric_limits<int>;
// Listed twice, 1 is drawn twice as often as any other value: 2 times in 16.
constexpr int oddValues[] = {Limits::min(), -1000, -1, 0, 1, 1, 2, 3, 7, 8, 9, 15, 20, 366, 100'000, Limits::max()};

constexpr const char* offerKeys[] = {"NextDay",
                                     "NextDayYear",
                                     "CollectedDay",
                                     "playerpopup",
                                     "UnlockallMode",
                                     "UnlockAlllevels",
                                     "UnlockedAllPLayers",
                                     "UnlockEveryThing",
                                     "UnlockAllLevelsFamilyMode",
                                     "UnlockAllLevelsFarmMode",
                                     "UnlockAllLevelsRaceMode",
                                     "EveryThingsVideo",
                                     "TotalLevelsVideo",
                                     "TotalModesVideo",
                                     "UnlockAllPlayerVideo",
                                     "TotalWatchedAdventureModeVideo",
                                     "TotalWatchedFreeModeVideo",
                                     "TotalWatchedRacingModeVideo"};

std::vector<std::string> knownKeys() {
  std::vector<std::string> known{keys::selectedMode, keys::selectedLevel, keys::coins,   keys::coinsInFlight,
                                 keys::rated,        keys::firstPlay,     keys::sound,   keys::music,
                                 selectedCoatKey,    "TotalCoins",        "tutroilValue"};
  known.insert(known.end(), PlayerData::Levels.begin(), PlayerData::Levels.end());
  known.insert(known.end(), PlayerData::Modes.begin(), PlayerData::Modes.end());
  known.insert(known.end(), std::begin(offerKeys), std::end(offerKeys));
  for (const auto& item : scenes::economy().items) known.push_back(item.first);
  for (int coat = 0; coat < coatCount; ++coat) known.push_back(coatKey(coat));
  // Each outfit has one key for what is chosen and `OutfitKeys::count` more for what is owned.
  for (const OutfitKeys& outfit : {hairKeys, tailKeys, seatKeys}) {
    known.emplace_back(outfit.selection);
    for (int index = 0; index < OutfitKeys::count; ++index) known.push_back(outfit.ownership(index));
  }
  return known;
}

}  // namespace

void fillSaveWithOddValues(math::Random& random) {
  // A share above 1 sets every key, since `value` stays below it; that is so for about 0.5 / 1.3,
  // or 38%, of saves. At 0.2 about one key in five is touched, and the rest keep what they held.
  const float share = random.range(0.2f, 1.5f);
  for (const std::string& key : knownKeys()) {
    if (random.value() < share) store::set(key, random.pick(oddValues));
  }
}

}  // namespace brindlemoor::playtest
