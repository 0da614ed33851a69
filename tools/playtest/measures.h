#pragma once

#include <map>

#include "art/cast/animals.h"
#include "art/valley/plants.h"
#include "platform/animation/animator.h"
#include "platform/physics/character_controller.h"

namespace brindlemoor::playtest {

/// What looks wrong in play, measured after each frame in seconds of game time: frames in which the main camera is
/// inside a solid thing or the leaves of a tree, and frames in which a body is inside another body or a solid thing.
class Measures {
 public:
  /// How deep something may reach in before it counts.
  static constexpr float tolerance = 0.03f;

  void afterFrame();

  double cameraInsideSeconds = 0;
  double overlapSeconds = 0;
  /// "camera_inside_s=0.0 overlap_s=1.3"
  std::string text() const;
  /// The things that were in one another longest, for a person to look into.
  std::string worst() const;

 private:
  struct Crown {
    Mat4 fromWorld;
    Vec3 middle;
    float reach, scale;
    const std::vector<art::CrownPart>* parts;
  };

  /// A kind of animal's trunk, neck and head in its own space, and a ball that holds them.
  struct Body {
    std::array<art::BodyPart, 3> parts;
    Vec3 middle;
    float reach = 0;
  };
  struct Ball {
    Vec3 middle;
    float radius;
  };
  struct Animal {
    Ref<scene::Object> object;
    Ref<animation::Animator> animator;
    const Body* body;
    std::string name;
  };
  /// An animal's body or a walker's capsule, with a ball that holds it.
  struct Shape {
    const scene::Object* object;
    const std::string* name;
    const Body* body;                               ///< An animal's.
    const physics::CharacterController* character;  ///< Anyone else's.
    Vec3 middle;
    float reach;
    bool hasLimbs;
    std::vector<physics::Limb> limbs;  ///< In the world, once `placeLimbs` has worked them out.
    std::vector<Ball> balls;           ///< That hold each limb.
  };

  void findTrees();
  void findAnimals();
  void placeLimbs(Shape& shape) const;
  /// Whether any limbs of the two may reach deeper than the tolerance into each other.
  static bool mayReachIn(const Shape& one, const Shape& other);
  bool areBodiesInBodies(double step);
  void sortCrowns();
  bool isCameraInside(double step);
  bool isInCrown(const Crown& crown, Vec3 point, float radius) const;
  bool isInScatteredCrown(Vec3 point, float radius);
  void gatherNearCrowns(Vec3 point, float radius);

  double lastNow = -1;
  std::uint64_t treesFoundAt = 0;
  const void* treesFoundFor = nullptr;
  std::uint64_t treesFoundAmong = 0;  ///< The scene's rearrangements then.
  std::vector<std::vector<art::CrownPart>> crownParts;
  std::vector<float> crownReaches;  ///< Of each kind, unscaled.
  std::vector<Crown> crowns;        ///< Of the scattered trees, which never move.
  /// Those crowns by square of ground, each in every square that its reach covers, so that a point is tested only
  /// against those that stand near it.
  std::vector<std::vector<std::uint32_t>> crownSquares;
  Vec2 squaresCorner{};
  int squareColumns = 0, squareRows = 0;
  /// The scattered crowns that may reach a sphere within `nearCrownsReach` of `nearCrownsCentre`, gathered again once
  /// the camera leaves that.
  std::vector<std::uint32_t> nearCrowns;
  Vec3 nearCrownsCentre{};
  float nearCrownsReach = -1;
  std::vector<Ref<art::Trees>> singleTrees;
  std::uint64_t animalsFoundAt = 0;
  std::uint64_t animalsFoundAmong = 0;  ///< The scene's rearrangements of animators then.
  const void* animalsFoundFor = nullptr;
  std::map<art::Species, Body> bodies;
  std::vector<Animal> animals;
  std::vector<Shape> shapes;       ///< Kept with their room from one frame to the next.
  std::vector<std::size_t> order;  ///< Of the shapes, by where they begin along x.
  physics::SolidsWatch solids;
  std::map<std::string, double> secondsOf;  ///< "the camera in Track", "Thunder in Comet"
};

}  // namespace brindlemoor::playtest
