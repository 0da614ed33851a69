#pragma once

#include "art/venues/countryside.h"
#include "platform/render/renderer.h"

namespace brindlemoor::art {

inline constexpr float grandstandLength = 28;

/// A stand under a striped awning, with a crowd that bounces in its seats. The object is at the middle of its front
/// edge, and it faces +z. Answers with an unseen plane that lies over the crowd.
render::MeshRenderer& addGrandstand(scene::Object& object, Color awning);
/// The ground that one standing there needs.
std::vector<Clearing> roomForGrandstand(const Pose& pose);

}  // namespace brindlemoor::art
