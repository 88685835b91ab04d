#pragma once
// One animation of an object: keyed tracks on its transform (local position,
// Euler angles, scale) and on its sprite (colour, picture), and named events
// at times along it. Values between keys are linear; pictures change at
// their keys. A looping clip starts over at its end.

#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace eng {

class GameObject;

template <class T>
struct Keyframe {
  float time;
  T value;
};

struct AnimationEvent {
  float time;
  std::string name;
  std::string argument;
};

struct AnimationClip {
  float length = 1;
  bool loop = false;
  std::vector<Keyframe<Vec3>> position, euler, scale;
  std::vector<Keyframe<Color>> color;
  std::vector<Keyframe<std::string>> sprite;
  std::vector<AnimationEvent> events;

  // Writes the clip's values at `time` (0..length) to the object and its sprite.
  void Apply(GameObject& target, float time) const;
  // Flipbook: one picture after another, `framesPerSecond` of them a second.
  static AnimationClip Frames(const std::vector<std::string>& pictures, float framesPerSecond, bool loop);
};

}  // namespace eng
