#pragma once

#include "platform/audio/source.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace brindlemoor {

class EnemyDriver;
class GameManager;
class IconShow;

/// The health of an enemy, with a bar that floats over it while its target is near. In Free mode another enemy takes
/// the place of each one that is beaten.
class EnemyHealth : public scene::Component {
 public:
  void TakeDamage(int damageAmount);

  float health = 100;
  float MaxHealth = 100;
  scene::Template DeathBody;
  scene::Template InstantiateEnemy;  ///< Its first child is the enemy, switched off until it has a bar.
  scene::Objects InstantiatePoint;
  audio::Clip HurtSound;
  Ref<ui::Rect> Healthbar;  ///< Built from a template if it is to be copied. It goes when the enemy does.
  Ref<ui::Image> Healthfiller;
  Ref<scene::Object> target;  ///< What the bar floats over; its own object unless set.
  float ofset = 3;
  float pos_x = 0, pos_y = 0, pos_z = 0;
  float distance = 0;
  Ref<ui::Rect> HealthbarPrefab;
  Ref<ui::Canvas> HealthbarCanvas;
  std::vector<int> values{0, 2, 1};  ///< Which of `InstantiatePoint` may be chosen.
  int randomValue = 0;

 protected:
  void onCreate() override;

 private:
  virtual Ref<audio::Source> voice() const = 0;
  virtual void onBeaten() = 0;
  /// One of `usable`, which is not empty.
  virtual int chooseSpawnIndex(std::vector<int> usable) const = 0;
  virtual void onReplaced(scene::Object&) {}

  void onFrame() override;
  void onDisable() override;
  void onDestroy() override;
  void die();
  void sendReplacement();

  bool dead = false;
};

/// Stands beside an `Enemy_AI`, or on an enemy that has no driver.
class HealthBehaviour : public EnemyHealth {
 public:
  Ref<GameManager> GM;
  Ref<ui::Image> iconImage;  ///< Of the marker on its own object.
  Ref<audio::Source> EnemyAudio;
  Ref<IconShow> NextLocation;  ///< A marker that its death switches on.

 private:
  void onCreate() override;
  Ref<audio::Source> voice() const override { return EnemyAudio; }
  void onBeaten() override;
  int chooseSpawnIndex(std::vector<int> usable) const override { return scene::random().pick(usable); }
};

/// Stands beside an `EnemyAIRandomNavmeshPatrol`. Two of these never come back at the same point in a row.
class EnmyHealthBehavior : public EnemyHealth {
 public:
  static inline scene::RunState<int> previousSpawnIndex{-1};

 private:
  Ref<audio::Source> voice() const override;
  void onBeaten() override;
  int chooseSpawnIndex(std::vector<int> usable) const override;
  void onReplaced(scene::Object& replacement) override;
};

/// Keeps a bar on the screen over an object.
class health_position : public scene::Component {
 public:
  Ref<ui::Rect> Healthbar;
  Ref<scene::Object> target;  ///< Its own object unless set.
  float pos_x = 0, pos_y = 0, pos_z = 0;
  float ofset = 3;

 private:
  void onCreate() override;
  void onFrame() override;
};

/// Hurts an object through each enemy health that it carries.
void damageEnemy(const scene::Object& enemy, int damageAmount);

}  // namespace brindlemoor
