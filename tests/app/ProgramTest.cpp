/*
 * Runs the whole program inside the test process and judges it by its exit code, its error output
 * and the moment it takes a screenshot. One test redirects standard error and asks for levels that
 * a small made-up share folder does not offer. The others pass the program a factory for a
 * headless platform that adds up virtual time and records the state at the screenshot into the
 * fixture, which is read after the run ends.
 */
#include "app/Program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "app/HeadlessPlatform.h"
#include "engine/core/Engine.h"
#include "engine/data/TempFolder.h"
#include "scenes/LevelScene.h"

namespace app {
namespace {

// What the program writes to standard error while it runs.
class ErrorCapture {
 public:
  // Swapping the buffer returns the old one, which the destructor must put back before `text_`
  // dies; otherwise later writes to std::cerr would reach a destroyed buffer.
  ErrorCapture() : previous_(std::cerr.rdbuf(text_.rdbuf())) {}
  ~ErrorCapture() { std::cerr.rdbuf(previous_); }
  std::string Text() const { return text_.str(); }

 private:
  // Declared before `previous_`, because members are built in this order and the initializer of
  // `previous_` already uses this stream.
  std::ostringstream text_;
  std::streambuf* previous_;
};

// The range ends at the first gap: with 001, 002, 002b and 004 present, level 4 is refused
// although its file exists, and 002b does not count as a level. 2147483647 is the largest 32-bit
// int, where adding one would overflow.
TEST(Program, ALevelPastTheShippedOnesIsRefusedWithTheRange) {
  testing_support::TempFolder data, share;
  std::filesystem::create_directories(share / "Levels");
  for (const char* name : {"001", "002", "002b", "004"}) std::ofstream(share / "Levels" / name) << "{}";
  for (int level : {3, 4, 2147483647}) {
    SCOPED_TRACE(level);
    Options options;
    options.dataDir = data.Path().string();
    options.shareDir = share.Path().string();
    options.level = level;
    ErrorCapture errors;
    EXPECT_EQ(RunProgram(options), 2);
    EXPECT_NE(errors.Text().find("there is no level " + std::to_string(level) + "; the levels are 1 to 2"),
              std::string::npos)
        << errors.Text();
  }
}

// What the screen held when the program took its screenshot.
struct Shot {
  double seconds = 0;
  eng::Vec2 screen;
  bool dealt = false;
};

// Steps the virtual clock and records the moment of the screenshot instead of drawing it.
class RecordingPlatform : public HeadlessPlatform {
 public:
  // Both references must outlive the platform; the shot belongs to the fixture, so it can still be
  // read after the run.
  RecordingPlatform(eng::Engine& engine, std::optional<Shot>& shot) : engine_(engine), shot_(shot) {}
  // Time is added after the base class has stepped, so `seconds_` counts completed steps only.
  void StepFrame(eng::Engine& engine, double seconds) override {
    HeadlessPlatform::StepFrame(engine, seconds);
    seconds_ += seconds;
  }
  // The callback captures `this`, so it must not be called after the platform is gone. It returns
  // true without writing a file.
  std::function<bool(const std::string&)> screenshots() override {
    return [this](const std::string&) {
      shot_ = Shot{seconds_, engine_.screenSize(), game::LevelTableDealt()};
      return true;
    };
  }

 private:
  eng::Engine& engine_;
  std::optional<Shot>& shot_;
  double seconds_ = 0;
};

class ProgramScreenshot : public ::testing::Test {
 protected:
  // Runs the program with `args` on the recording platform.
  int Run(std::vector<std::string_view> args) {
    // A function that returns a value cannot use ASSERT_TRUE, so a parse error is only recorded
    // here.
    ParsedOptions parsed = ParseOptions(std::span<const std::string_view>(args));
    EXPECT_TRUE(parsed.ok()) << parsed.error;
    parsed.options.dataDir = data.Path().string();
    parsed.options.shareDir = MARIGOLD_SHIPPED_DATA;
    return RunProgram(parsed.options, [this](eng::Engine& engine, const Options&, const eng::Paths&) {
      return std::make_unique<RecordingPlatform>(engine, shot);
    });
  }
  testing_support::TempFolder data;
  std::optional<Shot> shot;
};

// Level 3 opens no tutorial hint for a new profile, so the dealt table is pictured as it plays.
TEST_F(ProgramScreenshot, ALevelIsPicturedOnceItsTableIsDealtAtTheAskedSize) {
  ASSERT_EQ(Run({"--headless", "--level", "3", "--size", "1024x768", "--screenshot", "x.png"}), 0);
  ASSERT_TRUE(shot);
  EXPECT_TRUE(shot->dealt) << "taken after " << shot->seconds << " s";
  EXPECT_EQ(shot->screen, eng::Vec2(1024, 768));
}

// Time moves in whole frames, so the picture may be up to one frame away from 0.5 s. Without
// --size the screen has the default 1366x768.
TEST_F(ProgramScreenshot, AfterTakesThePictureAtThatVirtualTime) {
  ASSERT_EQ(Run({"--headless", "--level", "2", "--screenshot", "x.png", "--after", "0.5"}), 0);
  ASSERT_TRUE(shot);
  EXPECT_NEAR(shot->seconds, 0.5, HeadlessPlatform::kFrameTime);
  EXPECT_FALSE(shot->dealt) << "the deal starts only after a second";
  EXPECT_EQ(shot->screen, eng::Vec2(1366, 768));
}

}  // namespace
}  // namespace app
