/*
 * Holds the table of all sounds and turns its rows into clips. A row names either an effect, which
 * is mixed into a mono wave, or a composition, which is performed in stereo. Either way the
 * recording is then finished by its form: a single sound gets soft ends, a loop is closed on
 * itself and perhaps widened, and both are brought to the loudness in their row. The clips are
 * built once, in the order of the table, and looked up by position.
 */
#include "art/sound/sounds.h"

#include "art/sound/effects.h"
#include "art/sound/mastering.h"
#include "art/sound/tunes.h"

namespace brindlemoor::art {
namespace {

// Both loops are recorded longer than they last and folded; the wide one is also spread between
// the ears, which suits surroundings rather than tunes.
enum class Form { Once, Loop, WideLoop };

// Exactly one of effect and composition is set. The recording asks for the composition first and
// otherwise calls the effect without a check.
struct Recipe {
  Sound sound;
  const char* name;
  float seconds;
  float decibels;  ///< Of its loudest moment.
  synth::Effect* effect = nullptr;
  music::Composition* composition = nullptr;
  Form form = Form::Once;
};

// A sound that plays once; the form and the missing composition come from the defaults.
constexpr Recipe once(Sound sound, const char* name, float seconds, float decibels, synth::Effect* effect) {
  return {sound, name, seconds, decibels, effect};
}
constexpr Recipe loop(Sound sound, const char* name, float seconds, float decibels, synth::Effect* effect, Form form) {
  return {sound, name, seconds, decibels, effect, nullptr, form};
}
// The one helper for both forms, since jingles and tunes differ only in the last argument.
constexpr Recipe notes(Sound sound, const char* name, float seconds, float decibels, music::Composition* composition,
                       Form form = Form::Once) {
  return {sound, name, seconds, decibels, nullptr, composition, form};
}

using enum Sound;

// The order here is the order of all clips, the most urgent first, and not that of the
// enumeration. That is why the calm tune comes second, and why a sound has to be searched for.
constexpr Recipe recipes[] = {
    once(Click, "click", 0.12f, -25, synth::click),
    notes(CalmTune, "calm tune", music::calmTuneSeconds, -26, music::calmTune, Form::Loop),
    once(Tap, "tap", 0.1f, -28, synth::tap),
    once(Coins, "coins", 0.65f, -26, synth::coins),
    notes(Pick, "pick", 0.8f, -23, music::pick),
    once(Drop, "drop", 0.35f, -23, synth::drop),
    notes(Checkpoint, "checkpoint", 1.3f, -22, music::checkpoint),
    notes(Action, "action", 0.7f, -23, music::action),
    notes(Win, "win", 3.8f, -18, music::win),
    notes(Fail, "fail", 2.7f, -21, music::fail),
    notes(Error, "error", 0.7f, -22, music::error),
    notes(Reward, "reward", 2.2f, -19, music::reward),
    notes(Purchase, "purchase", 1.5f, -22, music::purchase),
    once(Spin, "spin", 3.4f, -26, synth::spin),
    notes(BoxOpen, "box open", 1.8f, -21, music::boxOpen),
    notes(CountdownBeep, "countdown beep", 0.6f, -22, music::countdownBeep),
    notes(CountdownGo, "countdown go", 1.1f, -20, music::countdownGo),
    once(Confetti, "confetti", 1.2f, -25, synth::confetti),
    once(Fireworks, "fireworks", 3.2f, -21, synth::fireworks),
    once(Neigh, "neigh", 2, -21, synth::neigh),
    once(Snort, "snort", 0.7f, -25, synth::snort),
    once(Chicken, "chicken", 1.15f, -23, synth::chicken),
    once(Goat, "goat", 1, -23, synth::goat),
    once(Sheep, "sheep", 1.15f, -23, synth::sheep),
    once(WolfGrowl, "wolf growl", 1.25f, -22, synth::wolfGrowl),
    once(WolfBite, "wolf bite", 0.4f, -22, synth::wolfBite),
    once(WolfYelp, "wolf yelp", 0.65f, -24, synth::wolfYelp),
    once(BearRoar, "bear roar", 2.2f, -18, synth::bearRoar),
    once(Scorpion, "scorpion", 0.55f, -27, synth::scorpion),
    once(Hurt, "hurt", 0.42f, -22, synth::hurt),
    once(Kick, "kick", 0.42f, -21, synth::kick),
    once(SpecialAttack, "special attack", 1.5f, -17, synth::specialAttack),
    once(Eat, "eat", 2.8f, -27, synth::eat),
    once(Drink, "drink", 2.8f, -26, synth::drink),
    once(Hoofbeat, "hoofbeat", 0.16f, -30, synth::hoofbeat),
    once(Splash, "splash", 1, -23, synth::splash),
    once(Hammer, "hammer", 1.1f, -24, synth::hammer),
    once(Axe, "axe", 0.8f, -24, synth::axe),
    once(TreeShake, "tree shake", 1.8f, -25, synth::treeShake),
    once(Watering, "watering", 3, -28, synth::watering),
    once(Gate, "gate", 1.2f, -25, synth::gate),
    once(BarKnock, "bar knock", 1, -22, synth::barKnock),
    once(TrainHorn, "train horn", 2.5f, -22, synth::trainHorn),
    once(Clap, "clap", 2.5f, -26, synth::clap),
    once(CrowdCheer, "crowd cheer", 3.5f, -21, synth::crowdCheer),
    once(CrowdShock, "crowd shock", 1.9f, -22, synth::crowdShock),
    loop(Hoofbeats, "hoofbeats", 4, -27, synth::hoofbeats, Form::Loop),
    loop(LeafBlower, "leaf blower", 3, -29, synth::leafBlower, Form::Loop),
    loop(NatureLoop, "nature", 24, -33, synth::natureLoop, Form::WideLoop),
    loop(RainLoop, "rain", 9, -32, synth::rainLoop, Form::WideLoop),
    loop(DangerLoop, "danger", 12, -28, synth::dangerLoop, Form::Loop),
    loop(CrowdLoop, "crowd", 9, -31, synth::crowdLoop, Form::WideLoop),
    notes(RacingTune, "racing tune", music::racingTuneSeconds, -9, music::racingTune, Form::Loop),
};
// Stops the build when a sound has no row. It compares only numbers, so RacingTune must stay the
// last enumerator and each sound must have one row.
static_assert(std::size(recipes) == std::size_t(RacingTune) + 1);

// Loops get extra time for what rings on: 3 seconds for music and 1 for effects, so the 4-second
// gallop is recorded as 5. A single sound is recorded at its exact length.
mastering::Stereo record(const Recipe& recipe) {
  constexpr float ringingSeconds = 3;
  const bool loops = recipe.form != Form::Once;
  if (recipe.composition) return audio::perform(recipe.composition(), recipe.seconds + (loops ? ringingSeconds : 0));
  synth::Wave wave(recipe.seconds + (loops ? synth::loopOverhang : 0));
  // Seeded by the sound's place in the enumeration, so it starts from the same seed in every run.
  // Inserting an enumerator reseeds the effects after it.
  math::Random random(std::uint64_t(recipe.sound) + 1);
  recipe.effect(wave, random);
  // Rumble below 35 Hz is hardly heard, yet it would count in the loudness measured later.
  return mastering::centered(wave.highPass(35).samples);
}

audio::Samples make(const Recipe& recipe) {
  mastering::Stereo sound = record(recipe);
  if (recipe.form == Form::Once) {
    // Only single sounds are faded; a fade on a loop would be heard as a dip at every turn.
    mastering::softenEnds(sound);
  } else {
    mastering::closeLoop(sound, recipe.seconds);
  }
  // Has to follow the closing, because it wraps around the loop's final length.
  if (recipe.form == Form::WideLoop) mastering::widenLoop(sound);
  return mastering::atLoudness(sound, recipe.decibels);
}

}  // namespace

const std::vector<audio::Clip>& allSounds() {
  // Built at the first call and kept. The functions inside refer to rows of the table, which lives
  // as long as the program.
  static const std::vector<audio::Clip> clips = [] {
    std::vector<audio::Clip> all;
    for (const Recipe& recipe : recipes)
      all.emplace_back(recipe.name, recipe.seconds, [&recipe] { return make(recipe); });
    return all;
  }();
  return clips;
}

// A row's position is also its clip's position, because the clips are added in table order. A
// sound without a row would throw here.
audio::Clip sound(Sound which) { return allSounds().at(std::ranges::find(recipes, which, &Recipe::sound) - recipes); }

}  // namespace brindlemoor::art
