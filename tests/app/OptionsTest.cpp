/*
 * Checks command-line parsing with two tables of argument lists, one that must parse and one that
 * must be refused. Each row becomes a test of its own: accepted rows run a predicate over the
 * parsed options, refused rows look for a fragment of the error text. Both go through the same
 * small wrapper around the parser and print as their arguments when they fail. A last test holds
 * the usage text to a handwritten list of flags.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace app {
namespace {

// The views in the tables point at string literals, which live as long as the process, so rows can
// be copied freely without a view dangling.
ParsedOptions Parse(std::vector<std::string_view> args) {
  return ParseOptions(std::span<const std::string_view>(args));
}

// `check` is a std::function so that the different lambda of each row fits one type. `what` is
// shown when the row fails, since a lambda cannot print itself.
struct GoodCase {
  std::vector<std::string_view> args;
  std::function<bool(const Options&)> check;
  const char* what;
};

// Cases print as their arguments, so a failing row names itself.
void PrintArgs(const std::vector<std::string_view>& args, std::ostream* os) {
  *os << '"';
  // A space goes before each argument but the first, so {"--seed", "0"} prints as "--seed 0" and
  // an empty list as "". A value that holds a space looks like two arguments here.
  for (size_t i = 0; i < args.size(); ++i) *os << (i ? " " : "") << args[i];
  *os << '"';
}
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// GoodCase. Without it a failing row would print as raw bytes.
void PrintTo(const GoodCase& c, std::ostream* os) { PrintArgs(c.args, os); }

class OptionsAccepted : public ::testing::TestWithParam<GoodCase> {};

// A failed parse must stop the test here, before the predicate reads options that were never
// completed.
TEST_P(OptionsAccepted, Parse) {
  const GoodCase& c = GetParam();
  ParsedOptions p = Parse(c.args);
  ASSERT_TRUE(p.ok()) << c.what << ": " << p.error;
  EXPECT_TRUE(c.check(p.options)) << c.what;
}

// Some rows carry a second option only because the first is refused alone: --size needs
// --headless, and --after needs --screenshot. They appear in both orders, so such a rule can be
// judged only once the whole list is read. 18446744073709551615 is 2^64 - 1, the largest 64-bit
// seed; the table of refused rows holds the number one above it.
INSTANTIATE_TEST_SUITE_P(
    Table, OptionsAccepted,
    ::testing::Values(
        GoodCase{{},
                 [](const Options& o) { return !o.help && !o.headless && !o.seed && !o.level && o.scene.empty(); },
                 "nothing"},
        GoodCase{{"--help"}, [](const Options& o) { return o.help; }, "help"},
        GoodCase{{"--version"}, [](const Options& o) { return o.version; }, "version"},
        GoodCase{{"--windowed"}, [](const Options& o) { return o.windowed && !o.fullscreen; }, "windowed"},
        GoodCase{{"--fullscreen"}, [](const Options& o) { return o.fullscreen; }, "fullscreen"},
        GoodCase{{"--cheats", "--headless"}, [](const Options& o) { return o.cheats && o.headless; }, "flags"},
        GoodCase{{"--data-dir", "/tmp/x y"}, [](const Options& o) { return o.dataDir == "/tmp/x y"; }, "data dir"},
        GoodCase{
            {"--share-dir=/opt/share"}, [](const Options& o) { return o.shareDir == "/opt/share"; }, "inline value"},
        GoodCase{{"--seed", "0"}, [](const Options& o) { return o.seed == 0u; }, "seed 0"},
        GoodCase{{"--seed", "18446744073709551615"},
                 [](const Options& o) { return o.seed == 18446744073709551615ull; },
                 "largest seed"},
        GoodCase{{"--edition", "classic"}, [](const Options& o) { return o.edition == "classic"; }, "edition"},
        GoodCase{{"--scene", "demo", "--level", "12"},
                 [](const Options& o) { return o.scene == "demo" && o.level == 12; },
                 "scene and level"},
        GoodCase{{"--script", "a.txt", "--screenshot", "b.png", "--headless"},
                 [](const Options& o) { return o.script == "a.txt" && o.screenshot == "b.png" && o.headless; },
                 "script"},
        GoodCase{{"--seed", "1", "--seed", "2"}, [](const Options& o) { return o.seed == 2u; }, "the last value wins"},
        GoodCase{
            {"--script", "-"}, [](const Options& o) { return o.script == "-"; }, "a value may start with one dash"},
        GoodCase{{}, [](const Options& o) { return o.width == 1366 && o.height == 768 && !o.after; }, "default size"},
        GoodCase{{"--headless", "--size", "1024x768"},
                 [](const Options& o) { return o.width == 1024 && o.height == 768; },
                 "4:3"},
        GoodCase{{"--size=2560x1080", "--headless"},
                 [](const Options& o) { return o.width == 2560 && o.height == 1080; },
                 "21:9"},
        GoodCase{{"--screenshot", "a.png", "--after", "2.5"}, [](const Options& o) { return o.after == 2.5; }, "after"},
        GoodCase{{"--after=0", "--screenshot=a.png"}, [](const Options& o) { return o.after == 0.0; }, "after 0"},
        GoodCase{{}, [](const Options& o) { return !o.adsSim; }, "no simulated ads"},
        GoodCase{{"--ads-sim", "skip"}, [](const Options& o) { return o.adsSim == game::AdOutcome::Skip; }, "skip"},
        GoodCase{
            {"--ads-sim=complete"}, [](const Options& o) { return o.adsSim == game::AdOutcome::Complete; }, "complete"},
        GoodCase{{"--ads-sim", "fail"}, [](const Options& o) { return o.adsSim == game::AdOutcome::Fail; }, "fail"},
        GoodCase{{"--ads-sim", "unknown"},
                 [](const Options& o) { return o.adsSim == game::AdOutcome::Unknown; },
                 "unknown"}));

// A row passes only if parsing fails for the expected reason; a refusal with another message fails
// the test too.
struct BadCase {
  std::vector<std::string_view> args;
  const char* message;  // part of the error
};

void PrintTo(const BadCase& c, std::ostream* os) { PrintArgs(c.args, os); }

// A second fixture keeps the two tables apart, because each instantiation feeds its rows to every
// TEST_P of its fixture.
class OptionsRejected : public ::testing::TestWithParam<BadCase> {};

TEST_P(OptionsRejected, WithAMessage) {
  const BadCase& c = GetParam();
  ParsedOptions p = Parse(c.args);
  ASSERT_FALSE(p.ok()) << c.message;
  EXPECT_NE(p.error.find(c.message), std::string::npos) << p.error;
}

// Rows sit at the edges of the rules. After --scene, "--headless" counts as a missing value, but
// after --seed, "-1" is taken as the value and then refused as a number. "nan" and "inf" are texts
// that the standard conversions accept as doubles, and nan is neither below nor above a limit, so
// a check that only refuses values outside a range lets it through. "Skip" shows that outcome
// names are matched by case.
INSTANTIATE_TEST_SUITE_P(
    Table, OptionsRejected,
    ::testing::Values(
        BadCase{{"--frobnicate"}, "unknown option '--frobnicate'"}, BadCase{{"-h"}, "unknown option '-h'"},
        BadCase{{"level1"}, "unexpected argument 'level1'"}, BadCase{{"--seed"}, "--seed needs a value"},
        BadCase{{"--scene", "--headless"}, "--scene needs a value"},
        BadCase{{"--seed", "-1"}, "--seed needs a whole number"},
        BadCase{{"--seed", "12x"}, "--seed needs a whole number"},
        BadCase{{"--seed", "1.5"}, "--seed needs a whole number"},
        BadCase{{"--seed", "18446744073709551616"}, "--seed needs a whole number"},
        BadCase{{"--seed", "+3"}, "--seed needs"}, BadCase{{"--level", "0"}, "--level needs a level number"},
        BadCase{{"--level", "abc"}, "--level needs"}, BadCase{{"--level", "99999999999"}, "--level needs"},
        BadCase{{"--level="}, "--level needs"}, BadCase{{"--data-dir="}, "--data-dir needs a non-empty value"},
        BadCase{{"--cheats=yes"}, "--cheats takes no value"},
        BadCase{{"--windowed", "--fullscreen"}, "cannot be used together"},
        BadCase{{"--headless", "--windowed"}, "--headless cannot be used"},
        BadCase{{"--headless", "--size", "1024"}, "--size needs WIDTHxHEIGHT"},
        BadCase{{"--headless", "--size", "0x768"}, "--size needs WIDTHxHEIGHT"},
        BadCase{{"--headless", "--size", "1024x-768"}, "--size needs WIDTHxHEIGHT"},
        BadCase{{"--headless", "--size", "8193x768"}, "--size needs WIDTHxHEIGHT"},
        BadCase{{"--headless", "--size", "1024x768x2"}, "--size needs WIDTHxHEIGHT"},
        BadCase{{"--size", "1024x768"}, "--size needs --headless"},
        BadCase{{"--screenshot", "a.png", "--after", "nan"}, "--after needs a number of seconds"},
        BadCase{{"--screenshot", "a.png", "--after", "inf"}, "--after needs a number of seconds"},
        BadCase{{"--screenshot", "a.png", "--after", "-1"}, "--after needs a number of seconds"},
        BadCase{{"--screenshot", "a.png", "--after", "601"}, "--after needs a number of seconds"},
        BadCase{{"--screenshot", "a.png", "--after", "2s"}, "--after needs a number of seconds"},
        BadCase{{"--after", "2"}, "--after needs --screenshot"},
        BadCase{{"--after", "2", "--screenshot", "a.png", "--script", "s.txt"}, "no --script"},
        BadCase{{"--ads-sim", "Skip"}, "--ads-sim needs one of skip, complete, fail, unknown, not 'Skip'"},
        BadCase{{"--ads-sim", "watch"}, "--ads-sim needs one of skip, complete, fail, unknown, not 'watch'"},
        BadCase{{"--ads-sim="}, "--ads-sim needs one of"}, BadCase{{"--ads-sim"}, "--ads-sim needs a value"}));

// Flags are searched together with their value names, so "--seed N" must appear with exactly that
// spacing. A new option is not covered until it is added to this list.
TEST(OptionsUsageTest, NamesEveryFlag) {
  const std::string usage = Usage();
  for (const char* flag : {"--help", "--version", "--windowed", "--fullscreen", "--data-dir DIR", "--share-dir DIR",
                           "--seed N", "--edition NAME", "--cheats", "--scene NAME", "--level N", "--headless",
                           "--script FILE", "--screenshot FILE", "--after SECONDS", "--size WxH", "--ads-sim OUTCOME"})
    EXPECT_NE(usage.find(flag), std::string::npos) << flag;
}

}  // namespace
}  // namespace app
