#pragma once
// How much the game moves. With reduced motion on (a player's option) every
// shake is short and faint and every long flight is cut short; the game's
// shakes and flights all take their lengths from here.

#include <algorithm>

namespace eng {

struct MotionRule {
  // With reduced motion: the longest shake, the share of a shake's strength
  // kept, and the longest flight.
  static constexpr float kReducedShakeSeconds = 0.15f;
  static constexpr float kReducedShakeStrength = 0.35f;
  static constexpr float kReducedFlightSeconds = 0.5f;

  bool reduced = false;

  float ShakeSeconds(float seconds) const { return reduced ? std::min(seconds, kReducedShakeSeconds) : seconds; }
  float ShakeStrength(float strength) const { return reduced ? strength * kReducedShakeStrength : strength; }
  // A flight of `seconds` from one place to another.
  float FlightSeconds(float seconds) const { return reduced ? std::min(seconds, kReducedFlightSeconds) : seconds; }
};

}  // namespace eng
