#include "playtest/autoplayer/skill.h"

namespace brindlemoor::playtest {
namespace {

/// The object names or labels of the buttons that lead on, the most wanted first.
constexpr std::string_view waysOn[] = {
    "OK",
    "Got it",
    "Done",
    "Buy",
    "Continue",
    "Resume",
    // Offers are declined: every level can be won without them.
    "No thanks",
    "Later",
    "No",
    "Close",
    // After a win.
    "Next",
    "Next mode",
};

/// Reads each panel and presses the button that leads on.
class AnsweringPanels : public Skill {
  bool act(const View& view, Hands& hands) override {
    const auto wayOn = std::ranges::find_if(waysOn, [&view](std::string_view name) { return view.button(name); });
    if (wayOn == std::end(waysOn)) return false;
    if (time::realNow() >= nextTap && hands.tap(view.settledButton(*wayOn))) nextTap = time::realNow() + pause;
    return true;
  }

  static constexpr double pause = 0.8;
  double nextTap = 0;
};

const Teach<AnsweringPanels> taught(Rank::Panels);

}  // namespace
}  // namespace brindlemoor::playtest
