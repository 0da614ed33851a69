/*
 * Gives interface elements a fly-in, a fade, a scaling and a typing effect on one common base. An
 * Animate call prepares its target, stops what is still running, builds a tween and hands it to
 * play(), which adds the delay, real time and the two events. Animate runs by itself on creation
 * or on enabling, depending on PlayType; with any other type someone has to call it. The returned
 * tween lets a caller such as a sequence put its own callbacks in place of those events.
 */
#include "presentation/ui_animation.h"

#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace brindlemoor {
namespace {

using Direction = UIAnimationBase::AnimationDirection;

/// How many UTF-16 code units a byte of UTF-8 stands for: those of its whole character if it is the first, else none.
int codeUnits(unsigned char byte) {
  // Bytes of the form 10xxxxxx continue a character that its first byte has already counted.
  if ((byte & 0xC0) == 0x80) return 0;
  // Characters of four bytes lie beyond the 16-bit range and take a surrogate pair.
  return byte >= 0xF0 ? 2 : 1;
}

int lengthInCodeUnits(std::string_view text) {
  int length = 0;
  for (const char byte : text) length += codeUnits(byte);
  return length;
}

/// The whole characters that fit in so many code units.
std::string firstCodeUnits(const std::string& text, int count) {
  // Each byte's cost comes off the budget until it would go below zero. Continuation bytes cost
  // nothing and follow their first byte, so no character is split: a budget of 1 before a two-unit
  // character ends the text in front of it.
  std::size_t end = 0;
  while (end < text.size() && (count -= codeUnits(text[end])) >= 0) ++end;
  return text.substr(0, end);
}

}  // namespace

void UIAnimationBase::onCreate() {
  if (PlayType == AnimationPlayType::Awake) Animate();
}

void UIAnimationBase::onEnable() {
  if (PlayType == AnimationPlayType::OnEnable) Animate();
}

void UIAnimationBase::Stop() {
  playing.kill();
  tween::cancel(object());
}

tween::Tween UIAnimationBase::play(const tween::Tween& tween) {
  // Overwrites the handle of the previous tween, so Stop() has to come before this.
  playing = tween.delay(Delay).realTime();
  return playing.onStart(action([this] { OnAnimationStart(); })).onComplete(action([this] { OnAnimationEnd(); }));
}

tween::Tween UIAnimationBase::reportMissing(std::string_view target) const {
  log::error("{} on '{}' has no {} to animate", typeName(), object().name(), target);
  return {};
}

void FlyAnimation::SetUpAnimation() {
  rectTransform = get<ui::Rect>();
  if (!rectTransform || !object().getInParents<ui::Canvas>()) return;
  // The resting place must be read before the element is moved out, as each later play flies back
  // to it. If the rectangle or the canvas is missing, setUp stays false and the next Animate tries
  // again.
  initialAnchoredPosition = rectTransform->anchoredPosition();
  moveToStart();
  setUp = true;
}

tween::Tween FlyAnimation::Animate() {
  if (!setUp) SetUpAnimation();
  if (!setUp) return reportMissing("rectangle under a canvas");
  Stop();
  moveToStart();
  return play(
      RectTransformUtilities::AnchoredPositionMove(*rectTransform, initialAnchoredPosition, Duration).ease(TweenType));
}

void FlyAnimation::moveToStart() {
  const Vec2 start = ApplyOffset(RectTransformUtilities::GetLocalPosition(fromDirection, *rectTransform));
  object().setLocalPosition(Vec3(start, 0));
}

// Pushes the start further out on the chosen side: from the left, -500 with an offset of 50
// becomes -550. Corners and centres get no offset.
Vec2 FlyAnimation::ApplyOffset(Vec2 position) const {
  switch (fromDirection) {
    case Direction::Bottom: return position - Vec2(0, startOffset);
    case Direction::Top: return position + Vec2(0, startOffset);
    case Direction::Left: return position - Vec2(startOffset, 0);
    case Direction::Right: return position + Vec2(startOffset, 0);
    default: return position;
  }
}

void LerpAlphaAnimation::SetUpAnimation() { image = get<ui::Image>(); }

