// The panels that end a level.

#include "ads/rate_us.h"
#include "ads/settings.h"
#include "ads/success_banner.h"
#include "economy/coins/number_tween.h"
#include "economy/rewards/level_offers.h"
#include "platform/animation/props.h"
#include "presentation/popup_tweens.h"
#include "scenes/hud/rewards.h"
#include "scenes/wiring.h"

namespace brindlemoor::scenes {
namespace {

using namespace theme;

constexpr int starCount = 5;

void addPrize(Node panel, std::string emoji) {
  ui::Image& rays = addImage(panel, "Rays", raysSprite(), top(0, 235).sized(400));
  rays.setColor(palette::gold);
  spin(rays);
  popIn(addEmoji(panel, std::move(emoji), top(0, 230).sized(220)), 0.2f);
}

/// A coin and an amount; the amount's parent is the whole piece.
ui::Text& addEarnings(Node panel, float up) {
  ui::Image& well = addImage(panel, "Earnings", wellSprite(), bottom(0, up).sized(340, 100));
  addImage(well, "Coin", coinSprite(), left(70, 0).sized(76));
  // The text hangs directly on the well because addGoodJob takes its parent as the whole coin bar;
  // a node between them would break that.
  return addText(well, "", at(40, 0).sized(200, 90), 68);
}

ui::Button& addHome(Node panel, GameManager& driver) {
  return onClick(addIconButton(panel, "Home", ui::Icon::Home, bottom(-290, 120), tone::blue), driver,
                 &GameManager::Home);
}

// Puts the reward panel and the video's outcome panel on the job's own backdrop, beside the
// level-complete panel. The JobDon component sits on that backdrop, so it stays active whichever
// of its panels is switched off.
void addGoodJob(JobDon& job) {
  ui::Image& panel = addPanel(job, "GoodDon_Popup", at(0, -20).sized(900, 700));
  addTitle(panel, "Good job!", top(0, 6), tone::amber);
  popIn(panel);
  addPrize(panel, "🥕");
  ui::Text& amount = addEarnings(panel, 270);
  auto& count = amount.object().add<NumberTween>();
  count.numberText = amount;
  count.endValue = GameManager::levelReward;
  count.animationDuration = 0.8f;
  onClick(addButton(panel, "No thanks", bottom(-205, 120), tone::amber), job, &JobDon::Nothanks);
  onClick(addButton(panel, videoSprite(), "Double", bottom(205, 120)), job, &JobDon::DoubleCOins);
  job.GoodDon_Popup = panel.object();

  ui::Image& outcome = hidden(addPanel(job, "WatchVideoPanel", at(0, -20).sized(860, 640)));
  popIn(outcome);
  job.WatchVideoPanel = outcome;
  job.Congratulation = messageSprite("🎉");
  job.VideoNotAvailable = messageSprite("📺");
  job.MessageBox = addText(outcome, "", at(0, 90).sized(740, 150), 52);
  job.LevelScoreTxt_2 = addEarnings(outcome, 265);
  // The well, not the number, so that switching it off takes the coin away as well.
  job.CoinsBar = job.LevelScoreTxt_2->object().parent();
  // The coin bar can be switched at any moment, so the text's height is checked on every frame: 90
  // above the middle to clear the bar, 25 when there is none.
  everyFrame(outcome.object(), [&job] {
    job.MessageBox->rect().setAnchoredPosition({0, job.CoinsBar->activeSelf() ? 90 : 25});
  });
  onClick(addButton(outcome, "OK", bottom(0, 120)), job, &JobDon::Collected);
}

void addSuccessBox(const Hud& hud, GameManager& driver) {
  const Dialog won = addDialog(*hud.popups, "SuccessBox", "Level complete!", {900, 700}, tone::green);
  auto& job = won.backdrop.object().add<JobDon>();
  addPrize(won.panel, "🏆");
  job.LevelScoreTxt = addEarnings(won.panel, 270);
  job.LevelComplete_Popup = won.panel.object();
  addHome(won.panel, driver);
  driver.SP_NextLevelButton = addButton(won.panel, "Next", bottom(0, 120));
  // The keys must be set before addKeyCap, which draws the first of them.
  driver.SP_NextLevelButton->keys = {input::Key::Return};
  addKeyCap(*driver.SP_NextLevelButton);
  onClick(addIconButton(won.panel, "Restart", ui::Icon::Replay, bottom(290, 120)), driver, &GameManager::Restart);
  addGoodJob(job);
  celebrateWhenShown(won);
  driver.SuccessBox = won.backdrop.object();
}

void addModeBox(const Hud& hud, GameManager& driver) {
  const Dialog mode = addDialog(*hud.popups, "ModeBox", "New mode!", {900, 760}, tone::purple);
  addPrize(mode.panel, "🔓");
  addText(mode.panel, "You finished every level here.\nA new mode is waiting for you!", at(0, -70).sized(760, 150), 48);
  addHome(mode.panel, driver);
  // Shifted right by 70, the 500 wide button starts at -180 and leaves the left side to Home at
  // -290.
  ui::Button& next = addButton(mode.panel, "Next mode", bottom(70, 120).sized(500, 124));
  next.keys = {input::Key::Return};
  addKeyCap(next);
  onClick(next, driver, &GameManager::OnNextModeClick);
  celebrateWhenShown(mode);
  driver.ModeBox = mode.backdrop.object();
}

// Builds the button even when there is nothing to promote, so the driver's BannerImage still
// points to an object that can be switched on.
void addPromotion(const Hud& hud, GameManager& driver) {
  ui::Button& button = hidden(addSpriteButton(*hud.popups, "Promotion", {}, right(250, -20).sized(340, 380)));
  addLabel(button, "More from us", top(0, -36).sized(340, 56), 40);
  auto& banner = button.object().add<SuccessBanner>();
  banner.BannerImage = button.get<ui::Image>();
  // One pass fills both lists, so a picture and the id behind it share an index.
  for (const auto& promotion : scene::service<Settings>().store.promotions) {
    banner.BannerSprites.push_back(tileSprite(tone::blue, promotion.icon, promotion.title, 36));
    banner.Bannerurl.push_back(promotion.id);
  }
  onClick(button, banner, &SuccessBanner::BannerLink);
  flyIn(button, Side::Right, 0.3f);
  // With no promotions the caption alone would remain, so the whole button turns transparent. This
  // must come after the loop, which fills the list it tests.
  if (banner.BannerSprites.empty()) button.object().add<ui::CanvasGroup>().alpha = 0;
  driver.BannerImage = button.object();
}

// Builds the skip offer too, after the failed box and on the same parent, so that it is drawn over
// it.
void addFailedBox(const Hud& hud, GameManager& driver) {
  const Dialog lost = addDialog(*hud.popups, "FailedBox", "Oh no!", {900, 660});
  addEmoji(lost.panel, "🐴", top(0, 200).sized(190));
  addText(lost.panel, "That didn't work out.\nHave another go!", at(0, -45).sized(760, 140), 50);
  addHome(lost.panel, driver);
  onClick(addButton(lost.panel, "Restart", bottom(0, 120)), driver, &GameManager::Restart);
  ui::Button& skip = addIconButton(lost.panel, "SkipOffer", ui::Icon::Skip, bottom(290, 120), tone::purple);
  addVideoBadge(onClick(skip, driver, &GameManager::SkipWindow));
  driver.FailedBox = lost.backdrop;

  // It stays up behind the video, so that there is still a way on when none is watched.
  const Dialog offer = addDialog(*hud.popups, "SkipBox", "Skip level?", {900, 480}, tone::purple);
  addText(offer.panel, "Watch a short video and go\nstraight on to the next level.", at(0, 45).sized(760, 150), 50);
  onClick(addButton(offer.panel, "No", bottom(-200, 120).sized(340, 124), tone::red), driver, &GameManager::SkipNO);
  onClick(addButton(offer.panel, videoSprite(), "Yes", bottom(200, 120).sized(340, 124)), driver,
          &GameManager::SkipLevel);
  driver.SkipBox = offer.backdrop.object();
}

// The box has two faces in one panel, the stars and the thanks, each in its own group so that
// RateUs can swap them by switching two objects. The thanks start hidden.
void addRateBox(const Hud& hud, GameManager& driver) {
  const Dialog dialog = addDialog(*hud.popups, "RateBox", "Rate us", {940, 600}, tone::amber);
  auto& rating = dialog.backdrop.object().add<RateUs>();
  scene::Object& asking = addGroup(dialog.panel, "Stars");
  addText(asking, "Are you enjoying Brindlemoor?", top(0, 145).sized(800, 80), 52);
  scene::Object& row = addGroup(asking, "Row", at(0, 15).sized(800, 150));
  auto& reveal = row.add<ButtonListToggleAnimator>();
  reveal.delayBetween = 0.1f;
  for (int star = 0; star < starCount; ++star) {
    const ui::Sprite empty = ui::Sprite::icon(ui::Icon::Star, palette::sand, 4, palette::wood);
    ui::Button& button =
        addSpriteButton(row, fmt::format("Star{}", star + 1), empty, at(spread(star, starCount, 155), 0).sized(150));
    reveal.buttonObjects.emplace_back(button.object());
    // Picks run from 1 to 5 while the Stars list runs from 0 to 4: the third button passes 3 and
    // owns Stars[2].
    onClick(button, rating, &RateUs::PickStar, star + 1);
    const ui::Sprite full = ui::Sprite::icon(ui::Icon::Star, palette::gold, 4, tone::amber.edge);
    // The full star covers the empty one as a child of the button, so filling a star only takes
    // switching this image on and leaves the button's own picture alone.
    rating.Stars.emplace_back(hidden(addImage(button, "Full", full, whole())).object());
  }
  // The row swells as one, to 1.06 times its size when the swell is 1, and the stars keep their
  // own scale within it. StopRateUs names the state that ends the pulse, so whoever stops it must
  // use the same name.
  animation::addPulse(dialog.backdrop.object(), {.stopState = "StopRateUs"},
                      [&row](scene::Object&, float swell) { row.setLocalScale(Vec3(1 + 0.06f * swell)); });
  onClick(addButton(asking, "Later", bottom(-210, 120), tone::amber), rating, &RateUs::Later);
  rating.Submit_Btn = onClick(addButton(asking, "Submit", bottom(210, 120)), rating, &RateUs::SubmitRating);

  scene::Object& thanking = hidden(addGroup(dialog.panel, "Thanks"));
  addEmoji(thanking, "💖", top(0, 185).sized(160));
  addText(thanking, "Thank you for telling us!", at(0, -30), 54);
  onClick(addButton(thanking, "Done", bottom(0, 120)), rating, &RateUs::RatingDone);
  rating.star_Panel = asking;
  rating.feedback_Panel = thanking;
  driver.RateBox = dialog.backdrop.object();
}

}  // namespace

// All of these share the popups layer, where later siblings are drawn over earlier ones. This
// order keeps the promotion above the success and mode boxes, and the rate box above them all.
void addResultPanels(Hud& hud, GameManager& driver) {
  addFailedBox(hud, driver);
  addSuccessBox(hud, driver);
  addModeBox(hud, driver);
  addPromotion(hud, driver);
  addRateBox(hud, driver);
}

}  // namespace brindlemoor::scenes
