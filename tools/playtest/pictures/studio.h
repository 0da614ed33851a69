#pragma once

#include <atomic>

#include "app/application.h"
#include "playtest/registry.h"

namespace brindlemoor::render {
class Camera;
}

namespace brindlemoor::playtest {

/// An application in an offscreen window that draws only when a picture is taken.
///
///     void photographHorse(Studio& studio) {
///       scene::instantiate(horse);
///       studio.run(0.5f);
///       studio.aim({4, 1.2f, 0}, {0, 1, 0});
///       studio.save("side");  // horse-side.png
///     }
///     const PictureTopic topic("horse", photographHorse);
class Studio {
 public:
  Studio(std::filesystem::path folder, glm::ivec2 size, std::string onlyPrefix);
  ~Studio();

  /// Starts a new application with a new save, in that scene or in an empty world. Each topic begins in an empty one.
  void restart(const std::string& firstScene = {});
  void step(int frames = 1);
  /// Runs frames for that much real time.
  void run(float seconds);
  /// Puts the studio's own camera in front of all others, at `eye` and looking at `target`.
  render::Camera& aim(Vec3 eye, Vec3 target, float fieldOfView = 40);
  /// Whether that picture of this topic is asked for. `save` checks it too; this is for skipping slow set-ups.
  bool wants(std::string_view name) const;
  /// Runs a frame in which no time passes and saves it as "topic-name.png".
  void save(std::string_view name);

  /// Takes a topic's pictures, if any of them can be asked for.
  void photograph(const std::string& topicName, const std::function<void(Studio&)>& take);
  int picturesTaken() const { return taken; }
  int errorsLogged() const { return errors; }

  /// What `restart` starts from.
  app::Application::Setup setup;
  std::unique_ptr<app::Application> application;

 private:
  std::string fullName(std::string_view name) const;

  std::filesystem::path folder;
  std::string onlyPrefix;
  std::string topic;
  Ref<render::Camera> camera;
  int taken = 0;
  std::atomic<int> errors = 0;
};

using PictureTopic = Registered<void(Studio&)>;

}  // namespace brindlemoor::playtest
