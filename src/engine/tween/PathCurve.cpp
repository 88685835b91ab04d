/*
 * Builds a smooth curve through points and finds positions on it by distance travelled. Build
 * stores the points first, then walks every section in kResolution steps through PointAt and adds
 * up the chord lengths in cumulative_. Evaluate searches that table for the piece holding the
 * wanted distance and refines the parameter inside it. With fewer than two points the table stays
 * empty and the length is 0.
 */
#include "engine/tween/PathCurve.h"

#include <algorithm>

namespace eng {

void PathCurve::Clear() {
  points_.clear();
  cumulative_.clear();
}

void PathCurve::Build(Vec3 current, std::span<const Vec3> waypoints) {
  Clear();
  points_.reserve(waypoints.size() + 1);
  cumulative_.reserve(waypoints.size() * kResolution + 1);
  // When the start is added there are as many sections as waypoints; otherwise there is one fewer.
  if (waypoints.empty() || !(waypoints.front() == current)) points_.push_back(current);
  points_.insert(points_.end(), waypoints.begin(), waypoints.end());
  if (points_.size() < 2) return;
  const std::size_t sections = points_.size() - 1;
  cumulative_.push_back(0.0f);
  Vec3 previous = points_.front();
  for (std::size_t s = 0; s < sections; ++s) {
    for (int k = 1; k <= kResolution; ++k) {
      const Vec3 p = PointAt(s, static_cast<float>(k) / kResolution);
      cumulative_.push_back(cumulative_.back() + Vec3::Distance(previous, p));
      previous = p;
    }
  }
}

// Needs at least two points, which PointAt checks before it calls this.
Vec3 PathCurve::Control(std::ptrdiff_t i) const {
  const auto n = static_cast<std::ptrdiff_t>(points_.size());
  if (i < 0) return points_[1];
  if (i >= n) return points_[n - 1] + (points_[n - 1] - points_[n - 2]);
  return points_[static_cast<std::size_t>(i)];
}

Vec3 PathCurve::PointAt(std::size_t section, float t) const {
  if (points_.size() < 2) return points_.empty() ? Vec3{} : points_.front();
  section = std::min(section, points_.size() - 2);
  const auto i = static_cast<std::ptrdiff_t>(section);
  const Vec3 p1 = points_[section];
  const Vec3 p2 = points_[section + 1];
  // Returning the stored points at the ends makes neighbouring sections meet without rounding
  // gaps.
  if (t <= 0.0f) return p1;
  if (t >= 1.0f) return p2;
  const Vec3 p0 = Control(i - 1);
  const Vec3 p3 = Control(i + 2);
  const float t2 = t * t;
  const float t3 = t2 * t;
  return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
         0.5f;
}

float PathCurve::FractionAtPoint(std::size_t i) const {
  if (cumulative_.empty() || Length() <= 0.0f) return 0.0f;
  // Point i lies at sample i * kResolution, so point 2 is sample 20; an index past the end gives
  // fraction 1.
  const std::size_t sample = std::min(i * kResolution, cumulative_.size() - 1);
  return cumulative_[sample] / Length();
}

Vec3 PathCurve::Evaluate(float fraction) const {
  if (points_.size() < 2) return points_.empty() ? Vec3{} : points_.front();
  const float total = Length();
  if (total <= 0.0f) return points_.front();
  const float s = std::clamp(fraction, 0.0f, 1.0f) * total;
  // Finds the first sample beyond s. Since the table starts at 0 and s is not negative, there is a
  // sample before it, and pieces of zero length are skipped.
  auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), s);
  if (it == cumulative_.end()) return points_.back();
  const auto k = static_cast<std::size_t>(it - cumulative_.begin()) - 1;
  // With 10 samples per section, k = 13 means section 1 starting at t0 = 0.3.
  const std::size_t section = k / kResolution;
  const float t0 = static_cast<float>(k % kResolution) / kResolution;
  const float t1 = t0 + 1.0f / kResolution;
  const Vec3 begin = PointAt(section, t0);
  // Each sample piece is as long as its chord, so find the parameter whose
  // chord from the piece's start covers the remaining distance.
  const float wanted = s - cumulative_[k];
  float lo = t0, hi = t1;
  // Sixteen halvings narrow the 0.1 wide interval to about 0.0000015.
  for (int i = 0; i < 16; ++i) {
    const float mid = 0.5f * (lo + hi);
    if (Vec3::Distance(begin, PointAt(section, mid)) < wanted)
      lo = mid;
    else
      hi = mid;
  }
  return PointAt(section, 0.5f * (lo + hi));
}

}  // namespace eng
