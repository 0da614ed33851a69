#pragma once

#include <string>
#include <vector>

#include "art/valley/fences.h"
#include "art/valley/outline.h"
#include "art/valley/plants.h"
#include "art/valley/structures.h"

namespace brindlemoor::data {
class Node;
}

namespace brindlemoor::art {

enum class Ground { Dirt, Cobbles, Flowers, Ploughed, Parched, Wheat, Stubble, Cabbages };

/// valley.yaml as it is written; that file says what each entry means.
struct Plan {
  struct Site {
    Vec2 at;
    float facing = 0;
  };
  struct Spot {
    std::string name;
    Site site;
    float room;
  };
  struct Round {
    Vec2 at;
    float radius;
    float amount = 0;  ///< A knoll's height, or a pool's depth.
  };
  struct Strip {
    float width;
    Outline path;  ///< Already smoothed.
  };
  struct Patch {
    Ground kind;
    Vec2 at, size;

    bool isField() const { return kind >= Ground::Ploughed; }
    /// Negative inside it.
    float distance(Vec2 point) const { return (isField() ? distanceToRectangle : distanceToOval)(point - at, size); }
  };
  struct FenceLine {
    Fence kind;
    Outline path;
  };
  struct Structure {
    const StructureKind* kind;
    Site site;
  };
  struct SingleTree {
    Tree kind;
    Vec2 at;
    float size;
    std::string name;
  };
  struct Wood {
    float spacing;
    std::vector<Tree> kinds;
    Outline outline;
  };

  /// The ground is made this far from the origin each way; the points of the file must leave room for hills.
  static constexpr int halfSize = 160;

  /// Throws a `data::Error` for anything missing, unknown or out of range.
  explicit Plan(const data::Node& file);

  std::vector<Spot> places;
  Outline boundary;
  std::vector<Round> knolls, terraces, pools;
  Strip river;
  Vec2 ford;
  Site bridge;
  Vec2 railwayFrom, railwayTo, platform;
  std::vector<Strip> lanes;
  std::vector<Patch> patches;
  std::vector<FenceLine> fences;
  std::vector<Structure> structures;
  std::vector<SingleTree> trees;
  std::vector<Wood> woods;
};

}  // namespace brindlemoor::art
