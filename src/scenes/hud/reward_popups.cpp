#include "presentation/confetti.h"
#include "presentation/looping_tweens.h"
#include "scenes/hud/rewards.h"
#include "scenes/wiring.h"

namespace brindlemoor::scenes {
namespace {

using namespace theme;

/// While it counts down by itself the game runs on, and the player may simply ride away; so it is small, and dims the
/// screen only when time stands still.
void addOffer(Node canvas, RewardManager& rewards) {
  scene::Object& popup = hidden(addGroup(canvas, "GetReward_Popup"));
  scene::Object& dimming = addBackdrop(popup, "Dimming", 0.45f).object();
  ui::Image& card = addPanel(popup, "Card", top(0, 345).sized(940, 460));
  popIn(card);
  rewards.ItemIcon = addImage(card, "Icon", {}, topLeft(150, 140).sized(170));
  rewards.popuptxt = addText(card, "", top(105, 125).sized(620, 150), 46);
  rewards.TimerTxt = addText(card, "", top(105, 232).sized(620, 50), 36);
  rewards.TimerTxt->setColor(palette::softInk);
  rewards.b_Cancle = addButton(card, "No thanks", bottom(-205, 108).sized(370, 116), tone::amber);
  rewards.b_WatchVideo = addButton(card, videoSprite(), "Watch", bottom(205, 108).sized(370, 116));
  everyFrame(popup, [&dimming, countdown = rewards.TimerTxt] {
    dimming.setActive(time::scale() == 0);
    countdown->setEnabled(time::scale() > 0 && TimerManager::Instance->isTimerRunning);
  });
  rewards.GetReward_Popup = popup;
}

void addLoadingMark(Node canvas, RewardManager& rewards) {
  scene::Object& mark = hidden(addGroup(canvas, "LoadingAd"));
  ui::Image& cover = addBackdrop(mark, "Cover", 0.45f);
  ui::Image& plate = addImage(cover, "Plate", buttonSprite(tone::cream, ui::Shape::round), at(0, -160).sized(180));
  auto& turning = plate.object().add<UIRotatorIcon>();
  turning.rotatingImage =
      addImage(plate, "Wheel", ui::Sprite::icon(ui::Icon::Rotate, palette::wood), at(0, 5).sized(120));
  turning.clockwise = false;  // The way that the arrows point.
  // It waits on game time, so it must not cover a panel that has stopped the game meanwhile.
  everyFrame(mark, [&cover] { cover.object().setActive(time::scale() > 0); });
  rewards.LoadingAd = mark;
}

}  // namespace

RewardManager& rewardManagerOf(const Stage& stage) {
  if (const auto built = scene::find<RewardManager>()) return *built;
  ui::Canvas& canvas = addScreen("Rewards", layer::pausing - 1);
  canvas.object().add<TimerManager>();
  auto& rewards = canvas.object().add<RewardManager>();
  addOffer(canvas, rewards);

  MistryGift& gift = addMysteryGift(canvas, rewards);
  if (GameManager::candidateFor(stage.mode, stage.id) == 0) {
    gift.HorseMeshRenderer = {stage.animal->get<render::SkinnedMeshRenderer>()};
  }
  rewards.MistryBox_Panel = gift.object();
  rewards.Spin_Panel = addSpinWheel(canvas, rewards);
  rewards.CoinsCage_Panel = addCoinCage(canvas, rewards);
  rewards.CoinsX_Panel = addMultiplierBar(canvas, rewards);

  const MessagePopup granted = addMessagePopup(canvas, "PostReward_Popup", "🎁", "");
  onClick(granted.ok, rewards, &RewardManager::ok);
  celebrateWhenShown(granted);
  rewards.PostReward_Popup = granted.backdrop.object();
  rewards.PostRewardtext = granted.text;
  rewards.VideoNotAvailable_Popup = stage.driver.VideoNotAvailPopup;
  addLoadingMark(canvas, rewards);
  return rewards;
}

void celebrateWhenShown(const Dialog& dialog) {
  // On the panel but under everything on it, so that no spark hides a word or a button.
  scene::Object& sky = addGroup(dialog.panel, "Fireworks", at(0, 60).sized(1500, 200));
  sky.setSiblingIndex(0);
  auto& fireworks = sky.add<FireworkConfettiUI>();
  fireworks.spawnArea = ui::rectOf(sky);
  fireworks.radius = 260;
  fireworks.shapeSprites = {ui::Sprite::circle().withNativeSize({24, 24}),
                            ui::Sprite::icon(ui::Icon::Star).withNativeSize({48, 48})};
  fireworks.confettiUIPrefab = {"Spark", [](scene::Object& spark) { spark.add<ui::Image>(); }};
  whenShown(sky, [&fireworks] { fireworks.PlayFireworkConfetti(); });
}

}  // namespace brindlemoor::scenes
