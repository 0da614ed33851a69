/*
 * Reads settings out of a parsed tree of values and turns whatever does not fit into an Error with
 * file, line and key. A Node is a light view of a shared Value together with the number range in
 * force and a flag for whether the value was written at all; looking up a key yields another Node,
 * even when the key is absent. Each lookup also notes the key in the shared Value, and
 * refuseUnknownKeys later rejects the keys that nobody asked for, so it must come after all the
 * reading.
 */
#include "platform/data/data.h"

#include <charconv>

#include <fmt/format.h>

#include "platform/data/value.h"

namespace brindlemoor::data {
namespace {

using Kind = Value::Kind;

// Small enough that a whole number within it fits an int, whose largest value is 2147483647, so
// `integer` can cast without overflow.
constexpr double largestNumber = 1e9;

// Control characters such as line breaks become spaces. Letters are taken as unsigned, or the
// bytes of UTF-8 text could count as negative and be blanked too.
std::string oneLine(std::string text) {
  std::ranges::replace_if(
      text, [](unsigned char letter) { return letter < ' '; }, ' ');
  return text;
}

std::string describe(const Value& value) {
  switch (value.kind) {
    case Kind::Scalar: return fmt::format("'{:.60}'", value.text);
    case Kind::List: return fmt::format("a list of {}", value.entries.size());
    case Kind::Map: return "keys and values";
    default: return "nothing";
  }
}

template <class T, class... Base>
std::optional<T> fromChars(std::string_view text, Base... base) {
  T number{};
  const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
  // The whole text must be used up: "12" is a number, while "12x" and an empty text give nothing.
  return problem == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::optional<double> numberIn(const Value& value) {
  const std::string_view text = value.text;
  // from_chars takes no leading plus, so the comparison, as 0 or 1, gives the number of letters to
  // skip.
  const std::optional<double> number = fromChars<double>(text.substr(text.starts_with('+')));
  // from_chars also accepts "inf" and "nan", which are no use as settings.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

template <class Keys>
void checkKey(const std::string& file, const Value::Entry& entry, const Keys& known) {
  if (std::ranges::find(known, entry.key) != known.end()) return;
  const std::string hint = known.empty() ? "" : fmt::format("; expected one of: {}", fmt::join(known, ", "));
  throw Error(file, entry.line, fmt::format("unknown key '{:.60}'{}", entry.key, hint));
}

// Goes down through lists as well, since maps may sit inside them, but only the keys of maps are
// checked. A map that was never looked into has no asked keys, so its first entry is refused.
void refuseUnasked(const std::string& file, const Value& value) {
  for (const Value::Entry& entry : value.entries) {
    if (value.kind == Kind::Map) checkKey(file, entry, value.askedKeys);
    refuseUnasked(file, *entry.value);
  }
}

void noteAsked(Value& map, std::string_view key) {
  if (std::ranges::find(map.askedKeys, key) == map.askedKeys.end()) map.askedKeys.emplace_back(key);
}

template <class Read>
auto readEach(const Node& node, Read read) {
  std::vector<decltype(read(node))> values;
  for (const Node& item : node.list()) values.push_back(read(item));
  return values;
}

}  // namespace

Error::Error(std::string_view file, int line, std::string_view problem)
    : std::runtime_error(
          oneLine(line > 0 ? fmt::format("{}:{}: {}", file, line, problem) : fmt::format("{}: {}", file, problem))) {}

Node::Node() : file(std::make_shared<const std::string>("data")), value(std::make_shared<Value>()) {}

Node Node::child(std::shared_ptr<Value> inner, std::string key) const {
  Node node = *this;
  // The copy above carries the file and the number range down to the child. An absent value
  // becomes an empty one on its parent's line, so that a complaint about it still points somewhere
  // useful.
  node.written = bool(inner);
  node.value = inner ? std::move(inner) : std::make_shared<Value>(Value{.line = value->line});
  node.name = std::move(key);
  return node;
}

Node Node::operator[](std::string_view key) const {
  // Written as what it must not be, so that an absent value passes: looking up a key inside a
  // missing section gives another missing Node, and its fallback applies.
  if (isScalar() || isList()) expected("keys and values");
  noteAsked(*value, key);
  const auto found = std::ranges::find(value->entries, key, &Value::Entry::key);
  return child(found == value->entries.end() ? nullptr : found->value, std::string(key));
}

bool Node::isList() const { return value->kind == Kind::List; }

bool Node::isMap() const { return value->kind == Kind::Map; }

bool Node::isScalar() const { return value->kind == Kind::Scalar; }

bool Node::isNumber() const { return numberIn(*value).has_value(); }

Node Node::within(double newLeast, double newMost) const {
  Node node = *this;
  node.least = newLeast;
  node.most = newMost;
  return node;
}

Node Node::required() const {
  if (!written) expected("a value");
  return *this;
}

std::string Node::text(std::optional<std::string_view> fallback) const {
  // The fallback stands in only for an absent value. One that is written but of the wrong kind is
  // an error, here and in the other readers.
  if (!written && fallback) return std::string(*fallback);
  if (!isScalar()) expected("text");
  return value->text;
}

double Node::readNumber(std::string_view kind, bool whole) const {
  const std::optional<double> number = numberIn(*value);
  // In single precision, so that a limit written as 0.1f lets 0.1 through.
  const auto inRange = [&](double it) {
    return std::abs(it) <= largestNumber && float(it) >= float(least) && float(it) <= float(most);
  };
  if (number && inRange(*number) && (!whole || *number == std::floor(*number))) return *number;
  // The message names only the limits that matter. With limits 1 and 1e9, reading 0 skips this
  // case and asks for "at least 1" below; with limits 0 and 1, reading 2 asks for "from 0 to 1".
  // `expected` throws, so nothing is returned after it.
  if (most < largestNumber || (number && *number > most))
    expected(fmt::format("{} from {:g} to {:g}", kind, least, most));
  if (least > -largestNumber || (number && *number < least)) expected(fmt::format("{} of at least {:g}", kind, least));
  expected(kind);
}

float Node::number(std::optional<float> fallback) const {
  return !written && fallback ? *fallback : float(readNumber("a number", false));
}

int Node::integer(std::optional<int> fallback) const {
  return !written && fallback ? *fallback : int(readNumber("a whole number", true));
}

bool Node::flag(std::optional<bool> fallback) const {
  return choice<bool>({{"true", true}, {"false", false}}, fallback);
}

Vec2 Node::vec2(std::optional<Vec2> fallback) const {
  if (!written && fallback) return *fallback;
  const std::vector<Node> parts = list(2);
  return {parts[0].number(), parts[1].number()};
}

Vec3 Node::vec3(std::optional<Vec3> fallback) const {
  if (!written && fallback) return *fallback;
  const std::vector<Node> parts = list(3);
  return {parts[0].number(), parts[1].number(), parts[2].number()};
}

Color Node::color(std::optional<Color> fallback) const {
  if (!written && fallback) return *fallback;
  if (isList()) {
    // The range passes to each item through `child`, so every channel is held to 0..1. A list of
    // any other length than 3 or 4 falls through to the error at the end.
    const std::vector<float> parts = within(0, 1).numbers();
    if (parts.size() == 3 || parts.size() == 4) return {parts[0], parts[1], parts[2], parts.size() == 4 ? parts[3] : 1};
  } else if (const std::string_view word = value->text; word.starts_with('#')) {
    const std::optional<std::uint32_t> digits = fromChars<std::uint32_t>(word.substr(1), 16);
    if (digits && word.size() == 7) return Color::hex(*digits);
    // Eight digits end in the opacity: "#80c04080" shifts down to 80c040 for the colour, and the
    // last byte, 128, gives 128 / 255, about 0.5. Checking the length rejects short forms such as
    // "#fff", which parse as digits too.
    if (digits && word.size() == 9) return Color::hex(*digits >> 8, float(*digits & 255) / 255);
  }
  expected("a colour such as \"#80c040\" (with the quotes) or [0.5, 0.75, 0.25]");
}

// Gives the word's place in the list: "blue" among red, green and blue is 2. Reordering the words
// therefore changes the results.
int Node::oneOf(const std::vector<std::string_view>& words, std::optional<int> fallback) const {
  if (!written && fallback) return *fallback;
  const auto found = std::ranges::find(words, value->text);
  if (!isScalar() || found == words.end()) expected(fmt::format("one of: {}", fmt::join(words, ", ")));
  return int(found - words.begin());
}

std::vector<Node> Node::list() const {
  // An absent list reads as an empty one, whereas `list(count)` insists on a written one. The
  // items take the list's own name, so errors in them still say which key they belong to.
  if (isScalar() || isMap()) expected("a list");
  std::vector<Node> items;
  for (const Value::Entry& entry : value->entries) items.push_back(child(entry.value, name));
  return items;
}

std::vector<Node> Node::list(std::size_t count) const {
  if (!isList() || value->entries.size() != count) expected(fmt::format("a list of {}", count));
  return list();
}

std::vector<std::string> Node::texts() const {
  return readEach(*this, [](const Node& item) { return item.text(); });
}

std::vector<float> Node::numbers() const {
  return readEach(*this, [](const Node& item) { return item.number(); });
}

std::vector<int> Node::integers() const {
  return readEach(*this, [](const Node& item) { return item.integer(); });
}

std::vector<Node> Node::entries() const {
  if (isScalar() || isList()) expected("keys and values");
  std::vector<Node> all;
  // Goes through the lookup rather than straight to the entry, so that every key counts as asked
  // for and refuseUnknownKeys lets it pass.
  for (const Value::Entry& entry : value->entries) all.push_back((*this)[entry.key]);
  return all;
}

Node Node::single() const {
  // A bare word stands for a key without settings: `jump` gives a Node named "jump" that counts as
  // written, on the same line.
  if (isScalar()) return child(std::make_shared<Value>(Value{.line = value->line}), value->text);
  if (!isMap() || value->entries.size() != 1) expected("one key with its value");
  return entries().front();
}

void Node::refuseUnknownKeys() const { refuseUnasked(*file, *value); }

void Node::allowOnly(const std::vector<std::string_view>& keys) const {
  // Looking the keys up marks them as asked for, so a later refuseUnknownKeys accepts them even if
  // they are never read. The check that follows covers this map alone, not the maps inside it.
  for (std::string_view key : keys) (*this)[key];
  for (const Value::Entry& entry : value->entries) checkKey(*file, entry, keys);
}

void Node::fail(std::string_view problem) const {
  throw Error(*file, value->line, name.empty() ? std::string(problem) : fmt::format("{}: {}", name, problem));
}

void Node::expected(std::string_view what) const {
  fail(written ? fmt::format("expected {}, found {}", what, describe(*value))
               : fmt::format("missing; expected {}", what));
}

}  // namespace brindlemoor::data
