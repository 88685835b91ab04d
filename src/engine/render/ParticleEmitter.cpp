/*
 * Simulate does the work of a frame: it ages and removes particles, moves the survivors, then
 * emits new ones from bursts and the rate. Play, Stop and Emit only change what it finds. Emission
 * ends before playing does, since playing lasts until the last particle dies. A redraw is
 * requested as long as something is alive or emitting.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/util/Random.h"

namespace eng {

// Equal bounds return at once without drawing a random number. The engine's source is used when
// set, else the shared one.
float ParticleEmitter::Roll(float lo, float hi) const {
  if (lo == hi) return lo;
  const auto& source = engine().randomRange;
  return source ? source(lo, hi) : Random::Range(lo, hi);
}

void ParticleEmitter::Play() {
  playing_ = true;
  emitting_ = true;
  time_ = 0;
  emitAccumulator_ = 0;
  if (particles_.capacity() < static_cast<size_t>(std::max(0, maxParticles)))
    particles_.reserve(static_cast<size_t>(std::max(0, maxParticles)));
  engine().RequestRedraw();
}

// With particles left, playing_ stays true and Simulate clears it when the last one dies.
void ParticleEmitter::Stop(bool clear) {
  emitting_ = false;
  if (clear) Clear();
  if (particles_.empty()) playing_ = false;
}

void ParticleEmitter::Clear() {
  if (!particles_.empty()) engine().RequestRedraw();
  particles_.clear();
}

void ParticleEmitter::EmitOne() {
  // At the cap new particles are dropped, not queued.
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  Particle p;
  Vec3 local{};
  if (shapeRadius > 0) {
    // The square root gives an even spread over the disc's area.
    float r = shapeRadius * std::sqrt(Roll(0, 1));
    float at = Roll(0, 360) * kDeg2Rad;
    local = {r * std::cos(at), r * std::sin(at), 0};
  }
  // 90 degrees is straight up; the roll tilts it to either side.
  float dir = (90 + Roll(-shapeAngle, shapeAngle)) * kDeg2Rad;
  Vec3 velocity = Vec3{std::cos(dir), std::sin(dir), 0} * Roll(startSpeed.min, startSpeed.max);
  // World particles are placed once at birth and no longer follow the emitter; local ones stay in
  // its space.
  if (simulationSpace == SimulationSpace::World) {
    p.position = transform().TransformPoint(local);
    p.velocity = transform().TransformDirection(velocity);
  } else {
    p.position = local;
    p.velocity = velocity;
  }
  // The floor keeps age divided by lifetime defined.
  p.lifetime = std::max(1e-4f, Roll(startLifetime.min, startLifetime.max));
  p.startSize = p.size = Roll(startSize.min, startSize.max);
  p.startColor = Color::Lerp(startColor.min, startColor.max, Roll(0, 1));
  p.color = p.startColor * colorOverLifetimeStart;
  particles_.push_back(p);
}

void ParticleEmitter::Emit(int count) {
  if (particles_.capacity() < static_cast<size_t>(std::max(0, maxParticles)))
    particles_.reserve(static_cast<size_t>(std::max(0, maxParticles)));
  for (int i = 0; i < count; ++i) EmitOne();
  if (count > 0) engine().RequestRedraw();
}

// The range is half-open, so a burst exactly on the boundary between two steps fires once, in the
// later one.
void ParticleEmitter::EmitBursts(float from, float to) {
  for (const Burst& b : bursts)
    if (b.time >= from && b.time < to)
      for (int i = 0; i < b.count; ++i) EmitOne();
}

void ParticleEmitter::Simulate(float dt) {
  if (dt <= 0) return;
  const Vec3 g =
      simulationSpace == SimulationSpace::World ? gravity : transform().worldToLocal().MultiplyVector(gravity);
  // Expired particles go first, so the life fraction below stays under 1.
  std::erase_if(particles_, [dt](Particle& p) {
    p.age += dt;
    return p.age >= p.lifetime;
  });
  for (Particle& p : particles_) {
    p.velocity += g * dt;
    p.position += p.velocity * dt;
    float t = p.age / p.lifetime;
    p.color = p.startColor * Color::Lerp(colorOverLifetimeStart, colorOverLifetimeEnd, t);
    p.size = p.startSize * (1 + (sizeOverLifetimeEnd - 1) * t);
  }

  if (emitting_) {
    float before = time_;
    time_ += dt;
    float from = std::max(0.0f, before - startDelay);
    float to = time_ - startDelay;
    if (to > 0) {
      const bool cycles = looping && duration > 0;
      // Only time past the start delay counts: with a delay of 1, going from 0.9 to 1.2 gives 0.2
      // s of emission.
      float active = std::max(0.0f, (cycles || duration <= 0 ? to : std::min(to, duration)) - from);
      // The bursts of every cycle passed through, then the rate over the time emitting.
      while (true) {
        EmitBursts(from, duration > 0 ? std::min(to, duration) : to);
        if (!cycles || to < duration) break;
        // With a duration of 5, a step from 4.9 to 5.2 sends bursts in [4.9, 5), then wraps and
        // sends those in [0, 0.2).
        to -= duration;
        time_ -= duration;
        from = 0;
      }
      emitAccumulator_ += rateOverTime * active;
      int n = static_cast<int>(emitAccumulator_);
      // The fraction carries over: at 10 a second and 0.016 s steps, 0.16 builds up each step and
      // the seventh emits one, leaving 0.12.
      emitAccumulator_ -= static_cast<float>(n);
      for (int i = 0; i < n; ++i) EmitOne();
      if (!looping && time_ - startDelay >= duration) emitting_ = false;
    }
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
  if (IsAlive()) engine().RequestRedraw();
}

void ParticleEmitter::OnEnable() {
  if (playOnAwake) Play();
}

void ParticleEmitter::OnDisable() {
  particles_.clear();
  playing_ = emitting_ = false;
}

void ParticleEmitter::Update() {
  const Time& t = engine().time();
  Simulate(useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

}  // namespace eng
