/*
 * Turns a tween's normalised time into progress and maps curve names to enum values and back.
 * EvaluateEase settles the two ends itself and then dispatches: linear, sine, power, circular and
 * bounce curves go to tweeny, while exponential, back and elastic ones use the local formulas.
 * Elastic curves first pass their amplitude and period through ElasticParams. Name lookup folds
 * both the wanted and the listed names to one spelling and compares them in stack buffers, with
 * kNames indexed by the enum's value.
 */
#include "engine/tween/Ease.h"

#include <tweeny/easing.h>

#include <array>
#include <cctype>
#include <cmath>

namespace eng {
namespace {

constexpr float kPi = 3.14159265358979323846f;

using tweeny::easing;

// Runs a tweeny curve from 0 to 1, so that its result is the progress itself.
template <class Curve>
float Run(float t) {
  return Curve::template run<float>(t, 0.0f, 1.0f);
}

// At t = 0 this formula gives 2^-10, about 0.001, and not 0; EvaluateEase returns the end values
// before it gets here, which hides the gap.
float InExpo(float t) { return std::pow(2.0f, 10.0f * (t - 1.0f)); }
float OutExpo(float t) { return 1.0f - std::pow(2.0f, -10.0f * t); }
float InOutExpo(float t) {
  t *= 2.0f;
  if (t < 1.0f) return 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f));
  return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (t - 1.0f)));
}

// With s = 1.70158 and t = 0.5 this is 0.25 * (1.35079 - 1.70158), about -0.088: the curve dips
// below 0 before it rises to 1.
float InBack(float t, float s) { return t * t * ((s + 1.0f) * t - s); }
float OutBack(float t, float s) {
  t -= 1.0f;
  return t * t * ((s + 1.0f) * t + s) + 1.0f;
}
float InOutBack(float t, float s) {
  s *= 1.525f;
  t *= 2.0f;
  if (t < 1.0f) return 0.5f * (t * t * ((s + 1.0f) * t - s));
  // Moves the second half from 1..2 to -1..0, the range the out formula expects; both halves give
  // 0.5 where they meet.
  t -= 2.0f;
  return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
}

// Elastic parameters in normalised time: period p and phase shift s; the
// amplitude a is raised to 1 when below it.
struct Elastic {
  float a, p, s;
};

Elastic ElasticParams(float amplitude, float period, float duration, float defaultPeriod) {
  Elastic e{};
  // A period of 0.6 s in a 2 s tween becomes 0.3. The default is already a share of the duration,
  // so it is not divided.
  e.p = (period > 0.0f && duration > 0.0f) ? period / duration : defaultPeriod;
  if (amplitude < 1.0f) {
    e.a = 1.0f;
    e.s = e.p / 4.0f;
  } else {
    e.a = amplitude;
    // An amplitude of 1 or more keeps the argument of asin within its domain. At exactly 1 the
    // result is p / 4, the same shift as in the other branch.
    e.s = e.p / (2.0f * kPi) * std::asin(1.0f / amplitude);
  }
  return e;
}

float InElastic(float t, const Elastic& e) {
  // Time now ends at 0, where the phase shift makes the sine -1/a; the amplitude and the minus
  // sign turn that into a progress of 1.
  t -= 1.0f;
  return -(e.a * std::pow(2.0f, 10.0f * t) * std::sin((t - e.s) * (2.0f * kPi) / e.p));
}
float OutElastic(float t, const Elastic& e) {
  return e.a * std::pow(2.0f, -10.0f * t) * std::sin((t - e.s) * (2.0f * kPi) / e.p) + 1.0f;
}
float InOutElastic(float t, const Elastic& e) {
  // Maps 0..1 to -1..1 so that the sign picks the half. At the middle a * wave is -1, and both
  // expressions agree on 0.5.
  t = 2.0f * t - 1.0f;
  float wave = std::sin((t - e.s) * (2.0f * kPi) / e.p);
  if (t < 0.0f) return -0.5f * (e.a * std::pow(2.0f, 10.0f * t) * wave);
  return e.a * std::pow(2.0f, -10.0f * t) * wave * 0.5f + 1.0f;
}

// The order must match the Ease enumerators, because EaseFromName casts a table index to Ease and
// EaseName indexes with one.
constexpr std::array<std::string_view, kEaseCount> kNames = {
    "Linear",       "InSine",     "OutSine",   "InOutSine", "InQuad",     "OutQuad",   "InOutQuad",   "InCubic",
    "OutCubic",     "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart", "InQuint",   "OutQuint",    "InOutQuint",
    "InExpo",       "OutExpo",    "InOutExpo", "InCirc",    "OutCirc",    "InOutCirc", "InElastic",   "OutElastic",
    "InOutElastic", "InBack",     "OutBack",   "InOutBack", "InBounce",   "OutBounce", "InOutBounce",
};

