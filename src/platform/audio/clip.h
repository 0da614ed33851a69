#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace brindlemoor::audio {

/// Every clip stays in memory, and neither the instruments nor the effects hold much above 16 kHz.
inline constexpr int sampleRate = 32000;
constexpr std::size_t framesIn(float seconds) { return std::size_t(double(seconds) * sampleRate + 0.5); }

/// Sound as it goes to the speakers: left and right in turn.
using Samples = std::vector<std::int16_t>;

/// A named sound, cheap to copy; empty by default. Its samples are made only where there are speakers to play them.
class Clip {
 public:
  Clip() = default;
  Clip(std::nullptr_t) {}
  /// `make` runs on another thread, and gives `seconds` of sound.
  Clip(std::string name, float seconds, std::function<Samples()> make)
      : recipe(std::make_shared<const Recipe>(Recipe{std::move(name), seconds, std::move(make)})) {}

  explicit operator bool() const { return recipe != nullptr; }
  bool operator==(const Clip&) const = default;

  std::string name() const { return recipe ? recipe->name : ""; }
  float seconds() const { return recipe ? recipe->seconds : 0; }
  /// Slow: not for the main thread.
  Samples makeSamples() const { return recipe && recipe->make ? recipe->make() : Samples(); }

 private:
  struct Recipe {
    std::string name;
    float seconds;
    std::function<Samples()> make;
  };

  std::shared_ptr<const Recipe> recipe;
};

}  // namespace brindlemoor::audio
