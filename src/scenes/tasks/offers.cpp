/*
 * Builds the offers that a rider can meet in a level: a beacon with a present that springs away as
 * someone rides in, and behind it either a reward or the coin magnet. For a reward, the word in
 * the entry becomes an index that picks the `RewardType` and the matching pitch, and `addPrize`
 * then connects what that kind needs, such as a coat or a coin vault. Both sorts of offer share
 * the same point, which differs in its width and in whom it lets in. Everything is set up while
 * the level is built, and the present then reacts to its trigger zone.
 */
#include "scenes/tasks/offers.h"

#include "art/cast/wardrobe.h"
#include "art/effects.h"
#include "art/props/props.h"
#include "economy/minigames/coin_games.h"
#include "economy/rewards/level_offers.h"
#include "economy/rewards/level_reward.h"
#include "platform/minimap/minimap.h"
#include "platform/physics/collider.h"
#include "platform/tween/tween.h"
#include "presentation/looping_tweens.h"
#include "scenes/hud/rewards.h"
#include "scenes/tasks/basics.h"
#include "world/tasks/task_point.h"

namespace brindlemoor::scenes {
namespace {

using namespace theme;
using RewardType = LevelReward::RewardType;

// For the magnet, which does not answer a farmer on foot as the rewards do.
bool isAnimal(const scene::Object& object) { return object.hasTag(tags::animal); }

// The emoji is used for the sign, the dot on the map and the reward's icon; the two texts become
// its `Statement` and `AfterStatement`.
struct Pitch {
  const char *emoji, *offer, *afterwards;
};

/// By `RewardType`. Two kinds have their own words for afterwards.
constexpr Pitch pitches[] = {
    {"🐑", "A friend would love to come along with you.", "Your new friend is here!"},
    {"✨", "Wear a splendid new coat for this level!", "What a handsome horse!"},
    {"🛡️", "Nothing can hurt you for the rest of this level.", ""},
    {"🌟", "Lucky sparkles, to keep for good!", "The lucky sparkles are yours!"},
    {"🚀", "Gallop faster than ever!", ""},
    {"👟", "Running boots! Sprint like the wind.", "Hold Sprint and off you go!"},
    {"🎯", "Stop the arrow and multiply your coins!", "Stop the arrow on the biggest prize!"},
    {"🎡", "Have a spin on the wheel of luck!", "Give the wheel a spin!"},
    {"🎁", "Open a mystery gift!", "Pick one of the three gifts!"},
    {"👆", "Tap as fast as you can for coins!", "Ready? Get tapping!"},
    {"💰", "A purse with 200 coins in it!", "You got 200 coins!"},
    {"💼", "A case with 250 coins in it!", "You got 250 coins!"},
    {"❤️", "Get all your health back!", "You feel as good as new!"},
    {"🏁", "Race the goat and the sheep!", "To the starting line!"},
    {"🧲", "Pull in all the coins around you!", "The magnet is on!"},
};
// This checks the number of rows but not their order. A new kind must go in at the same place in
// the enum, the names and this table, or offers will show one another's words.
static_assert(std::size(pitches) == LevelReward::rewardNames.size());

/// The present in the middle of an offer: it springs open and away as someone who may take the offer rides in, so
/// that nobody stands inside it, and comes back once they have all gone, if the offer is still there to be had. On
/// real time, since an offer may stop the game.
class SpringingPresent : public scene::Component {
 public:
  Ref<scene::Object> present;
  // Decides who counts as a visitor on the way in. The way out needs no such test, since it
  // removes just those who were let in.
  bool (*takes)(const scene::Object& visitor) = isFarmerOrAnimal;

 private:
  void onTriggerEnter(scene::Object& other) override {
    if (!takes(other)) return;
    // A visitor that was destroyed inside the zone may not report leaving, and would otherwise
    // keep the list from becoming empty.
    std::erase_if(visitors, [](const Ref<scene::Object>& visitor) { return !visitor; });
    visitors.emplace_back(other);
    // Later visitors are noted but do not start the movement again.
    if (!isOpen) springOpen();
  }

  void onTriggerExit(scene::Object& other) override {
    // With horse and farmer both inside, the first to leave shortens the list to one and the
    // present stays away; when the second goes the list is empty and it may return.
    std::erase_if(visitors, [&](const Ref<scene::Object>& visitor) { return !visitor || visitor.get() == &other; });
    // A spent offer gives up its zone and keeps the present away.
    const auto zone = get<physics::BoxCollider>();
    if (isOpen && visitors.empty() && zone && zone->enabled()) comeBack();
  }

