/*
 * Dresses scene objects as animals and keeps what animals of a kind share in one `Menagerie`
 * service. The public dressing functions choose the materials and end in `dress`, which adds the
 * animator, clip player and renderer. Meshes are asked for only in the renderer's `prepare`
 * callback, while controllers and materials are fetched at once. `sizeOf` and `bodyOf` measure the
 * same anatomy that the meshes are built from.
 */
#include "art/cast/animals.h"

#include <map>
#include <tuple>

#include "art/cast/animal_mesh.h"
#include "art/cast/coats.h"
#include "art/cast/stance.h"
#include "art/cast/wardrobe.h"
#include "art/mesh_cache.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/render/renderer.h"

namespace brindlemoor::art {
namespace {

/// Only the player's horse needs a material for each slot. Any other has the four textures side by side in one, and
/// is drawn in one call.
enum class Materials { Four, One };

constexpr int sheetWidth = 512, sheetHeight = 768;
// x, y, width and height in pixels, in the order of `Slot`. Together they fill the sheet exactly:
// the coat on top, and 128 + 128 + 256 = 512 pixels of mane, tail and saddle below it.
constexpr std::array<glm::ivec4, 4> sheetPlaces{
    {{0, 0, 512, 512}, {0, 512, 128, 256}, {128, 512, 128, 256}, {256, 512, 256, 256}}};

// Moves each slot's texture coordinates into its place on the sheet. For the mane, (0.5, 0.5)
// becomes (0 + 0.5 * 128 / 512, 512 / 768 + 0.5 * 256 / 768), about (0.125, 0.833).
void useOneSheet(render::Mesh& mesh) {
  // Triangles share vertices, so an index can come up several times. Reading from this copy keeps
  // a vertex from being scaled twice.
  const std::vector<render::Vertex> before = mesh.vertices;
  for (int slot = 0; slot < mesh.slotCount(); ++slot) {
    const Vec4 place = Vec4(sheetPlaces[slot]) / Vec4(sheetWidth, sheetHeight, sheetWidth, sheetHeight);
    for (const std::uint32_t index :
         std::span(mesh.indices).subspan(mesh.slots[slot].firstIndex, mesh.slots[slot].indexCount)) {
      mesh.vertices[index].uv = Vec2(place.x, place.y) + before[index].uv * Vec2(place.z, place.w);
    }
  }
  mesh.slots.clear();
}

// Takes every second pixel of every second row without averaging. The painter holds a pointer to
// the source texture, which therefore lives at least as long as the painter.
render::TexturePtr halved(const render::TexturePtr& texture) {
  auto half =
      std::make_shared<render::Texture>(texture->width() / 2, texture->height() / 2, [texture](render::Bitmap& bitmap) {
        const render::Bitmap whole = texture->paint();
        for (int y = 0; y < bitmap.height; ++y) {
          for (int x = 0; x < bitmap.width; ++x) bitmap.at(x, y) = whole.at(2 * x, 2 * y);
        }
      });
  half->mipmaps = texture->mipmaps;
  return half;
}

// Paints the four textures into one, row by row and without scaling. Each must therefore fit its
// entry in `sheetPlaces`, or it would run over its neighbours.
render::TexturePtr joinedSheet(const std::array<render::TexturePtr, 4>& textures) {
  auto sheet = std::make_shared<render::Texture>(sheetWidth, sheetHeight, [textures](render::Bitmap& bitmap) {
    for (std::size_t slot = 0; slot < textures.size(); ++slot) {
      const render::Bitmap piece = textures[slot]->paint();
      for (int y = 0; y < piece.height; ++y) {
        std::copy_n(&piece.pixels[y * piece.width], piece.width,
                    &bitmap.at(sheetPlaces[slot].x, sheetPlaces[slot].y + y));
      }
    }
  });
  sheet->mipmaps = true;
  return sheet;
}

/// What all animals of a kind share, each made when first asked for.
class Menagerie : public scene::Service {
 public:
  struct Meshes {
    render::MeshPtr near, middle, far;
  };

  // Callers may keep the reference, since a map's entries stay where they are when others are
  // added.
  const animation::SharedController& controller(Species species) {
    animation::SharedController& made = controllers[species];
    return made ? made : made = animalController(species);
  }

