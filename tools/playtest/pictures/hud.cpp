#include "ads/ad_manager.h"
#include "economy/rewards/level_offers.h"
#include "playtest/pictures/gameplay.h"

namespace brindlemoor::playtest {
namespace {

void showPanel(Studio& studio, std::string_view name, const std::function<void(GameManager&)>& open) {
  if (!studio.wants(name)) return;
  open(startPlaying(studio, ModeIndex::Family, 1));
  studio.run(0.9f);
  studio.save(name);
}

void photographHud(Studio& studio) {
  GameManager& driver = openLevel(studio, ModeIndex::Family, 0);
  studio.save("intro");
  studio.run(8);
  studio.save("info");
  driver.InfoOK();
  studio.run(1);
  studio.save("lesson");

  showPanel(studio, "play", [](GameManager&) {});
  showPanel(studio, "pause", [&](GameManager& game) { game.Pause(), studio.run(1); });
  showPanel(studio, "settings", [&](GameManager& game) { game.ShowSetting(), studio.run(1); });
  showPanel(studio, "good-job", [](GameManager& game) { game.OnSuccessCam(), game.ShowSuccesspop(); });
  showPanel(studio, "success", [](GameManager& game) {
    game.ShowSuccesspop();
    game.SuccessBox->get<JobDon>()->Nothanks();
  });
  showPanel(studio, "next-mode", [](GameManager& game) { game.ModeBox->setActive(true); });
  showPanel(studio, "failed", [](GameManager& game) {
    game.FailedBox->object().setActive(true);
    AdManager::Instance->ShowMrecAd();
  });
  showPanel(studio, "skip", [](GameManager& game) { game.SkipWindow(); });
  showPanel(studio, "rating", [](GameManager& game) { game.RateBox->setActive(true); });
  showPanel(studio, "no-video", [](GameManager& game) { game.ShowVideoNotAvailable(); });
}

const PictureTopic topic("hud", photographHud);

}  // namespace
}  // namespace brindlemoor::playtest
