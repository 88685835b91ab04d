#pragma once
// Simple CPU particles: emitted at a rate and in bursts over a cycle, each
// with a lifetime, speed, size and colour drawn from ranges, moving in a
// spread about the object's up direction, pulled by gravity, and tinted and
// sized over their life. Simulated each frame on game time; the particles
// are plain data the renderer draws as sprites.

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace eng {

struct FloatRange {
  float min = 0, max = 0;
  constexpr FloatRange() = default;
  constexpr FloatRange(float v) : min(v), max(v) {}
  constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
};

struct ColorRange {
  Color min = Color::White(), max = Color::White();
  constexpr ColorRange() = default;
  constexpr ColorRange(Color c) : min(c), max(c) {}
  constexpr ColorRange(Color lo, Color hi) : min(lo), max(hi) {}
};

struct Particle {
  Vec3 position;  // in the emitter's space, or the world's (simulationSpace)
  Vec3 velocity;
  float startSize = 1, size = 1;
  Color startColor, color;
  float age = 0, lifetime = 1;
};

class ParticleEmitter : public Component {
 public:
  enum class SimulationSpace { Local, World };
  struct Burst {
    float time = 0;  // seconds into the cycle
    int count = 0;
  };

  std::string sprite;
  float duration = 5;
  bool looping = true;
  bool playOnAwake = true;
  float startDelay = 0;
  FloatRange startLifetime{5};
  FloatRange startSpeed{5};
  FloatRange startSize{1};
  ColorRange startColor;
  // Particles per second while emitting.
  float rateOverTime = 10;
  std::vector<Burst> bursts;
  int maxParticles = 1000;
  // World units per second squared, in world space.
  Vec3 gravity{};
  // Particles start within this radius of the origin and fly within this
  // many degrees either side of the object's up direction (180: all round).
  float shapeRadius = 0;
  float shapeAngle = 25;
  // Colour and size multipliers from birth to death.
  Color colorOverLifetimeStart = Color::White();
  Color colorOverLifetimeEnd = Color::White();
  float sizeOverLifetimeEnd = 1;
  SimulationSpace simulationSpace = SimulationSpace::Local;
  bool useUnscaledTime = false;
  int sortingLayer = 0;
  int sortingOrder = 0;

  // Starts a new cycle (keeping the particles alive).
  void Play();
  // Stops emitting; living particles fade out unless cleared.
  void Stop(bool clear = false);
  void Clear();
  // Emits now, whatever the state.
  void Emit(int count);
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  // Emitting, or particles still alive.
  bool IsAlive() const { return emitting_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // Seconds since Play, the start delay included.
  float time() const { return time_; }

  // Advances the simulation by dt seconds (Update does this each frame).
  void Simulate(float dt);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  float Roll(float lo, float hi) const;
  void EmitOne();
  void EmitBursts(float from, float to);

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  float time_ = 0;
  float emitAccumulator_ = 0;
};

}  // namespace eng
