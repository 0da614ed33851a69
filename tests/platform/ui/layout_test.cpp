#include "platform/render/draw_list.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "platform/ui/painter.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/ui.h"
#include "support/game_test.h"

namespace brindlemoor {
namespace {

using Layout = GameTest;

TEST_F(Layout, AnchorsFollowTheWindowEvenWhileHidden) {
  scene::Object& canvas = ui::Canvas::onScreen(scene::create("canvas")).object();
  scene::Object& frame = ui::rectOf(canvas.addChild("frame")).stretch(20).object();
  ui::Rect& corner = ui::rectOf(frame.addChild("corner")).setAnchor(ui::anchor::topRight);
  corner.setAnchoredPosition({-80, -80});
  canvas.setActive(false);

  struct Case {
    Vec2 screen, pixel;
  };
  // The corner is 20 + 80 = 100 units from the top right. The smaller of the two window ratios
  // sets the scale: 960 by 720 gives 0.5, so 50 pixels, and so does 1260 by 540.
  for (const auto& [screen, pixel] :
       {Case{{1920, 1080}, {1820, 980}}, {{960, 720}, {910, 670}}, {{1260, 540}, {1210, 490}}}) {
    render::setScreenSize(screen);
    step();
    EXPECT_THAT(corner.object().position(), IsNear(Vec3(pixel, 0)));
    EXPECT_EQ(corner.anchoredPosition(), Vec2(-80, -80));
  }
}

TEST_F(Layout, MovingTheObjectMovesTheAnchoredPosition) {
  render::setScreenSize({960, 540});
  scene::Object& canvas = ui::Canvas::onScreen(scene::create("canvas")).object();
  ui::Rect& marker = ui::rectOf(canvas.addChild("marker")).setAnchor(ui::anchor::bottomLeft);
  marker.object().setPosition({100, 50, 0});
  // At half scale, 100 by 50 pixels are 200 by 100 units. The wider window below keeps that scale,
  // as its height is unchanged, so the marker must not move.
  EXPECT_EQ(marker.anchoredPosition(), Vec2(200, 100));

  render::setScreenSize({1260, 540});
  step();
  EXPECT_THAT(marker.object().position(), IsNear({100, 50, 0}));
}

TEST_F(Layout, AGridClosesUpAroundHiddenChildren) {
  auto& grid = make<ui::GridLayout>([](ui::GridLayout& made) {
    made.columns = 2;
    made.spacing = {10, 10};
  });
  // Only the first cell is hidden. The other three take two rows of two, 100 + 10 + 100 = 210 each
  // way, so child 2 becomes the top right cell and child 3 the bottom left.
  for (int i = 0; i < 4; ++i) grid.object().addChild("cell").setActive(i > 0);
  step();
  EXPECT_EQ(grid.rect().size(), Vec2(210, 210));
  EXPECT_THAT(grid.object().child(2).localPosition(), IsNear({55, 55, 0}));
  EXPECT_THAT(grid.object().child(3).localPosition(), IsNear({-55, -55, 0}));
}

TEST_F(Layout, APartlyFilledImageCoversThatShareOfItsBox) {
  for (const ui::Fill fill : {ui::Fill::Horizontal, ui::Fill::Vertical, ui::Fill::Radial}) {
    for (const float amount : {0.0f, 0.125f, 0.75f}) {
      render::DrawList list;
      ui::Painter(list).filledSprite({}, {{0, 0}, {100, 100}}, colors::white, fill, amount);
      float area = 0;
      // Every three indices make a triangle, and half the length of the cross product of two sides
      // is its area. An eighth of the box must add up to 1250, whichever way it is filled.
      for (std::size_t i = 0; i < list.indices.size(); i += 3) {
        const auto corner = [&](int which) { return Vec3(list.vertices[list.indices[i + which]].position, 0); };
        area += glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
      }
      EXPECT_NEAR(area, amount * 100 * 100, 1);
    }
  }
}

/// Every character is one em wide.
ui::TextLayout setInBox(std::string_view text, const ui::TextStyle& style, Vec2 box) {
  return ui::layOutText(text, style, {{}, box}, [](char32_t) { return 1.0f; });
}

std::string linesOf(const ui::TextLayout& layout) {
  std::string lines;
  for (std::size_t i = 0; i < layout.letters.size(); ++i) {
    // Spaces and line ends leave no letters behind, so a new line shows only as a change in pen
    // height. An empty line between two others would not be seen.
    if (i > 0 && layout.letters[i].pen.y != layout.letters[i - 1].pen.y) lines += '|';
    lines += layout.letters[i].bytes;
  }
  return lines;
}

TEST(TextLayout, BreaksBetweenWordsAndAtLineEnds) {
  // At size 10 a width of 70 holds seven characters: "one two" just fits and "three" moves down.
  // "paddock-gate" is too wide, but is not split at its hyphen.
  const std::pair<const char*, const char*> cases[] = {
      {"one two three", "onetwo|three"}, {"a\nb c", "a|bc"}, {"paddock-gate x", "paddock-gate|x"},
      {"<b>on</b> two", "ontwo"},        {"", ""},
  };
  for (const auto& [text, lines] : cases) {
    EXPECT_EQ(linesOf(setInBox(text, {.size = 10, .shrinkToFit = false}, {70, 10})), lines);
  }
}

TEST(TextLayout, ShrinksUntilItFitsAndKeepsItsAlignment) {
  // Ten characters at size 20 need 200, so a box of 100 allows at most 10. Going above 9 shows
  // that it shrinks no further than it must.
  const ui::TextLayout layout = setInBox("0123456789", {.size = 20, .alignment = ui::anchor::right}, {100, 40});
  EXPECT_THAT(layout.size, testing::AllOf(testing::Le(10), testing::Gt(9)));
  EXPECT_NEAR(layout.letters.back().pen.x + layout.size, 100, 0.01f);
}

TEST(TextLayout, ReadsTagsAndEmojiAndKeepsWhatItDoesNotUnderstand) {
  // The emoji is several code points joined into one letter, and the final byte, which begins a
  // sequence that never continues, still counts as the fourth.
  const std::vector<ui::Letter> letters = ui::parseText("<b><color=#FF0000>a</color></b>é🧑‍🌾\xF0");
  ASSERT_EQ(letters.size(), 4u);
  EXPECT_TRUE(letters[0].bold && letters[0].color == colors::red);
  EXPECT_FALSE(letters[1].bold || letters[1].color || letters[1].emoji);
  EXPECT_EQ(letters[2].bytes, "🧑‍🌾");
  EXPECT_EQ(ui::withoutTags("1 < 2 <color=#no>"), "1 < 2 <color=#no>");
}

}  // namespace
}  // namespace brindlemoor
