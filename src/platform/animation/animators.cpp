#include "platform/animation/animators.h"

#include <utility>

#include "platform/animation/animator.h"
#include "platform/animation/socket.h"
#include "platform/scene/object.h"

namespace brindlemoor::animation {
namespace {

/// By index, since a handler may switch more of them on.
template <class T, class Visit>
void forEachLive(const std::vector<Ref<T>>& list, Visit visit) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (T* each = list[i].get(); each && each->isLive()) scene::guarded(each, [&] { visit(*each); });
  }
}

}  // namespace

void Animators::add(Animator& animator) {
  if (!std::exchange(animator.listed, true)) animators.emplace_back(animator);
}

void Animators::add(Socket& socket) {
  if (!std::exchange(socket.listed, true)) sockets.emplace_back(socket);
}

void Animators::onPhase(scene::Phase phase) {
  if (phase != scene::Phase::Animation) return;
  const auto dropIdle = [](const auto& each) { return !each || !(each->listed = each->isLive()); };
  std::erase_if(animators, dropIdle);
  std::erase_if(sockets, dropIdle);

  forEachLive(animators, [](Animator& animator) { animator.tick(); });
  // The saddle moves first, then the rider reaches for the stirrups, then what the rider holds follows the hand.
  const auto moveSockets = [this](bool onLimbedModels) {
    forEachLive(sockets, [=](Socket& socket) {
      if (socket.model && socket.model->skeleton().limbs.empty() != onLimbedModels) socket.follow();
    });
  };
  moveSockets(false);
  forEachLive(animators, [](Animator& animator) {
    if (!animator.skeleton().limbs.empty()) animator.object().deliverAnimatorIk();
  });
  moveSockets(true);
}

}  // namespace brindlemoor::animation
