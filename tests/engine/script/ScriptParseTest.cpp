/*
 * Checks how script source becomes a list of commands and a list of errors. ParseScript reads line
 * by line: comments and blank lines yield nothing, a good line yields one command with its fields
 * filled in, and a bad one yields an error while parsing goes on. Line numbers refer to the source
 * as written, so reports from a run can point at the right line.
 */
#include "engine/script/Script.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(ScriptParseTest, SkipsCommentsAndBlankLinesAndKeepsLineNumbers) {
  Script s = ParseScript(
      "# a scenario\n"
      "\n"
      "   \t\n"
      "  seed 42  \r\n"
      "# wait 1\n"
      "frames 3\n"
      "wait 0.5");
  ASSERT_TRUE(s.errors.empty());
  ASSERT_EQ(s.commands.size(), 3u);
  // Lines count from 1 and skipped ones count too: a comment, a blank line and one of only
  // whitespace come before the seed.
  EXPECT_EQ(s.commands[0].line, 4);
  EXPECT_EQ(s.commands[0].verb, ScriptVerb::Seed);
  EXPECT_EQ(s.commands[0].seed, 42u);
  // The stored text has lost its indentation, trailing spaces and carriage return.
  EXPECT_EQ(s.commands[0].text, "seed 42");
  EXPECT_EQ(s.commands[1].line, 6);
  EXPECT_EQ(s.commands[1].count, 3);
  // The last line has no newline and is still read.
  EXPECT_EQ(s.commands[2].line, 7);
  EXPECT_DOUBLE_EQ(s.commands[2].seconds, 0.5);
}

TEST(ScriptParseTest, ReadsTheArgumentsOfEachCommand) {
  Script s = ParseScript(
      "scene demo\n"
      "click HUD/btEndTurn\n"
      "hover card:7H\n"
      "press Escape\n"
      "hold Left Ctrl\n"
      "release Left Ctrl\n"
      "type hello world\n"
      "type \"  padded \"\n"
      "screenshot out/a.png\n"
      "expect stats.score >= 120\n"
      "expect dialog == \"\"\n"
      "expect waste.top contains 7 H\n"
      "expect-log Error Saving Game : \n"
      "expect-sound cardFlip\n"
      "print scene\n");
  ASSERT_TRUE(s.errors.empty()) << s.errors.front().message;
  ASSERT_EQ(s.commands.size(), 15u);
  EXPECT_EQ(s.commands[0].argument, "demo");
  EXPECT_EQ(s.commands[1].argument, "HUD/btEndTurn");
  EXPECT_EQ(s.commands[2].argument, "card:7H");
  EXPECT_EQ(s.commands[3].argument, "Escape");
  EXPECT_EQ(s.commands[4].verb, ScriptVerb::Hold);
  // Key names may contain a space, so the argument is the rest of the line and not just the next
  // word.
  EXPECT_EQ(s.commands[4].argument, "Left Ctrl");
  EXPECT_EQ(s.commands[6].argument, "hello world");
  // Quotes keep the outer spaces, which would otherwise be trimmed, and are not part of the text
  // themselves.
  EXPECT_EQ(s.commands[7].argument, "  padded ");
  EXPECT_EQ(s.commands[8].argument, "out/a.png");
  EXPECT_EQ(s.commands[9].argument, "stats.score");
  EXPECT_EQ(s.commands[9].op, CompareOp::GreaterEqual);
  // Values stay text at this stage, even when they look like numbers.
  EXPECT_EQ(s.commands[9].value, "120");
  // A pair of quotes stands for an empty value, which could not be written otherwise.
  EXPECT_EQ(s.commands[10].value, "");
  EXPECT_EQ(s.commands[11].op, CompareOp::Contains);
  // The value runs to the end of the line, inner spaces included.
  EXPECT_EQ(s.commands[11].value, "7 H");
  // The space after the colon is trimmed, since no quotes protect it.
  EXPECT_EQ(s.commands[12].argument, "Error Saving Game :");
  EXPECT_EQ(s.commands[13].verb, ScriptVerb::ExpectSound);
  EXPECT_EQ(s.commands[14].verb, ScriptVerb::Print);
}

struct BadLine {
  const char* line;
  const char* message;  // part of the error
};

class ScriptParseErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScriptParseErrors, AreReportedWithTheirLine) {
  const BadLine& b = GetParam();
  Script s = ParseScript(std::string("frames 1\n# note\n") + b.line + "\nframes 2\n");
  ASSERT_EQ(s.errors.size(), 1u) << b.line;
  EXPECT_EQ(s.errors[0].line, 3);
  EXPECT_EQ(s.errors[0].text, b.line);
  EXPECT_NE(s.errors[0].message.find(b.message), std::string::npos) << s.errors[0].message;
  // The lines around the bad one still parse.
  ASSERT_EQ(s.commands.size(), 2u);
  EXPECT_EQ(s.commands[1].line, 4);
}

// The limits are tested just beyond their edge: 3600.5 seconds and 216001 frames, which is one
// more than an hour at 60 frames a second. The huge frame count fits in 64 bits but must still be
// refused rather than cut down, and the long seed exceeds 64 bits. Verbs and key names are
// case-sensitive: "Wait" and "press a" fail. An empty quoted text is an error for type, although
// expect accepts it as a value.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptParseErrors,
    ::testing::Values(BadLine{"clik boxA", "unknown command 'clik'"}, BadLine{"Wait 1", "unknown command 'Wait'"},
                      BadLine{"wait", "number of seconds"}, BadLine{"wait -1", "number of seconds"},
                      BadLine{"wait 1s", "number of seconds"}, BadLine{"wait nan", "number of seconds"},
                      BadLine{"wait -nan", "number of seconds"}, BadLine{"wait inf", "number of seconds"},
                      BadLine{"wait 1e300", "number of seconds from 0 to 3600"},
                      BadLine{"wait 3600.5", "number of seconds"},
                      BadLine{"frames 216001", "whole number of frames from 0 to 216000"},
                      BadLine{"frames 9223372036854775807", "whole number of frames"},
                      BadLine{"frames 2.5", "whole number of frames"}, BadLine{"frames -3", "whole number of frames"},
                      BadLine{"frames 1e2", "whole number of frames"}, BadLine{"seed -1", "whole number"},
                      BadLine{"seed 99999999999999999999", "whole number"}, BadLine{"seed x", "whole number"},
                      BadLine{"press Esc", "unknown key 'Esc'"}, BadLine{"press a", "unknown key 'a'"},
                      BadLine{"press F25", "unknown key"}, BadLine{"hold", "key name"},
                      BadLine{"expect scene = demo", "unknown operator '='"},
                      BadLine{"expect scene", "a probe, an operator"}, BadLine{"click", "needs an argument"},
                      BadLine{"type", "needs some text"}, BadLine{"type \"\"", "needs some text"},
                      BadLine{"print a b", "one probe name"}));

TEST(ScriptParseTest, AcceptsSdlKeyNames) {
  // The spelling is exact, including where spaces go: "PageDown" is one word, "Keypad Enter" two.
  for (const char* key : {"Escape", "Return", "Space", "A", "Z", "0", "F1", "F5", "F12", "Left", "Right", "Up", "Down",
                          "Backspace", "Tab", "Delete", "Left Shift", "Keypad Enter", "PageDown"}) {
    Script s = ParseScript(std::string("press ") + key);
    EXPECT_TRUE(s.errors.empty()) << key;
  }
}

TEST(ScriptParseTest, WaitsAndFramesAtTheirLimitsParse) {
  // Both limits are inclusive, and so is zero.
  Script s = ParseScript("wait 3600\nframes 216000\nwait 0\n");
  EXPECT_TRUE(s.errors.empty());
  ASSERT_EQ(s.commands.size(), 3u);
  EXPECT_EQ(s.commands[0].seconds, 3600);
  EXPECT_EQ(s.commands[1].count, 216000);
}

TEST(ScriptParseTest, EmptySourceHasNoCommands) {
  // A source without commands is valid and yields two empty lists.
  for (const char* source : {"", "\n", "# only a comment\n\n"}) {
    Script s = ParseScript(source);
    EXPECT_TRUE(s.commands.empty());
    EXPECT_TRUE(s.errors.empty());
  }
}

}  // namespace
}  // namespace eng
