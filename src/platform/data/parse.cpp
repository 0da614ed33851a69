/*
 * Turns YAML text into a tree of `Value`s and wraps its root in a `Node`. The parser reports
 * events to `TreeBuilder`: scalars, aliases and empty values go straight to `finish`, while lists
 * and maps wait on the `open` stack until their end event sends them there too. Values are counted
 * against the limits as they are made, so an oversized document stops early instead of filling
 * memory first. Loading checks the size of the file, reads it whole and hands it to `parse`, and a
 * failure on the way comes out as an `Error`.
 */
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include "platform/data/data.h"
#include "platform/data/value.h"

namespace brindlemoor::data {
namespace {

// The root has depth 0, so a value inside 32 lists or maps still passes. This also bounds the
// recursion of `copy`.
constexpr std::size_t deepestNesting = 32;
// Needed because aliases multiply: a list of ten aliases to a list of ten aliases, and so on,
// grows tenfold with each line of the file.
constexpr std::size_t mostValues = 100'000;
// `checkKey` compares a new key with those before it, so the work grows with the square of this:
// about two million comparisons for a full map.
constexpr std::size_t mostKeysInMap = 2'000;
constexpr std::uintmax_t largestFile = 1 << 20;

/// Builds the tree from the parser's events. An alias is copied out in full and counts towards the limits.
class TreeBuilder : public YAML::EventHandler {
 public:
  explicit TreeBuilder(const std::string& file) : file(file) {}

  std::shared_ptr<Value> root;

 private:
  // A list or map whose end has not come yet. The parser gives the anchor at the start, but it is
  // registered at the end, so it waits here.
  struct Open {
    std::shared_ptr<Value> value;
    YAML::anchor_t anchor;
    std::shared_ptr<Value> key;  ///< In a map: the key that waits for its value.
  };

  void OnDocumentStart(const YAML::Mark& mark) override {
    // The first document has set `root` by now, so a second one in the same file ends up here. The
    // parser counts lines from 0, messages from 1.
    if (root) throw Error(file, mark.line + 1, "expected the end of the file");
  }
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    // The parser places an empty value at whatever follows it.
    const int line = !open.empty() && open.back().key ? open.back().key->line : mark.line + 1;
    finish(make({Value::Kind::Nothing, line}, open.size()), anchor);
  }
  void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
    finish(make({Value::Kind::Scalar, mark.line + 1, text}, open.size()), anchor);
  }
  void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    // An anchor is registered when its value is finished, so in `&a [*a]` the alias finds nothing
    // yet. This keeps the tree free of cycles, which `copy` would follow without end.
    if (!anchors.contains(anchor)) throw Error(file, mark.line + 1, "a value cannot contain itself");
    // The copy is checked at the depth where it is put, not where the original stands. It has its
    // own `askedKeys`.
    finish(copy(*anchors[anchor], open.size()), YAML::NullAnchor);
  }
  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value) override {
    open.push_back({make({Value::Kind::List, mark.line + 1}, open.size()), anchor});
  }
  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value) override {
    open.push_back({make({Value::Kind::Map, mark.line + 1}, open.size()), anchor});
  }
  void OnSequenceEnd() override { close(); }
  void OnMapEnd() override { close(); }

  std::shared_ptr<Value> make(Value value, std::size_t depth) {
    if (depth > deepestNesting) throw Error(file, value.line, "nested too deeply");
    // Long text costs more than short: 130 bytes count as 1 + 130 / 64 = 3.
    size += 1 + value.text.size() / 64;
    if (size > mostValues) throw Error(file, value.line, "too many values");
    return std::make_shared<Value>(std::move(value));
  }

  std::shared_ptr<Value> copy(const Value& original, std::size_t depth) {
    const std::shared_ptr<Value> made = make(original, depth);
    // `make` has copied the entries, but their pointers still lead to the original's children.
    // Each is replaced by a copy of its own.
    for (Value::Entry& entry : made->entries) {
      size += entry.key.size() / 64;
      entry.value = copy(*entry.value, depth + 1);
    }
    return made;
  }

  void close() {
    const Open closed = std::move(open.back());
    // The closed value must leave the stack first, since `finish` takes the top of it for the
    // parent.
    open.pop_back();
    finish(closed.value, closed.anchor);
  }

  // Puts a complete value in its place: the root, an item of a list, or a map's key or value by
  // turns. For `a: 1`, the scalar `a` finds no key waiting and becomes it; `1` then completes the
  // entry and clears the key, so that the next value is a key again.
  void finish(const std::shared_ptr<Value>& value, YAML::anchor_t anchor) {
    if (anchor != YAML::NullAnchor) anchors[anchor] = value;
    if (open.empty()) {
      root = value;
    } else if (Open& parent = open.back(); parent.value->kind == Value::Kind::List) {
      parent.value->entries.push_back({"", value->line, value});
    } else if (!parent.key) {
      checkKey(*value, *parent.value);
      parent.key = value;
    } else {
      parent.value->entries.push_back({parent.key->text, parent.key->line, value});
      parent.key.reset();
    }
  }

  void checkKey(const Value& key, const Value& map) const {
    if (key.kind != Value::Kind::Scalar) throw Error(file, key.line, "expected a word as the key");
    if (map.entries.size() >= mostKeysInMap) throw Error(file, key.line, "too many keys");
    if (std::ranges::count(map.entries, key.text, &Value::Entry::key)) {
      throw Error(file, key.line, fmt::format("the key '{}' is there twice", key.text));
    }
  }

  // Refers to the `fileName` of `parse`, which must stay unmoved while events still come.
  const std::string& file;
  std::vector<Open> open;
  std::map<YAML::anchor_t, std::shared_ptr<Value>> anchors;
  std::size_t size = 0;
};

std::filesystem::path pathOf(const std::string& relativePath) { return scene::service<Folder>().path / relativePath; }

}  // namespace

Node parse(std::string_view yaml, std::string fileName) {
  std::istringstream stream{std::string(yaml)};
  TreeBuilder builder(fileName);
  try {
    YAML::Parser parser(stream);
    while (parser.HandleNextDocument(builder)) continue;
  } catch (const YAML::Exception& failure) {
    // `msg` is used because `what()` already has the position in its text. An `Error` thrown by
    // the builder is no `YAML::Exception` and passes through as it is.
    throw Error(fileName, failure.mark.line + 1, failure.msg);
  }
  Node root;
  root.value = builder.root ? builder.root : std::make_shared<Value>(Value{.line = 1});
  root.file = std::make_shared<const std::string>(std::move(fileName));
  root.written = true;
  return root;
}

Node load(const std::string& relativePath) { return load(scene::service<Folder>().path, relativePath); }

Node load(const std::filesystem::path& folder, const std::string& relativePath) {
  const std::filesystem::path path = folder / relativePath;
  std::error_code failure;
  const std::uintmax_t size = std::filesystem::file_size(path, failure);
  if (failure) throw Error(path.string(), 0, "cannot be read: " + failure.message());
  if (size > largestFile) throw Error(path.string(), 0, "is too large for a data file");
  std::string yaml(size, '\0');
  // Fails as well when fewer bytes come than were measured, as when the file has shrunk in
  // between.
  if (!std::ifstream(path).read(yaml.data(), std::streamsize(size))) throw Error(path.string(), 0, "cannot be read");
  return parse(yaml, path.string());
}

bool exists(const std::string& relativePath) {
  std::error_code ignored;
  // A path that cannot be examined counts as not there.
  return std::filesystem::exists(pathOf(relativePath), ignored);
}

}  // namespace brindlemoor::data