  // A squash of 0.09 seconds, then 0.32 seconds in which the present rises, turns and shrinks
  // together. The shrinking one switches it off at its end, so the whole takes about 0.41 seconds.
  void springOpen() {
    isOpen = true;
    // A return may still be under way, and its growing would work against the squash.
    tween::cancel(*present);
    tween::scale(*this, *present, {1.25f, 0.7f, 1.25f}, 0.09f).realTime().boundTo(*present).onComplete([this] {
      constexpr float away = 0.32f;
      tween::moveLocal(*this, *present, {0, 1.8f, 0}, away).ease(tween::Ease::OutCubic).realTime().boundTo(*present);
      tween::rotateLocal(*this, *present, {0, 200, 0}, away, tween::Turn::WholeAngle).realTime().boundTo(*present);
      tween::scale(*this, *present, Vec3(0), away)
          .ease(tween::Ease::InBack)
          .realTime()
          .boundTo(*present)
          .onComplete([this] { present->setActive(false); });
    });
  }

  void comeBack() {
    isOpen = false;
    // Needed for someone who rides through in less time than the present takes to leave: the old
    // movement would carry on and switch the present off at its end.
    tween::cancel(*present);
    present->setActive(true);
    // Springing away left it raised, turned and shrunk, perhaps only partly, so the whole pose is
    // put back before it grows from nothing.
    present->setLocalPosition({});
    present->setLocalEuler({});
    present->setLocalScale(Vec3(0));
    tween::scale(*this, *present, Vec3(1), 0.4f).ease(tween::Ease::OutBack).realTime().boundTo(*present);
  }

