#pragma once

#include "platform/ui/control.h"

namespace brindlemoor::ui {

enum class Axis { Horizontal, Vertical };

/// A track with a handle that can be dragged.
class ScrollBar : public Control {
 public:
  /// 0 at the left or the bottom, 1 at the right or the top.
  float value() const { return position; }
  /// Clamped to 0..1. The scroll view that uses this bar follows.
  void setValue(float value);
  /// The share of the track that the handle covers.
  void setHandleShare(float share);

  Axis axis = Axis::Horizontal;
  Ref<Rect> handle;  ///< A child.

 private:
  friend class ScrollView;

  void onPress(const Touch& touch) override { onMove(touch); }
  void onMove(const Touch& touch) override;
  void placeHandle();

  float position = 0;
  float handleShare = 0.25f;
  bool wasSet = false;  ///< Since its scroll view last looked.
};

/// A window on a larger child, which is dragged along one axis, also from the buttons on it. Whatever lies outside its
/// rectangle is cut off. While disabled it still cuts, but cannot be dragged.
class ScrollView : public Control {
 public:
  /// As a scroll bar's value.
  float scrollPosition() const;
  void setScrollPosition(float share);
  /// Moves the content right or up by that many canvas units, as far as it goes.
  void scrollBy(float distance);
  /// How much longer the content is than the window.
  float overhang() const;
  /// Scrolls so that an element of the content is as near the middle as it can be.
  void reveal(const scene::Object& element);

  Axis axis = Axis::Horizontal;
  Ref<Rect> content;  ///< A child; may be changed at any time.
  Ref<ScrollBar> bar;

 private:
  void onLateFrame() override;
  void onPress(const Touch&) override { speed = 0; }
  void onMove(const Touch& touch) override;

  /// How much of the content lies left of, or below, the window.
  float offset() const;
  void syncBar();

  float speed = 0;    ///< Canvas units a second.
  float dragged = 0;  ///< In this frame.
};

}  // namespace brindlemoor::ui
