/*
 * Turns the live renderers into sorted draw calls for one camera, and into a separate set of still
 * shadow casters for one direction of the sun. A Frame first fixes its view and shadow volume,
 * then hands itself to each renderer, which can test itself against both and add to the batch
 * lists. BatchList merges copies that share mesh, range, look and bones, and orders them only when
 * sorted is called.
 */
#include "platform/render/frame.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/camera.h"
#include "platform/render/renderer.h"

namespace brindlemoor::render {
namespace {

// Radius over distance: at a zoom of 1, something 100 m away must have a radius above 0.18 m to be
// shown.
constexpr float smallestAngularRadius = 0.0018f;
constexpr float shadowDepthReach = 120;

// The conjugate of a unit quaternion is its inverse, so this turns world space into the light's
// space, without moving it.
Mat4 towardsLight(Vec3 toSun) { return glm::mat4_cast(glm::conjugate(math::lookRotation(-toSun))); }

bool castsStillShadow(const Renderer& renderer) { return renderer.still && renderer.castsShadow; }

}  // namespace

Frustum::Frustum(const Mat4& toClip) {
  const Mat4 rows = glm::transpose(toClip);
  for (int side = 0; side < 6; ++side) {
    // A point is inside when -w <= x, y, z <= w, so each plane is the last row plus or minus one
    // of the others: side 3 gives w - y >= 0. Dividing by the normal's length makes the results
    // true distances, which the tests against a radius need.
    const Vec4 plane = rows[3] + rows[side / 2] * (side % 2 ? -1.0f : 1.0f);
    planes[side] = plane / glm::length(Vec3(plane));
  }
}

bool Frustum::touches(Vec3 center, float radius) const {
  return std::ranges::all_of(planes, [&](Vec4 plane) { return glm::dot(Vec3(plane), center) + plane.w >= -radius; });
}

bool Frustum::touches(const Bounds& box) const {
  const Vec3 center = box.center(), half = box.extents();
  return std::ranges::all_of(planes, [&](Vec4 plane) {
    // The right side is how far the box reaches along the plane's normal, so only a box wholly
    // behind one plane is rejected. One near a corner of the view may pass though it is outside.
    return glm::dot(Vec3(plane), center) + plane.w >= -glm::dot(glm::abs(Vec3(plane)), half);
  });
}

// The texture is held by a bare pointer, so something else has to keep it alive as long as the
// look is used.
Look::Look(const Material& material)
    : texture(material.texture.get()),
      textureTransform(material.textureScale, material.textureOffset),
      shading(material.shading),
      blend(material.shading == Shading::Water ? Blend::Alpha : material.blend),
      doubleSided(material.doubleSided),
      hazy(material.hazy),
      emission(material.emission),
      gloss(material.gloss),
      sway(material.sway),
      // Water lies under whatever else is see-through.
      queue(material.shading == Shading::Water ? 0 : material.renderQueue) {}

Instance::Instance(const Mat4& matrix, Color tint) : tint(tint) {
  // glm indexes by column first, hence the swapped indices; the last row, 0 0 0 1, is left out.
  for (int row = 0; row < 3; ++row) rows[row] = {matrix[0][row], matrix[1][row], matrix[2][row], matrix[3][row]};
}

void Sprites::add(Vec3 middle, Vec3 across, Vec3 along, Color color) {
  const Pixel tint = Pixel::from(color);
  corners.insert(corners.end(), {{middle - across - along, {0, 0}, tint},
                                 {middle - across + along, {0, 1}, tint},
                                 {middle + across + along, {1, 1}, tint},
                                 {middle + across - along, {1, 0}, tint}});
}

Batch& BatchList::find(const Mesh& mesh, Mesh::Slot range, const Look& look, std::span<const Mat4> bones) {
  for (auto [entry, end] = byMesh.equal_range(&mesh); entry != end; ++entry) {
    Batch& batch = *entry->second;
    const bool sameRange = batch.range.firstIndex == range.firstIndex && batch.range.indexCount == range.indexCount;
    // Bones are compared by address, not by content, so two equal poses in different arrays get
    // separate batches.
    if (sameRange && batch.bones.data() == bones.data() && batch.look == look) return batch;
  }
  // A deque does not move its elements when it grows at the end, so the pointers in byMesh stay
  // good.
  Batch& added = batches.emplace_back(Batch{&mesh, range, look, bones});
  byMesh.emplace(&mesh, &added);
  return added;
}

Batch& BatchList::whole(const Mesh& mesh, std::span<const Mat4> bones) { return find(mesh, mesh.whole(), {}, bones); }

std::vector<Batch*> BatchList::sorted() {
  std::vector<Batch*> order;
  for (Batch& batch : batches) {
    if (batch.instances.empty() || batch.range.indexCount == 0) continue;
    const float direction = batch.look.blend == Blend::Opaque ? 1 : -1;
    // Afterwards the front copy is the nearest of a solid batch but the farthest of a see-through
    // one, and the order of the batches below relies on that. Skipping empty batches above makes
    // front() valid.
    std::ranges::sort(batch.instances, {}, [direction](const Instance& copy) { return copy.distance * direction; });
    order.push_back(&batch);
  }
  std::ranges::stable_sort(order, {}, [](const Batch* batch) {
    const float distance = batch->instances.front().distance;
    return batch->look.blend == Blend::Opaque ? std::tuple(0, 0, distance)
                                              : std::tuple(1, batch->look.queue, -distance);
  });
  return order;
}

StillShadows::StillShadows(Vec3 toSun, int texels) {
  for (const Renderer* renderer : liveRenderers()) {
    if (castsStillShadow(*renderer)) renderer->collectAllCasters(casters);
  }
  const Mat4 toLight = towardsLight(toSun);
  // Starting from a box of some size keeps half above zero, so the division below holds even with
  // no casters.
  Bounds covered{Vec3(-1), Vec3(1)};
  for (const Batch* batch : casters.sorted()) {
    for (const Instance& instance : batch->instances) {
      // The rows go in as columns, and transposing puts them back in place.
      const Mat4 matrix = glm::transpose(Mat4(instance.rows[0], instance.rows[1], instance.rows[2], Vec4(0, 0, 0, 1)));
      covered.include(batch->mesh->bounds().transformed(toLight * matrix));
    }
  }
  // The rim stays empty, since it goes on for ever.
  const Vec3 half = covered.extents() * 1.01f + Vec3(0, 0, shadowDepthReach);
  // Applied from right to left: turn to the light, move the middle of the box to the origin, then
  // shrink it to -1..1.
  projection = glm::translate(glm::scale(Mat4(1), 1.0f / half), -covered.center()) * toLight;
  texelSize = 2 * std::max(half.x, half.y) / texels;
}

std::size_t StillShadows::signature() {
  std::size_t sum = 0;
  for (const Renderer* renderer : liveRenderers()) {
    // A sum does not depend on the order in which the renderers are listed.
    if (castsStillShadow(*renderer)) sum += std::hash<const Renderer*>()(renderer);
  }
  return sum;
}

Frame::Frame(const Camera& camera, Vec3 toSun, int shadowTexels)
    : eye(camera.object().position()),
      right(camera.object().right()),
      up(camera.object().up()),
      forward(camera.object().forward()),
      zoom(std::tan(math::radians(30)) / std::tan(math::radians(camera.fieldOfView / 2))),
      viewProjection(camera.viewProjection()),
      view(viewProjection),
      toSun(toSun) {
  // This has to precede collecting, since the shadow tests that renderers can call on this frame
  // read what it sets.
  aimShadows(camera.shadowDistance, shadowTexels);
  for (Renderer* renderer : liveRenderers()) scene::guarded(renderer, [&] { renderer->collect(*this); });
}

void Frame::aimShadows(float reach, int texels) {
  // With a reach of 100 the radius is 58 and the centre lies 42 ahead, so the map spans from 16
  // behind the eye to 100 in front.
  shadowRadius = reach * 0.58f;
  shadowCenter = eye + forward * (reach - shadowRadius);
  shadowTexelSize = 2 * shadowRadius / texels;

  // The map moves by whole texels, so that the edges of shadows stand still while the camera moves.
  Mat4 toLight = towardsLight(toSun);
  const Vec3 middle = glm::round(Vec3(toLight * Vec4(shadowCenter, 1)) / shadowTexelSize) * shadowTexelSize;
  toLight[3] = Vec4(-middle, 1);
  shadowProjection = glm::scale(Mat4(1), 1.0f / Vec3(shadowRadius, shadowRadius, shadowDepthReach)) * toLight;
}

bool Frame::shows(Vec3 center, float radius, float distance) const {
  return radius * zoom > distance * smallestAngularRadius && view.touches(center, radius);
}

bool Frame::inShadowReach(Vec3 center, float radius) const {
  const Vec3 offset = center - shadowCenter;
  const float sunward = glm::dot(offset, toSun);
  const float reach = shadowRadius + radius;
  // Taking the part along the sun out of the squared offset leaves the squared distance from the
  // map's axis, so this tests a cylinder; toSun must have length 1.
  return glm::dot(offset, offset) - sunward * sunward < reach * reach && std::abs(sunward) < shadowDepthReach + radius;
}

bool Frame::showsShadowOf(Vec3 center, float radius) const {
  if (radius < shadowTexelSize * 2 || !inShadowReach(center, radius)) return false;
  // One sphere stands for the caster and its shadow: with a radius of 1 its centre moves 2.5 away
  // from the sun and its radius is 3.5, so it reaches 6 beyond the caster's centre.
  const float halfLength = radius + 1.5f;
  return view.touches(center - toSun * halfLength, radius + halfLength);
}

Sprites& Frame::spritesOf(const Material& material) {
  Look look(material);
  look.shading = Shading::Unlit;
  look.doubleSided = true;
  look.sway = 0;
  if (look.blend == Blend::Opaque) look.blend = Blend::Alpha;
  // Searching after the overrides lets materials that differ only in those fields share one draw
  // call.
  const auto found = std::ranges::find(sprites, look, &Sprites::look);
  return found != sprites.end() ? *found : sprites.emplace_back(Sprites{look});
}

}  // namespace brindlemoor::render
