/*
 * Moves and animates the farmer on foot from the touch controls, and turns him to set headings.
 * The input controller writes its pace into the mover's speed, while the animation component reads
 * the sprint flag and the ground contact. They look each other up with get, so they belong on one
 * object. The two turning components ease toward a heading in each frame while their rotating flag
 * is set.
 */
#include "world/player/farmer.h"

#include "flow/level/game_manager.h"
#include "platform/animation/animator.h"
#include "platform/physics/character_controller.h"
#include "platform/touch/touch.h"

namespace brindlemoor {

void PlayerMove::onCreate() { controller = get<physics::CharacterController>(); }

void PlayerMove::onFrame() {
  if (controller->isGrounded()) {
    moveDirection = object().rotation() * Vec3(touch::axis("Horizontal"), 0, touch::axis("Vertical")) * speed;
    if (touch::held("Jump")) {
      moveDirection.y = jumpSpeed;
      get<PlayerAnimationC>()->mainModel->get<animation::Animator>()->play("Jump");
    }
  }
  // Grounded frames rebuild the whole velocity, so falling speed builds up only in the air, where
  // the stick no longer steers. Frame time is applied twice, once to turn gravity into velocity
  // and once to turn velocity into distance.
  moveDirection.y -= gravity * time::delta();
  controller->move(moveDirection * time::delta());
}

void PlayerInputControllerC::onFrame() {
  moveVertical = touch::axis("Vertical");
  // The frame of the press only sets the flag; the speed is written from the next frame on. When
  // the sprint ends, the same pass writes walkSpeed once, and later frames leave it alone.
  if (!sprint) {
    sprint = touch::pressed("Sprint");
    return;
  }
  sprint = !touch::released("Sprint") && moveVertical >= 0.02f;
  get<PlayerMove>()->speed = sprint ? sprintSpeed : walkSpeed;
}

void PlayerAnimationC::onFirstFrame() {
  if (!mainModel) mainModel = object();
  if (b_Animator) mainModel->get<animation::Animator>()->speed = runMaxAnimationSpeed;
}

void PlayerAnimationC::onFrame() {
  if (time::scale() == 0 || !b_Animator) return;
  animation::Animator& animator = *mainModel->get<animation::Animator>();
  animator.setBool("run", false);
  animator.setBool("walk", false);
  if (!get<physics::CharacterController>()->collisionFlags().below) return;

  moveVertical = touch::axis("Vertical");
  if (std::abs(moveVertical) <= 0.01f || moveVertical == 0.9f) return animator.setBool("idle", true);
  // With the stick at 0.95 and sprint on, IsRun picks "run" and otherwise "walk"; either plays at
  // 1.5 times the speed.
  const bool sprinting = moveVertical > 0.9f && get<PlayerInputControllerC>()->sprint;
  animator.setBool(sprinting && IsRun ? "run" : "walk", true);
  animator.speed = sprinting ? 1.5f : 1;
}

scene::Routine PlayerRotationSet::waitThenTurn() {
  co_await seconds(StartWait);
  if (GameManager::Instance) GameManager::Instance->fadein();
  co_await seconds(1);
  rotating = true;
}

void PlayerRotationSet::onFrame() {
  if (!rotating || !Player || !Rotation) return;
  const Quat target = math::lookRotation(Rotation->forward());
  const Quat turned = math::slerp(Player->rotation(), target, rotationSpeed * time::delta());
  // Each step covers a share of the angle that is left, so the turn slows down and would hardly
  // ever arrive. At speed 5 and a frame of 0.02 s the share is a tenth: 90 degrees shrink to 81.
  // Within half a degree he snaps to the target.
  rotating = math::angleBetween(turned, target) >= 0.5f;
  Player->setRotation(rotating ? turned : target);
}

void PlayerTrackRotate::onTriggerEnter(scene::Object& other) {
  if (!other.hasTag(tags::leftFence) && !other.hasTag(tags::rightFence)) return;
  targetRotation = math::euler(0, other.hasTag(tags::leftFence) ? -30 : 30, 0);
  rotating = true;
}

void PlayerTrackRotate::onFrame() {
  if (!rotating) return;
  object().setRotation(math::lerp(object().rotation(), targetRotation, rotateSpeed * time::delta()));
  rotating = math::angleBetween(object().rotation(), targetRotation) >= 1;
}

}  // namespace brindlemoor
