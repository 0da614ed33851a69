#pragma once

namespace brindlemoor::render {

class Frame;

/// Adds a sample of all that the scene may come to draw: every renderer, switched on or not, at every level of detail.
/// Meshes that were put off are made by it. The frame is then fit for warming a backend up, not for showing.
void addSamplesOfScene(Frame& frame);

}  // namespace brindlemoor::render
