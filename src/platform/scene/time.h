#pragma once

#include <cstdint>

/// The two clocks. Game time follows the time scale and stands still in a pause; real time always runs.
namespace brindlemoor::time {

inline constexpr float physicsStep = 0.02f;
inline constexpr float longestFrame = 0.1f;

/// This frame's step of game time; `physicsStep` during a physics step.
float delta();
/// This frame's step, whatever the time scale.
float realDelta();
/// Seconds since the application started.
double now();
double realNow();
std::uint64_t frameCount();
/// How far game time has run past the last physics step, in steps (0..1).
float physicsBlend();

float scale();
/// Takes effect from the next frame's step.
void setScale(float scale);

}  // namespace brindlemoor::time
