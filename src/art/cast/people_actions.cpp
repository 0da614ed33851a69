/*
 * Gives a person his movements and gathers them into an animation controller. Whenever a clip is
 * posed, it makes a fresh bearing for the seat and the moment, lets one action change it, and
 * applies the result to the posture. Actions keep nothing between calls: all they do follows from
 * the moment and from the bearing they are given. Within an action the order counts, as later
 * lines add to, blend with or replace what the walk and the earlier lines have set.
 */
#include "art/cast/curves.h"
#include "art/cast/people_rig.h"

namespace brindlemoor::art::human {
namespace {

using animation::End;
using animation::Moment;
using math::lerp;
using math::smoothStep;

/// Changes the bearing that he walks or sits with, so that no action stops his legs.
using Action = void (*)(Bearing&, const Moment&);

// Full up to a pace of 0.3 and gone from 1.2; at 0.75 it is 0.5. Work that needs both feet on the
// ground fades out by it as he walks off.
float stillness(const Moment& moment) { return smoothStep(1.2f, 0.3f, moment.motion.pace); }
/// 0 as a blow lands and 1 at the top of the swing: up slowly, down fast.
float backswing(float blows) { return swell(glm::fract(blows), 0.12f, 0.68f, 0.8f, 0.97f); }

// The same place serves either hand, because `reach` takes x as the distance to that hand's own
// side. Ankles are different: there the left side has negative x.
void handOnHip(Bearing& bearing, int hand, float share) {
  bearing.reach(hand, share, {0.26f, 1.02f, 0.03f}, {-25, 0, -45});
}

// The bend is split between hips and chest while the head tilts back a little to look ahead. A
// drop of 0.42 with an angle of 72 turns the hips by 43.2 and the chest by 28.8, raises the head
// by 25.2 and moves him back by 0.126. The values are added, so the sway of the walk stays.
void stoop(Bearing& bearing, float share, float drop, float angle) {
  bearing.shift += Vec3(0, -drop, -0.3f * drop) * share;
  bearing.hips.x += 0.6f * angle * share;
  bearing.chest.x += 0.4f * angle * share;
  bearing.head.x -= 0.35f * angle * share;
  bearing.kneesOut += 0.3f * share;
}

void jump(Bearing& bearing, const Moment& moment) {
  // The rise begins before progress 0, so he is already partly off the ground in the first frame.
  // The feet are blended from where the walk has them and come back to it by the end.
  const float up = swell(moment.progress, -0.2f, 0.25f, 0.7f, 1);
  bearing.feet[leftSide] = {lerp(bearing.feet[leftSide].ankle, Vec3(-0.13f, 0.46f, 0.2f), up), 15 * up};
  bearing.feet[rightSide] = {lerp(bearing.feet[rightSide].ankle, Vec3(0.13f, 0.38f, -0.3f), up), 60 * up};
  bearing.reach(leftSide, up, {0.56f, 1.3f, -0.08f});
  bearing.reach(rightSide, up, {0.52f, 1.55f, 0.2f});
  bearing.mouth = up;
}

void pick(Bearing& bearing, const Moment& moment) {
  const float out = swell(moment.progress, 0, 0.35f, 0.55f, 0.8f);
  stoop(bearing, out, 0.05f, 20);
  bearing.chest.y -= 18 * out;
  // The hand first comes up before the body and then goes out from there. This hold lasts until
  // 0.85, after the stretch has ended at 0.8, so the hand also returns by way of the body.
  bearing.reach(rightSide, swell(moment.progress, 0, 0.3f, 0.85f, 1), {0.18f, 1.15f, 0.24f});
  bearing.reach(rightSide, out, {0.3f, 1.33f, 0.48f});
}

void pickUp(Bearing& bearing, const Moment& moment) {
  // In a clip of 2 s he is right down from 0.7 s to 1.04 s.
  const float down = swell(moment.progress, 0, 0.35f, 0.52f, 0.85f);
  stoop(bearing, down, 0.42f, 72);
  bearing.reach(rightSide, swell(moment.progress, 0, 0.3f, 0.9f, 1), {0.18f, 1.15f, 0.27f});
  bearing.reach(rightSide, down, {0.15f, 1.32f, 0.5f});
  bearing.reach(leftSide, down, {0.24f, 1.08f, 0.2f});
}

void carry(Bearing& bearing, const Moment&) {
  // The chest turns against the hips and loses its tilt, so the load keeps facing ahead while he
  // walks.
  bearing.chest = {bearing.chest.x - 6, -bearing.hips.y, 0};
  bearing.head.y *= 0.3f;
  // At 0.275 from the middle the hands are just outside the crate, whose slats reach 0.245.
  for (const int hand : {leftSide, rightSide}) bearing.reach(hand, 1, {0.275f, 1.06f, 0.3f}, {-80, 0, 0});
}

// A blow takes 0.6 s. `share` scales the whole movement, so at 0 the bearing is left as it was.
void swingHammer(Bearing& bearing, float time, float share) {
  const float up = backswing(time / 0.6f);
  stoop(bearing, share, 0.04f, 14 - 8 * up);
  bearing.chest.y += (22 * up - 10) * share;
  bearing.head = lerp(bearing.head, Vec3(4, 8 - 20 * up, 0), share);
  bearing.reach(leftSide, share, {0.1f, 1.27f, 0.44f});
  bearing.reach(rightSide, share, lerp(Vec3(0.2f, 1.2f, 0.38f), Vec3(0.36f, 1.58f, 0.17f), up),
                {lerp(-50, -145, up), 0, 0});
}

void hammer(Bearing& bearing, const Moment& moment) { swingHammer(bearing, moment.time, stillness(moment)); }

void finishHammering(Bearing& bearing, const Moment& moment) {
  const float wiping = swell(moment.time, 1.8f, 2.2f, 2.9f, 3.3f);
  // The swing starts to fade at 1.75 s, just as the third blow lands at about 1.78 s, and is gone
  // by 2.1 s.
  swingHammer(bearing, moment.time, smoothStep(2.1f, 1.75f, moment.time));
  handOnHip(bearing, leftSide, smoothStep(2.8f, 3.2f, moment.time));
  // The hand is wiped outwards across the brow from 0.05 to 0.27. This comes after the hand on the
  // hip, and fades out while that fades in, so the arm goes from the brow straight to the hip.
  bearing.reach(leftSide, wiping, {lerp(0.05f, 0.27f, smoothStep(2.2f, 2.9f, moment.time)), 1.62f, 0.22f});
  bearing.head.x -= 9 * smoothStep(2, 2.6f, moment.time);
  bearing.mouth = 0.6f * wiping;
  // The max keeps a blink that is already under way.
  bearing.eyesShut = std::max(bearing.eyesShut, wiping);
}

/// He shoulders the axe between trees.
void chop(Bearing& bearing, const Moment& moment) {
  // With one stroke a second, the 3 s of the clip hold three.
  const float share = stillness(moment), up = backswing(moment.time);
  // The last term is 0 at both ends of the swing and largest halfway, so the hands travel in an
  // arc and not in a straight line.
  const Vec3 wrist = lerp(Vec3(0.05f, 1.1f, 0.4f), Vec3(0.22f, 1.48f, 0.22f), up) + Vec3(0, 0, 0.1f * wave(up / 2));
  const Vec3 angles = lerp(Vec3(-32, -5, -25), Vec3(-140, -30, -10), up);
  stoop(bearing, share, 0.09f - 0.05f * up, 24 - 30 * up);
  bearing.chest.y += (50 * up - 12) * share;
  bearing.head = lerp(bearing.head, Vec3(0, 10 - 42 * up, 0), share);
  bearing.feet[leftSide].ankle += Vec3(-0.07f, 0, 0.16f) * share;
  bearing.feet[rightSide].ankle += Vec3(0.07f, 0, -0.14f) * share;
  // The right hand holds on at full share even on the move; it is the place that changes, from the
  // stroke to the shoulder. The left hand lets go as he walks.
  bearing.reach(rightSide, 1, lerp(Vec3(0.27f, 1.2f, 0.22f), wrist, share), lerp(Vec3(-135, 0, 0), angles, share));
  // The left hand belongs 0.11 further down the handle, which runs along the tool's z. That point
  // is in the right hand's terms, so x changes sign for the left, and so do the turns about y and
  // z.
  const Vec3 lowerGrip = wrist + math::euler(angles) * Vec3(0, 0, -0.11f);
  bearing.reach(leftSide, share, lowerGrip * Vec3(-1, 1, 1), angles * Vec3(1, -1, -1));
}

void blowLeaves(Bearing& bearing, const Moment& moment) {
  const float sweep = wave(0.55f * moment.time);
  // Taking away the turn of the hips leaves the sweep of 20 to either side of -8 untouched by his
  // steps.
  bearing.chest = {bearing.chest.x + 7, 20 * sweep - bearing.hips.y - 8, 0};
  bearing.head = {8, 0, 0};
  bearing.reach(rightSide, 1, {0.27f, 0.97f + 0.003f * wave(14 * moment.time), 0.2f}, {5, 6 * sweep, 0});
}

void pour(Bearing& bearing, const Moment& moment) {
  // The can tips from -12 to 26 within the first 0.7 s. This goes by time and not by progress,
  // since the clip is only 1 s long and loops.
  const float tipped = smoothStep(0.1f, 0.7f, moment.time);
  bearing.chest += Vec3(8, 9 * wave(0.4f * moment.time) - 12, 0);
  bearing.head = {14, 10, 0};
  bearing.reach(rightSide, 1, {0.27f, 1.22f, 0.43f}, {38 * tipped - 12, 10, 0});
}

void waveHand(Bearing& bearing, const Moment& moment) {
  const float sway = wave(2 * moment.time);
  // Most of the lean is taken back, which sits a rider up straight before he waves.
  bearing.chest += Vec3(-0.6f * bearing.hips.x - 0.8f * bearing.chest.x, 0, 5);
  bearing.head = {-6 - 0.3f * bearing.hips.x, 0, 4};
  bearing.mouth = 0.8f;
  bearing.reach(rightSide, 1, {0.54f + 0.09f * sway, 1.62f - 0.05f * sway, 0.14f});
}

void talk(Bearing& bearing, const Moment& moment) {
  const float time = moment.time;
  for (const int hand : {leftSide, rightSide}) {
    // The hands are 0.4 of a turn apart, so they take the lead by turns. A hand's share moves
    // between 0.35 and 1 and so does not drop quite to rest.
    const float turn = 0.5f + 0.5f * wave(0.22f * time + 0.4f * float(hand)),
                beat = wave(1.3f * time + 0.2f * float(hand));
    bearing.reach(hand, 0.35f + 0.65f * turn, {0.33f + 0.04f * beat, 1.18f + 0.05f * beat, 0.3f});
  }
  bearing.chest.y += 5 * wave(0.22f * time);
  bearing.head = {3 * wave(1.3f * time) - 2, 5 * wave(0.3f * time), 4 * wave(0.2f * time)};
  bearing.mouth = std::abs(wave(1.9f * time)) * (0.7f + 0.3f * wave(0.7f * time));
}

void listen(Bearing& bearing, const Moment& moment) {
  for (const int hand : {leftSide, rightSide}) handOnHip(bearing, hand, 1);
  // He nods only from 0.3 to 0.8 of the loop, which is 0.9 s to 2.4 s, and is still for the rest.
  bearing.head = {7 * wave(1.5f * moment.time) * swell(moment.progress, 0.3f, 0.4f, 0.7f, 0.8f), 0, 7};
}

void eat(Bearing& bearing, const Moment& moment) {
  // A bite takes 1.3 s, and the third is over at 3.64 s, just as the hands begin to sink.
  const float share = swell(moment.time, 0, 0.4f, 3.6f, 4),
              bite = swell(glm::fract(moment.time / 1.3f), 0.1f, 0.35f, 0.55f, 0.8f);
  bearing.reach(leftSide, share, {0.1f, 1.13f, 0.3f});
  bearing.reach(rightSide, share, lerp(Vec3(0.1f, 1.19f, 0.3f), Vec3(0.08f, 1.43f, 0.23f), bite));
  bearing.head = {9 * (1 - bite) * share, 0, 0};
  bearing.mouth = std::max(bite, 0.3f + 0.3f * wave(3 * moment.time)) * share;
}

void drink(Bearing& bearing, const Moment& moment) {
  // The two overlap from 1.1 s to 1.7 s, so the hands rise to the mouth while he is still
  // straightening up.
  const float scooping = swell(moment.time, 0, 0.6f, 1, 1.7f), sipping = swell(moment.time, 1.1f, 1.8f, 3.3f, 3.9f);
  stoop(bearing, scooping, 0.42f, 62);
  for (const int hand : {leftSide, rightSide}) {
    bearing.reach(hand, swell(moment.time, 0, 0.5f, 3.5f, 4),
                  lerp(Vec3(0.07f, 1.25f, 0.46f), Vec3(0.08f, 1.47f, 0.24f), sipping));
  }
  bearing.chest.x -= 6 * sipping;
  // The tilt that `stoop` gave the head is kept and added to, so the look passes smoothly from the
  // water to the sky.
  bearing.head = {bearing.head.x + (2 * wave(2 * moment.time) - 14) * sipping, 0, 0};
  bearing.eyesShut = std::max(bearing.eyesShut, sipping);
}

void pet(Bearing& bearing, const Moment& moment) {
  const float down = swell(moment.time, 0, 0.6f, 3.4f, 4), stroke = wave(0.9f * moment.time);
  stoop(bearing, down, 0.4f, 26 + 3 * stroke);
  bearing.feet[leftSide].ankle += Vec3(-0.03f, 0, 0.2f) * down;
  // The right foot goes back and up on its toes, which brings that knee to the ground.
  bearing.feet[rightSide] = {bearing.feet[rightSide].ankle + Vec3(0, 0.07f, -0.42f) * down, 70 * down};
  bearing.head += Vec3(8, -bearing.head.y, 8) * down;
  bearing.reach(leftSide, down, {0.2f, 1.1f, 0.26f});
  // The height runs a quarter turn ahead of the sideways stroke, so the hand goes round in a flat
  // loop and lifts on the way back.
  bearing.reach(rightSide, down, {0.2f + 0.12f * stroke, 1.27f + 0.03f * wave(0.9f * moment.time + 0.25f), 0.46f});
}

// Without an action the clip shows the plain bearing of the seat. Seat and action are copied into
// the pose function, which outlives this call.
animation::Clip clip(const char* name, Seat seat, Action action = nullptr, float seconds = 1, End end = End::Loop) {
  return {name, seconds, end, [=](const Moment& moment, animation::Posture& posture) {
            Bearing bearing = bearingOn(seat, moment);
            if (action) action(bearing, moment);
            applyBearing(bearing, posture);
          }};
}

}  // namespace

animation::Controller controller(Seat seat) {
  namespace states = personStates;
  const auto untilHeLeaves = [&](const char* name, Action action, float seconds, End end) {
    animation::Clip made = clip(name, seat, action, seconds, end);
    made.givesWayAbove = seat == Seat::None ? 1 : 0;
    return made;
  };
  // These three bools are declared so that they can be set, but no transition below reads them.
  animation::Controller made{.skeleton = skeleton(), .parameters = {"walk", "run", "idle"}, .cadence = cadence};
  made.clips = {clip(states::move, seat),
                clip(states::ride, Seat::Saddle),
                clip(states::drive, Seat::Bench),
                clip(states::jump, seat, jump, 0.75f, End::Return),
                clip(states::pick, seat, pick, 1.4f, End::Return),
                clip(states::chop, seat, chop, 3, End::Return),
                clip(states::finishHammering, seat, finishHammering, 4, End::Return),
                clip(states::wave, seat, waveHand, 2.5f, seat == Seat::Saddle ? End::Loop : End::Return),
                clip(states::water, seat, pour),
                untilHeLeaves(states::pickUp, pickUp, 2, End::Return),
                untilHeLeaves(states::talk, talk, 1, End::Loop),
                untilHeLeaves(states::listen, listen, 3, End::Loop),
                untilHeLeaves(states::eat, eat, 4, End::Return),
                untilHeLeaves(states::drink, drink, 4, End::Return),
                untilHeLeaves(states::pet, pet, 4, End::Return)};
  // Clips of no length and without an action, so that playing one by name changes nothing in his
  // bearing.
  for (const char* name : {"walk", "run", "idle"}) made.clips.push_back(clip(name, seat, nullptr, 0, End::Return));

  // Each name serves as clip, as bool and as the target of a transition, so the spelling must
  // match what callers set.
  constexpr std::array<std::pair<const char*, Action>, 4> work{
      {{"hammer", hammer}, {"axe", chop}, {"Clean", blowLeaves}, {"holdwalk", carry}}};
  for (const auto& [name, action] : work) {
    made.clips.push_back(clip(name, seat, action));
    made.parameters.emplace_back(name);
    // Work begins from the default state alone and returns there once its bool is cleared. If the
    // bool is set during another clip, that clip has to come back to the default first.
    made.transitions.push_back({states::move, name, name, true});
    made.transitions.push_back({name, states::move, name, false});
  }
  // Landings are for someone on his feet; with a seat the field is left as it was.
  if (seat == Seat::None) made.landings = [](const animation::Motion&) { return Vec4(0, 0.5f, -1, -1); };
  return made;
}

}  // namespace brindlemoor::art::human
