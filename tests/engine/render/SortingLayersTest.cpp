/*
 * Checks that sorting layer names and numbers map both ways in drawing order, and that an unknown
 * name falls back to the default layer with a log entry.
 */
#include "engine/render/SortingLayers.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"

namespace {

using eng::SortingLayers;

TEST(SortingLayers, NamesMapToRisingNumbers) {
  const char* bottomToTop[] = {"Background", "Default", "Effects", "CanvasMain", "UI"};
  // Background lies below Default, which is 0, so the start must be well under zero.
  int previous = -1000;
  for (const char* name : bottomToTop) {
    int v = SortingLayers::Value(name);
    EXPECT_GT(v, previous) << name;
    EXPECT_EQ(SortingLayers::Name(v), name);
    previous = v;
  }
  EXPECT_EQ(SortingLayers::Value("Default"), 0);
}

TEST(SortingLayers, UnknownNameIsDefaultAndLogged) {
  eng::LogCapture log;
  EXPECT_EQ(SortingLayers::Value("Cards"), SortingLayers::kDefault);
  EXPECT_TRUE(log.Contains("Cards"));
  EXPECT_FALSE(SortingLayers::Exists("Cards"));
  EXPECT_EQ(SortingLayers::Name(42), "");
}

}  // namespace
