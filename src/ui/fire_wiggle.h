#pragma once
// Makes a fire effect flicker: the flames slowly die down, then flare up
// again every few seconds at an irregular beat. Works on the particle
// emitter of its object.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleEmitter.h"

namespace game {

class fire_wiggle : public eng::Component {
 public:
  // Seconds between flares: kBeat less the sine of the wiggle clock.
  static constexpr float kBeat = 4;
  // Share of the way toward a target value moved each frame.
  static constexpr float kEase = 1.0f / 30.0f;
  static constexpr float kLowRate = 0.4f;
  static constexpr float kLowLifetime = 0.9f;
  static constexpr float kFlareBelow = 0.42f;
  static constexpr float kFlare = 1.1f;
  static constexpr float kFlareSpeed = 0.7f;

  void Start() override;
  void Update() override;

 private:
  eng::Ref<eng::ParticleEmitter> fire_;
  float t = 0;
  float wiggle_t = 0;
  eng::FloatRange initial_start_speed;
  float initial_emission_rate = 0;
  eng::FloatRange initial_lifetime;
  eng::FloatRange initial_size;
};

}  // namespace game