  // Compares addresses, which works because all animals of a species share one controller. A
  // species whose controller has not been made yet is not found.
  std::optional<Species> speciesOf(const animation::Skeleton& skeleton) const {
    for (const auto& [species, controller] : controllers) {
      if (&controller->skeleton == &skeleton) return species;
    }
    return {};
  }

  // `materials` is part of the key because the two kinds of horse mesh differ in texture
  // coordinates and slots.
  const Meshes& meshes(Species species, Tack tack, Materials materials) {
    const auto build = [&](float detail) {
      render::Mesh mesh = animalMesh(species, tack, detail);
      if (isHorse(species) && materials == Materials::One) useOneSheet(mesh);
      return forDrawingOnly(std::move(mesh));
    };
    Meshes& made = meshSets[{species, tack, materials}];
    // All three meshes are built before any is stored, so a set `near` means that the others are
    // there too.
    if (!made.near) made = {build(1), build(0.52f), build(0.32f)};
    return made;
  }

  const render::MaterialPtr& pelt(Species species) {
    render::MaterialPtr& made = pelts[species];
    return made ? made : made = render::share({.name = "Pelt", .texture = paintHide(species, 256, peltOf(species))});
  }

  const render::MaterialPtr& horseMaterial(HorseLook look) {
    // `coarse` is in the key as 0 or 1, so the full and the halved sheet of one look are separate
    // materials.
    render::MaterialPtr& made = looks[{look.coat, look.mane, look.tail, look.saddle, look.coarse}];
    if (made) return made;
    const Wardrobe& wardrobe = scene::service<Wardrobe>();
    // The order must be that of `Slot` and `sheetPlaces`: coat, mane, tail, saddle.
    const render::TexturePtr sheet =
        joinedSheet({wardrobe.coats.at(look.coat).texture, wardrobe.manes.at(look.mane).texture,
                     wardrobe.tails.at(look.tail).texture, wardrobe.saddles.at(look.saddle).texture});
    // One material has one gloss, so the mane, tail and saddle take on that of the coat here.
    return made = render::share(
               {.name = "Horse", .texture = look.coarse ? halved(sheet) : sheet, .gloss = wardrobe.coat->gloss});
  }

