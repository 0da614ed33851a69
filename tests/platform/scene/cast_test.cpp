#include "platform/scene/cast.h"

#include <gtest/gtest.h>

#include "platform/scene/component.h"

namespace brindlemoor {
namespace {

/// A trait that some components carry beside `Component`, so that their `Component` part does not come first.
struct Marked {
  virtual ~Marked() = default;
  int mark = 7;
};
class Plain : public scene::Component {};
class Mixed : public Marked, public scene::Component {};
class Deeper : public Mixed {};
class Other : public Plain, public Marked {};

template <class T>
void expectSameAsDynamicCast(scene::Component& component) {
  const scene::Component& constant = component;
  // The first call learns the class and the second answers from what it learnt: both must agree with the language.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(scene::componentCast<T>(&component), dynamic_cast<T*>(&component)) << typeid(T).name() << " " << round;
    EXPECT_EQ(scene::componentCast<T>(&constant), dynamic_cast<const T*>(&constant)) << typeid(T).name();
  }
}

TEST(ComponentCast, FindsWhatDynamicCastFindsWhereverThePartLies) {
  Plain plain;
  Mixed mixed;
  Deeper deeper;
  Other other;
  // Enough classes that the memo grows past its first table while answers are already in it.
  for (int round = 0; round < 3; ++round) {
    for (scene::Component* component : std::initializer_list<scene::Component*>{&plain, &mixed, &deeper, &other}) {
      expectSameAsDynamicCast<Marked>(*component);
      expectSameAsDynamicCast<Mixed>(*component);
      expectSameAsDynamicCast<Deeper>(*component);
      expectSameAsDynamicCast<Plain>(*component);
      expectSameAsDynamicCast<Other>(*component);
    }
  }
  EXPECT_EQ(scene::componentCast<Marked>(&deeper)->mark, 7);
  EXPECT_NE(static_cast<void*>(scene::componentCast<Marked>(&mixed)),
            static_cast<void*>(&static_cast<scene::Component&>(mixed)));
  EXPECT_EQ(scene::componentCast<Mixed>(static_cast<scene::Component*>(nullptr)), nullptr);
}

}  // namespace
}  // namespace brindlemoor
