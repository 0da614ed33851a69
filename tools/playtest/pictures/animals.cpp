/*
 * Takes pictures of the animals on a lawn: portraits, strips of six moments from a gait or an
 * action, and boards of outfits, swatches and levels of detail. Each picture starts with
 * `beginOnLawn`, adds and poses its animals by running the studio, then aims the camera and saves
 * under a name. Strips pose their animals one by one and switch off each animator, so that running
 * the studio for the next leaves the earlier ones frozen.
 */
#include "art/cast/animals.h"

#include "art/cast/prepared_skin.h"
#include "art/cast/wardrobe.h"
#include "art/mesh_builder.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "platform/ui/ui.h"
#include "playtest/pictures/lawn.h"

namespace brindlemoor::playtest {
namespace {

using art::Species;
namespace states = art::animalStates;

constexpr std::array<std::pair<const char*, Species>, 7> cast{{{"stallion", Species::Stallion},
                                                               {"mare", Species::Mare},
                                                               {"foal", Species::Foal},
                                                               {"goat", Species::Goat},
                                                               {"sheep", Species::Sheep},
                                                               {"wolf", Species::Wolf},
                                                               {"bear", Species::Bear}}};

animation::Animator& addAnimal(Species species, float yaw) {
  scene::Object& object = scene::create("animal");
  object.setRotation(math::euler(0, yaw, 0));
  auto& animator =
      species == Species::Stallion ? art::dressPlayerHorse(object, species) : art::dressAnimal(object, species);
  // Without its coarser meshes the skin keeps the full one, however far off the camera stands.
  art::preparedSkin(object).details.clear();
  return animator;
}

void travel(Studio& studio, scene::Object& object, Vec3 velocity) {
  // The velocity is in the animal's own axes and is spread over sixty steps a second: at 7
  // forward, one step moves it about 0.117. The animator is told of no speed by this; it gets the
  // movement alone.
  object.setPosition(object.position() + object.rotation() * velocity / 60.0f);
  studio.step();
}

void portraits(Studio& studio, const std::string& name, Species species) {
  struct View {
    const char* name;
    float yaw;
    Vec3 eye, target;  ///< In lengths of the animal and heights of its ears.
  };
  const art::AnimalSize size = art::sizeOf(species);
  for (const View& view : {View{"side", 90, {0.1f, 0.55f, -2.9f}, {0.1f, 0.52f, 0}},
                           {"three-quarters", 140, {0, 0.8f, -3.1f}, {0, 0.52f, 0}},
                           {"behind", 10, {0, 1.6f, -2.6f}, {0, 0.52f, 0}},
                           {"head", 140, {0.4f, 0.87f, -1.5f}, {0.3f, 0.8f, -0.38f}}}) {
    // A false answer passes over this one picture, and the other views still get their turn. The
    // name has to be the one that is saved below.
    if (!beginOnLawn(studio, name + "-" + view.name)) continue;
    addAnimal(species, view.yaw);
    studio.run(0.1f);
    // A tall, short animal would not fit if measured by its length alone. With length 1 and top
    // 1.2 the extent is 1.32, so the side view's eye stands 2.9 * 1.32, or about 3.8, away.
    const float extent = std::max(size.length, 1.1f * size.top);
    const Vec3 unit{extent, size.top, extent};
    studio.aim(view.eye * unit, view.target * unit, 25).shadowDistance = 14;
    studio.save(name + "-" + view.name);
  }
}

/// Six of a kind in a row. `act` brings each to its own moment, in 0..1, where it is frozen.
void strip(Studio& studio, const std::string& name, Species species,
           const std::function<void(animation::Animator&, float moment)>& act) {
  if (!beginOnLawn(studio, name)) return;
  const art::AnimalSize size = art::sizeOf(species);
  const float spacing = std::max(1.3f * size.length, 1.25f * size.top);
  for (int i = 0; i < 6; ++i) {
    animation::Animator& animator = addAnimal(species, 90);
    studio.step();
    // The moments are 0, 1/6 and so on to 5/6; 1 itself is not among them.
    act(animator, float(i) / 6);
    animator.setEnabled(false);
    // Moved only after the animator is off, so that the jump to its place is not taken for a
    // stride. The first three stand in the far row and the others in the near one: number 4 goes
    // to x = -0.1 and z = 0, in spacings.
    animator.object().setPosition({(float(i % 3) - 1.1f) * spacing, 0, i < 3 ? 2.9f * spacing : 0});
  }
  // The back row is nearly 17.7 spacings from the eye, so a shadow distance of 19 takes it in.
  studio.aim(Vec3(0, 5, -14) * spacing, Vec3(0, 0.4f, 1.3f) * spacing, 7.4f).shadowDistance = 19 * spacing;
  studio.save(name);
}

void gait(Studio& studio, const std::string& name, Species species, float speed) {
  strip(studio, name, species, [&](animation::Animator& animator, float phase) {
    // Sixty frames let the gait settle, then the animal goes on until its phase is at most 0.06
    // past the wanted one. For 0.5, a phase of 0.48 gives 0.98 and goes on, while 0.53 gives 0.03
    // and stops. The speed must keep the phase turning, or the loop may not end, and a phase that
    // moves more than 0.06 a frame can leap over the window.
    for (int frame = 0; frame < 60 || glm::fract(animator.motion().phase - phase) > 0.06f; ++frame) {
      travel(studio, animator.object(), {0, 0, speed});
    }
  });
}

void action(Studio& studio, const std::string& name, Species species, const char* state) {
  strip(studio, name, species, [&](animation::Animator& animator, float moment) {
    animator.play(state);
    // The clip is known only after `play`. The six stops run from 12% to about 95% of it, so the
    // last falls before the clip ends: in a clip of 2 s, the fourth is frozen at 1.24 s.
    studio.run((moment + 0.12f) * animator.currentClip().seconds);
  });
}

void jump(Studio& studio) {
  strip(studio, "action-jump", Species::Stallion, [&](animation::Animator& animator, float moment) {
    for (int frame = 0; frame < 60; ++frame) travel(studio, animator.object(), {0, 0, 7});
    animator.setBool("airborne", true);
    // The rise slows from 5 to nothing at t = 0.5 and then turns into a fall. `strip` puts the
    // animal back at height 0, so the picture shows the pose but not the height.
    for (float t = 0; t < moment + 0.15f; t += 0.02f) travel(studio, animator.object(), {0, 5 - 10 * t, 7});
  });
}

void outfits(Studio& studio) {
  if (!beginOnLawn(studio, "outfits")) return;
  for (int i = 0; i < 9; ++i) {
    scene::Object& horse = scene::create("horse");
    horse.setPose(
        {{3.3f * float(i % 3 - 1) + 1.1f * float(i / 3 - 1), 0, 4.2f * float(i / 3)}, math::euler(0, 105, 0)});
    // The ninth, with i = 8, shows the last coat without a saddle, and its other choices wrap
    // round to 0.
    art::dressHorse(horse, Species::Stallion, {i, i % 8, i % 8, i % 8}, i < 8 ? art::Tack::Saddle : art::Tack::None);
    art::preparedSkin(horse).details.clear();
  }
  studio.run(0.1f);
  studio.aim({0, 11, -20}, {-0.5f, 0.7f, 4}, 16.5f);
  studio.save("outfits");
}

/// As the player sees it: from behind and above, galloping through a bend.
void ridden(Studio& studio) {
  if (!beginOnLawn(studio, "gait-from-behind")) return;
  for (int i = 0; i < 4; ++i) {
    animation::Animator& animator = addAnimal(Species::Stallion, 0);
    // Seven more frames for each horse catch them at different points of the stride.
    for (int frame = 0; frame < 60 + 7 * i; ++frame) {
      animator.object().rotate({0, i == 3 ? 1 : 0, 0});
      travel(studio, animator.object(), {0, 0, 12});
    }
    animator.setEnabled(false);
    // The fourth horse has been turning, and this faces it forward again, so the bend shows only
    // in its pose.
    animator.object().setPose({{1.5f * float(i) - 2.25f, 0, 0}, {}});
  }
  studio.aim({0, 3.4f, -5.5f}, {0, 1, 0}).shadowDistance = 14;
  studio.save("gait-from-behind");
}

/// The stallion as the store tints and lights him, beside every swatch.
void swatches(Studio& studio) {
  if (!beginOnLawn(studio, "swatches")) return;
  const art::Wardrobe& wardrobe = scene::service<art::Wardrobe>();
  wardrobe.coat->color = colors::white.shaded(0.6f);
  wardrobe.saddle->color = colors::white.shaded(0.5f);
  scene::Object& horse = addAnimal(Species::Stallion, 235).object();
  horse.setPosition({1.7f, 0, 0});
  horse.get<render::SkinnedMeshRenderer>()->spotlight = {1 / 0.6f, 1, 1, 2};
  scene::Object& board = scene::create("board");
  ui::Canvas::onScreen(board, 0);
  // Coats, manes and saddles get a row each, at heights 300, 150 and 0. Samples 112 wide set 125
  // apart leave gaps of 13.
  float y = 300;
  for (const auto* outfits : {&wardrobe.coats, &wardrobe.manes, &wardrobe.saddles}) {
    float x = -880;
    for (const art::Outfit& outfit : *outfits) {
      scene::Object& sample = board.addChild(outfit.name);
      sample.add<ui::Image>(ui::Sprite::picture(outfit.swatch));
      ui::rectOf(sample).setSize({112, 112}).setAnchoredPosition({x, y});
      x += 125;
    }
    y -= 150;
  }
  studio.aim({0, 1.6f, -7}, {0, 1.1f, 0}, 28).shadowDistance = 14;
  studio.save("swatches");
}

/// The levels of detail side by side, nearer than they are ever seen.
void details(Studio& studio) {
  if (!beginOnLawn(studio, "details")) return;
  for (int level = 0; level < 3; ++level) {
    scene::Object& horse = scene::create("horse");
    horse.setPose({{2.6f * float(level - 1), 0, 0}, math::euler(0, 115, 0)});
    art::dressHorse(horse, Species::Stallion, art::racerLook(0), art::Tack::Reins);
    auto& renderer = art::preparedSkin(horse);
    // Level 0 keeps the mesh it has, while 1 and 2 take `details[0]` and `details[1]`, so the skin
    // must have at least two. The mesh is taken before the list is cleared.
    if (level > 0) renderer.mesh = renderer.details[level - 1].mesh;
    renderer.details.clear();
  }
  studio.aim({0, 2.5f, -11}, {0.3f, 1, 0}, 26);
  studio.save("details");
}

void photographAnimals(Studio& studio) {
  for (const auto& [name, species] : cast) {
    portraits(studio, name, species);
    // The stallion is left out here because he gets four gaits of his own below, each at its own
    // speed.
    if (species != Species::Stallion) gait(studio, fmt::format("gait-{}", name), species, 7);
  }
  for (const auto& [name, speed] : {std::pair{"walk", 1.7f}, {"trot", 4}, {"canter", 7}, {"gallop", 12}}) {
    gait(studio, fmt::format("gait-{}", name), Species::Stallion, speed);
  }
  struct Act {
    const char* name;
    Species species;
    const char* state;
  };
  for (const Act& act : {Act{"eat", Species::Stallion, states::eat},
                         {"rear", Species::Stallion, states::rear},
                         {"flinch", Species::Stallion, states::flinch},
                         {"head-shake", Species::Stallion, states::headShake},
                         {"nuzzle", Species::Mare, states::nuzzle},
                         {"get-up", Species::Foal, states::getUp},
                         {"struggle", Species::Goat, states::struggle},
                         {"bleat", Species::Goat, states::bleat},
                         {"graze", Species::Sheep, states::graze},
                         {"bite", Species::Wolf, states::attack},
                         {"fall", Species::Wolf, states::fallen},
                         {"roar", Species::Bear, states::roar}}) {
    action(studio, fmt::format("action-{}", act.name), act.species, act.state);
  }
  jump(studio);
  ridden(studio);
  outfits(studio);
  swatches(studio);
  details(studio);
}

const PictureTopic topic("animals", photographAnimals);

}  // namespace
}  // namespace brindlemoor::playtest
