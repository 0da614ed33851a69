/*
 * Reads the plan of the valley from a data file and checks it on the way. Small readers turn one
 * node each into a point, outline, site or other entry, with the ranges and defaults beside the
 * keys they belong to, and the constructor calls them section by section. The boundary has to be
 * read before the places, which are tested against it, and the check for unknown keys comes after
 * all the reading.
 */
#include "art/valley/plan.h"

#include <fmt/format.h>

#include "platform/data/data.h"

namespace brindlemoor::art {
namespace {

constexpr float roomForHills = 24;
constexpr float curveStep = 4;

// With a half size of 160, coordinates may run from -136 to 136.
Vec2 readPoint(const data::Node& node) {
  return node.within(roomForHills - Plan::halfSize, Plan::halfSize - roomForHills).vec2();
}

Outline readOutline(const data::Node& node, std::size_t fewestPoints) {
  Outline points;
  for (const data::Node& item : node.required().list()) {
    const Vec2 point = readPoint(item);
    // Reported at the item itself, so that the message points to the repeated one.
    if (!points.empty() && point == points.back()) item.fail("the same point twice in a row");
    points.push_back(point);
  }
  if (points.size() < fewestPoints) node.expected(fmt::format("at least {} points", fewestPoints));
  return points;
}

Plan::Site readSite(const data::Node& node) { return {readPoint(node["at"]), node["facing"].within(0, 360).number(0)}; }

Plan::Round readRound(const data::Node& node, float amount = 0) {
  return {readPoint(node["at"]), node["radius"].within(1, 100).number(), amount};
}

Plan::Strip readStrip(const data::Node& node) {
  // The range is checked for the points as written, ahead of the smoothing, which adds points
  // about every 4 metres.
  return {node["width"].within(2, 20).number(), smoothed(readOutline(node["path"], 2), curveStep)};
}

// The answer is the place of the name in this list, so the names must keep the order of the Tree
// enum.
Tree readTree(const data::Node& node) { return Tree(node.oneOf({"oak", "birch", "pine", "maple", "cherry", "apple"})); }

Plan::Patch readPatch(const data::Node& node) {
  // Must list the names in the order of Ground: "wheat" is at 5, which is Ground::Wheat.
  const int kind =
      node["kind"].oneOf({"dirt", "cobbles", "flowers", "ploughed", "parched", "wheat", "stubble", "cabbages"});
  return {Ground(kind), readPoint(node["at"]), node["size"].within(2, 60).vec2()};
}

Plan::Structure readStructure(const data::Node& node) {
  std::vector<std::string_view> names;
  // Gathered in the order of the table, so that the index found among the names also fits the
  // table. The plan keeps a pointer into it, so the table must outlive the plan and stay where it
  // is.
  for (const StructureKind& kind : structureKinds()) names.push_back(kind.name);
  return {&structureKinds()[node["kind"].oneOf(names)], readSite(node)};
}

Plan::Wood readWood(const data::Node& node) {
  Plan::Wood wood{node["spacing"].within(4, 50).number(), {}, readOutline(node["outline"], 3)};
  for (const data::Node& kind : node["kinds"].required().list()) wood.kinds.push_back(readTree(kind));
  // A list that is there can still be empty, and a wood needs a kind to plant.
  if (wood.kinds.empty()) node["kinds"].expected("at least one kind of tree");
  return wood;
}

}  // namespace

Plan::Plan(const data::Node& file) {
  boundary = readOutline(file["boundary"], 3);
  for (const data::Node& node : file["places"].required().entries()) {
    // The key of the entry is the name of the place; its room is 5 unless given.
    places.push_back({node.key(), readSite(node), node["room"].within(1, 50).number(5)});
    if (distanceToArea(places.back().site.at, boundary) > 0) node.fail("lies outside the boundary");
  }
  for (const data::Node& node : file["knolls"].list()) {
    // A negative height makes a hollow.
    knolls.push_back(readRound(node, node["height"].within(-3, 8).number()));
  }
  // Terraces have no amount of their own, and it stays 0.
  for (const data::Node& node : file["terraces"].list()) terraces.push_back(readRound(node));
  for (const data::Node& node : file["pools"].list()) {
    pools.push_back(readRound(node, node["depth"].within(0.2, 1.2).number()));
  }
  river = readStrip(file["river"]);
  ford = readPoint(file["river"]["ford"]);
  bridge = readSite(file["river"]["bridge"]);
  railwayFrom = readPoint(file["railway"]["from"]);
  railwayTo = readPoint(file["railway"]["to"]);
  // Points too close together would leave the line hardly any length to take a direction from.
  if (glm::distance(railwayFrom, railwayTo) < 50) file["railway"]["to"].expected("a point at least 50 m from `from`");
  platform = readPoint(file["railway"]["platform"]);

  for (const data::Node& node : file["lanes"].list()) lanes.push_back(readStrip(node));
  for (const data::Node& node : file["patches"].list()) patches.push_back(readPatch(node));
  for (const data::Node& node : file["fences"].list()) {
    fences.push_back({Fence(node["kind"].oneOf({"rail", "white", "picket", "stone"})), readOutline(node["path"], 2)});
  }
  for (const data::Node& node : file["structures"].list()) structures.push_back(readStructure(node));
  for (const data::Node& node : file["trees"].list()) {
    // An empty name marks an ordinary tree; paintMap takes the named ones from here and the others
    // from the landscape.
    trees.push_back(
        {readTree(node["kind"]), readPoint(node["at"]), node["size"].within(0.3, 3).number(1), node["name"].text("")});
  }
  for (const data::Node& node : file["woods"].list()) woods.push_back(readWood(node));
  // Has to stay last: it is given no list of keys, so it can tell the unknown ones just by what
  // has been asked for so far. A new section must be read above it.
  file.refuseUnknownKeys();
}

}  // namespace brindlemoor::art
