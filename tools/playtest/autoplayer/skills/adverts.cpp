#include "platform/adverts/overlay.h"
#include "playtest/autoplayer/skill.h"

namespace brindlemoor::playtest {
namespace {

/// Allows ads when asked, sits through those that give a reward, and closes them all.
class ClosingAdverts : public Skill {
  bool act(const View&, Hands& hands) override {
    const auto& overlay = scene::service<adverts::Overlay>();
    if (!overlay.card() || overlay.isCountingDown()) {
      nextTap = time::realNow() + glance;
    } else if (time::realNow() >= nextTap) {
      nextTap = time::realNow() + glance;
      const std::optional<Vec2> allow = overlay.pointOf(adverts::Choice::Allow);
      if (const auto point = allow ? allow : overlay.pointOf(adverts::Choice::Close)) hands.tap(*point);
    }
    return overlay.card() != nullptr;
  }

  static constexpr double glance = 0.4;
  double nextTap = 0;
};

const Teach<ClosingAdverts> taught(Rank::Adverts);

}  // namespace
}  // namespace brindlemoor::playtest
