/*
 * Runs the game in an offscreen window and turns chosen moments into PNG files. A topic's function
 * gets a fresh application from `photograph`, moves it on in fixed frames of 1/60 s, may aim a
 * camera, and calls `save`. The prefix is tested twice, once for the topic as a whole and once for
 * each picture.
 */
#include "playtest/pictures/studio.h"

#include "platform/device/desktop/window.h"
#include "platform/render/camera.h"
#include "platform/render/desktop/display.h"

namespace brindlemoor::playtest {
namespace {

constexpr float frameSeconds = 1 / 60.0f;

}  // namespace

Studio::Studio(std::filesystem::path folder, glm::ivec2 size, std::string onlyPrefix)
    : folder(std::move(folder)), onlyPrefix(std::move(onlyPrefix)) {
  std::filesystem::create_directories(this->folder);
  setup.window = std::make_shared<device::Window>(device::Window::Options{.size = size, .offscreen = true});
  setup.drawsEveryFrame = false;
  // The sink captures `this`, so it has to be taken out before the studio goes. The destructor
  // does that after ending the application, whose last lines are thus still counted.
  log::setSink([this](log::Level level, std::string_view line) {
    if (level == log::Level::Error) ++errors;
    if (level != log::Level::Info)
      fmt::print(stderr, "{}: {}\n", level == log::Level::Error ? "error" : "warning", line);
  });
}

Studio::~Studio() {
  application.reset();
  log::setSink({});
}

void Studio::photograph(const std::string& topicName, const std::function<void(Studio&)>& take) {
  topic = topicName;
  // With the prefix "horse-si", the topic "horse" passes by the second test, as the prefix starts
  // with "horse-"; with "ho" it passes by the first. An empty prefix lets every topic through.
  if (!topic.starts_with(onlyPrefix) && !onlyPrefix.starts_with(fullName(""))) return;
  const app::Application::Setup usual = setup;
  restart();
  scene::guarded(nullptr, [&] { take(*this); });
  // Undoes what the topic changed in `setup`, so that the next one starts from the same.
  setup = usual;
}

void Studio::restart(const std::string& firstScene) {
  application.reset();
  setup.firstScene = firstScene;
  application = std::make_unique<app::Application>(setup);
  if (!firstScene.empty()) step();
}

void Studio::step(int frames) {
  while (frames-- > 0) application->frame(frameSeconds);
}

// Rounds, since the float division can land just under a whole count: 0.5 s gives 30 frames.
void Studio::run(float seconds) { step(int(std::lround(seconds / frameSeconds))); }

render::Camera& Studio::aim(Vec3 eye, Vec3 target, float fieldOfView) {
  if (!camera) camera = scene::create("Studio camera").add<render::Camera>();
  camera->priority = std::numeric_limits<int>::max();
  camera->fieldOfView = fieldOfView;
  camera->object().setPosition(eye);
  camera->object().lookAt(target);
  return *camera;
}

std::string Studio::fullName(std::string_view name) const { return fmt::format("{}-{}", topic, name); }

bool Studio::wants(std::string_view name) const { return fullName(name).starts_with(onlyPrefix); }

void Studio::save(std::string_view name) {
  // Also for a picture that is skipped, so that the others come out the same.
  application->frame(0);
  if (!wants(name)) return;
  const std::filesystem::path path = folder / (fullName(name) + ".png");
  render::Display& display = scene::service<render::Display>();
  display.draw();  // So that the figures leave out what is drawn only once for a scene.
  render::writePng(display.capture(), path);
  fmt::print("{}  {} triangles, {} draw calls\n", path.string(), display.stats().triangles, display.stats().drawCalls);
  ++taken;
}

}  // namespace brindlemoor::playtest
