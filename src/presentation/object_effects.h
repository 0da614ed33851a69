#pragma once

#include "platform/math/curve.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"

// Small effects that an object or an element of the interface has of its own. All run on game time.

namespace brindlemoor {

/// Pulses its object green.
class ColorChanger : public scene::Component {
 public:
  float colorChangeSpeed = 0.5f;  ///< Seconds for each change of colour.
  render::MaterialPtr material;
  Color originalColor;
  bool isChangingColor = false;

 private:
  void onEnable() override;
  void onFrame() override;
  void onDisable() override;
  scene::Routine pulse();
  scene::Routine change(Color from, Color to);
};

/// Keeps the line on its object running through some points that move.
class linecontrol : public scene::Component {
 public:
  scene::Objects points;

 private:
  void onFrame() override;
};

/// Gives a renderer, or every active one from there down, another material.
class MaterialSwapper : public scene::Component {
 public:
  void SwapMaterial();

  Ref<render::Renderer> targetRenderer;
  render::MaterialPtr newMaterial;
  bool applyToChildren = false;

 private:
  void onFirstFrame() override { SwapMaterial(); }
};

/// Fills the image on its object in 3 s.
class ImageFiller : public scene::Component {
  void onFirstFrame() override;
  void onFrame() override;
};

/// Grows its object along a curve for a second.
class test : public scene::Component {
 public:
  math::Curve curve;

 private:
  void onFirstFrame() override { startRoutine(grow()); }
  scene::Routine grow();
};

/// Turns its object by a random angle about the chosen axes each time it is enabled.
class randomParticleRotation : public scene::Component {
 public:
  bool x = false, y = false, z = false;

 private:
  void onEnable() override;
};

}  // namespace brindlemoor
