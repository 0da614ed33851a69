#pragma once

#include "platform/navigation/mesh.h"
#include "platform/physics/physics.h"
#include "support/game_test.h"

namespace brindlemoor {

/// A game test with a patch of land to put things on.
class GroundTest : public GameTest {
 protected:
  using Pieces = std::vector<physics::Scenery::Piece>;

  /// A box that stands on the given point.
  static physics::Scenery::Piece block(Vec3 foot, Vec3 size, float yaw = 0) {
    return {physics::Shape::box(size), {foot + math::up * (size.y / 2), math::euler(0, yaw, 0)}};
  }

  /// Lays a square of land around the origin, level unless `heightAt` says otherwise, with its scenery.
  void layLand(float size, Pieces pieces = {}, const std::function<float(Vec3)>& heightAt = {}) {
    land = std::make_shared<physics::Heightfield>(physics::Heightfield::level(size));
    for (int i = 0; heightAt && i < land->columns * land->rows; ++i) {
      land->heights[i] = heightAt(land->corner(i % land->columns, i / land->columns));
    }
    scenery = std::make_shared<physics::Scenery>(std::move(pieces));
    scene::create("ground").add<physics::TerrainCollider>(land);
    scene::create("scenery").add<physics::SceneryCollider>(scenery);
  }

  void layNavigationMesh() {
    const navigation::Mesh::Pieces obstacles{scenery->pieces()};
    scene::create("surface").add<navigation::Surface>(std::make_shared<navigation::Mesh>(*land, obstacles));
  }

  static scene::Object& objectAt(Vec3 position, std::string name = "thing") {
    scene::Object& object = scene::create(std::move(name));
    object.setPosition(position);
    return object;
  }

  std::shared_ptr<physics::Heightfield> land;
  std::shared_ptr<physics::Scenery> scenery;
};

/// Writes down the trigger hooks that reach its object, as "+name" and "-name".
class TriggerLog : public scene::Component {
 public:
  std::vector<std::string> contacts;
  int stays = 0;
  std::function<void(scene::Object&)> onEnter;

 private:
  void onTriggerEnter(scene::Object& other) override {
    contacts.push_back("+" + other.name());
    if (onEnter) onEnter(other);
  }
  void onTriggerStay(scene::Object&) override { ++stays; }
  void onTriggerExit(scene::Object& other) override { contacts.push_back("-" + other.name()); }
};

}  // namespace brindlemoor
