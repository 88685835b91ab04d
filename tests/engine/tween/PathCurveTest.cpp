/*
 * Checks a smooth path through waypoints, both by segment with PointAt and by fraction of the
 * whole length with Evaluate. Build comes first and decides whether the current position becomes
 * an extra point. The expected curve comes from a separate Catmull-Rom formula and the expected
 * lengths from fine sampling, so the path is not measured by its own tables.
 */
#include "engine/tween/PathCurve.h"

#include <gtest/gtest.h>

#include "support/VecExpect.h"

#include <algorithm>
#include <vector>

namespace eng {
namespace {

void ExpectVec(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  test::ExpectNearVec(actual, expected, tolerance);
}

// Runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only shape the tangents.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  const float t2 = t * t, t3 = t2 * t;
  return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
         0.5f;
}

TEST(PathCurveTest, CurrentPositionGoesInFrontUnlessItIsTheFirstWaypoint) {
  const std::vector<Vec3> waypoints = {{10, 0, 0}, {20, 5, 0}};
  PathCurve path;
  path.Build({0, 0, 0}, waypoints);
  ASSERT_EQ(path.Points().size(), 3u);
  EXPECT_EQ(path.Points()[0], Vec3(0, 0, 0));
  ExpectVec(path.Evaluate(0), {0, 0, 0});

  // A start equal to the first waypoint is not added again, which would give a first segment
  // between two equal points.
  path.Build({10, 0, 0}, waypoints);
  ASSERT_EQ(path.Points().size(), 2u);
  ExpectVec(path.Evaluate(0), {10, 0, 0});
  ExpectVec(path.Evaluate(1), {20, 5, 0});
}

TEST(PathCurveTest, VirtualEndPoints) {
  const std::vector<Vec3> points = {{0, 0, 0}, {100, 100, 0}, {200, 0, 50}, {300, 80, 0}};
  PathCurve path;
  path.Build(points[0], points);
  // Before the first: the second point. After the last: last + (last - previous).
  const Vec3 after = points[3] + (points[3] - points[2]);
  // Four points make segments 0 to 2. The first segment takes the second point as its missing
  // neighbour, and the last takes {400, 160, -50}, the final step repeated.
  for (float t : {0.25f, 0.5f, 0.75f}) {
    ExpectVec(path.PointAt(0, t), CatmullRom(points[1], points[0], points[1], points[2], t));
    ExpectVec(path.PointAt(1, t), CatmullRom(points[0], points[1], points[2], points[3], t));
    ExpectVec(path.PointAt(2, t), CatmullRom(points[1], points[2], points[3], after, t));
  }
}

TEST(PathCurveTest, PassesThroughEachWaypointAtItsArcFraction) {
  const std::vector<Vec3> points = {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}};
  PathCurve line;
  line.Build(points[0], points);
  EXPECT_NEAR(line.Length(), 3.0f, 1e-4f);
  EXPECT_NEAR(line.FractionAtPoint(1), 1.0f / 3.0f, 1e-5f);
  ExpectVec(line.Evaluate(1.0f / 3.0f), {1, 0, 0});
  // Looser than the rest because this point lies inside a segment, not on a waypoint.
  ExpectVec(line.Evaluate(0.5f), {1.5f, 0, 0}, 0.02f);
  ExpectVec(line.Evaluate(1), {3, 0, 0});

  const std::vector<Vec3> curve = {{0, 0, 0}, {100, 100, 0}, {200, 0, 0}, {260, 120, 30}};
  PathCurve path;
  path.Build(curve[0], curve);
  // Arc lengths measured finely, independently of the path's own sampling.
  std::vector<float> arc = {0};
  // Sums 2000 short chords per segment; arc[i] is then the distance from the start to point i.
  for (std::size_t s = 0; s + 1 < curve.size(); ++s) {
    float length = 0;
    Vec3 previous = path.PointAt(s, 0);
    for (int k = 1; k <= 2000; ++k) {
      const Vec3 p = path.PointAt(s, k / 2000.0f);
      length += Vec3::Distance(previous, p);
      previous = p;
    }
    arc.push_back(arc.back() + length);
  }
  for (std::size_t i = 0; i < curve.size(); ++i) {
    EXPECT_NEAR(path.FractionAtPoint(i), arc[i] / arc.back(), 0.01f) << i;
    // The path's own fraction must lead back to the waypoint closely, even where that fraction
    // differs a little from the measured one.
    ExpectVec(path.Evaluate(path.FractionAtPoint(i)), curve[i], 1e-3f);
  }
}

TEST(PathCurveTest, TravelsAtConstantSpeed) {
  const std::vector<Vec3> curve = {{0, 0, 0}, {100, 60, 0}, {200, 0, 20}, {300, -40, 0}};
  PathCurve path;
  path.Build(curve[0], curve);
  const int steps = 200;
  std::vector<float> chords;
  Vec3 previous = path.Evaluate(0);
  for (int i = 1; i <= steps; ++i) {
    const Vec3 p = path.Evaluate(static_cast<float>(i) / steps);
    chords.push_back(Vec3::Distance(previous, p));
    previous = p;
  }
  // Equal steps in the fraction must cover equal distances, within 2 percent. Using the curve
  // parameter directly would bunch the points where the spline is slow.
  const float expected = path.Length() / steps;
  const auto [lo, hi] = std::minmax_element(chords.begin(), chords.end());
  EXPECT_GT(*lo, expected * 0.98f);
  EXPECT_LT(*hi, expected * 1.02f);
}

TEST(PathCurveTest, SinglePointPathStaysPut) {
  const std::vector<Vec3> points = {{5, 5, 5}};
  PathCurve path;
  // The start equals the only waypoint, so there is no segment and no length to divide by; the
  // point itself must come back.
  path.Build({5, 5, 5}, points);
  ExpectVec(path.Evaluate(0.5f), {5, 5, 5});
}

}  // namespace
}  // namespace eng
