/*
 * Advances the engine by a given time per call, or loops at a fixed frame time paced by the steady
 * clock.
 */
#include "app/HeadlessPlatform.h"

#include <chrono>
#include <thread>

#include "engine/core/Engine.h"

namespace app {

void HeadlessPlatform::StepFrame(eng::Engine& engine, double seconds) { engine.Frame(seconds); }

void HeadlessPlatform::Run(eng::Engine& engine, const std::function<bool()>& stop) {
  using Clock = std::chrono::steady_clock;
  const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameTime));
  auto next = Clock::now();
  while (!engine.quitRequested() && !(stop && stop())) {
    StepFrame(engine, kFrameTime);
    // Stepping from the last deadline, not from now, keeps sleep overshoot from adding up.
    next += frame;
    std::this_thread::sleep_until(next);
  }
}

}  // namespace app
