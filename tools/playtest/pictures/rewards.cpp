/*
 * Shows the rewards met along one level and then the coin games, all in a single run of the game.
 * The first part moves the player to and from the reward points, because they respond to where he
 * is; the second opens the reward manager's panels directly. What one picture opens is closed
 * before the next needs a clear view.
 */
#include "economy/minigames/coin_games.h"
#include "economy/minigames/mystery_gift.h"
#include "economy/minigames/spin_wheel.h"
#include "economy/rewards/level_offers.h"
#include "economy/rewards/level_reward.h"
#include "economy/rewards/reward_manager.h"
#include "playtest/pictures/gameplay.h"

namespace brindlemoor::playtest {
namespace {

// A positive distance leaves the player short of the point and facing it, 0 puts him on it, and a
// negative one puts him past it, so -4 is four units beyond.
void visit(Studio& studio, const scene::Component& point, float distance) {
  GameManager::Instance->Player->setPose({point.object().position() - math::forward * distance, {}});
  studio.run(1);
}

void photographGames(Studio& studio, RewardManager& rewards) {
  const auto show = [&](const Ref<scene::Object>& panel, std::string_view name, float seconds, auto play) {
    panel->setActive(true);
    studio.run(0.7f);
    studio.save(name);
    play();
    studio.run(seconds);
    studio.save(fmt::format("{}-played", name));
    panel->setActive(false);
  };
  show(rewards.Spin_Panel, "wheel", 5, [] { SpiningManager::instance->spinStart(); });
  show(rewards.MistryBox_Panel, "gift", 4, [&studio] {
    MistryGift& gift = *scene::find<MistryGift>();
    // With all prizes set to the same 500, the picture doesn't depend on which one the box would
    // have given.
    for (auto& prize : gift.rewards) prize.rewardType = "500";
    gift.mysteryButtons[1]->click();
    // An extra picture one second after the click; the closing one follows four seconds later,
    // from `show`.
    studio.run(1);
    studio.save("gift-opened");
  });
  show(rewards.CoinsCage_Panel, "cage", 15, [] { scene::find<CoinCage>()->fillButton->click(); });
  show(rewards.CoinsX_Panel, "multiplier", 1, [] {
    scene::find<CoinX>()->Multiply = false;
    scene::find<CoinX>()->StopSpinning();
  });
  scene::setActive({rewards.Spin_Panel, rewards.CoinsX_Panel}, false);
  scene::setActive(rewards.MistryBox_Panel->get<MistryGift>()->Coinsvalts, true);
  studio.run(3);
  studio.save("vault");
}

void photographRewards(Studio& studio) {
  startPlaying(studio, ModeIndex::Family, 2);
  visit(studio, *scene::find<MagnetPickup>(), 0);
  studio.save("magnet");
  scene::find<MagnetPickup>()->Later();

  LevelReward& point = *scene::find<LevelReward>();
  visit(studio, point, 7);
  studio.save("point");
  visit(studio, point, 0);
  studio.save("offer");
  point.Cancel();

  visit(studio, point, -4);
  studio.save("point-passed");
  // Set while the player is away from the point, so that his next arrival starts the countdown and
  // not the offer.
  point.AutoReward = true;
  visit(studio, point, 0);
  studio.save("countdown");
  while (!RewardManager::Instance->LoadingAd->activeSelf()) studio.step();
  studio.run(0.1f);
  studio.save("loading");
  studio.run(2);
  watchVideo(studio);
  studio.run(1);
  studio.save("granted");
  // The popups from the granted reward would otherwise lie over the wheel and the games after it.
  scene::setActive({RewardManager::Instance->PostReward_Popup, RewardManager::Instance->MistryBox_Panel}, false);
  photographGames(studio, *RewardManager::Instance);
}

const PictureTopic topic("rewards", photographRewards);

}  // namespace
}  // namespace brindlemoor::playtest
