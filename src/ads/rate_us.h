#pragma once

#include "platform/scene/scene.h"

namespace brindlemoor {

namespace animation {
class Animator;
}
namespace ui {
class Button;
}

/// The star-rating popup. The success panel follows it, however it is closed.
class RateUs : public scene::Component {
 public:
  Ref<ui::Button> Submit_Btn;
  scene::Objects Stars;  ///< The filled stars, in order.
  int Rating = 4;
  Ref<scene::Object> star_Panel;
  Ref<scene::Object> feedback_Panel;
  Ref<animation::Animator> MyAnim;  ///< Its own, which needs the state "StopRateUs".

  void PickStar(int value);
  /// More than three stars also open the game's store page.
  void SubmitRating();
  void Later();
  void RatingDone();

 private:
  void onFirstFrame() override;
  void close();
};

}  // namespace brindlemoor
