// What the farmer is told and offered.

#include <cctype>

#include "art/cast/people.h"
#include "art/sound/sounds.h"
#include "economy/coins/score_manager.h"
#include "economy/rewards/level_offers.h"
#include "platform/store/store.h"
#include "platform/tween/tween.h"
#include "presentation/ui_animation.h"
#include "scenes/gameplay/farmer.h"
#include "scenes/tasks/basics.h"
#include "scenes/tasks/on_foot.h"
#include "world/camera/orbit_camera.h"
#include "world/markers/icon_show.h"
#include "world/tasks/task_point.h"
#include "world/tasks/viewpoint_tasks.h"

namespace brindlemoor::scenes {
namespace {

using namespace theme;

constexpr float talkingDistance = 2;
constexpr float typingSeconds = 0.025f;  ///< For each letter of a line.

// Tells people from animals by whether their animator has the listening state, so a person dressed
// without it is treated as an animal. A model with no animator at all counts as no person.
bool isPerson(const scene::Object& model) {
  const Ref<animation::Animator> animator = model.get<animation::Animator>();
  return animator && animator->hasState(art::personStates::listen);
}

/// "old_tom" is shown as "Old Tom".
std::string titleOf(std::string name) {
  std::ranges::replace(name, '_', ' ');
  for (std::size_t i = 0; i < name.size(); ++i) {
    // The cast matters, since `std::toupper` is undefined for a negative `char`, which a byte of
    // an accented letter may be.
    if (i == 0 || name[i - 1] == ' ') name[i] = char(std::toupper(static_cast<unsigned char>(name[i])));
  }
  return name;
}

// Fills in the canvas, the text and the button of `talk`. It has to run before `addLine`, which
// hangs its plates on the canvas and takes the typing animation from the text.
void addDialogueBox(const LevelBuilder& level, DialougueSystem& talk) {
  ui::Image& box = hidden(addPanel(*level.stage.hud.gauges, "Dialogue", bottom(0, 150).sized(1480, 240)));
  popIn(box);
  talk.DialogueCanvas = box.object();
  talk.Statement_text = addText(box, "", at(-135, -8).sized(1090, 160), 46, ui::anchor::left);
  auto& typing = talk.Statement_text->object().add<WriteTextAnimation>();
  typing.PlayType = UIAnimationBase::AnimationPlayType::Script;  // Each line's name plate starts it.
  typing.TweenType = tween::Ease::Linear;
  ui::Button& next = addButton(box, "Next", right(175, 0).sized(240, 112));
  next.keys = {input::Key::Return};
  addKeyCap(next);
  talk.NextBtn = onClick(next, level.driver, &GameManager::DialogueCheck);
}

/// Each line has a name plate of its own, which also stills whoever spoke before.
void addLine(const LevelBuilder& level, DialougueSystem& talk, const data::Node& line) {
  // A line's key is its speaker, who must already be in `level.named`; an unknown one fails at the
  // line itself.
  const auto speaker = level.named.find(line.key());
  if (speaker == level.named.end()) line.fail("expected the name of a thing");
  // The farmer is named by the player object, but the animator that plays his states is on the
  // model, so that is what the line keeps.
  const bool isFarmer = speaker->second == level.player;
  scene::Object& model = isFarmer ? modelOf(*level.player) : *speaker->second;
  // A line is either bare text or a map with `says`, `sound` and `does`. For bare text `details`
  // stays empty, so the sound comes out as an empty clip and the state as the usual one.
  const data::Node details = line.isMap() ? line : data::Node();
  const char* usual = isPerson(model) ? art::personStates::talk : art::animalStates::headShake;

  // Green is the farmer, blue any other person, amber an animal.
  const Tone& color = isFarmer ? tone::green : isPerson(model) ? tone::blue : tone::amber;
  ui::Image& plate =
      hidden(addImage(*talk.DialogueCanvas, "Speaker", buttonSprite(color), topLeft(220, -8).sized(340, 84)));
  // The player's own animal is shown by the name its object bears; everyone else by their key,
  // made into a title.
  const std::string name = speaker->second == level.stage.animal ? speaker->second->name() : titleOf(line.key());
  addLabel(plate, name, whole(16, 8).moved(0, 4), 44);

  // Taken as a copy, because the `push_back` below may move the vector's contents and the handler
  // outlives this call. For the first line it is empty, with no model to still and no plate to
  // hide.
  const DialougueSystem::Dialogues before = talk.AllTalks.empty() ? DialougueSystem::Dialogues() : talk.AllTalks.back();
  const std::string says = (details ? details["says"] : line).text();
  whenShown(plate.object(), [before, &model, &driver = level.driver, sound = soundOf(details["sound"]), says,
                             typing = talk.Statement_text->get<WriteTextAnimation>()] {
    driver.playSound(sound);
    typing->textToWrite = says;
    // The time grows with the length, so that long and short lines are typed at one pace: a line
    // of 40 bytes takes one second.
    typing->Duration = typingSeconds * float(says.size());
    typing->Animate();
    // Someone who speaks twice running isn't put back to listening, which would cut short the
    // talking state of the new line.
    if (before.Model && before.Model.get() != &model && isPerson(*before.Model)) {
      playState(before.Model, art::personStates::listen);
    }
  });
  // `Off` is the plate of the line before, so that only one name is shown at a time.
  talk.AllTalks.push_back({.Statement = says,
                           .Model = model,
                           .Anim = stateOf(model, details["does"], usual),
                           .On = plate.object(),
                           .Off = before.On});
}

}  // namespace

Step tasks::talk(LevelBuilder& level, const data::Node& entry) {
  scene::Object& farmer = farmerFor(level, entry);
  scene::Object& partner = level.thing(entry["to"]);
  // The farmer's mark lies straight ahead of the partner, dropped onto the ground, and is turned
  // half round so that the two face each other: a partner at yaw 90 gives a mark at 270.
  const Vec3 mark =
      level.onGround(partner.position() + partner.forward() * entry["gap"].within(1, 6).number(talkingDistance));
  scene::Object& point = level.addPoint(entry, "💬", {mark, math::euler(0, partner.euler().y + 180, 0)});

  // The capsule is centred at half its height of 1.8, so that it stands on the partner's feet.
  if (isPerson(partner)) partner.add<physics::CapsuleCollider>(0.3f, 1.8f, math::up * 0.9f);

  auto& talk = point.add<DialougueSystem>();
  addDialogueBox(level, talk);
  for (const data::Node& line : entry["lines"].list()) addLine(level, talk, line.single());
  // The check comes after the lines are added and catches an empty list while the level is being
  // built, before any talk can open with nothing to say.
  if (talk.AllTalks.empty()) entry["lines"].expected("at least one line");
  talk.OnItems = level.things(entry["show"]);
  talk.OffItems = level.things(entry["hide"]);
  talk.TotalTime = 1;
  // The view is aimed midway between the two speakers, 0.85 above the ground.
  const Vec3 middle = (mark + partner.position()) / 2.0f + math::up * 0.85f;
  talk.End_p = level.addView(entry["view"], middle, point.euler().y + 100, 4.4f, 1.5f).object();

  // Runs as the box opens: hands the camera over, hides the point's first child and its icon, and
  // slides the farmer onto the mark in 0.8 seconds, from wherever he came in. It counts on that
  // child being the first one.
  whenShown(*talk.DialogueCanvas, [&talk, &point, &farmer, &driver = level.driver] {
    talk.RpgCamera = driver.MainCamera->object();
    point.child(0).setActive(false);
    point.get<IconShow>()->visibleDistance = -1;
    tween::move(talk, farmer, point.position(), 0.8f);
  });
  scene::Object& parting = addHiddenChild(level.root, "Parting");
  // `Parting` shows nothing; it is added to the things the talk switches on so that its handler
  // runs with them.
  talk.OnItems.emplace_back(parting);
  whenShown(parting, [&talk] {
    for (const auto& line : talk.AllTalks) {
      if (isPerson(*line.Model)) playState(line.Model, art::personStates::move);
    }
    // `NextCheckpoint` is set only by the link returned below and is dereferenced here, so the
    // step must have been linked before the talk ends. Where no way on is found, the camera takes
    // the point's own yaw.
    const std::optional<float> onward = LevelBuilder::wayTo(talk.object(), *talk.NextCheckpoint);
    RPGCamera::Instance->x = onward.value_or(talk.object().euler().y);
  });
  return {point, [&talk](scene::Object& next) { talk.NextCheckpoint = next; }};
}

Step tasks::mateOffer(LevelBuilder& level, const data::Node& entry) {
  farmerFor(level, entry);
  scene::Object& point = level.addPoint(entry, "💕");
  auto& offer = point.add<PurchaseMate>();
  offer.AI = hidden(level.thing(entry["mate"]));
  scene::Object& welcome = addHiddenChild(level.root, "Welcome");
  offer.next = welcome;
  // Things are hidden before others are shown, so one that is in both lists ends up shown.
  whenShown(welcome, [&driver = level.driver, shown = level.things(entry["show"]), gone = level.things(entry["hide"])] {
    driver.playSound(art::sound(art::Sound::Neigh));
    scene::setActive(gone, false);
    scene::setActive(shown, true);
  });

  // Beside the joystick and with no backdrop: walking away closes it.
  ui::Image& panel = hidden(addPanel(*level.stage.hud.gauges, "MateOffer", at(320, -45).sized(560, 510)));
  popIn(panel);
  offer.Popup = panel.object();
  addTitle(panel, "A new mate", top(0, 6).sized(350, 104), tone::purple);
  addEmoji(panel, "🐴", top(-65, 135).sized(120));
  addEmoji(panel, "💕", top(65, 135).sized(104));
  ui::Text& words = addText(panel, "", at(0, -12).sized(470, 120), 38);
  ui::Button& buy = addButton(panel, coinSprite(), std::to_string(PurchaseMate::price),
                              bottom(-135, 100).sized(215, 100), tone::amber);
  onClick(buy, offer, &PurchaseMate::Purcase).object().setName("Buy");
  onClick(addButton(panel, videoSprite(), "Free", bottom(115, 100).sized(255, 100), tone::blue), offer,
          &PurchaseMate::PurchaseVideo);
  closes(addCloseButton(panel), panel);
  // Worked out anew each frame, so coins picked up while the panel is open count at once. A player
  // 30 coins short reads "You need 30 more coins." and can't press the button; at exactly the
  // price, `lacking` is 0 and the button works.
  everyFrame(panel.object(), [&words, &buy, text = entry["text"].text()] {
    const int lacking = PurchaseMate::price - store::get(keys::coins);
    buy.setInteractable(lacking <= 0);
    words.setText(lacking <= 0 ? text : fmt::format("You need {} more coins.\nLook along the lanes!", lacking));
  });
  // The link is a second handler on `welcome`, beside the one that swaps the things, so the next
  // step starts only once the mate has been welcomed.
  return {point, [&welcome](scene::Object& next) { whenShown(welcome, [&next] { next.setActive(true); }); }};
}

}  // namespace brindlemoor::scenes
