/*
 * Alternates between calm spells, in which the autoplayer plays through `trial.play`, and wild
 * ones, in which random deeds are sent before a bare `trial.step`. Each wild deed is drawn by one
 * roll in `misbehave`, and most are noted with their time for the report. All chance comes from
 * one generator, so adding or reordering a draw changes everything that a seed does afterwards.
 */
#include "playtest/monkey/monkey.h"

#include "flow/level/game_manager.h"
#include "platform/adverts/overlay.h"
#include "platform/consent/local_provider.h"
#include "platform/render/screen.h"
#include "playtest/level_play.h"

namespace brindlemoor::playtest {
namespace {

using input::Event;
using input::Key;

/// Clear of the autoplayer's fingers.
constexpr int firstFinger = 20, fingerCount = 3;
constexpr std::size_t deedsKept = 12;
constexpr std::string_view waysOut[] = {"Home", "Restart", "SkipLevel"};

}  // namespace

void Monkey::play() {
  // Comes before the moods, so that the game is brought back on time even if a calm spell has
  // begun since it was sent away.
  if (!device::inForeground() && time::realNow() >= foregroundAt) device::host().setForeground(true);
  if (time::realNow() >= moodEndsAt) changeMood();
  if (!isWild) return trial.play();

  if (time::realNow() >= nextDeedAt) {
    // Three times in ten the next deed follows on the very next wild frame.
    nextDeedAt = time::realNow() + (chance(0.3f) ? 0 : random.range(0.05f, 0.9f));
    misbehave();
  }
  trial.step();
}

void Monkey::changeMood() {
  // With no level there is no calm spell: the mood stays wild. As `moodEndsAt` starts at 0, the
  // first frame already comes here and turns wild.
  isWild = !isWild || !GameManager::Instance;
  moodEndsAt = time::realNow() + (isWild ? random.range(0.5f, 10.0f) : random.range(1.0f, 30.0f));
  // Fingers and keys left down by one mood would otherwise go on acting in the next.
  input::send(Event::releaseAll());
}

void Monkey::misbehave() {
  // One roll is shared by all the bands. Without a card, 5% upset the machine, 37% press buttons,
  // 28% touch and 30% push a key. With a card, everything from 0.05 to 0.5 answers it, so no
  // buttons are pressed.
  const float roll = random.value();
  if (roll < 0.05f) return upsetMachine();
  if (scene::service<adverts::Overlay>().card() && roll < 0.5f) return answerCard();
  if (roll < 0.42f) return pressButtons(chance(0.15f) ? 2 : 1);
  roll < 0.7f ? touchAnywhere() : pushKey();
}

void Monkey::pressButtons(int count) {
  const std::vector<ui::ReachableButton> buttons = ui::reachableButtons();
  // The list is gathered once, so the second of two presses may go to a button that the first has
  // already used. A skipped way out uses up its turn too.
  for (int finger = firstFinger + fingerCount; count-- > 0 && !buttons.empty(); ++finger) {
    const ui::ReachableButton& button = random.pick(buttons);
    if (staysInLevel() && std::ranges::count(waysOut, button.name) > 0) continue;
    note(button.name);
    input::send(Event::pointerDown(button.point, finger));
    input::send(Event::pointerUp(button.point, finger));
  }
}

void Monkey::touchAnywhere() {
  const int finger = firstFinger + random.range(0, fingerCount);
  const Vec2 pixel = anyPixel();
  const Event events[] = {Event::pointerDown(pixel, finger), Event::pointerMove(pixel, finger),
                          Event::pointerUp(pixel, finger), Event::wheel(random.range(-3.0f, 3.0f), pixel)};
  // Only one of these is sent, so a finger may lift without having touched, or stay down until the
  // mood changes.
  input::send(random.pick(events));
}

void Monkey::pushKey() {
  const Key key = Key(random.range(1, input::keyCount));
  // Held down, these two would end every level and menu as soon as it begins.
  if (key != Key::N && key != Key::Escape) return input::send(chance(0.6f) ? Event::keyDown(key) : Event::keyUp(key));
  if (!chance(0.25f) || staysInLevel()) return;
  note(key == Key::N ? "key N" : "key Escape");
  input::send(Event::keyDown(key));
  input::send(Event::keyUp(key));
}

void Monkey::answerCard() {
  const auto& overlay = scene::service<adverts::Overlay>();
  // A card that does not offer the drawn choice is left alone, and nothing is noted.
  if (const std::optional<Vec2> point = overlay.pointOf(adverts::Choice(random.range(0, 3)))) {
    note(overlay.isCountingDown() ? "ad closed early" : "card answered");
    trial.autoplayer.hands.tap(*point);
  }
}

void Monkey::upsetMachine() {
  const app::Application::Setup& setup = trial.application->setup;
  switch (random.range(0, 6)) {
    case 0:
      note("background");
      foregroundAt = time::realNow() + random.range(0.0f, 8.0f);
      return device::host().setForeground(false);
    case 1:
      trial.frameSeconds = 1 / random.pick(std::array{7.0f, 20.0f, 30.0f, 60.0f, 60.0f, 144.0f});
      return note(fmt::format("{:.0f} fps", 1 / trial.frameSeconds));
    case 2:
      setup.providers.consent->decision = chance(0.3f) ? consent::Decision::Declined : consent::Decision::Allowed;
      // Day 364 becomes 365, and 365 becomes 1.
      return note(setup.providers.consent->decision == consent::Decision::Declined ? "ads taken away" : "ads allowed");
    case 3: setup.machine->online = chance(0.7f); return note(setup.machine->online ? "online" : "offline");
    case 4: setup.machine->date.dayOfYear = setup.machine->date.dayOfYear % 365 + 1; return note("next day");
    default:
      render::setScreenSize(random.pick(std::array{Vec2(1024, 768), Vec2(1280, 720), Vec2(2520, 1080)}));
      return note("resized");
  }
}

bool Monkey::staysInLevel() const {
  // With no coins for what a level requires, Home is the only way on.
  return seesLevelsThrough && GameManager::Instance && !shownOutcome() &&
         !GameManager::Instance->ItemRequirmentPop->activeSelf();
}

Vec2 Monkey::anyPixel() { return Vec2{random.value(), random.value()} * render::screenSize(); }

void Monkey::note(std::string deed) {
  deeds.push_back(fmt::format("{:.1f} {}", time::realNow(), deed));
  if (deeds.size() > deedsKept) deeds.pop_front();
}

std::string Monkey::recentDeeds() const { return fmt::format("{}", fmt::join(deeds, ", ")); }

}  // namespace brindlemoor::playtest
