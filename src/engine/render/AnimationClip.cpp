/*
 * Sets an object to the values a clip holds at one moment, and builds flipbook clips from a list
 * of pictures. Empty tracks are skipped, leaving what they would drive as it was. Times outside a
 * track hold its first or last value; looping and events are not handled here, so the caller wraps
 * the time.
 */
#include "engine/render/AnimationClip.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {
namespace {

// The last key at or before `time` and the fraction towards the next one.
template <class T>
T Sample(const std::vector<Keyframe<T>>& keys, float time) {
  // Needs at least one key, which Apply checks, and keys in rising time order.
  if (time <= keys.front().time) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (time >= keys[i].time) continue;
    const Keyframe<T>& a = keys[i - 1];
    const Keyframe<T>& b = keys[i];
    // Keys at 1 and 3 sampled at 1.5 give 0.25; the floor keeps the divisor above zero.
    return T::Lerp(a.value, b.value, (time - a.time) / std::max(b.time - a.time, 1e-6f));
  }
  return keys.back().value;
}

const std::string& Step(const std::vector<Keyframe<std::string>>& keys, float time) {
  const std::string* value = &keys.front().value;
  for (const auto& key : keys)
    if (key.time <= time) value = &key.value;
  return *value;
}

}  // namespace

void AnimationClip::Apply(GameObject& target, float time) const {
  Transform& t = target.transform();
  if (!position.empty()) t.SetLocalPosition(Sample(position, time));
  if (!euler.empty()) t.SetLocalEulerAngles(Sample(euler, time));
  if (!scale.empty()) t.SetLocalScale(Sample(scale, time));
  if (color.empty() && sprite.empty()) return;
  SpriteRenderer* renderer = target.GetComponent<SpriteRenderer>();
  if (!renderer) return;
  if (!color.empty()) renderer->SetColor(Sample(color, time));
  if (!sprite.empty() && renderer->sprite() != Step(sprite, time)) renderer->SetSprite(Step(sprite, time));
}

AnimationClip AnimationClip::Frames(const std::vector<std::string>& pictures, float framesPerSecond, bool loop) {
  AnimationClip clip;
  const float step = 1.0f / std::max(framesPerSecond, 1e-3f);
  // Four pictures at 8 a second give a length of 0.5 with the last key at 0.375, so the last
  // picture gets a full step too.
  clip.length = step * static_cast<float>(std::max<size_t>(pictures.size(), 1));
  clip.loop = loop;
  for (size_t i = 0; i < pictures.size(); ++i) clip.sprite.push_back({step * static_cast<float>(i), pictures[i]});
  return clip;
}

}  // namespace eng
