// The markers that show the player where to go and whom to fight.

#include "platform/adverts/overlay.h"
#include "platform/render/screen.h"
#include "platform/ui/text.h"
#include "support/level_test.h"
#include "world/markers/icon_show.h"

namespace brindlemoor {
namespace {

using Markers = LevelTest;

bool overlaps(const ui::Box& one, const ui::Box& other) {
  return one.min.x < other.max.x && other.min.x < one.max.x && one.min.y < other.max.y && other.min.y < one.max.y;
}

TEST_F(Markers, NeverSlipUnderTheBannerOnANarrowOrAWideScreen) {
  // The enemies of the hollow come over the crest of the trail, high on the screen.
  const std::array<Vec2, 3> screens{Vec2(1024, 768), Vec2(1280, 720), Vec2(2520, 1080)};
  render::setScreenSize(screens[0]);
  startLevel(ModeIndex::Family, 13);
  int frames = 0, withBanner = 0, marked = 0;
  std::vector<std::string> under;
  ASSERT_TRUE(playUntil([&] {
    ++frames;
    const std::vector<ui::Box> banners = scene::service<adverts::Overlay>().bannerBoxes();
    withBanner += !banners.empty();
    for (const Ref<IconShow>& marker : scene::findAll<IconShow>()) {
      for (const Ref<ui::Element> shown : {Ref<ui::Element>(marker->iconImage), Ref<ui::Element>(marker->arrowImage),
                                           Ref<ui::Element>(marker->distanceText)}) {
        if (!shown || !shown->object().activeInHierarchy()) continue;
        ++marked;
        const ui::Box box = shown->rect().worldBox();
        for (const ui::Box& banner : banners) {
          if (overlaps(box, banner)) under.push_back(shown->object().name() + " at " + std::to_string(frames));
        }
      }
    }
    // Each screen in turn, for a second at a time.
    if (frames % 60 == 0) render::setScreenSize(screens[std::size_t(frames / 60) % screens.size()]);
    return isWon();
  }));
  EXPECT_GT(withBanner, frames / 2);
  EXPECT_GT(marked, frames);
  EXPECT_THAT(under, testing::IsEmpty());
}

}  // namespace
}  // namespace brindlemoor
