/*
 * Dresses scene objects as people and builds the tools they hold. A person's mesh and controller
 * get names made from the values that shape them, so people who look or sit alike ask for the same
 * ones. A tool is drawn round the point where it is held or stands, then given its mesh and, if it
 * pours or blows, a child at its spout. In someone's hands it is a child of that person, tied to a
 * bone by a socket.
 */
#include "art/cast/people.h"

#include <fmt/format.h>

#include "art/cast/figure.h"
#include "art/cast/people_rig.h"
#include "art/mesh_cache.h"
#include "platform/animation/socket.h"

namespace brindlemoor::art {
namespace {

// The drawn nozzles and the spout children share these points, so water and air leave where the
// mesh ends.
constexpr Vec3 canSpout{0, -0.03f, 0.42f}, blowerSpout{0, -0.36f, 0.85f};

void drawHammer(MeshBuilder& mesh) {
  mesh.rod({0, 0, -0.09f}, {0, 0, 0.33f}, 0.021f, 0.018f, palette::lightWood);
  mesh.bevelledBox({0, -0.01f, 0.31f}, {0.085f, 0.19f, 0.085f}, 0.015f, palette::darkStone);
}

void drawAxe(MeshBuilder& mesh) {
  mesh.rod({0, 0, -0.19f}, {0, 0, 0.66f}, 0.025f, 0.021f, palette::lightWood);
  // Both outlines below lie in this turned frame near the end of the handle. The steel begins at
  // the two corners where the red ends, 0.085 to either side at -0.14, so no gap shows.
  const auto blade = mesh.at({0, 0, 0.57f}, {0, 90, 0});
  mesh.prism(
      {}, {{-0.055f, 0.06f}, {0.055f, 0.06f}, {0.05f, -0.05f}, {0.085f, -0.14f}, {-0.085f, -0.14f}, {-0.05f, -0.05f}},
      0.055f, palette::red);
  mesh.prism({}, {{-0.085f, -0.14f}, {0.085f, -0.14f}, {0.11f, -0.19f}, {0, -0.215f}, {-0.11f, -0.19f}}, 0.025f,
             palette::steel);
}

void drawWateringCan(MeshBuilder& mesh) {
  const Color tin = Color::hex(0x49b0a0);
  mesh.shading = Shading::Smooth;
  mesh.cylinder({0, -0.34f, 0}, 0.125f, 0.24f, tin, 10);
  mesh.rod({0, -0.29f, 0.1f}, {0, -0.07f, 0.37f}, 0.032f, 0.02f, tin)
      .rod({0, -0.07f, 0.37f}, canSpout, 0.02f, 0.062f, palette::gold);
  for (const float way : {-1.0f, 1.0f}) mesh.beam({0, -0.11f, 0.12f * way}, {0, 0, 0.07f * way}, 0.022f, tin);
  mesh.beam({0, 0, -0.08f}, {0, 0, 0.08f}, 0.024f, tin);
}

void drawLeafBlower(MeshBuilder& mesh) {
  mesh.bevelledBox({0, -0.17f, 0}, {0.18f, 0.21f, 0.36f}, 0.05f, palette::orange);
  mesh.rod({-0.1f, -0.17f, -0.02f}, {0.1f, -0.17f, -0.02f}, 0.075f, 0.075f, palette::iron, 8);
  for (const float way : {-1.0f, 1.0f}) mesh.beam({0, -0.09f, 0.13f * way}, {0, 0, 0.08f * way}, 0.03f, palette::iron);
  // Set after the box and the engine, so that it applies from the pipe on.
  mesh.shading = Shading::Smooth;
  mesh.rod({0, -0.17f, 0.14f}, blowerSpout, 0.062f, 0.042f, palette::iron, 8);
  // The ring keeps to the pipe's slope: 0.19 down over 0.71 forward is about 0.025 over 0.09.
  mesh.rod(blowerSpout - Vec3(0, -0.025f, 0.09f), blowerSpout + Vec3(0, 0, 0.01f), 0.052f, 0.055f, palette::orange, 8);
}

// One fruit lies in the middle and six in an oval round it. The mesh is left on smooth shading, so
// anything that should not have it must be drawn first.
void addFruit(MeshBuilder& mesh, float height, Vec2 spread, Color color) {
  mesh.shading = Shading::Smooth;
  mesh.blob({0, height + 0.04f, 0}, Vec3(0.07f), color, 0);
  for (float angle = 0; angle < 360; angle += 60) {
    const Vec3 place = math::heading(angle + 30) * Vec3(spread.x, 0, spread.y) + math::up * height;
    mesh.blob(place, Vec3(0.068f), color.shaded(0.9f + angle / 2400), 0);
  }
}

void drawBasket(MeshBuilder& mesh) {
  mesh.grain = 0.07f;
  mesh.lathe({}, {{0, 0}, {0.17f, 0}, {0.205f, 0.09f}, {0.22f, 0.18f}}, palette::thatch, 10);
  // The rim's outline runs inwards to radius 0 at height 0.17, which closes the basket under the
  // fruit.
  mesh.lathe({}, {{0.22f, 0.18f}, {0.245f, 0.2f}, {0.22f, 0.225f}, {0, 0.17f}}, palette::wood, 10);
  mesh.grain = 0;
  addFruit(mesh, 0.23f, Vec2(0.135f), palette::red);
}

void drawCrate(MeshBuilder& mesh) {
  mesh.box({0, 0.115f, 0}, {0.46f, 0.23f, 0.34f}, palette::darkWood);
  // The two slats leave a gap of 0.03 between them, through which the dark box shows.
  for (const float y : {0.05f, 0.175f}) mesh.box({0, y, 0}, {0.49f, 0.095f, 0.37f}, palette::lightWood);
  addFruit(mesh, 0.25f, {0.155f, 0.11f}, palette::orange);
}

}  // namespace

animation::Animator& dressPerson(scene::Object& object, Who who, Seat seat) {
  // This must come before the mesh name is made. People listed before Rider have no silks, so they
  // get 0 and share one name. For the others 9 becomes 1, and -1 becomes 7, as the unsigned
  // remainder cannot be negative.
  who.silks = who.person >= Person::Rider ? int(unsigned(who.silks) % silkCount) : 0;
  return dressFigure(object, {.controllerName = fmt::format("person {}", int(seat)),
                              .controller = [seat] { return human::controller(seat); },
                              .meshName = fmt::format("person {} {}", int(who.person), who.silks),
                              .draw = [who](SkinBuilder& mesh) { human::drawBody(mesh, who); }});
}

void dressTool(scene::Object& object, Tool tool) {
  // The value of the tool is the index, so the recipes must stand in the order of the enum and a
  // new tool needs one here.
  constexpr std::array recipes{drawHammer, drawAxe, drawWateringCan, drawLeafBlower, drawBasket, drawCrate};
  addMesh(object, fmt::format("hand tool {}", int(tool)), recipes[std::size_t(tool)]);
  if (tool == Tool::WateringCan) object.addChild("spout", canSpout);
  if (tool == Tool::LeafBlower) object.addChild("spout", blowerSpout);
}

scene::Object& addTool(scene::Object& person, Tool tool) {
  const bool inArms = tool == Tool::Basket || tool == Tool::Crate;
  scene::Object& object = person.addChild("tool", inArms ? carryingPlace : human::grip);
  // A basket or crate hangs from the chest, so it follows neither hand.
  object.add<animation::Socket>(inArms ? personBones::chest : personBones::rightHand);
  dressTool(object, tool);
  return object;
}

}  // namespace brindlemoor::art
