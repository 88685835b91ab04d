#pragma once
// Component-wise closeness of two vectors, for tests.

#include <gtest/gtest.h>

#include "engine/base/Math.h"

namespace test {

inline void ExpectNearVec(eng::Vec3 actual, eng::Vec3 expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace test
