#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/math.h"
#include "platform/scene/service.h"

/// The YAML files that designers edit.
///
///     const data::Node file = data::load("levels/farm/03.yaml");
///     level.instruction = file["instruction"].text();            // must be there
///     level.seconds = file["seconds"].within(1, 600).number(90);  // may be left out
///     level.weather = file["weather"].choice<Weather>({{"Sunny", Weather::Sunny}, {"Rain", Weather::Rain}});
///     for (const data::Node& task : file["tasks"].list()) addTask(task.single());
///     file.refuseUnknownKeys();
namespace brindlemoor::data {

/// Reads "file:line: what was expected".
class Error : public std::runtime_error {
 public:
  Error(std::string_view file, int line, std::string_view problem);
};

struct Value;

/// One value of a file, or the place where one is missing. A getter that is given a fallback returns it for a missing
/// value; anything else that is not as asked throws an `Error`.
class Node {
 public:
  /// Missing, and from no file.
  Node();

  /// The value under a key of this map. Asking makes the key a known one. Under a missing node all keys are missing.
  Node operator[](std::string_view key) const;
  /// Whether it is written in the file, even as a bare `key:`.
  explicit operator bool() const { return written; }
  bool isList() const;
  bool isMap() const;
  bool isScalar() const;
  bool isNumber() const;

  /// The same node, whose numbers (those of its lists and vectors too) must lie in this range, ends included.
  Node within(double least, double most) const;
  Node atLeast(double least) const { return within(least, most); }
  /// The same node, which must not be missing.
  Node required() const;

  std::string text(std::optional<std::string_view> fallback = {}) const;
  float number(std::optional<float> fallback = {}) const;
  int integer(std::optional<int> fallback = {}) const;
  /// `true` or `false`.
  bool flag(std::optional<bool> fallback = {}) const;
  /// `[x, y]`
  Vec2 vec2(std::optional<Vec2> fallback = {}) const;
  /// `[x, y, z]`
  Vec3 vec3(std::optional<Vec3> fallback = {}) const;
  /// `"#rrggbb"`, `"#rrggbbaa"`, or three or four numbers in 0..1.
  Color color(std::optional<Color> fallback = {}) const;

  /// Which of these words it is. For an enum: `Type(node.oneOf({"Reguler", "Fight"}, 0))`.
  int oneOf(const std::vector<std::string_view>& words, std::optional<int> fallback = {}) const;
  /// What its word stands for.
  template <class T>
  T choice(const std::vector<std::pair<std::string_view, T>>& meanings, std::optional<T> fallback = {}) const {
    if (!written && fallback) return *fallback;
    std::vector<std::string_view> words;
    for (const auto& meaning : meanings) words.push_back(meaning.first);
    return meanings[oneOf(words)].second;
  }

  /// The items of a list; none when it is missing.
  std::vector<Node> list() const;
  /// The items of a list that has exactly so many.
  std::vector<Node> list(std::size_t count) const;
  std::vector<std::string> texts() const;
  std::vector<float> numbers() const;
  std::vector<int> integers() const;

  /// The values of a map in the file's order, each knowing its `key`; none when it is missing.
  std::vector<Node> entries() const;
  /// The one entry of `kind: {...}`. A bare word `kind` counts as `kind: {}`.
  Node single() const;
  /// The key it stands under; for an item of a list, the list's.
  const std::string& key() const { return name; }

  /// Throws for the first key, in this node or anywhere below, that nobody has asked for. Call it after reading.
  void refuseUnknownKeys() const;
  /// Throws unless every key of this map is one of these. For maps that are read later, or only in part.
  void allowOnly(const std::vector<std::string_view>& keys) const;

  /// Throws "file:line: key: `problem`".
  [[noreturn]] void fail(std::string_view problem) const;
  /// Throws "file:line: key: expected `what`, found ...".
  [[noreturn]] void expected(std::string_view what) const;

 private:
  friend Node parse(std::string_view yaml, std::string fileName);

  Node child(std::shared_ptr<Value> inner, std::string key) const;
  double readNumber(std::string_view kind, bool whole) const;

  std::shared_ptr<const std::string> file;
  std::shared_ptr<Value> value;
  std::string name;
  bool written = false;
  double least = -1e9, most = 1e9;
};

/// Reads YAML that is in memory. `fileName` is for the messages.
Node parse(std::string_view yaml, std::string fileName = "text");
/// Reads a file of the application's data folder, such as "valley.yaml".
Node load(const std::string& relativePath);
/// The same from a given folder, which touches no service, so that files may be read on other threads.
Node load(const std::filesystem::path& folder, const std::string& relativePath);
bool exists(const std::string& relativePath);

/// Where the application's data files are.
struct Folder : scene::Service {
  explicit Folder(std::filesystem::path path) : path(std::move(path)) {}
  std::filesystem::path path;
};

}  // namespace brindlemoor::data
