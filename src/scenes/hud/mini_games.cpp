/*
 * Builds the four mini-game screens and wires each to the component that runs it. Every builder
 * starts from a dimmed screen with a coin counter, lays out the playing pieces, passes them to the
 * component's fields, and ends with a result popup whose text and backdrop the component also
 * gets. Pressing OK there reports to the RewardManager and closes the screen, except on the wheel
 * after an extra spin. A ScoreManager must already be in the scene, while the manager's announcing
 * popup may be set after building, because it is only read once frames run.
 */
#include "art/cast/wardrobe.h"
#include "art/sound/sounds.h"
#include "economy/coins/score_manager.h"
#include "economy/minigames/coin_games.h"
#include "economy/minigames/spin_wheel.h"
#include "economy/store/outfit_keys.h"
#include "presentation/object_effects.h"
#include "scenes/economy.h"
#include "scenes/hud/rewards.h"
#include "scenes/wiring.h"

namespace brindlemoor::scenes {
namespace {

using namespace theme;

constexpr float sectorAngle = 360.0f / SpiningManager::sectors;

/// The dimmed screen of a mini-game, with the balance in its corner. Gives the backdrop, and the counter's coin.
std::pair<scene::Object&, scene::Object&> addGameScreen(Node canvas, std::string name) {
  scene::Object& screen = hidden(addBackdrop(canvas, std::move(name))).object();
  const CoinCounter counter = addCoinCounter(screen);
  scene::find<ScoreManager>()->TotalcoinsText.emplace_back(counter.amount);
  return {screen, counter.coin.object()};
}

/// A game opens together with the popup that announces it, and would stick out on every side of that.
void hideWhileAnnounced(Node piece, RewardManager& rewards) {
  // The popup is read through the manager on each frame instead of being captured, since it is
  // assigned only after these games are built. Changing alpha leaves the piece active, so its
  // components keep their state.
  everyFrame(*piece, [&group = piece->add<ui::CanvasGroup>(), &rewards] {
    group.alpha = rewards.PostReward_Popup->activeSelf() ? 0 : 1;
  });
}

// Joins both duties of OK: telling the manager and closing the game's screen. The wheel does
// without this helper because its OK must sometimes leave the screen open.
MessagePopup addResult(scene::Object& screen, RewardManager& rewards, std::string emoji) {
  const MessagePopup result = addMessagePopup(screen, "Result", std::move(emoji), "");
  closes(onClick(result.ok, rewards, &RewardManager::ok), screen);
  return result;
}

ui::Sprite wheelFace() {
  return ui::Sprite::picture(render::paintTexture(512, 512, [](Vec2 uv) {
    constexpr std::array tones{tone::blue, tone::amber, tone::green, tone::purple,
                               tone::red,  tone::amber, tone::blue,  tone::green};
    const Vec2 point = uv * 2.0f - 1.0f;
    // With x before y, atan2 measures from the +y axis towards +x instead of from +x. With eight
    // sectors the point (1, 0) gives 90 degrees, and 90 / 45 puts it at 2.0, the line between the
    // sectors with index 1 and 2.
    const float radius = glm::length(point),
                sector = math::wrapAngle(math::degrees(std::atan2(point.x, point.y))) / sectorAngle;
    // Length of the arc to the nearest dividing line. At sector 2.1 and radius 0.5, with eight
    // sectors, it is 0.1 × 0.785 × 0.5 = 0.039. Multiplying by the radius keeps the lines equally
    // wide from hub to rim.
    const float toSpoke = std::abs(sector - std::round(sector)) * math::radians(sectorAngle) * radius;
    const Tone& tone = tones[int(sector) % tones.size()];
    const Color face = math::lerp(tone.light, tone.dark, radius);
    // Cream up to 0.008 from a line and full colour from 0.014. A pixel is 2 / 512 = 0.0039 wide,
    // so both this blend and the fade at the rim span about two pixels and look smooth.
    return math::lerp(palette::cream, face, math::smoothStep(0.008f, 0.014f, toSpoke))
        .withAlpha(math::smoothStep(1, 0.993f, radius));
  }));
}

/// Turned counter-clockwise by an angle, the wheel has under its pointer what lies that far clockwise of its top.
void addPrizes(Node wheel, const std::vector<int>& coins) {
  for (int sector = 1; sector <= SpiningManager::sectors; ++sector) {
    scene::Object& spoke = addGroup(wheel, "Sector", at());
    // Half a sector back aims at the middle of the painted one: with eight sectors the first spoke
    // turns by -22.5 degrees, and negative is clockwise.
    spoke.setLocalEuler({0, 0, -(float(sector) - 0.5f) * sectorAngle});
    const auto show = [&spoke](ui::Sprite picture, std::string words) {
      addImage(spoke, "Prize", std::move(picture), at(0, 250).sized(84));
      addLabel(spoke, std::move(words), at(0, 172).sized(118, 64), 44);
    };
    switch (sector) {
      case SpiningManager::blankSector: show(ui::Sprite::emoji("🍂"), "Oops"); break;
      case SpiningManager::extraSpinSector: show(ui::Sprite::emoji("🔄"), "Again"); break;
      case SpiningManager::sprintSector: show(ui::Sprite::emoji("🚀"), "Speed"); break;
      // Sectors count from 1 and the list from 0. `at` throws if the list is too short, and the
      // numbers standing at the special sectors' places are not read here.
      default: show(coinSprite(), std::to_string(coins.at(sector - 1)));
    }
  }
}

// The keys must match the economy's gift words exactly, case included: `at` throws for an unknown
// one, so a new prize word needs an entry here too.
ui::Sprite giftPicture(const std::string& word) {
  static const std::map<std::string, std::pair<const char*, const char*>> pictures{
      {"500", {"💰", "500"}},           {"Coin Rain", {"🌦️", "Coin rain"}},
      {"Spin Wheel", {"🎡", "A spin"}}, {"Suit", {"🐴", "New coat"}},
      {"0", {"🍂", "Nothing"}},         {"sprint", {"🚀", "Speed"}}};
  return tileSprite(tone::amber, pictures.at(word).first, pictures.at(word).second, 38);
}

}  // namespace

scene::Object& addSpinWheel(Node canvas, RewardManager& rewards) {
  scene::Object& screen = addGameScreen(canvas, "Spin_Panel").first;
  scene::Object& stand = addGroup(screen, "Stand", at(0, 10).sized(740));
  popIn(stand);
  hideWhileAnnounced(stand, rewards);
  addImage(stand, "Rim", buttonSprite(tone::wood, ui::Shape::round), whole());
  scene::Object& wheel = addImage(stand, "Wheel", wheelFace(), at(0, 6).sized(660)).object();
  addPrizes(wheel, economy().wheelPrizes);
  addImage(stand, "Hub", discSprite(tone::cream, "🐴"), at(0, 6).sized(150));
  addImage(stand, "Pointer", ui::Sprite::icon(ui::Icon::MapMarker, palette::berry, 5, palette::cream),
           top(0, 14).sized(130));

  auto& game = wheel.add<SpiningManager>();
  game.PrizeName = economy().wheelPrizes;
  game.audioSource = screen.add<audio::Source>();
  game.spin = art::sound(art::Sound::Spin);
  game.Spin = onClick(addButton(screen, "Spin", at(0, -440)), game, &SpiningManager::spinStart);
  // The button hangs on the screen, not on the stand, so the stand's fading does not reach it.
  hideWhileAnnounced(*game.Spin, rewards);
  // Every spin turns by the same angle, so it is where the wheel starts that decides.
  wheel.add<randomParticleRotation>().z = true;

  const MessagePopup result = addMessagePopup(screen, "Result", "🎡", "");
  // ExtraSpin is read when OK is pressed, not when the wheel is built; while it is set, the screen
  // stays open for the next spin.
  onClick(result.ok, rewards, &RewardManager::ok).onClick.add(game, [&game, &screen] {
    if (!game.ExtraSpin) screen.setActive(false);
  });
  game.congrats = result.backdrop.object();
  game.winText = result.text;
  return screen;
}

// Returns the component, not the screen, because rewardManagerOf still has to give it the horse's
// mesh renderer in some levels.
MistryGift& addMysteryGift(Node canvas, RewardManager& rewards) {
  scene::Object& screen = addGameScreen(canvas, "MistryBox_Panel").first;
  auto& gift = screen.add<MistryGift>();
  ui::Image& panel = addPanel(screen, "Boxes", at().sized(980, 520));
  hideWhileAnnounced(panel, rewards);
  addTitle(panel, "Pick a gift", top(0, 6), tone::purple);
  for (int box = 0; box < Economy::giftBoxes; ++box) {
    ui::Button& button = addSpriteButton(panel, fmt::format("Gift {}", box + 1), wellSprite(40),
                                         at(spread(box, Economy::giftBoxes, 292), -20).sized(270));
    button.greysOut = false;
    gift.mysteryButtons.emplace_back(button);
    gift.rewardImages.emplace_back(addImage(button, "Prize", {}, at().sized(240)));
  }
  gift.Popup = panel.object();
  gift.centerTarget = addGroup(panel, "Middle", at(0, -20));
  gift.questionMarkSprite = tileSprite(tone::purple, "🎁", "?", 52);
  for (const std::string& word : economy().giftPrizes) gift.rewards.push_back({word, giftPicture(word)});
  gift.audioSource = screen.add<audio::Source>();
  gift.mysteryBoxOpenSound = art::sound(art::Sound::BoxOpen);

  const art::Wardrobe& wardrobe = scene::service<art::Wardrobe>();
  gift.HorseMaterial = wardrobe.coat;
  for (const art::Outfit& coat : wardrobe.coats) {
    // The key takes its number from the list's size before the texture is added: the first coat
    // gets coatKey(0). Swapping these two lines would shift every key by one.
    gift.HorseTexturesKeys.push_back(coatKey(int(gift.HorseTexture.size())));
    gift.HorseTexture.push_back(coat.texture);
  }

  const MessagePopup result = addResult(screen, rewards, "🎉");
  gift.CompletePopup = result.backdrop.object();
  gift.Popup_txt = result.text;
  gift.Congrats = messageSprite("🎉");
  gift.Opps = messageSprite("🍂");
  return gift;
}

scene::Object& addCoinCage(Node canvas, RewardManager& rewards) {
  const auto [screen, counter] = addGameScreen(canvas, "CoinsCage_Panel");
  screen.add<audio::Source>();
  auto& cage = screen.add<CoinCage>();
  ui::Image& panel = addPanel(screen, "Game", at(0, -30).sized(780, 800));
  hideWhileAnnounced(panel, rewards);
  addTitle(panel, "Tap for coins!", top(0, 6), tone::amber);
  cage.timerText = addText(panel, "", top(0, 135).sized(400, 90), 76);
  cage.fillImage = addBar(panel, "Bar", bottom(0, 95).sized(560, 56), palette::gold);
  cage.fillButton = addSpriteButton(panel, "Tap", discSprite(tone::amber, "💰"), at(0, -15).sized(420));
  cage.popup = panel.object();
  cage.coinTarget = counter;
  cage.click = art::sound(art::Sound::Tap);
  cage.tapEffect = {"Coin", [](scene::Object& coin) { coin.add<ui::Image>(coinSprite()).rect().setSize({84, 84}); }};

  const MessagePopup result = addResult(screen, rewards, "💰");
  cage.completePopup = result.backdrop.object();
  cage.popupText = result.text;
  return screen;
}

scene::Object& addMultiplierBar(Node canvas, RewardManager& rewards) {
  scene::Object& screen = addGameScreen(canvas, "CoinsX_Panel").first;
  ui::Image& panel = addPanel(screen, "Game", at(0, -20).sized(980, 660));
  hideWhileAnnounced(panel, rewards);
  addTitle(panel, "Stop the arrow", top(0, 6), tone::blue);
  auto& bar = panel.object().add<CoinX>();
  bar.Multiply = true;
  bar.rewardValues = economy().multiplierValues;

  // Needs at least one value: an empty list has no maximum and would make the pitch a division by
  // zero.
  const int count = int(bar.rewardValues.size()), best = std::ranges::max(bar.rewardValues);
  const float pitch = 850 / float(count);
  for (const int value : bar.rewardValues) {
    // The number of segments built so far serves as the index, so the new one must be appended
    // after its place is worked out.
    const Place place = at(spread(int(bar.rewardSegments.size()), count, pitch), 30).sized(pitch - 8, 150);
    ui::Image& segment = addImage(panel, "Segment", buttonSprite(value == best ? tone::red : tone::amber, 24), place);
    addLabel(segment, fmt::format("×{}", value), whole(8, 20), 68);
    bar.rewardSegments.emplace_back(segment.object());
  }
  bar.arrowYOffset = 125;
  bar.arrow = addImage(panel, "Arrow", ui::Sprite::icon(ui::Icon::MapMarker, palette::leaf, 5, tone::green.edge),
                       at().sized(120))
                  .object();
  addText(panel, fmt::format("Win up to {} times {} coins!", best, CoinX::multiplier), at(0, -95), 44);
  bar.stopButton = addButton(panel, videoSprite(), "Stop", bottom(0, 112));
  bar.CoinXPanel = panel.object();
  closes(onClick(addCloseButton(panel), rewards, &RewardManager::ok), screen);
  // The component lives on this panel and also holds it as CoinXPanel, so it could not wake itself
  // once the panel is off; each showing of the screen turns it on again.
  whenShown(screen, [&panel] { panel.object().setActive(true); });

  const MessagePopup result = addResult(screen, rewards, "💰");
  bar.CompletePopup = result.backdrop.object();
  bar.Popup_txt = result.text;
  return screen;
}

}  // namespace brindlemoor::scenes
