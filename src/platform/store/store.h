#pragma once

#include <filesystem>
#include <string_view>

#include "platform/scene/event.h"

/// The saved game: whole numbers by key. Reads come from memory; a frame's writes are saved together at its end.
namespace brindlemoor::store {

int get(std::string_view key, int fallback = 0);
void set(std::string_view key, int value);
bool has(std::string_view key);

/// Removes every key, then raises `onErased`.
void eraseAll();
/// For components that keep a copy of a saved value.
scene::Event<>& onErased();
/// The same for state that outlives every component. The handler stays for the application's run.
void whenErased(std::function<void()> handler);

/// Asks that this frame's writes survive even a power cut. They are still saved together, at the frame's end.
void flush();

/// The folder for the player's other files; empty when the game is kept in memory only.
std::filesystem::path folder();

}  // namespace brindlemoor::store
