/*
 * Poses the four-legged animals: a clip starts from the stance of the current gait, lets an action
 * change it and applies the result to the skeleton. Actions keep nothing between calls; they
 * follow the clip's time or progress, or the animal's own motion. `lowerHead`, `rise` and `couch`
 * are building blocks that several of them share. The table `allStates` ties names to actions and
 * durations, and `animalController` turns it into clips and transitions. Times written inside an
 * action have to fit the seconds in its row.
 */
#include "art/cast/curves.h"
#include "art/cast/stance.h"
#include "platform/animation/animator.h"

namespace brindlemoor::art {
namespace {

using animation::End;
using animation::Moment;
using math::lerp;
using math::smoothStep;

/// Changes the stance of whatever gait the animal is in, so that no action stops its legs.
using Action = void (*)(Stance&, const Anatomy&, const Moment&);

// The edges are given high to low, so the result falls with speed: 1 up to a pace of 0.5, a half
// at 1.5 and 0 from 2.5 on.
float stillness(const Moment& moment) { return smoothStep(2.5f, 0.5f, moment.motion.pace); }

// At a share of 0 the neck and head stay as the gait has them; at 1 they reach the grazing angles,
// with 0.3 of the neck's second angle left. `stretch` is overwritten, not blended.
void lowerHead(Stance& stance, const Anatomy& anatomy, float share) {
  stance.neck = lerp(stance.neck, Vec2(anatomy.grazingNeck, 0.3f * stance.neck.y), share);
  stance.head = lerp(stance.head, Vec3(anatomy.grazingHead, 0, 0), share);
  stance.stretch = share;
  stance.tilt.x += 6 * share;
  stance.shift.y -= 0.055f * share;
}

// Has to run after `lowerHead`: these movements are added to the lowered pose, and a blend that
// came later would swallow them.
void nibble(Stance& stance, float time, float share) {
  stance.head += Vec3(4 * wave(2.2f * time), 5 * wave(0.45f * time), 0) * share;
  stance.neck.x += 1.2f * wave(1.1f * time) * share;
  stance.jaw = (6 + 6 * wave(2.2f * time)) * share;
}

void eat(Stance& stance, const Anatomy& anatomy, const Moment& moment) {
  const float down = swell(moment.time, 0, 0.8f, 3.2f, 4);
  lowerHead(stance, anatomy, down);
  nibble(stance, moment.time, down);
}

// Uses progress where `eat` uses time, so its marks stretch with the clip. Over 11 seconds the
// head is down after about 0.9 and up again by about 9, which leaves two seconds of standing
// before the loop.
void graze(Stance& stance, const Anatomy& anatomy, const Moment& moment) {
  const float down = swell(moment.progress, 0, 0.08f, 0.72f, 0.82f);
  lowerHead(stance, anatomy, down);
  nibble(stance, moment.time, down);
}

void drink(Stance& stance, const Anatomy& anatomy, const Moment& moment) {
  const float down = swell(moment.time, 0, 0.8f, 3.2f, 4);
  lowerHead(stance, anatomy, down);
  stance.head.x += (1.5f * wave(1.6f * moment.time) - 8) * down;
  stance.earsBack += (12 + 10 * wave(1.6f * moment.time)) * down;
  stance.eyesShut = std::max(stance.eyesShut, 0.6f * down);
}

/// Up on the hind legs, pawing the air.
void rise(Stance& stance, float time, float share, float angle) {
  stance.rear += angle * share;
  // The shift is measured for 45 degrees and scaled to the angle, so an attack at 15 moves the
  // body a third as far.
  stance.shift += Vec3(0, -0.13f, -0.24f) * share * angle / 45.0f;
  stance.neck.x += 0.25f * angle * share;
  stance.earsBack += 35 * share;
  stance.mane = glm::max(stance.mane, Vec2(0.5f * share));
  stance.tail[0].x += 0.9f * angle * share;
  for (const int foot : {LeftFore, RightFore}) {
    const float paw = 2.4f * time + 0.5f * float(foot);
    stance.carry(foot, smoothStep(0, 0.45f, share), {0, 0.42f + 0.12f * wave(paw), 0.24f + 0.18f * wave(paw - 0.25f)},
                 55);
  }
}

void rearAndStrike(Stance& stance, const Anatomy&, const Moment& moment) {
  // An animal that stands still rears to 44 degrees, one at a pace of 2.5 or more only to 20.
  rise(stance, moment.time, swell(moment.time, 0, 0.26f, 0.4f, 0.66f), lerp(20, 44, stillness(moment)));
  // Starts at 0.48, while the rise is still fading until 0.66, so that the neck dips as the
  // forefeet come down.
  const float landing = swell(moment.time, 0.48f, 0.66f, 0.7f, 1.1f);
  stance.neck.x += 16 * landing;
  stance.tilt.x += 3 * landing;
}

void roar(Stance& stance, const Anatomy&, const Moment& moment) {
  const float up = swell(moment.time, 0, 0.7f, 2.2f, 2.9f), loud = swell(moment.time, 0.6f, 0.9f, 1.9f, 2.3f);
  rise(stance, 0.3f * moment.time, up, 62);
  for (const int foot : {LeftFore, RightFore}) stance.feet[foot].tuck.x += 0.25f * loud * float(sideOf(foot));
  stance.neck.x += 12 * up;
  stance.head += Vec3(26 * up - 20 * loud, 14 * wave(1.3f * moment.time) * loud, 0);
  stance.jaw = 38 * loud;
}

/// Hunters bite, and the others butt.
void attack(Stance& stance, const Anatomy& anatomy, const Moment& moment) {
  const float lunge = swell(moment.time, 0.05f, 0.24f, 0.3f, 0.65f);
  rise(stance, moment.time, swell(moment.time, 0, 0.18f, 0.25f, 0.5f), 15);
  stance.shift.z += 0.3f * lunge;
  stance.neck.x += 24 * lunge;
  stance.head.x += (anatomy.jaw.empty() ? 25.0f : -22.0f) * lunge;
  // The mouth is shut again at 0.34, just after the lunge has peaked, so that the jaws close at
  // full reach.
  stance.jaw = 40 * swell(moment.time, 0, 0.14f, 0.26f, 0.34f);
}

void flinch(Stance& stance, const Anatomy&, const Moment& moment) {
  const float jolt = swell(moment.time, 0, 0.1f, 0.16f, 0.55f);
  stance.shift += Vec3(0.07f, -0.04f, -0.12f) * jolt;
  stance.tilt += Vec3(-3, 4, -5) * jolt;
  stance.neck += Vec2(-16, 24) * jolt;
  stance.head.x -= 12 * jolt;
  stance.earsBack += 55 * jolt;
  stance.eyesShut = jolt;
  stance.jaw = 16 * jolt;
}

void shakeHead(Stance& stance, const Anatomy&, const Moment& moment) {
  const float share = swell(moment.progress, 0, 0.2f, 0.65f, 1), shake = 3.2f * moment.time;
  stance.neck += Vec2(14, 14 * wave(shake)) * share;
  // The head's phases trail the neck's by 0.15 and 0.2, so the shake runs from the neck out to the
  // head.
  stance.head += Vec3(-6, 14 * wave(shake - 0.15f), 24 * wave(shake - 0.2f)) * share;
  stance.mane = glm::max(stance.mane, (0.5f + 0.4f * Vec2(wave(2 * shake), wave(2 * shake + 0.3f))) * share);
  stance.eyesShut = 0.7f * share;
}

void nuzzle(Stance& stance, const Anatomy&, const Moment& moment) {
  const float share = swell(moment.progress, 0, 0.2f, 0.8f, 1), rub = 0.8f * moment.time;
  stance.shift.z += 0.08f * share;
  stance.neck = lerp(stance.neck, Vec2(26 + 5 * wave(rub), 16), share);
  stance.head = lerp(stance.head, Vec3(-24 + 9 * wave(rub + 0.2f), 10 * wave(rub / 2), 14), share);
  stance.eyesShut = smoothStep(0.6f, 1, share);
  for (int i = 0; i < bone::tailCount; ++i)
    stance.tail[i] += Vec2(5, 10 * wave(1.2f * moment.time - 0.13f * float(i))) * share;
}

void bleat(Stance& stance, const Anatomy&, const Moment& moment) {
  const float share = swell(moment.progress, 0, 0.15f, 0.65f, 0.9f);
  stance.neck.x += 10 * share;
  stance.head.x += (2.5f * wave(9 * moment.time) - 38) * share;
  stance.earsBack += 30 * share;
  stance.jaw = 22 * share;
  stance.tail[0].y += 22 * wave(5 * moment.time) * share;
}

void leap(Stance& stance, const Anatomy&, const Moment& moment) {
  // The pose follows the vertical speed and not the clock, so it suits high and low jumps alike: 1
  // when rising at 3.5 or more, 0 at the top, -1 when falling as fast.
  const float climb = std::clamp(moment.motion.velocity.y / 3.5f, -1.0f, 1.0f);
  // Both grow as the climb fades. The hind legs trail at first and are half gathered at a climb of
  // 0.2; the forelegs stay tucked until -0.1 and then reach for the ground.
  const float reaching = smoothStep(-0.1f, -0.9f, climb), gathered = smoothStep(0.7f, -0.3f, climb);
  stance.shift = {};
  stance.tilt.x = -17 * climb;
  stance.arch = 5 * gathered;
  stance.neck.x = 22 + 14 * climb;
  stance.head.x = -16;
  stance.mane = Vec2(0.6f - 0.4f * climb);
  stance.tail = {{{26 - 10 * climb, 0}, {32, 0}, {10 - 10 * climb, 0}, {-10 * climb, 0}}};
  for (int side = 0; side < 2; ++side) {
    const Vec3 stagger{0, 0, 0.08f * float(side)};
    stance.carry(LeftFore + side, 1, lerp(Vec3(0, 0.56f, 0.14f), Vec3(0, 0.1f, 0.46f), reaching) + stagger,
                 lerp(75, 0, reaching));
    stance.carry(LeftHind + side, 1, lerp(Vec3(0, 0.14f, -0.52f), Vec3(0, 0.42f, -0.08f), gathered) + stagger, 55);
  }
}

/// On its belly with its legs folded under it. The front and the back can get up one after the other.
void couch(Stance& stance, const Anatomy& anatomy, float front, float back) {
  // Dividing by the size turns metres into the scale that stances use. The 0.02 keeps the belly
  // just off the ground.
  const float drop = anatomy.bellyHeight() / anatomy.size() - 0.02f;
  stance.shift.y -= drop * (front + back) / 2;
  const float wheelbase = (anatomy.fore.foot.x - anatomy.hind.foot.x) / anatomy.size();
  // With only the back down, the shift lowers the middle by half the drop, and this tilt makes up
  // the rest: the back end sinks by the whole drop while the front stays up. With both ends down
  // the tilt adds nothing.
  stance.tilt.x += math::degrees(std::atan(drop * (front - back) / wheelbase));
  for (int foot = 0; foot < 4; ++foot) {
    const Vec3 tuck = isFore(foot) ? Vec3(0.02f, drop - 0.1f, -0.02f) : Vec3(0.16f, drop - 0.1f, 0.42f);
    // A foot folds only in the last 0.3 of its end's way down, so an animal getting up has its
    // feet on the ground early.
    stance.carry(foot, smoothStep(0.7f, 1, isFore(foot) ? front : back), tuck, isFore(foot) ? 40 : 0);
  }
  const float weary = std::min(front, back);
  stance.neck = lerp(stance.neck, Vec2(30 + 1.5f * stance.breath, 22), weary);
  stance.head.x -= 14 * weary;
  stance.earsBack += 40 * weary;
  stance.eyesShut = std::max(stance.eyesShut, 0.55f * weary);
  stance.tail[1].x += 35 * back;
  stance.tail[2].x += 25 * back;
}

void lie(Stance& stance, const Anatomy& anatomy, const Moment&) { couch(stance, anatomy, 1, 1); }

void getUp(Stance& stance, const Anatomy& anatomy, const Moment& moment) {
  // The front's edges come sooner, so it rises first: at progress 0.45 it is still 0.33 down and
  // the back 0.67. Progress 0 gives exactly the pose of `lie`.
  couch(stance, anatomy, smoothStep(0.7f, 0.05f, moment.progress), smoothStep(0.85f, 0.2f, moment.progress));
}

void struggle(Stance& stance, const Anatomy&, const Moment& moment) {
  const float time = moment.time;
  rise(stance, time, 1, 24 + 7 * wave(1.2f * time));
  stance.shift.y += 0.09f * wave(1.2f * time - 0.2f);
  stance.tilt.z += 7 * wave(0.7f * time);
  stance.neck.y += 24 * wave(0.5f * time);
  stance.head.x -= 14;
  for (const int foot : {LeftHind, RightHind}) {
    const float kick = 1.8f * time + 0.5f * float(foot);
    stance.carry(foot, 1, {0, 0.2f + 0.12f * wave(kick), 0.25f * wave(kick - 0.25f)}, 30);
  }
}

void fall(Stance& stance, const Anatomy& anatomy, const Moment& moment) {
  const float down = smoothStep(0, 1, moment.progress);
  // Lowers the body's joint from `middle.y` to 0.95 of the half width, which is its height when
  // the animal lies on its side.
  stance.shift =
      lerp(stance.shift, Vec3(0, (0.95f * anatomy.halfWidth() - anatomy.middle.y) / anatomy.size(), 0), down);
  stance.tilt = lerp(stance.tilt, Vec3(0, 0, 86), down);
  stance.neck = lerp(stance.neck, Vec2(20, -14), down);
  stance.head = lerp(stance.head, Vec3(-10, 0, 0), down);
  stance.breath = 0;
  stance.eyesShut = smoothStep(0, 0.4f, moment.progress);
  stance.earsBack = Vec2(30 * down);
  stance.tail = {};
  for (int foot = 0; foot < 4; ++foot) {
    // The right legs end on top, so they rest at 0.16 and the left ones at 0.08.
    const bool upper = sideOf(foot) > 0;
    stance.carry(foot, smoothStep(0, 0.5f, down), {upper ? -0.22f : 0, upper ? 0.16f : 0.08f, upper ? 0.2f : -0.1f},
                 30);
  }
}

// A null action leaves the gait as it is. `seconds` is also what progress is measured against.
struct State {
  const char* name;
  Action action;
  float seconds;
  End end;
  float fadeIn;
  bool givesWay = false;
};

namespace states = animalStates;
constexpr std::array allStates{
    State{states::move, nullptr, 1, End::Loop, 0.16f},
    State{states::jump, leap, 1, End::Loop, 0.14f},
    State{states::eat, eat, 4, End::Return, 0.35f, true},
    State{states::drink, drink, 4, End::Return, 0.35f, true},
    State{states::graze, graze, 11, End::Loop, 0.4f, true},
    State{states::nuzzle, nuzzle, 4, End::Return, 0.3f, true},
    State{states::bleat, bleat, 1.8f, End::Return, 0.15f},
    State{states::headShake, shakeHead, 1.1f, End::Return, 0.1f},
    State{states::attack, attack, 0.7f, End::Return, 0.08f},
    State{states::rear, rearAndStrike, 1.1f, End::Return, 0.1f},
    State{states::roar, roar, 3, End::Return, 0.15f},
    State{states::hurt, flinch, 0.55f, End::Return, 0.06f},
    State{states::flinch, flinch, 0.55f, End::Return, 0.06f},
    State{states::lie, lie, 1, End::Loop, 0.9f},
    State{states::getUp, getUp, 2, End::Return, 0.1f},
    State{states::struggle, struggle, 1, End::Loop, 0.3f},
    State{states::fallen, fall, 0.7f, End::Hold, 0.1f},
    // These hand over to the default state as soon as they have faded in.
    State{states::sheepIdle, nullptr, 0.3f, End::Return, 0.3f},
    State{states::walk, nullptr, 0.3f, End::Return, 0.3f},
    State{states::run, nullptr, 0.3f, End::Return, 0.3f},
    State{states::stand, nullptr, 0.3f, End::Return, 0.3f},
};

}  // namespace

animation::SharedController animalController(Species species) {
  // The clips share this anatomy and keep it alive, since their functions run after this one has
  // returned.
  const auto anatomy = std::make_shared<const Anatomy>(anatomyOf(species));
  const std::string airborne(animation::Animator::airborne);
  animation::Controller controller{
      .skeleton = anatomy->skeleton(),
      .parameters = {"walk", "run", "idle", "holdwalk", airborne},
      .transitions = {{states::jump, states::move, airborne, false}},
      .cadence = [size = anatomy->size()](const auto& motion) { return gaitCadence(size, motion); },
      .landings = [size = anatomy->size()](const auto& motion) { return gaitLandings(size, motion); },
  };
  for (const State& state : allStates) {
    const auto pose = [anatomy, action = state.action](const Moment& moment, animation::Posture& posture) {
      // The gait is worked out afresh for each pose, so an action may add to it or overwrite it
      // without changes piling up.
      Stance stance = gaitStance(*anatomy, moment);
      if (action) action(stance, *anatomy, moment);
      applyStance(*anatomy, stance, posture);
    };
    controller.clips.push_back(
        {state.name, state.seconds, state.end, pose, {}, state.fadeIn, state.givesWay ? 0.6f : 0});
    // Leaving the ground breaks off the other states. `jump` is left out because it would lead to
    // itself, and `fallen` so that the animal stays down.
    if (state.action != leap && state.action != fall)
      controller.transitions.push_back({state.name, states::jump, airborne});
  }
  return std::make_shared<const animation::Controller>(std::move(controller));
}

}  // namespace brindlemoor::art
