/*
 * Follows a trial through two hooks, one after each frame and one before each tap, and saves
 * pictures as PNG files. A tap or a goal coming near is pictured at once, while a new camera or a
 * quiet stretch is pictured when the planned time comes. Each picture replaces the plan with one
 * for the next. At the end the hooks are removed, the result is pictured and the thumbnails are
 * laid out on sheets.
 */
#include "playtest/desktop/photographer.h"

#include "flow/level/game_manager.h"
#include "platform/adverts/overlay.h"
#include "playtest/level_play.h"

namespace brindlemoor::playtest {
namespace {

constexpr int shrink = 3, sheetSide = 4, mostPictures = 64;
constexpr float goalDistance = 13;
/// Seconds to the next picture while nothing new happens.
constexpr double playInterval = 10, cutInInterval = 2.2, repeatInterval = 1.6;

// Each small pixel is the mean of 3 x 3 large ones. A picture of 1280 x 720 becomes 426 x 240, and
// the two columns left over are dropped.
render::Bitmap thumbnailOf(const render::Bitmap& picture) {
  render::Bitmap small(picture.width / shrink, picture.height / shrink);
  for (int y = 0; y < small.height; ++y) {
    for (int x = 0; x < small.width; ++x) {
      Vec3 sum;
      for (int each = 0; each < shrink * shrink; ++each) {
        const Color color = picture.at(x * shrink + each % shrink, y * shrink + each / shrink).color();
        sum += Vec3(color.r, color.g, color.b) / float(shrink * shrink);
      }
      small.at(x, y) = render::Pixel::from({sum.r, sum.g, sum.b});
    }
  }
  return small;
}

// Needs at least one picture, and all of them the size of the first. The rows are rounded up: five
// pictures take (5 + 3) / 4 = 2.
render::Bitmap sheetOf(std::span<const render::Bitmap> pictures) {
  const int width = pictures[0].width, height = pictures[0].height;
  const int rows = (int(pictures.size()) + sheetSide - 1) / sheetSide;
  render::Bitmap sheet(sheetSide * width, rows * height);
  for (int index = 0; index < int(pictures.size()); ++index) {
    // Row 0 of a bitmap is at the bottom, so the first pictures go to the highest offset: of two
    // rows, picture 0 starts at height and picture 4 at 0.
    const int left = index % sheetSide * width, bottom = (rows - 1 - index / sheetSide) * height;
    // Leaves out the outermost pixels of each picture, which makes a line two pixels wide between
    // neighbours.
    for (int y = 1; y < height - 1; ++y) {
      for (int x = 1; x < width - 1; ++x) sheet.at(left + x, bottom + y) = pictures[index].at(x, y);
    }
  }
  return sheet;
}

// Needs a GameManager, which watch() makes sure of before it takes a picture. "view" stands for
// any other camera or a time out of play.
std::string_view stageOfPlay() {
  const GameManager& driver = *GameManager::Instance;
  if (driver.IsLevelSucees) return "success";
  return isInPlay() && render::Camera::main() == driver.MainCamera ? "play" : "view";
}

}  // namespace

Photographer::Photographer(Trial& trial, std::filesystem::path folder, std::string prefix)
    : trial(trial), folder(std::move(folder)), prefix(std::move(prefix)) {
  // The parameter of the same name has been moved from, hence this->folder.
  std::filesystem::create_directories(this->folder);
  for (const auto& old : std::filesystem::directory_iterator(this->folder)) {
    // Clears out an earlier run's pictures and sheets, which might outnumber the new ones. The
    // hyphen keeps a longer prefix with the same beginning from matching.
    const bool isOwn = old.path().filename().string().starts_with(this->prefix + "-");
    if (isOwn && old.path().extension() == ".png") std::filesystem::remove(old);
  }
  // Both hooks hold this object's address, so it must stay where it is until finish() removes
  // them.
  trial.afterFrame = [this] { watch(); };
  trial.autoplayer.hands.beforeTap = [this](const View::Button& button) {
    // A fight is a hail of taps on one button.
    if (button.button == picturedButton && time::realNow() < picturedButtonAt + repeatInterval) return;
    picturedButton = button.button;
    // Skipped taps don't renew this time, so a long hail of taps is still pictured every 1.6
    // seconds.
    picturedButtonAt = time::realNow();
    if (button.button->keys.empty() || button.name == "Action") take(button.name);
    // Comes after take(), which would overwrite the plan. The second picture shows the task 1.3
    // seconds later.
    if (button.name == "Action") plan("task", 1.3);
  };
}

void Photographer::watch() {
  // A scene that has only just been built is never shown.
  if (!GameManager::Instance || scene::service<adverts::Overlay>().card() || scene::hasUnstartedScene()) return;
  // A new camera drops whatever was planned and gets a second to settle. With no name planned, the
  // picture is named after the stage at the time it is taken.
  if (render::Camera::main() != camera) {
    camera = render::Camera::main();
    plan({}, 1);
  }
  watchGoal();
  if (time::now() >= plannedFor) take(planned.empty() ? stageOfPlay() : planned);
}

// Pictures the first goal once, when the player comes within 13 units of it in play.
void Photographer::watchGoal() {
  const View& view = trial.autoplayer.view;
  const Ref<scene::Object> goal = view.goals.empty() ? nullptr : view.goals.front();
  if (!goal || goal == picturedGoal || !isInPlay() || view.distanceTo(goal->position()) > goalDistance) return;
  picturedGoal = goal;
  take("to_" + goal->name());
}

void Photographer::plan(std::string what, double inSeconds) {
  planned = std::move(what);
  plannedFor = time::now() + inSeconds;
}

void Photographer::take(std::string_view what) {
  // After 64 pictures only the result is still saved, but the next one is planned all the same.
  if (thumbnails.size() < mostPictures || what == "result") {
    render::Display& display = scene::service<render::Display>();
    const render::Bitmap picture = display.capture();
    std::string name = fmt::format("{}-{:02}-{}.png", prefix, thumbnails.size() + 1, what);
    // A slash would be read as a folder: "Hay/Barn" becomes "Hay_Barn".
    std::ranges::replace_if(
        name, [](char letter) { return letter == ' ' || letter == '/'; }, '_');
    render::writePng(picture, folder / name);
    thumbnails.push_back(thumbnailOf(picture));
    busiest.triangles = std::max(busiest.triangles, display.stats().triangles);
    busiest.drawCalls = std::max(busiest.drawCalls, display.stats().drawCalls);
  }
  const bool isSteering = trial.autoplayer.view.speed > 1 && GameManager::Instance && isInPlay();
  // Out of steering, the gaps widen as pictures add up: 2.2 seconds at first, 4.4 after 32 and 6.6
  // after 64.
  plan({}, isSteering ? playInterval : cutInInterval * (1 + double(thumbnails.size()) / 32));
}

std::string Photographer::finish() {
  // Removed first, so that the play below adds no pictures of its own.
  trial.afterFrame = nullptr;
  trial.autoplayer.hands.beforeTap = nullptr;
  // Just short of the ad that follows a win.
  const double until = time::realNow() + 0.9;
  trial.autoplayer.lastSkill = Rank::Adverts;
  while (time::realNow() < until) trial.play();
  take("result");
  saveSheets();
  return fmt::format("{} pictures, at most {} triangles and {} draw calls: {}-sheet*.png", thumbnails.size(),
                     busiest.triangles, busiest.drawCalls, (folder / prefix).string());
}

void Photographer::saveSheets() const {
  constexpr std::size_t perSheet = sheetSide * sheetSide;
  // Twenty thumbnails give one sheet of 16 and one of 4.
  for (std::size_t first = 0; first < thumbnails.size(); first += perSheet) {
    const auto pictures = std::span(thumbnails).subspan(first, std::min(perSheet, thumbnails.size() - first));
    render::writePng(sheetOf(pictures), folder / fmt::format("{}-sheet{}.png", prefix, first / perSheet + 1));
  }
}

}  // namespace brindlemoor::playtest