  std::vector<Ref<scene::Object>> visitors;
  bool isOpen = false;
};

/// A present in a purple beacon, with a light running round it, under a sign that shows what it is.
scene::Object& addOfferPoint(LevelBuilder& level, const data::Node& entry, const char* emoji, float width,
                             bool (*takes)(const scene::Object&)) {
  constexpr Color purple = Color::hex(0xd08cff);
  scene::Object& point = level.add(entry.key(), level.pose(entry));
  LevelBuilder::addZone(point, width);
  // The beacon takes a radius, so the light is as wide as the zone.
  art::addBeacon(point.addChild("Beacon"), width / 2, purple);
  scene::Object& present = point.addChild("Present");
  art::addProp(present, "present");
  auto& springing = point.add<SpringingPresent>();
  springing.present = present;
  springing.takes = takes;
  scene::Object& light = point.addChild("Light", {0, 0.45f, 0});
  art::addSparkle(light, 0.15f, colors::white);
  light.add<LightRectPopupMover>();
  auto& sign = ui::Canvas::inWorld(point.addChild("Sign", {0, 2.5f, 0}), {130, 130});
  sign.visibleDistance = 32;
  addVideoBadge(addImage(sign, "Picture", discSprite(tone::purple, emoji), whole()), bottomRight(10, 14).sized(55, 44));
  auto& dot = point.add<minimap::Marker>();
  dot.icon = discSprite(tone::purple, emoji);
  // A distant offer drops off the map instead of clinging to its edge.
  dot.clampsToRim = false;
  return point;
}

/// Coins on a spiral about a spot, wherever one can walk, with a minute on the clock.
scene::Object& addCoinVault(LevelBuilder& level, Vec3 middle) {
  scene::Object& object = addHiddenChild(level.root, "CoinVault");
  auto& vault = object.add<CoinVault>();
  vault.CoinVatsObjects = object.addChild("Coins");
  for (int coin = 0; coin < 45; ++coin) {
    // The square root spaces the coins evenly, nearly 4 metres apart along the spiral, with 7
    // metres between its arms. The first coin has 0.84 turns and lies about 5.9 metres out; the
    // last has 2.9 turns and lies about 20 metres out. The 4 keeps the middle free.
    const float turns = std::sqrt(float(coin) + 4) * 0.42f;
    const Vec3 wanted = level.onGround(middle + math::heading(turns * 360) * turns * 7.0f);
    // A coin whose place cannot be walked to goes to the end of the route towards it, so several
    // may end up close together.
    addPickUpCoin(*vault.CoinVatsObjects, level.onGround(level.route(middle, wanted).back()));
  }

  const Hud& hud = level.stage.hud;
  vault.DisableObject = hidden(addGroup(*hud.gauges, "VaultClock", topRight(190, 210).sized(300, 150)));
  vault.TimerText = addLabel(*vault.DisableObject, "", at(0, 25).sized(300, 90), 76);
  vault.Timer = addBar(*vault.DisableObject, "Bar", at(0, -45).sized(290, 40), palette::gold);
  ui::Image& card =
      hidden(addImage(*hud.gauges, "VaultResult", cardSprite(palette::wood), top(0, 215).sized(760, 140)));
  popIn(card);
  vault.popupPanel = card.object();
  vault.popupText = addText(card, "", whole(30, 20), 54);
  return object;
}

// Connects what is particular to a kind. It reads `rewardType` and the position of the point, so
// both must be set first. Kinds without a case need nothing more from the level.
void addPrize(LevelBuilder& level, const data::Node& entry, LevelReward& reward) {
  RewardManager& rewards = rewardManagerOf(level.stage);
  const art::Wardrobe& wardrobe = scene::service<art::Wardrobe>();
  switch (reward.rewardType) {
    case RewardType::ItemsReward: reward.OnItems = level.things(entry["show"].required()); break;
    case RewardType::DressChange: {
      // Anything but candidate 0 is refused while the level is built, before a coat is looked up.
      if (GameManager::candidateFor(level.stage.mode, level.stage.id) != 0) entry.fail("the foal has only one coat");
      const int coat = entry["coat"].within(0, double(wardrobe.coats.size() - 1)).integer();
      reward.HorseSkin = level.stage.animal->get<render::SkinnedMeshRenderer>();
      reward.HorseMaterial = render::share(*wardrobe.coat);
      reward.HorseMaterial->texture = wardrobe.coats[coat].texture;
      // White leaves the colours of the coat's texture untinted.
      reward.HorseMaterial->color = colors::white;
      break;
    }
    case RewardType::Permanentitem:
      reward.Permanentitem = true;
      reward.ItemKey = "LuckySparkles";
      // Made now and kept hidden on the animal, so that the reward just has to show it.
      reward.Item = hidden(level.stage.animal->addChild("Sparkles", {0, 1.2f, 0}));
      art::addSparkle(*reward.Item, 1);
      // The offer itself is listed among the things to switch off.
      reward.OffItems = {reward.object()};
      break;
    case RewardType::_2XReward: reward.Item = rewards.CoinsX_Panel; break;
    case RewardType::MistryBox:
      // The vault is added to the gift panel's list rather than to the reward, with its coins laid
      // round this offer.
      rewards.MistryBox_Panel->get<MistryGift>()->Coinsvalts.emplace_back(
          addCoinVault(level, reward.object().position()));
      break;
    default: break;
  }
}

}  // namespace

scene::Object& things::reward(LevelBuilder& level, const data::Node& entry) {
  // The names are in the order of `RewardType`, so the index can be cast to it and also picks the
  // row in `pitches`.
  const int kind = entry["is"].oneOf({LevelReward::rewardNames.begin(), LevelReward::rewardNames.end()});
  const bool automatic = entry["automatic"].flag(false);
  // One that counts down is wide enough to stop in.
  scene::Object& point = addOfferPoint(level, entry, pitches[kind].emoji, automatic ? 5 : 3, isFarmerOrAnimal);
  auto& reward = point.add<LevelReward>();
  reward.rewardType = RewardType(kind);
  reward.AutoReward = automatic;
  reward.Icon = ui::Sprite::emoji(pitches[kind].emoji);
  reward.Statement = pitches[kind].offer;
  reward.AfterStatement = pitches[kind].afterwards;
  // Left until the fields above are filled in, because the switch inside goes by `rewardType`.
  addPrize(level, entry, reward);
  return point;
}

// Uses the same point as a reward but brings its own dialog and no pitch, so its words stand here.
scene::Object& things::magnetOffer(LevelBuilder& level, const data::Node& entry) {
  auto& offer = addOfferPoint(level, entry, "🧲", 4, isAnimal).add<MagnetPickup>();
  const Dialog popup = addDialog(*level.stage.hud.pausing, "MagnetOffer", "Coin magnet", {900, 640}, tone::purple);
  offer.iconplace = addEmoji(popup.panel, "🧲", top(0, 190).sized(180));
  offer.statment_txt =
      addText(popup.panel, "For a few seconds, every coin\nnear you flies your way!", at(0, -45).sized(760, 140), 50);
  // "Later" is connected here, while the "Watch" button is just handed over to the offer without
  // an action.
  offer.b_later = onClick(addButton(popup.panel, "Later", bottom(-205, 120), tone::amber), offer, &MagnetPickup::Later);
  offer.b_watchvideo = addButton(popup.panel, videoSprite(), "Watch", bottom(205, 120));
  offer.Rewardpopup = popup.backdrop.object();
  return offer.object();
}

}  // namespace brindlemoor::scenes
