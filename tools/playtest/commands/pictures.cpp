/*
 * Takes the pictures of all registered topics through one Studio, which is given the folder, the
 * size and the name prefix. The exit code is 1 if errors were logged on the way, even though
 * pictures were taken.
 */
#include "app/screen_size.h"
#include "playtest/commands/command.h"
#include "playtest/pictures/studio.h"

namespace brindlemoor::playtest {
namespace {

struct Options {
  std::string folder;
  std::string size = "1280x720";
  std::string only;
  bool smooth = false;
};

int takePictures(const Options& options) {
  // Parsed ahead of the Studio, so a malformed size ends the command before one is made.
  const std::optional<glm::ivec2> size = app::parseScreenSize(options.size);
  if (!size) throw CLI::ValidationError("--size", app::screenSizeHint);

  Studio studio(options.folder, *size, options.only);
  // Set before the first topic, so that it holds for them all.
  studio.setup.alwaysMultisamples = options.smooth;
  // Each topic is handed over whatever its name; the prefix is the studio's to apply.
  for (const auto& [name, take] : PictureTopic::all()) studio.photograph(name, take);
  if (studio.picturesTaken() == 0)
    throw CLI::ValidationError("--only", "no picture's name starts with " + options.only);
  // The bool becomes the exit code, so three errors give 1.
  return studio.errorsLogged() > 0;
}

const Command command("pictures", [](CLI::App& line) -> Run {
  const auto options = std::make_shared<Options>();
  line.description("Saves a PNG of every model, place, screen and popup");
  line.add_option("DIR", options->folder, "The folder to save them in")->required();
  line.add_option("--size", options->size, "Their size in pixels")->type_name("WxH");
  line.add_option("--only", options->only, "Only those whose names start with this")->type_name("PREFIX");
  line.add_flag("--smooth", options->smooth, "With the smooth edges and soft shadows of a graphics card");
  return [options] { return takePictures(*options); };
});

}  // namespace
}  // namespace brindlemoor::playtest
