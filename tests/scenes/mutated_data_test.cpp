/*
 * Damages data files at random and checks that whatever the game then logs as an error names a
 * file and a line. Each round mutates the original text afresh, writes it to a temporary copy of
 * the data folder and runs a load on it, so slips do not pile up. Level files are tried by
 * building their level, and shared files by restarting the game first.
 */
#include "flow/player_data.h"
#include "platform/data/data.h"
#include "scenes/levels/catalogue.h"
#include "scenes/scenes.h"
#include "support/game_test.h"
#include "support/process.h"

namespace brindlemoor {
namespace {

/// One slip of a designer's hand: a word or number replaced, a line lost or doubled, a stray character, a lost end.
std::string mutated(std::string text, math::Random& dice) {
  static const std::vector<std::string> oddValues{"",   "0", "-1",     "0.0001", "7.5",  "1e9",    ".nan", "[]",
                                                  "{}", "~", "[0, 0]", "true",   "yard", "player", "999",  "-999"};
  // Takes an unsigned char because isalnum is undefined for the negative values that bytes of an
  // emoji can have as plain chars. A minus is no part of a word, so putting 7.5 for the 3 of -3
  // gives -7.5.
  const auto isWord = [](unsigned char letter) { return std::isalnum(letter) || letter == '.' || letter == '_'; };
  const std::size_t at = dice.range(0, int(text.size()));
  // On the first line rfind gives npos, and adding one wraps it to 0. On a last line without a
  // newline, find gives npos, which min cuts to the size.
  const std::size_t lineStart = text.rfind('\n', at) + 1, lineEnd = std::min(text.find('\n', lineStart), text.size());
  switch (dice.range(0, 10)) {
    case 0: return text.erase(lineStart, lineEnd - lineStart);
    case 1: return text.insert(lineStart, text.substr(lineStart, lineEnd - lineStart) + "\n");
    case 2: return text.insert(at, 1, char(dice.range(1, 256)));
    case 3: return text.substr(0, at);
    default:
      // The value after the next colon or comma.
      const std::size_t mark = text.find_first_of(":,[", at);
      // With no mark after the chosen spot the text stays as it was, and that round loads the
      // unharmed file.
      if (mark == text.npos) return text;
      const auto first = std::find_if(text.begin() + long(mark), text.end(), isWord);
      return text.replace(first, std::find_if_not(first, text.end(), isWord), dice.pick(oddValues));
  }
}

class MutatedData : public GameTest {
 protected:
  MutatedData() {
    std::filesystem::copy(setup.dataFolder, data.path, std::filesystem::copy_options::recursive);
    // The folder has to be switched before the restart, so that the game starts on the copy.
    setup.dataFolder = data.path;
    restart();
  }

  /// Has `load` read mutations of a file; whatever it logs as an error must name a file and a line.
  void tryMutations(const std::string& file, int count, const std::function<void()>& load) {
    const std::string original = readFile(data.path / file);
    std::vector<std::string> errors;
    log::setSink([&errors](log::Level level, std::string_view line) {
      if (level == log::Level::Error) errors.emplace_back(line);
    });
    while (count-- > 0) {
      const std::string text = mutated(original, dice);
      writeFile(data.path / file, text);
      scene::guarded(nullptr, load);
      // The exchange empties the list, so each error is checked against the text that caused it.
      for (const std::string& error : std::exchange(errors, {})) {
        EXPECT_THAT(error, testing::ContainsRegex("\\.yaml:[0-9]+: ")) << file << ":\n" << text;
      }
    }
    // The sink refers to the local list of errors, so it must be taken off before this method
    // returns.
    log::setSink({});
    // Later calls then meet one damaged file at a time.
    writeFile(data.path / file, original);
  }

  static void buildLevel(int mode, int id) {
    PlayerData::select(mode, id);
    scene::load(scene_names::gameplay);
  }

  TemporaryFolder data;
  /// `--gtest_shuffle --gtest_repeat=N` tries other mutations each time.
  math::Random dice{GTEST_FLAG_GET(shuffle) ? std::uint64_t(testing::UnitTest::GetInstance()->random_seed()) : 1};
};

TEST_F(MutatedData, EachLevelIsBuiltOrRefusedWithItsLine) {
  startAdServices();
  for (int mode = 0; mode < ModeIndex::count; ++mode) {
    for (int id = 0; id < scenes::modeInfos[mode].levelCount; ++id) {
      tryMutations(scenes::levelFileName(mode, id), 6, [&] {
        buildLevel(mode, id);
        step(10);
      });
    }
  }
}

TEST_F(MutatedData, TheSharedFilesAreReadOrRefusedWithTheirLine) {
  for (const char* file : {"settings.yaml", "economy.yaml", "valley.yaml"}) {
    tryMutations(file, 25, [&] {
      restart();
      scenes::checkSharedData();
      startAdServices();
      buildLevel(ModeIndex::Family, 2);
      step(10);
    });
  }
}

}  // namespace
}  // namespace brindlemoor
