#pragma once
// Easing curves: map the normalised time of a tween (0..1) to its progress.

#include <cstdint>
#include <optional>
#include <string_view>

namespace eng {

enum class Ease : std::uint8_t {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// Overshoot of the back curves and amplitude of the elastic ones.
inline constexpr float kDefaultOvershoot = 1.70158f;

// Progress at normalised time t (clamped to 0..1; exactly 0 at 0 and 1 at 1).
// duration (seconds) scales the elastic period: a period <= 0 means 0.3 x
// duration (0.45 x duration for in-out); a given period is in seconds.
float EvaluateEase(Ease ease, float t, float duration = 1.0f, float overshootOrAmplitude = kDefaultOvershoot,
                   float period = 0.0f);

// "OutBack", "outBack", "out-back" and "OUT_BACK" all name Ease::OutBack.
std::optional<Ease> EaseFromName(std::string_view name);
std::string_view EaseName(Ease ease);

}  // namespace eng
