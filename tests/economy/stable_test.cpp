/*
 * Checks the shop for the horse's outfits: buying, previewing, selecting, mending bad saved
 * choices and reading the price list. Most tests press tabs, swatches and buttons in turn and then
 * ask worn which outfit each shared material shows. Swatches are numbered from 1 and outfits from
 * 0, so "Coat 6" is expected as 5.
 */
#include <fstream>
#include <sstream>

#include "art/cast/wardrobe.h"
#include "platform/data/data.h"
#include "scenes/economy.h"
#include "support/screen_test.h"

namespace brindlemoor {
namespace {

using namespace scene_names;
using testing::ElementsAre;

class Stable : public ScreenTest {
 protected:
  /// The coat, the mane, the tail and the saddle on the materials that the levels use.
  static std::vector<int> worn() {
    const auto& wardrobe = scene::service<art::Wardrobe>();
    const auto indexIn = [](const std::vector<art::Outfit>& outfits, const render::MaterialPtr& material) {
      // Finds the outfit by the texture on the material. A texture that belongs to no outfit gives
      // the size of the list, which matches no valid index.
      return int(std::ranges::find(outfits, material->texture, &art::Outfit::texture) - outfits.begin());
    };
    return {indexIn(wardrobe.coats, wardrobe.coat), indexIn(wardrobe.manes, wardrobe.mane),
            indexIn(wardrobe.tails, wardrobe.tail), indexIn(wardrobe.saddles, wardrobe.saddle)};
  }
};

TEST_F(Stable, TheExactPriceBuysAndSelectsOneCoinLessDoesNotAndTheHorseWearsItInTheLevel) {
  const scenes::Economy::Outfits prices = scenes::economy().outfits;
  const std::tuple<const char*, const char*, int> wares[] = {{"Coat", "Coat 6", prices.coats[5]},
                                                             {"Mane", "Mane 2", prices.manes[1]},
                                                             {"Tail", "Tail 5", prices.tails[4]},
                                                             {"Saddle", "Saddle 8", prices.saddles[7]}};
  for (const auto& [tab, swatch, price] : wares) {
    SCOPED_TRACE(tab);
    // One coin short: the purchase is refused, nothing is taken, and Play stays closed while an
    // unowned outfit is on show.
    open(playerStore, {{keys::coins, price - 1}});
    press({tab, swatch, "Buy"});
    EXPECT_TRUE(shows("Not enough coins"));
    press({"OK"});
    EXPECT_FALSE(canClick("Play"));
    EXPECT_EQ(coins(), price - 1);

    // Purchases have to outlast each open, since all four wares are checked together in the level
    // at the end.
    open(playerStore, {{keys::coins, price}});
    press({tab, swatch, "Buy"});
    EXPECT_EQ(coins(), 0);
    EXPECT_TRUE(canClick("Play"));
    EXPECT_FALSE(canClick("Buy"));
  }
  open(playerStore);
  press({"Play", "Family", "Level 1"});
  ASSERT_TRUE(reaches(gameplay));
  step(2);
  EXPECT_THAT(worn(), ElementsAre(5, 1, 4, 7));
  EXPECT_EQ(scene::service<art::Wardrobe>().coat->color, colors::white);
}

TEST_F(Stable, APreviewEndsWithItsTabAndWhatIsOwnedIsSelectedForNothing) {
  // These saved keys make Coat 3 and Saddle 3 owned, so they offer Select and the 5000 coins stay
  // untouched.
  openAfresh(playerStore, {{"duck3", 1}, {"2seat", 1}, {keys::coins, 5000}});
  press({"Coat 9"});
  EXPECT_THAT(worn(), ElementsAre(8, 0, 0, 0));
  // Changing the tab drops the coat that was only tried on, which makes Play available again.
  press({"Tail"});
  EXPECT_TRUE(canClick("Play"));
  EXPECT_FALSE(canClick("Buy") || canClick("Free"));
  press({"Tail 4"});
  EXPECT_THAT(worn(), ElementsAre(0, 0, 3, 0));
  press({"Saddle", "Saddle 3", "Select", "Coat", "Coat 3", "Select"});
  EXPECT_THAT(worn(), ElementsAre(2, 0, 0, 2));
  EXPECT_TRUE(canClick("Play"));
  press({"Coat 1", "Select", "Saddle", "Saddle 1", "Select"});
  EXPECT_THAT(worn(), ElementsAre(0, 0, 0, 0));
  EXPECT_EQ(coins(), 5000);
}

TEST_F(Stable, SavedChoicesThatDoNotExistAreMended) {
  // Of these values just the 7 is kept. The 40 ends as coat 8, with a warning, and the 8 and -1
  // both end as 0.
  const Saved odd{
      {"goto_player", 40}, {"DefaultTexture_hat", 8}, {"DefaultTexture_Glass", -1}, {"DefaultTexture_Seat", 7}};
  for (const char* sceneName : {mainMenu, playerStore}) {
    // Each scene starts from the same bad values, so each has to mend them by itself.
    openAfresh(sceneName, odd);
    EXPECT_TRUE(canClick("Play"));
  }
  EXPECT_THAT(worn(), ElementsAre(8, 0, 0, 7));
  EXPECT_THAT(warnings(), testing::Contains(testing::HasSubstr("goto_player")));
}

TEST_F(Stable, APriceListThatIsTooShortIsRefusedWithItsLine) {
  std::stringstream file;
  file << std::ifstream(setup.dataFolder / "economy.yaml").rdbuf();
  std::string yaml = file.str();
  const std::size_t list = yaml.find("manes: [0, ");
  // Takes the first price out of the list; the 11 characters are the length of the text searched
  // for. If that text were absent, replace would throw and the test would fail.
  yaml.replace(list, 11, "manes: [");
  // The line is one more than the number of line breaks before the list: four breaks would give
  // "economy.yaml:5:". The position still holds after the edit, as nothing before it changed.
  const std::string place =
      fmt::format("economy.yaml:{}:", 1 + std::count(yaml.begin(), yaml.begin() + long(list), '\n'));
  EXPECT_THAT([&] { scenes::Economy{data::parse(yaml, "economy.yaml")}; },
              testing::ThrowsMessage<data::Error>(testing::HasSubstr(place)));
}

}  // namespace
}  // namespace brindlemoor
