#pragma once
// The engine's clocks for the current frame.

#include <cstdint>

namespace eng {

struct Time {
  static constexpr float kDefaultFixedDeltaTime = 0.02f;
  static constexpr float kMaximumDeltaTime = 0.3333f;

  // Scaled frame time, then capped at maximumDeltaTime; inside FixedUpdate it is fixedDeltaTime.
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = kDefaultFixedDeltaTime;
  float timeScale = 1;
  float maximumDeltaTime = kMaximumDeltaTime;
  // Seconds of game time since start (scaled), real time, and fixed time.
  double time = 0;
  double unscaledTime = 0;
  double fixedTime = 0;
  double realtimeSinceStartup = 0;
  // Frames since start, from 0; fixed passes since start.
  int64_t frameCount = 0;
  int64_t fixedPassCount = 0;
  bool inFixedTimeStep = false;
  // Smoothed frame time, for frame-rate displays.
  float smoothDeltaTime = 0;
};

}  // namespace eng
