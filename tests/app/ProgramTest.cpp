#include "app/Program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/data/TempFolder.h"

namespace app {
namespace {

// What the program writes to standard error while it runs.
class ErrorCapture {
 public:
  ErrorCapture() : previous_(std::cerr.rdbuf(text_.rdbuf())) {}
  ~ErrorCapture() { std::cerr.rdbuf(previous_); }
  std::string Text() const { return text_.str(); }

 private:
  std::ostringstream text_;
  std::streambuf* previous_;
};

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

}  // namespace
}  // namespace app