tween::Tween LerpAlphaAnimation::Animate() {
  SetUpAnimation();
  if (!image) return reportMissing("image");
  Stop();
  return play(tween::value(*this, initialAlpha, finalAlpha, Duration, [this](float alpha) { image->setAlpha(alpha); }));
}

void ScaleAnimation::SetUpAnimation() { initialLocalScale = object().localScale(); }

tween::Tween ScaleAnimation::Animate() {
  // The resting scale is read only once, because after the first play the object may stand at any
  // scale in between.
  if (!std::exchange(setup, true)) SetUpAnimation();
  Stop();
  tween::scale(*this, object(), startScale, 0).boundTo(object());
  const tween::Tween grow =
      tween::scale(*this, object(), initialLocalScale, Duration).boundTo(object()).ease(TweenType);
  // A loop without end never completes, so OnAnimationEnd is not raised for it.
  if (loop) grow.loops(tween::forever, tween::Loop::Yoyo);
  return play(grow);
}

void ScaleAnimation::PlayDisableAnimation(std::function<void()> onComplete) {
  Stop();
  // This onComplete takes the place of the one set by play(), so it has to raise OnAnimationEnd
  // itself, after the caller's callback.
  play(tween::scale(*this, object(), startScale, Duration).boundTo(object()).ease(TweenType))
      .onComplete([this, onComplete] {
        if (onComplete) onComplete();
        OnAnimationEnd();
      });
}

void WriteTextAnimation::SetUpAnimation() {
  textComponent = get<ui::Text>();
  // Cleared here so that no old text shows during the delay.
  if (textComponent) textComponent->setText("");
}

tween::Tween WriteTextAnimation::Animate() {
  SetUpAnimation();
  if (!textComponent) return reportMissing("text");
  Stop();
  const auto type = [this](float value) {
    const int typed = math::roundToEven(value);
    // An ease that overshoots can give values outside the text; the last valid text then stays.
    if (typed < 0 || typed > lengthInCodeUnits(textToWrite)) return;
    textComponent->setText(firstCodeUnits(textToWrite, typed));
  };
  return play(tween::value(*this, 0, float(lengthInCodeUnits(textToWrite)), Duration, type).ease(TweenType));
}

Vec2 RectTransformUtilities::GetLocalPosition(Direction direction, const ui::Rect& rectTransform) {
  const scene::Object& element = rectTransform.object();
  // Half the canvas plus half the element puts the element's centre where it just clears the edge,
  // with positions counted from the canvas centre. A canvas of 1920 by 1080 and an element of 200
  // by 100 give (1060, 590). The element must be under a canvas.
  const Vec2 outside = (element.getInParents<ui::Canvas>()->rect().size() + rectTransform.size()) / 2.0f;
  const float right = outside.x, left = -outside.x, top = outside.y, bottom = -outside.y;
  const Vec3 now = element.localPosition();
  switch (direction) {
    case Direction::TopRight: return {right, top};
    case Direction::TopCenter: return {0, top};
    case Direction::TopLeft: return {left, top};
    case Direction::MiddleLeft: return {left, 0};
    case Direction::MiddleRight: log::info("({:.2f}, 0.00)", right); return {right, 0};
    case Direction::BottomLeft: return {left, bottom};
    case Direction::BottomCenter: return {0, bottom};
    case Direction::BottomRight: return {right, bottom};
    // The four plain sides keep the element's other coordinate, so it flies in along a straight
    // line.
    case Direction::Bottom: return {now.x, bottom};
    case Direction::Right: return {right, now.y};
    case Direction::Left: return {left, now.y};
    case Direction::Top: return {now.x, top};
    default: return {0, 0};
  }
}

tween::Tween RectTransformUtilities::AnchoredPositionMove(ui::Rect& rectTransform, Vec2 to, float time) {
  // The start is read now, not when the delay is over, so the element must already stand there;
  // FlyAnimation moves it first.
  const auto place = [&rectTransform, to, from = rectTransform.anchoredPosition()](float share) {
    rectTransform.setAnchoredPosition(glm::mix(from, to, share));
  };
  return tween::value(rectTransform, 0, 1, time, place).boundTo(rectTransform.object());
}

}  // namespace brindlemoor
