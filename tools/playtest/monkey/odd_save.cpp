#include "playtest/monkey/odd_save.h"

#include <limits>

#include "flow/player_data.h"

namespace brindlemoor::playtest {
namespace {

using Limits = std::numeric_limits<int>;
constexpr int oddValues[] = {Limits::min(), -1000, -1, 0, 1, 1, 2, 3, 7, 8, 9, 15, 20, 366, 100'000, Limits::max()};

std::vector<std::string> knownKeys() {
  std::vector<std::string> known{keys::selectedMode, keys::selectedLevel, keys::coins,   keys::rated,
                                 keys::firstPlay,    keys::sound,         keys::music,   "TotalCoins",
                                 "tutroilValue",     "NextDay",           "CollectedDay"};
  known.insert(known.end(), PlayerData::Levels.begin(), PlayerData::Levels.end());
  known.insert(known.end(), PlayerData::Modes.begin(), PlayerData::Modes.end());
  for (int index = 0; index <= 9; ++index) {
    known.push_back(fmt::format("duck{}", index));
    for (const char* part : {"hair", "tail", "seat"}) known.push_back(fmt::format("{}{}", index, part));
  }
  return known;
}

}  // namespace

std::shared_ptr<store::MemoryStorage> oddSave(math::Random& random) {
  const auto save = std::make_shared<store::MemoryStorage>();
  const float share = random.range(0.2f, 1.5f);
  for (const std::string& key : knownKeys()) {
    if (random.value() < share) save->values[key] = random.pick(oddValues);
  }
  return save;
}

}  // namespace brindlemoor::playtest
