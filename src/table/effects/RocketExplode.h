#pragma once
// A flying rocket: turned to its direction, it flies 2000 units in 6 s and
// hits every card its trigger touches on the way; it returns itself 5 s
// after the flight.

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "table/CardType.h"

namespace game {

class RocketExplode : public eng::Component {
 public:
  static constexpr const char* kPoolEntry = "Rocket";
  static constexpr float kFlight = 2000.0f;
  static constexpr float kFlightSeconds = 6.0f;
  static constexpr float kReturnAfter = 5.0f;

  // Euler angles, scale and flight of a rocket kind.
  struct Orientation {
    CardType kind;
    eng::Vec3 euler;
    eng::Vec3 scale;
    eng::Vec3 flight;
  };
  static const Orientation* OrientationOf(CardType kind);

  void Play(CardType kind);
  void OnTriggerEnter2D(eng::Collider2D& other) override;
};

}  // namespace game