 private:
  std::map<Species, animation::SharedController> controllers;
  std::map<std::tuple<Species, Tack, Materials>, Meshes> meshSets;
  std::map<Species, render::MaterialPtr> pelts;
  std::map<std::array<int, 5>, render::MaterialPtr> looks;
};

animation::Animator& dress(scene::Object& object, Species species, Tack tack,
                           std::vector<render::MaterialPtr> materials) {
  Menagerie& menagerie = scene::service<Menagerie>();
  // More than one material means the player's horse with its four slots. This has to be read
  // before `materials` is moved from below.
  const bool players = materials.size() > 1;
  auto& animator = object.add<animation::Animator>(menagerie.controller(species));
  object.add<animation::ClipPlayer>();
  auto& renderer = object.add<Deferred<render::SkinnedMeshRenderer>>();
  renderer.setMaterials(std::move(materials));
  // Runs later than this function, so the small values are captured by copy. The menagerie is
  // captured by reference and must outlive the renderer.
  renderer.prepare = [&menagerie, species, tack, players](render::SkinnedMeshRenderer& self) {
    const auto& [near, middle, far] = menagerie.meshes(species, tack, players ? Materials::Four : Materials::One);
    self.mesh = near;
    // The player's horse keeps its finer meshes for longer, changing at 16 and 40 where the others
    // change at 8 and 22.
    self.details = {{players ? 16.0f : 8.0f, middle}, {players ? 40.0f : 22.0f, far}};
  };
  // Refers to the animator on the same object, so the renderer must not be used after that
  // animator is gone.
  renderer.boneMatrices = [&animator] { return std::span(animator.skinMatrices()); };
  return animator;
}

}  // namespace

animation::Animator& dressAnimal(scene::Object& object, Species species) {
  switch (species) {
    // The saddle index stays 0. It still fills its place on the sheet, though the horse is dressed
    // with `Tack::None`.
    case Species::Stallion: return dressHorse(object, species, {1, 1, 1});
    case Species::Mare: return dressHorse(object, species, {8, 3, 3});
    case Species::Foal: return dressHorse(object, species, {4, 0, 0});
    default: return dress(object, species, Tack::None, {scene::service<Menagerie>().pelt(species)});
  }
}

animation::Animator& dressFallen(scene::Object& object, Species species) {
  animation::Animator& animator = dressAnimal(object, species);
  animator.play(animalStates::fallen);
  return animator;
}

animation::Animator& dressHorse(scene::Object& object, Species species, HorseLook look, Tack tack) {
  return dress(object, species, tack, {scene::service<Menagerie>().horseMaterial(look)});
}

animation::Animator& dressPlayerHorse(scene::Object& object, Species species, Tack tack) {
  const Wardrobe& wardrobe = scene::service<Wardrobe>();
  return dress(object, species, tack, {wardrobe.coat, wardrobe.mane, wardrobe.tail, wardrobe.saddle});
}

HorseLook racerLook(int racer) {
  constexpr std::array<HorseLook, 8> looks{
      {{1, 1, 1, 1}, {3, 3, 3, 2}, {2, 1, 1, 4}, {4, 0, 0, 5}, {5, 2, 2, 6}, {8, 3, 3, 3}, {7, 1, 1, 7}, {6, 2, 2, 0}}};
  // Looks repeat after eight racers: racer 9 looks like racer 1.
  return looks[std::size_t(racer) % looks.size()];
}

// Section points are {z, y}, so `x` measures forwards. The trunk's list starts at the rump and the
// head's ends at the nose, and their difference is the length. The head needs at least three
// sections, as the third is compared with the ear tips for `top`.
AnimalSize sizeOf(Species species) {
  const Anatomy anatomy = anatomyOf(species);
  return {.radius = 1.7f * anatomy.halfWidth(),
          .height = anatomy.trunkLoft().at(float(anatomy.trunk.size()) / 2, 0).position.y,
          .length = anatomy.head.back().top.x - anatomy.trunk.front().top.x,
          .top = std::max(anatomy.ear.tip.y, anatomy.head[2].top.y)};
}

std::optional<Species> speciesOf(const animation::Animator& animator) {
  return scene::service<Menagerie>().speciesOf(animator.skeleton());
}

// Fits three capsules to the sections of the resting anatomy. The neck ends at the poll, where the
// head starts, so the two overlap there.
std::array<BodyPart, 3> bodyOf(Species species) {
  const Anatomy anatomy = anatomyOf(species);
  const auto middleOf = [](const Section& section) { return placed((section.top + section.bottom) / 2.0f); };
  const auto halfDepthOf = [](const Section& section) { return (section.top.y - section.bottom.y) / 2; };
  // Places in the trunk's row of bones.
  constexpr float body = 1, chest = 2, neck = 2.25f, head = 5;
  const std::vector<Section>& trunk = anatomy.trunk;
  // Finds the first section at or past a place in the bone row. The sections must run from rump to
  // poll with rising `bone`, and one must reach the place asked for, since the result is
  // dereferenced unchecked.
  const auto firstOf = [&](float bone) {
    return *std::ranges::find_if(trunk, [&](const Section& section) { return section.bone >= bone; });
  };
  // The trunk is as deep as it is at the middle of the body, and its round ends at the rump.
  const float trunkRadius = halfDepthOf(firstOf(body));
  // A capsule reaches one radius past its end points, so the rear one is moved forwards by that
  // much.
  const Vec3 rump = middleOf(trunk.front()) + math::forward * trunkRadius;
  const Vec3 front = middleOf(firstOf(chest));
  // The neck is flat-sided: half as wide as it is deep, on average.
  float neckRadius = 0;
  int neckSections = 0;
  for (const Section& section : trunk) {
    if (section.bone <= chest || section.bone >= head) continue;
    // A section with a half-depth of 0.2 and a half-width of 0.1 counts as 0.15.
    neckRadius += (halfDepthOf(section) + section.halfWidth) / 2;
    ++neckSections;
  }
  // Without any neck section this divides by 1 and leaves a radius of 0.
  neckRadius /= float(std::max(neckSections, 1));
  const Vec3 poll = middleOf(trunk.back());
  float headRadius = 0;
  for (const Section& section : anatomy.head) headRadius += halfDepthOf(section);
  headRadius /= float(anatomy.head.size());
  // The round of the head ends at the nose.
  const Vec3 nose = middleOf(anatomy.head.back());
  return {{{rump, front, trunkRadius},
           {middleOf(firstOf(neck)), poll, neckRadius},
           {poll, nose - math::normalized(nose - poll) * headRadius, headRadius}}};
}

}  // namespace brindlemoor::art
