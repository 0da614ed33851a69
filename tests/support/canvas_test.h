#pragma once

#include "platform/scene/scene.h"
#include "platform/ui/ui.h"
#include "support/game_test.h"

namespace brindlemoor {

/// A screen canvas of 1920 by 1080 to put animated elements on.
class CanvasTest : public GameTest {
 protected:
  /// A new element, 200 by 200, with an image and a `T` that `wire` sets up before any hook runs.
  template <class T>
  T& show(const std::function<void(T&)>& wire = {}) {
    return make<T>([&](T& component) {
      scene::Object& element = component.object();
      element.setParent(&canvas.object(), scene::Keep::Local);
      element.add<ui::Image>().rect().setSize({200, 200});
      if (wire) wire(component);
    });
  }

  /// Adds a word to `events` whenever the event is raised.
  void record(scene::Event<>& event, std::string word) {
    event.add(canvas, [this, word] { events.push_back(word); });
  }

  ui::Canvas& canvas = ui::Canvas::onScreen(scene::create("canvas"));
  std::vector<std::string> events;
};

}  // namespace brindlemoor
