#pragma once

#include "economy/minigames/mystery_gift.h"
#include "economy/rewards/reward_manager.h"
#include "scenes/gameplay/stage.h"

namespace brindlemoor::scenes {

/// The reward manager with its popups and mini-games; built for the first reward point of a level.
RewardManager& rewardManagerOf(const Stage& stage);

// Each of these is a hidden panel whose result, when it is closed, lets the game run.
scene::Object& addSpinWheel(theme::Node canvas, RewardManager& rewards);
MistryGift& addMysteryGift(theme::Node canvas, RewardManager& rewards);
scene::Object& addCoinCage(theme::Node canvas, RewardManager& rewards);
scene::Object& addMultiplierBar(theme::Node canvas, RewardManager& rewards);

/// Sets off fireworks about a dialog's panel each time it is shown.
void celebrateWhenShown(const theme::Dialog& dialog);

}  // namespace brindlemoor::scenes
