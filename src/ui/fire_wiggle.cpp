/*
 * Swings a particle emitter between two phases, both measured against the values Start records.
 * After a flare the emitter eases back to those values; once the beat has passed, rate and
 * lifetime sink until the rate is low enough to set off the next flare. Without an emitter, Update
 * does nothing.
 */
#include "ui/fire_wiggle.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace game {
namespace {

float Toward(float value, float target, float share) { return value + (target - value) * share; }

eng::FloatRange Toward(eng::FloatRange value, eng::FloatRange target, float share) {
  return {Toward(value.min, target.min, share), Toward(value.max, target.max, share)};
}

eng::FloatRange Times(eng::FloatRange range, float factor) { return {range.min * factor, range.max * factor}; }

}  // namespace

void fire_wiggle::Start() {
  fire_ = gameObject().GetComponent<eng::ParticleEmitter>();
  if (!fire_) return;
  initial_start_speed = fire_->startSpeed;
  initial_emission_rate = fire_->rateOverTime;
  initial_lifetime = fire_->startLifetime;
  initial_size = fire_->startSize;
}

void fire_wiggle::Update() {
  if (!fire_) return;
  const float dt = engine().time().deltaTime;
  t += dt;
  wiggle_t += dt;
  eng::ParticleEmitter& fire = *fire_;
  // The wait is 3 to 5 s. Both clocks advance by the same dt, so t + sin(wiggle_t) never falls,
  // and dying down, once begun, runs on to the flare.
  if (t > kBeat - std::sin(wiggle_t)) {
    fire.rateOverTime = Toward(fire.rateOverTime, kLowRate * initial_emission_rate, kEase);
    fire.startLifetime = Toward(fire.startLifetime, Times(initial_lifetime, kLowLifetime), kEase);
    // kFlareBelow must stay above kLowRate: easing only approaches 0.4 of the initial rate, and
    // from the full rate it drops below 0.42 after about 100 frames.
    if (fire.rateOverTime < kFlareBelow * initial_emission_rate) {
      fire.rateOverTime = kFlare * initial_emission_rate;
      fire.startLifetime = Times(initial_lifetime, kFlare);
      fire.startSpeed = Times(initial_start_speed, kFlareSpeed);
      fire.startSize = Times(initial_size, kFlare);
      t = 0;
    }
    return;
  }
  fire.rateOverTime = Toward(fire.rateOverTime, initial_emission_rate, kEase);
  fire.startLifetime = Toward(fire.startLifetime, initial_lifetime, kEase);
  fire.startSpeed = Toward(fire.startSpeed, initial_start_speed, kEase);
  fire.startSize = Toward(fire.startSize, initial_size, kEase);
}

}  // namespace game
