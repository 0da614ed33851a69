// How objects and components come to life and end.

#include "platform/scene/world.h"

namespace brindlemoor::scene {

Object& World::createObject(std::string name, Object* parent) {
  Object& object = *objects.emplace_back(new Object(std::move(name)));
  // The slot must stay equal to the object's index in objects, because release finds the object by
  // it.
  object.slot = objects.size() - 1;
  object.sceneId = sceneForNewObjects;
  object.above = parent;
  object.active = !parent || parent->active;
  (parent ? parent->below : roots).push_back(&object);
  return object;
}

Object& World::instantiate(const Template& recipe, Object* parent, const Pose* pose) {
  if (!recipe) throw std::invalid_argument("the template is not set");
  Object& object = createObject(recipe.name, parent);
  // The object keeps its own copy of the recipe and builds from that, so it does not depend on how
  // long the caller's template lasts.
  object.builtFrom = std::make_unique<Template>(recipe);
  assemble([&] {
    if (pose) object.setPose(*pose);
    object.builtFrom->build(object);
  });
  return object;
}

void World::assemble(const std::function<void()>& build) {
  // Only the outermost assembly brings components to life. An adopt inside instantiate takes the
  // depth from 1 to 2 and back to 1, which returns here; at 0 the whole batch is refreshed
  // together, so no hook sees a half-built object.
  const auto finish = [this] {
    if (--assemblyDepth > 0) return;
    const std::vector<Component*> built = std::exchange(heldBack, {});
    for (Component* component : built) component->underConstruction = false;
    refresh(built);
  };
  ++assemblyDepth;
  try {
    build();
  } catch (...) {
    // A failed build must still lower the depth, or no later assembly would ever reach 0. What was
    // adopted before the failure comes to life as usual.
    finish();
    throw;
  }
  finish();
}

void World::rearranged(const Component* comingOrGoing) {
  ++rearrangements;
  if (!comingOrGoing) {
    ++hierarchyChanges;
    return;
  }
  for (ClassWatch& watch : classWatches) {
    if (watch.matches(*comingOrGoing)) ++watch.comingsAndGoings;
  }
}

std::uint64_t World::rearrangementsOf(const std::type_info& type, bool (*matches)(const Component&)) {
  auto watch = std::ranges::find(classWatches, &type, &ClassWatch::type);
  // Counting starts when it is first asked for; only whether it goes up from there tells anything.
  if (watch == classWatches.end()) watch = classWatches.insert(classWatches.end(), {&type, matches});
  // With 5 changes of the hierarchy and 2 comings or goings of this class the answer is 7. A
  // component of another class leaves it at 7.
  return hierarchyChanges + watch->comingsAndGoings;
}

void World::adopt(Component& component) {
  component.serial = nextSerial++;
  rearranged(&component);
  // Outside any other assembly this one is the outermost, so the component is refreshed before
  // adopt returns.
  assemble([&] { heldBack.push_back(&component); });
}

void World::refresh(const std::vector<Component*>& components) {
  for (Component* component : components) {
    if (!component->owner->active) scheduler.stopRoutinesOf(*component);
    if (component->created || component->underConstruction || component->ending || !component->owner->active) continue;
    // Set before the hook, so that a refresh from within onCreate does not run it a second time.
    component->created = true;
    guarded(component, [&] { component->onCreate(); });
  }
  // A second loop, so that every onCreate due in this batch has run before the batch's first
  // onEnable.
  for (Component* component : components) refreshLiveness(*component);
}

void World::refreshLiveness(Component& component) {
  const bool live = component.created && component.switchedOn && component.owner->active && !component.ending;
  if (live == component.live) return;
  // Stored before the hook runs: a hook that leads back here compares with the new state and does
  // not repeat the change.
  component.live = live;
  // A component that has had its first frame rejoins the passes at once; another has to wait for
  // runFirstFrames, which enlists it.
  if (live && component.started) enlist(component);
  if (live && !component.started) awaitingFirstFrame.emplace_back(component);
  guarded(&component, [&] { live ? component.onEnable() : component.onDisable(); });
}

void World::enlist(Component& component) {
  for (PassList* pass : {&physicsPass, &framePass, &latePass}) pass->enlist(component);
}

void World::runFirstFrames() {
  // The order of the two tests matters: with nothing waiting, the flag is not touched. Set before
  // such a return, it would block all later first frames.
  if (awaitingFirstFrame.empty() || std::exchange(inFirstFrames, true)) return;
  // A heap with the oldest on top, which takes in whatever each hook switches on.
  std::vector<Component*> waiting;
  // The reversed comparison puts the lowest serial on top. With 3, 5 and 7 waiting, 3 goes first;
  // if its hook switches on 4, that one runs before 5.
  const auto younger = [](const Component* a, const Component* b) { return a->serial > b->serial; };
  while (true) {
    for (const Ref<Component>& arrival : awaitingFirstFrame) {
      if (!arrival) continue;
      waiting.push_back(arrival.get());
      std::push_heap(waiting.begin(), waiting.end(), younger);
    }
    awaitingFirstFrame.clear();
    if (waiting.empty()) break;

    std::pop_heap(waiting.begin(), waiting.end(), younger);
    Component& component = *waiting.back();
    waiting.pop_back();
    // One that was switched off meanwhile keeps started false, and queues again when it next goes
    // live. One that queued twice is stopped by started.
    if (!component.live || std::exchange(component.started, true)) continue;
    enlist(component);
    guarded(&component, [&] { component.onFirstFrame(); });
  }
  inFirstFrames = false;
}

// Only notes the object. It stays in the hierarchy, with its hooks still running, until
// runDestruction.
void World::destroy(Object& object) { doomedObjects.emplace_back(object); }

void World::destroy(Component& component) { doomedComponents.emplace_back(component); }

void World::runDestruction() {
  // The hooks that run here may destroy more.
  while (!doomedObjects.empty() || !doomedComponents.empty()) {
    std::vector<Object*> endingObjects;
    std::vector<Component*> endingComponents;
    const auto markComponent = [&](Component& component) {
      // The ending flag lets a component in once, even if it was doomed twice or both by itself
      // and with its object.
      if (!std::exchange(component.ending, true)) endingComponents.push_back(&component);
    };
    const auto markObject = [&](Object& object, const auto& recurse) -> void {
      if (!std::exchange(object.ending, true)) endingObjects.push_back(&object);
      for (const auto& component : object.parts) markComponent(*component);
      for (Object* child : object.below) recurse(*child, recurse);
    };
    for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
      if (component) markComponent(*component);
    }
    for (const Ref<Object>& object : std::exchange(doomedObjects, {})) {
      if (object) markObject(*object, markObject);
    }

    // What a hook adds to an ending object ends with it, so go round until nothing new turns up.
    for (std::size_t done = 0; done < endingComponents.size();) {
      const std::size_t count = endingComponents.size();
      // The whole round is disabled before the first onDestroy in it. Those that the hooks add lie
      // beyond count and get the same two steps in the next round.
      for (std::size_t i = done; i < count; ++i) refreshLiveness(*endingComponents[i]);
      for (; done < count; ++done) {
        Component& component = *endingComponents[done];
        if (component.created) guarded(&component, [&] { component.onDestroy(); });
        scheduler.stopRoutinesOf(component);
        component.expire();
        rearranged(&component);
      }
      // By index, since markObject may append to this list during the loop.
      for (std::size_t i = 0; i < endingObjects.size(); ++i) {
        for (const auto& component : endingObjects[i]->parts) markComponent(*component);
        for (Object* child : endingObjects[i]->below) {
          if (!child->ending) markObject(*child, markObject);
        }
      }
    }

    for (PassList* pass : {&physicsPass, &framePass, &latePass}) pass->prune();
    for (Object* object : endingObjects) {
      object->expire();
      // Only the top of an ending branch is taken out of a list that lives on; the objects below
      // it sit in lists of parents that end too.
      if (!object->above || !object->above->ending) std::erase(object->above ? object->above->below : roots, object);
    }
    for (Component* component : endingComponents) {
      if (component->owner->ending) continue;
      std::erase_if(component->owner->parts, [component](const auto& part) { return part.get() == component; });
    }
    for (Object* object : endingObjects) release(*object);
  }
}

void World::release(Object& object) {
  // The last object fills the gap, so nothing else moves: of five objects, releasing slot 1 puts
  // the one from slot 4 there. The slot is read first because pop_back ends the object.
  const std::size_t slot = object.slot;
  std::swap(objects[slot], objects.back());
  objects[slot]->slot = slot;
  objects.pop_back();
}

}  // namespace brindlemoor::scene
