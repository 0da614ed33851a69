/*
 * Serves the game's requests to the device through SDL, the system's own calls and the `xdg-open`
 * program. A link is handed to a child process, which the Input phase later collects without
 * waiting for it, so a slow opener does not hold up a frame. The gyroscope is opened on request
 * and kept until the host is destroyed.
 */
#include "platform/device/desktop/desktop_host.h"

#include <ctime>

#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/log/log.h"

namespace brindlemoor::device {
namespace {

void reportUnopened(const std::string& url) { log::warning("Nothing here can open {}", url); }

/// Starts the desktop's link opener, with no shell between. Returns its process, or 0.
pid_t startOpener(std::string url) {
  // The opener would take anything else for an option or a file.
  if (url.empty() || !SDL_isalpha(url.front()) || url.find("://") == url.npos) return 0;

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  // Gives the child none of the game's own streams, so its output does not mix with the game's.
  for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    posix_spawn_file_actions_addopen(&files, stream, "/dev/null", O_RDWR, 0);
  }
  char program[] = "xdg-open";
  char* arguments[] = {program, url.data(), nullptr};
  pid_t process = 0;
  const bool started = posix_spawnp(&process, program, &files, nullptr, arguments, environ) == 0;
  posix_spawn_file_actions_destroy(&files);
  return started ? process : 0;
}

}  // namespace

DesktopHost::~DesktopHost() {
  if (gyroscope) SDL_SensorClose(gyroscope);
}

void DesktopHost::onPhase(scene::Phase phase) {
  if (phase != scene::Phase::Input) return;
  std::erase_if(openers, [](const Opener& opener) {
    int status = 0;
    // 0 means the opener still runs, so it is kept for the next frame. Once it has ended, this
    // call also frees its entry in the process table. An exit code other than 0 or death by a
    // signal leaves `status` nonzero.
    if (waitpid(opener.process, &status, WNOHANG) == 0) return false;
    if (status != 0) reportUnopened(opener.url);
    return true;
  });
}

void DesktopHost::openLink(const std::string& url) {
  if (const pid_t process = startOpener(url)) {
    openers.push_back({process, url});
  } else {
    reportUnopened(url);
  }
}

void DesktopHost::share(const Share& message) {
  if (SDL_SetClipboardText(message.text.c_str()) == 0) {
    log::info("Copied to the clipboard: {}", message.text);
  } else {
    log::warning("Could not copy to the clipboard: {}", SDL_GetError());
  }
}

void DesktopHost::setKeepAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

// Only the adverts ask, and their local provider needs no network.
bool DesktopHost::isOnline() { return true; }

bool DesktopHost::startGyroscope() {
  if (!SDL_WasInit(SDL_INIT_SENSOR) && SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return false;
  // An open gyroscope skips the loop, so asking again does not open a second one. A sensor that
  // fails to open leaves the pointer null and the search goes on.
  for (int i = 0; !gyroscope && i < SDL_NumSensors(); ++i) {
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_GYRO) gyroscope = SDL_SensorOpen(i);
  }
  return gyroscope;
}

Vec3 DesktopHost::rotationRate() {
  float rate[3] = {};
  SDL_SensorGetData(gyroscope, rate, 3);
  return {rate[0], rate[1], rate[2]};
}

Date DesktopHost::today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // `tm_year` counts from 1900 and `tm_yday` from 0: 1 February 2025 has 125 and 31, which gives
  // 2025 and day 32.
  return {1900 + local.tm_year, 1 + local.tm_yday};
}

}  // namespace brindlemoor::device
