#pragma once
// A Catmull-Rom path through a list of points, sampled so that it can be
// travelled at constant speed along its arc.

#include <cstddef>
#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace eng {

class PathCurve {
 public:
  static constexpr int kResolution = 10;  // samples per section between two points

  // The path starts at `current` unless that equals the first waypoint. The
  // control point before the first point is the second point; the one after the
  // last is last + (last - previous).
  void Build(Vec3 current, std::span<const Vec3> waypoints);
  void Clear();

  // Position at a fraction (0..1) of the arc length.
  Vec3 Evaluate(float fraction) const;
  // Point of section `section` (between points i and i+1) at parameter t in 0..1.
  Vec3 PointAt(std::size_t section, float t) const;

  float Length() const { return cumulative_.empty() ? 0.0f : cumulative_.back(); }
  // Fraction of the arc length at which the path passes its point i.
  float FractionAtPoint(std::size_t i) const;
  const std::vector<Vec3>& Points() const { return points_; }

 private:
  Vec3 Control(std::ptrdiff_t i) const;

  std::vector<Vec3> points_;
  std::vector<float> cumulative_;  // arc length at each sample, sections x resolution + 1 of them
};

}  // namespace eng