// Lower case without separators: "In-Out_Sine" -> "inoutsine".
template <class Out>
void Fold(std::string_view text, Out& out) {
  for (char c : text) {
    if (c == '-' || c == '_' || c == ' ') continue;
    out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
}

// Fixed-size text buffer so name lookups do not allocate.
struct Folded {
  // The longest listed name has 12 characters, so text that overflows this buffer cannot be a
  // match.
  std::array<char, 32> data{};
  std::size_t size = 0;
  bool overflow = false;
  void push_back(char c) {
    if (size < data.size())
      data[size++] = c;
    else
      overflow = true;
  }
  bool operator==(const Folded& o) const {
    // Without the overflow checks, text cut at 32 characters could equal other text that merely
    // begins the same way.
    return !overflow && !o.overflow && std::string_view(data.data(), size) == std::string_view(o.data.data(), o.size);
  }
};

}  // namespace

float EvaluateEase(Ease ease, float t, float duration, float overshootOrAmplitude, float period) {
  // Written as a negation so that a NaN time also yields 0.
  if (!(t > 0.0f)) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  switch (ease) {
    case Ease::Linear:
      return Run<easing::linearEasing>(t);
    case Ease::InSine:
      return Run<easing::sinusoidalInEasing>(t);
    case Ease::OutSine:
      return Run<easing::sinusoidalOutEasing>(t);
    case Ease::InOutSine:
      return Run<easing::sinusoidalInOutEasing>(t);
    case Ease::InQuad:
      return Run<easing::quadraticInEasing>(t);
    case Ease::OutQuad:
      return Run<easing::quadraticOutEasing>(t);
    case Ease::InOutQuad:
      return Run<easing::quadraticInOutEasing>(t);
    case Ease::InCubic:
      return Run<easing::cubicInEasing>(t);
    case Ease::OutCubic:
      return Run<easing::cubicOutEasing>(t);
    case Ease::InOutCubic:
      return Run<easing::cubicInOutEasing>(t);
    case Ease::InQuart:
      return Run<easing::quarticInEasing>(t);
    case Ease::OutQuart:
      return Run<easing::quarticOutEasing>(t);
    case Ease::InOutQuart:
      return Run<easing::quarticInOutEasing>(t);
    case Ease::InQuint:
      return Run<easing::quinticInEasing>(t);
    case Ease::OutQuint:
      return Run<easing::quinticOutEasing>(t);
    case Ease::InOutQuint:
      return Run<easing::quinticInOutEasing>(t);
    case Ease::InExpo:
      return InExpo(t);
    case Ease::OutExpo:
      return OutExpo(t);
    case Ease::InOutExpo:
      return InOutExpo(t);
    case Ease::InCirc:
      return Run<easing::circularInEasing>(t);
    case Ease::OutCirc:
      return Run<easing::circularOutEasing>(t);
    case Ease::InOutCirc:
      return Run<easing::circularInOutEasing>(t);
    case Ease::InElastic:
      return InElastic(t, ElasticParams(overshootOrAmplitude, period, duration, 0.3f));
    case Ease::OutElastic:
      return OutElastic(t, ElasticParams(overshootOrAmplitude, period, duration, 0.3f));
    case Ease::InOutElastic:
      return InOutElastic(t, ElasticParams(overshootOrAmplitude, period, duration, 0.45f));
    case Ease::InBack:
      return InBack(t, overshootOrAmplitude);
    case Ease::OutBack:
      return OutBack(t, overshootOrAmplitude);
    case Ease::InOutBack:
      return InOutBack(t, overshootOrAmplitude);
    case Ease::InBounce:
      return Run<easing::bounceInEasing>(t);
    case Ease::OutBounce:
      return Run<easing::bounceOutEasing>(t);
    case Ease::InOutBounce:
      return Run<easing::bounceInOutEasing>(t);
  }
  // Reached only with a value outside the enumerators, which then behaves as linear.
  return t;
}

// Scans the table in order, folding each entry as it goes; an empty or unknown name gives nullopt.
std::optional<Ease> EaseFromName(std::string_view name) {
  Folded wanted;
  Fold(name, wanted);
  for (int i = 0; i < kEaseCount; ++i) {
    Folded candidate;
    Fold(kNames[static_cast<std::size_t>(i)], candidate);
    if (candidate == wanted) return static_cast<Ease>(i);
  }
  return std::nullopt;
}

// The view refers to a string literal, so it stays valid; an out-of-range value gives an empty
// view.
std::string_view EaseName(Ease ease) {
  auto i = static_cast<std::size_t>(ease);
  return i < kNames.size() ? kNames[i] : std::string_view{};
}

}  // namespace eng
