/*
 * Draws the scene for a camera: shadows of what stands still into a far map that is kept between
 * frames, the frame's other casters into a near map, and then surfaces, sky and sprites into the
 * target. A frame's batches are gathered first, their instances are uploaded end to end, and each
 * drawing takes the next stretch, so upload and drawing must keep the same order. The first
 * drawing of a scene is preceded by a rehearsal that prepares shaders and GPU copies.
 */
#include "platform/render/desktop/scene_pass.h"

#include "platform/render/desktop/shaders.h"
#include "platform/render/environment.h"
#include "platform/render/rehearsal.h"
#include "platform/render/renderer.h"
#include "platform/scene/time.h"

namespace brindlemoor::render::gl {
namespace {

// PictureUnit stays active outside `beginView`, so binding a look's texture leaves the shadow maps
// and ripples in place.
enum Unit { PictureUnit, ShadowUnit, FarShadowUnit, RippleUnit };

/// A change of the still shadows after the first drawing of a scene is spread over this many frames.
constexpr std::size_t stillShadowFrames = 4;

/// Wind and waves all come round to their start in this many seconds, which keeps the shaders' clock precise.
constexpr double clockPeriod = 1000;

void setEnabled(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

// Depth writing has to be on before the clear, which obeys the mask, and sprites and see-through
// looks leave it off. Passing 0 keeps what the target holds.
void begin(const Target& target, GLbitfield cleared) {
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glViewport(0, 0, target.size.x, target.size.y);
  glDepthMask(GL_TRUE);
  glClear(cleared);
}

}  // namespace

// The samplers are set once, as a program keeps its uniforms. A uniform that a variant lacks has
// location -1, and setting that does nothing.
ScenePass::Shader::Shader(const std::string& macros)
    : program(macros + shaders::sceneBlock, shaders::surfaceVertex, shaders::surfaceFragment),
      textureTransform(program.uniform("textureTransform")),
      finish(program.uniform("finish")),
      hazeColor(program.uniform("hazeColor")),
      bones(program.uniform("bones")) {
  glUseProgram(program);
  glUniform1i(program.uniform("shadowMap"), ShadowUnit);
  glUniform1i(program.uniform("farShadowMap"), FarShadowUnit);
  glUniform1i(program.uniform("ripples"), RippleUnit);
}

ScenePass::ScenePass(Resources& resources, bool fine)
    : resources(resources),
      fine(fine),
      shadowMap(Target::forShadows(fine ? 2048 : 1024)),
      farShadowMap(Target::forShadows(fine ? 2048 : 1536)) {
  glBindVertexArray(spriteArray);
  glBindBuffer(GL_ARRAY_BUFFER, spriteCorners);
  constexpr std::size_t stride = sizeof(Sprites::Corner);
  point(Position, 3, GL_FLOAT, stride, offsetof(Sprites::Corner, position));
  point(Uv, 2, GL_FLOAT, stride, offsetof(Sprites::Corner, uv));
  point(Tint, 4, GL_UNSIGNED_BYTE, stride, offsetof(Sprites::Corner, color), true);
}

void ScenePass::draw(const Camera& camera, const Target& target) {
  // Comes first, because the rehearsal, the frame and both shadow maps use the sun's direction
  // from it.
  sky = effectiveSky(environment());
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glFrontFace(GL_CW);
  const bool firstOfScene = !std::exchange(rehearsed, true);
  if (firstOfScene) rehearse(camera, target);

  Frame frame(camera, sky.toSun, shadowMap.size.x);
  const std::vector<Batch*> casters = frame.casters.sorted(), surfaces = frame.surfaces.sorted();
  // This overwrites the shadow projection and the instance buffer for its own drawing, so it must
  // run before the two uploads that set them for the frame.
  refreshStillShadows();
  uploadScene(frame);
  uploadInstances(casters, surfaces);
  drawShadows(shadowMap, casters);

  beginView(target);
  // Relies on the sorted surfaces having the opaque ones in front. With nothing see-through the
  // split is at the end and the second loop is empty.
  const auto seeThrough =
      std::ranges::find_if(surfaces, [](Batch* batch) { return batch->look.blend != Blend::Opaque; });
  for (const Batch* batch : std::span(surfaces.begin(), seeThrough)) drawSurface(*batch);
  // The sky lies between the two loops, so that see-through surfaces blend with it.
  for (const Sprites& layer : skyPainter.paint(sky, time::now())) drawSprites(layer, InSky);
  for (const Batch* batch : std::span(seeThrough, surfaces.end())) drawSurface(*batch);
  // Sprites of equal queue keep the order in which they were gathered.
  std::ranges::stable_sort(frame.sprites, {}, [](const Sprites& sprites) { return sprites.look.queue; });
  for (const Sprites& sprites : frame.sprites) drawSprites(sprites, 0);

  // Copying the picture and drawing the overlays set none of these, and count on finding them off.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  // The rehearsal has built its shaders by now. This is a hint to free the compiler, and a later
  // variant can still be compiled.
  if (firstOfScene) glReleaseShaderCompiler();
}

// Makes the next drawing rehearse again and draw the whole still map at once, rather than in
// shares.
void ScenePass::forgetScene() {
  drawnStill.reset();
  refreshing.reset();
  rehearsed = false;
}

// Draws one triangle of each batch so that shaders get compiled and meshes and textures uploaded
// now, not in the middle of play. The real frame follows, clears the target again and draws over
// it.
void ScenePass::rehearse(const Camera& camera, const Target& target) {
  const DrawStats before = resources.stats;
  Frame frame(camera, sky.toSun, shadowMap.size.x);
  addSamplesOfScene(frame);
  const std::vector<Batch*> casters = frame.casters.sorted(), surfaces = frame.surfaces.sorted();
  for (const auto& batches : {casters, surfaces}) {
    for (Batch* batch : batches) {
      batch->range.indexCount = 3;
      // A zero matrix collapses the triangle, so it fills no pixels.
      batch->instances.assign(1, {Mat4(0), colors::white});
    }
  }
  uploadScene(frame);
  uploadInstances(casters, {});
  drawShadows(shadowMap, casters);

  beginView(target);
  for (const bool nearShadows : {false, true}) {
    // Uploaded again for each round, because this also takes `nextInstance` back to the start.
    uploadInstances({}, surfaces);
    for (Batch* batch : surfaces) {
      // Both values are tried, as each selects a different shader for lit surfaces.
      batch->nearShadows = nearShadows;
      drawSurface(*batch);
    }
  }
  for (const Sprites& sprites : frame.sprites) drawSprites(sprites, 0);
  // The rehearsal does not count as part of the frame's drawing.
  resources.stats = before;
}

void ScenePass::beginView(const Target& target) {
  // The sky covers every pixel, but a graphics card that is not told so fetches the last picture first.
  begin(target, GL_DEPTH_BUFFER_BIT | (resources.software ? 0 : GL_COLOR_BUFFER_BIT));
  glActiveTexture(GL_TEXTURE0 + ShadowUnit);
  glBindTexture(GL_TEXTURE_2D, shadowMap.depth);
  glActiveTexture(GL_TEXTURE0 + FarShadowUnit);
  // Bound anew for each view, since a finished refresh swaps this map for another.
  glBindTexture(GL_TEXTURE_2D, farShadowMap.depth);
  glActiveTexture(GL_TEXTURE0 + RippleUnit);
  resources.bind(*ripples);
  glActiveTexture(GL_TEXTURE0 + PictureUnit);
}

void ScenePass::drawSurface(const Batch& batch) {
  const int lit = batch.nearShadows ? Lit | Near : Lit;
  const Shading shading = batch.look.shading;
  // Near shadows matter to lit surfaces alone; water and the remaining kinds ignore the flag.
  drawBatch(batch, shading == Shading::Lit ? lit : shading == Shading::Water ? Water : 0);
}

// Compares what the still map was drawn for with what is wanted now. If they match nothing is
// drawn; otherwise a refresh starts or goes on by one share, and the old map serves until the new
// one is complete.
void ScenePass::refreshStillShadows() {
  const std::pair wanted(StillShadows::signature(), sky.toSun);
  // What a half-made map was for may have changed again, and the casters it gathered may be gone.
  if (refreshing && refreshing->wanted != wanted) refreshing.reset();
  if (!refreshing) {
    if (drawnStill == wanted) return;
    refreshing.emplace(StillRefresh{wanted, std::make_unique<StillShadows>(sky.toSun, farShadowMap.size.x)});
    refreshing->casters = refreshing->still->casters.sorted();
    // The first drawing of a scene is part of its loading, and has no map to show meanwhile.
    if (!drawnStill) {
      uniforms.shadowProjection = refreshing->still->projection;
      uploadUniforms();
      uploadInstances(refreshing->casters, {});
      drawShadows(farShadowMap, refreshing->casters);
      // Set after the upload above, these reach the shaders with `uploadScene`, which `draw` calls
      // next.
      uniforms.farShadowProjection = refreshing->still->projection;
      uniforms.shadowTexels.y = refreshing->still->texelSize;
      drawnStill = wanted;
      refreshing.reset();
      return;
    }
    // Made at the first change and then kept, as finished maps trade places with it.
    if (!spareFarShadowMap) spareFarShadowMap = Target::forShadows(farShadowMap.size.x);
  }
  drawStillShare();
}

// Ten batches of 300 indices make a share of 751. The limits of 751, 1502, 2253 and 3004 are then
// reached after 3, 3, 2 and 2 batches. Limits count from the start of the map, so what one share
// draws too much the next ones draw less. Without casters it finishes at once with an empty map.
void ScenePass::drawStillShare() {
  StillRefresh& refresh = *refreshing;
  std::size_t total = 0;
  for (const Batch* batch : refresh.casters) total += batch->range.indexCount * batch->instances.size();
  // Whole batches, each share about as many triangles as the others.
  std::size_t drawnBefore = 0;
  for (std::size_t index = 0; index < refresh.next; ++index) {
    drawnBefore += refresh.casters[index]->range.indexCount * refresh.casters[index]->instances.size();
  }
  // Adding one makes four shares cover the total despite the rounding, and avoids a division by
  // zero when there is nothing to draw.
  const std::size_t share = total / stillShadowFrames + 1;
  std::size_t end = refresh.next, drawn = drawnBefore;
  while (end < refresh.casters.size() && (end == refresh.next || drawn < (drawnBefore / share + 1) * share)) {
    drawn += refresh.casters[end]->range.indexCount * refresh.casters[end]->instances.size();
    ++end;
  }
  const std::span part = std::span(refresh.casters).subspan(refresh.next, end - refresh.next);

  uniforms.shadowProjection = refresh.still->projection;
  uploadUniforms();
  uploadInstances(part, {});
  // Only the first share clears the map; the later ones add to it.
  begin(*spareFarShadowMap, refresh.next == 0 ? GL_DEPTH_BUFFER_BIT : 0);
  for (const Batch* batch : part) drawBatch(*batch, Caster);
  refresh.next = end;
  if (end < refresh.casters.size()) return;

  // Map, projection and texel size change together, since the old projection would misplace the
  // new shadows.
  std::swap(farShadowMap, *spareFarShadowMap);
  uniforms.farShadowProjection = refresh.still->projection;
  uniforms.shadowTexels.y = refresh.still->texelSize;
  drawnStill = refresh.wanted;
  refreshing.reset();
}

void ScenePass::uploadScene(const Frame& frame) {
  uniforms.viewProjection = frame.viewProjection;
  uniforms.shadowProjection = frame.shadowProjection;
  // The remainder is taken in double precision before narrowing: 2500.25 seconds become 500.25. A
  // float holding the full time would grow coarser the longer the game runs.
  uniforms.eye = {frame.eye, float(std::fmod(time::now(), clockPeriod))};
  uniforms.toSun = {sky.toSun, 0};
  uniforms.shadowTexels.x = frame.shadowTexelSize;
  uniforms.sunlight = sky.sunlight;
  uniforms.skyLight = sky.skyLight;
  uniforms.groundLight = sky.groundLight;
  uniforms.zenith = sky.zenith;
  uniforms.haze = sky.horizon.withAlpha(sky.hazeDensity);
  uploadUniforms();
}

// Giving the buffer new contents leaves drawings already asked for with the values they were
// issued under, so this can run more than once a frame.
void ScenePass::uploadUniforms() {
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, sceneBuffer);
  glBufferData(GL_UNIFORM_BUFFER, sizeof uniforms, &uniforms, GL_STREAM_DRAW);
}

// Lays the instances out casters first, then surfaces. The batches must then be drawn in just that
// order, none skipped, because `drawBatch` finds its own by counting.
void ScenePass::uploadInstances(std::span<Batch* const> casters, std::span<Batch* const> surfaces) {
  instances.clear();
  for (const auto& batches : {casters, surfaces}) {
    for (const Batch* batch : batches)
      instances.insert(instances.end(), batch->instances.begin(), batch->instances.end());
  }
  stream(GL_ARRAY_BUFFER, instanceBuffer, instances);
  nextInstance = 0;
}

void ScenePass::drawShadows(const Target& map, std::span<Batch* const> casters) {
  begin(map, GL_DEPTH_BUFFER_BIT);
  for (const Batch* batch : casters) drawBatch(*batch, Caster);
}

void ScenePass::drawBatch(const Batch& batch, int features) {
  const Shader& shader = apply(batch.look, features | (batch.bones.empty() ? 0 : Skinned));
  if (!batch.bones.empty()) {
    std::array<glm::mat3x4, SkinnedMeshRenderer::maxBones> rows;
    const std::size_t count = std::min(batch.bones.size(), rows.size());
    // Only the top three rows of each matrix are sent. The transpose turns them into columns, and
    // the fourth row is dropped.
    for (std::size_t bone = 0; bone < count; ++bone) rows[bone] = glm::mat3x4(glm::transpose(batch.bones[bone]));
    glUniformMatrix3x4fv(shader.bones, GLsizei(count), GL_FALSE, &rows[0][0].x);
  }
  resources.bind(*batch.mesh);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  // OpenGL ES 3.0 has no first instance to pass to a drawing, so the pointers are moved to the
  // batch's stretch instead. The tint follows the three rows, 48 bytes into the instance.
  for (GLuint attribute = InstanceRows; attribute <= InstanceTint; ++attribute) {
    const std::size_t offset = nextInstance * sizeof(Instance) + (attribute - InstanceRows) * sizeof(Vec4);
    point(attribute, 4, GL_FLOAT, sizeof(Instance), offset);
  }
  resources.drawTriangles(batch.range.firstIndex, batch.range.indexCount, batch.instances.size());
  nextInstance += batch.instances.size();
}

void ScenePass::drawSprites(const Sprites& sprites, int features) {
  const std::size_t quads = sprites.corners.size() / 4;
  if (quads == 0) return;
  apply(sprites.look, features | Flat);
  // Has to follow `apply`, which would let an opaque look write depth.
  glDepthMask(GL_FALSE);
  glBindVertexArray(spriteArray);
  stream(GL_ARRAY_BUFFER, spriteCorners, sprites.corners);
  // The index pattern is the same for any sprites, so it is rebuilt only when too short, at twice
  // the need: 100 quads prepare for 200, and 150 later upload no indices. The buffer belongs to
  // the vertex array bound above.
  if (quads > indexedQuads) {
    indexedQuads = quads * 2;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t first = 0; first < indexedQuads * 4; first += 4) {
      indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    stream(GL_ELEMENT_ARRAY_BUFFER, spriteIndices, indices);
  }
  resources.drawTriangles(0, quads * 6);
}

// Sets culling, blending and depth writing for every look, so nothing carries over from the one
// drawn before.
const ScenePass::Shader& ScenePass::apply(const Look& look, int features) {
  const Shader& shader = shaderWith(features | (look.texture ? Textured : 0));
  glUseProgram(shader.program);
  if (look.texture) resources.bind(*look.texture);
  glUniform4fv(shader.textureTransform, 1, &look.textureTransform.x);
  glUniform4f(shader.finish, look.emission, look.gloss, look.sway, look.hazy ? 1 : 0);
  const bool additive = look.blend == Blend::Additive;
  // Additive looks fade towards black, which adds nothing. Fading to the horizon's colour would
  // brighten the picture with distance.
  const Color haze = additive ? colors::black : sky.horizon;
  glUniform3f(shader.hazeColor, haze.r, haze.g, haze.b);

  setEnabled(GL_CULL_FACE, !look.doubleSided);
  setEnabled(GL_BLEND, look.blend != Blend::Opaque);
  glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(look.blend == Blend::Opaque);
  return shader;
}

// Compiles a variant at its first use and keeps it. The names stand in the order of the bits,
// lowest first: features of 65, which is 1 + 64, define LIT and TEXTURED.
const ScenePass::Shader& ScenePass::shaderWith(int features) {
  if (const auto found = shaders.find(features); found != shaders.end()) return found->second;
  std::string macros = fine ? "#define FINE\n" : "";
  int bit = 1;
  for (const char* name : {"LIT", "WATER", "SKY", "CASTER", "SPRITES", "SKINNED", "TEXTURED", "NEAR_SHADOWS"}) {
    if (features & bit) macros += std::string("#define ") + name + "\n";
    bit *= 2;
  }
  // Built in place, because a `Program` can be neither copied nor moved.
  return shaders.try_emplace(features, macros).first->second;
}

}  // namespace brindlemoor::render::gl
