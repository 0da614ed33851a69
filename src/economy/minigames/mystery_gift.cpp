/*
 * Plays a game of boxes as a chain of timed steps. `onEnable` closes and resets the boxes, `pick`
 * shuffles the prizes and opens every box, `reveal` brings the chosen one to the middle, and
 * `grant` gives the prize. The outcome is settled in `pick`; its word is then handed by value from
 * step to step, so no later step needs the shuffled list. `isRevealed` lets one pick through per
 * showing.
 */
#include "economy/minigames/mystery_gift.h"

#include "economy/coins/score_manager.h"
#include "economy/rewards/reward_manager.h"
#include "flow/level/game_manager.h"
#include "platform/store/store.h"
#include "platform/tween/tween.h"

namespace brindlemoor {

using tween::Ease;

void MistryGift::onEnable() {
  Popup->setActive(true);
  scene::setActive({CompletePopup, RewardManager::Instance->PostReward_Popup}, false);
  Popup_txt->setText("");
  isRevealed = false;
  for (int i = 0; i < int(mysteryButtons.size()); ++i) {
    ui::Button& box = *mysteryButtons[i];
    // True just at the first showing, when the list grows in step with `i`. Later it is already
    // full, so the places are those from before `reveal` moved a box.
    if (i == int(boxPlaces.size())) boxPlaces.push_back(box.object().localPosition());
    box.listeners.clear();
    box.listeners.add(*this, [this, i] { pick(i); });
    box.setInteractable(true);
    rewardImages.at(i)->setSprite(questionMarkSprite);
    // The last showing left the other boxes hidden and shrunk, and the chosen one in the middle.
    box.object().setLocalPose({boxPlaces[i], {}});
    for (scene::Object* part : {&box.object(), &rewardImages[i]->object()}) {
      part->setActive(true);
      part->setLocalScale(Vec3(1));
    }
  }
}

void MistryGift::pick(int index) {
  if (std::exchange(isRevealed, true)) return;
  if (audioSource) audioSource->playOneShot(mysteryBoxOpenSound);
  std::vector<M_Reward> shuffled = rewards;
  const int count = int(shuffled.size());
  // Swaps each place with a random one from itself to the end, in a copy that leaves `rewards` in
  // order. The boxes take the first entries: with six boxes and eight rewards, the last two after
  // the shuffle are not shown.
  for (int i = 0; i < count; ++i) std::swap(shuffled[i], shuffled[scene::random().range(i, count)]);

  for (const Ref<ui::Button>& box : mysteryButtons) box->setInteractable(false);
  for (std::size_t i = 0; i < rewardImages.size(); ++i) {
    scene::Object& prize = rewardImages[i]->object();
    rewardImages[i]->setSprite(shuffled.at(i).rewardSprite);
    prize.setActive(true);
    prize.setLocalScale(Vec3(0));
    // Each box opens 0.05 s after the one before, so the sixth is done at 5 * 0.05 + 0.4 = 0.65 s,
    // well before `reveal`.
    tween::scale(*this, prize, Vec3(1), 0.4f).ease(Ease::OutBack).delay(float(i) * 0.05f).realTime();
  }
  // The word is copied into the call because `shuffled` is gone by the time it runs.
  tween::delayedCall(*this, 1.5f, [this, index, prize = shuffled.at(index).rewardType] { reveal(index, prize); });
}

void MistryGift::reveal(int index, std::string prize) {
  for (int i = 0; i < int(rewardImages.size()); ++i) {
    if (i == index) continue;
    const scene::Objects other{mysteryButtons.at(i)->object(), rewardImages[i]->object()};
    tween::scale(*this, *other[1], Vec3(0), 0.3f).ease(Ease::InBack).realTime();
    tween::delayedCall(*this, 0, [other] { scene::setActive(other, false); });
  }
  scene::Object& box = mysteryButtons.at(index)->object();
  // Last among its siblings, so that it is drawn in front of them.
  box.setSiblingIndex(box.parent()->childCount());
  tween::sequence(*this)
      .append(tween::scale(*this, box, Vec3(1.2f), 0.4f).ease(Ease::OutBack))
      .append(tween::move(*this, box, centerTarget->position(), 0.8f).ease(Ease::InOutQuad))
      .realTime()
      .onComplete([this, index, prize] {
        tween::punchScale(*this, rewardImages[index]->object(), Vec3(0.3f), 0.3f, 6, 0.5f).realTime();
        tween::delayedCall(*this, 0.5f, [this, prize] { grant(prize); });
      });
}

// Two prizes open another part of the game and hide this object, with no result popup. The other
// known ones finish in `showResult`.
void MistryGift::grant(const std::string& prize) {
  GameManager& driver = *GameManager::Instance;
  if (prize == "500") {
    driver.FX_Reward();
    ScoreManager::instance->AddPoints(500);
    showResult("You Have Got 500 Coins", Congrats);
  } else if (prize == "Coin Rain") {
    scene::setActive(Coinsvalts, true);
    object().setActive(false);
  } else if (prize == "Spin Wheel") {
    RewardManager::Instance->Spin_Panel->setActive(true);
    object().setActive(false);
  } else if (prize == "Suit") {
    unlockSkin();
    showResult("You have unlocked a new skin", Congrats);
  } else if (prize == "0") {
    driver.FX_Reward();
    showResult("Oops! see you next time", Opps);
  } else if (prize == "sprint") {
    driver.ApplyRunSpeedReward();
    showResult("Sprint speed upgraded.", Congrats);
  }
}

void MistryGift::unlockSkin() {
  // The number indexes both the textures and the keys, so both lists must reach to 5. Entry 0 is
  // not among the `values` set by default.
  const int skin = scene::random().pick(values);
  // All the renderers share this one material, so a single change of texture reaches each of them.
  HorseMaterial->texture = HorseTexture.at(skin);
  for (const auto& renderer : HorseMeshRenderer) {
    if (renderer) renderer->setMaterial(HorseMaterial);
  }
  store::set(HorseTexturesKeys.at(skin), 1);
}

void MistryGift::showResult(std::string text, const ui::Sprite& picture) {
  GameManager::Instance->FX_Reward();
  scene::setActive({Popup, RewardManager::Instance->PostReward_Popup}, false);
  CompletePopup->setActive(true);
  Popup_txt->setText(std::move(text));
  CompletePopup->child(0).get<ui::Image>()->setSprite(picture);
}

}  // namespace brindlemoor
