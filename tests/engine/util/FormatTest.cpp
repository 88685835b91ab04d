/*
 * Compares formatted strings with literal expectations in three tables: placeholder handling, the
 * default form of floating-point numbers, and numeric patterns after a colon. The formatting calls
 * run while a table is being built, and ExpectAll then compares the finished strings.
 */
#include "engine/util/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace eng {
namespace {

struct Case {
  std::string got;
  std::string expected;
};

void ExpectAll(const std::vector<Case>& cases) {
  // A failure is reported by its position in the table, counted from zero.
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
}

// A placeholder without a matching argument, or one that is not a plain index, stays in the output
// as written. Doubled braces give one literal brace. The smallest 64-bit value is written as a
// subtraction because its positive digits do not fit a signed literal.
TEST(FormatTest, PlaceholdersTakeTheArgumentsInOrder) {
  ExpectAll({
      {Format("Level {0}", 12), "Level 12"},
      {Format("{1}/{0}", 3, 7), "7/3"},
      {Format("{0} and {0}", "x"), "x and x"},
      {Format("Hello {0}!", std::string("Ana")), "Hello Ana!"},
      {Format("{0}{1}{2}", 'a', std::string_view("b"), true), "abTrue"},
      {Format("no args {0}"), "no args {0}"},
      {Format("{0} of {1}", 1), "1 of {1}"},
      {Format("{2}", 1, 2), "{2}"},
      {Format("{x} {} {-1} {0", 5), "{x} {} {-1} {0"},
      {Format("{{0}} is {0}", 4), "{0} is 4"},
      {Format("{0}", -9223372036854775807LL - 1), "-9223372036854775808"},
      {Format("{0}", 18446744073709551615ULL), "18446744073709551615"},
  });
}

// Eight digits before the point are too many for plain notation, so 12345678 turns to an exponent.
// So does 9999999.5, which rounds up to 10000000. On the small side the switch comes between
// 0.0001 and 0.00001.
TEST(FormatTest, FloatsKeepSevenSignificantDigits) {
  ExpectAll({
      {Format("{0}", 1.5f), "1.5"},
      {Format("{0}", 2.0f), "2"},
      {Format("{0}", 0.1f), "0.1"},
      {Format("{0}", 1234567.0), "1234567"},
      {Format("{0}", 1.0f / 3), "0.3333333"},
      {Format("{0}", 2.0 / 3), "0.6666667"},
      {Format("{0}", -0.25f), "-0.25"},
      {Format("{0}", -0.0f), "0"},
      {Format("{0}", 0.0001f), "0.0001"},
      {Format("{0}", 0.00001f), "1E-05"},
      {Format("{0}", 12345678.0f), "1.234568E+07"},
      {Format("{0}", 9999999.5), "1E+07"},
      {Format("{0}", 100.0f), "100"},
      {Format("{0}", 1e-7), "1E-07"},
      {Format("{0}", std::numeric_limits<float>::infinity()), "Infinity"},
      {Format("{0}", -std::numeric_limits<double>::infinity()), "-Infinity"},
      {Format("{0}", std::nan("")), "NaN"},
  });
}

// 1.005f is stored slightly below 1.005 yet must give 1.01, so rounding has to start from the
// short decimal form, not the exact binary value. A result that rounds to zero loses its minus
// sign. Text arguments ignore the pattern, and an unknown pattern falls back to the default form.
TEST(FormatTest, NumberPatternsRoundHalfAwayFromZero) {
  ExpectAll({
      {Format("{0:0.0} ms", 16.66f), "16.7 ms"},
      {Format("{0:0.0}", 0.25f), "0.3"},
      {Format("{0:0.0}", 0.35f), "0.4"},
      {Format("{0:0.0}", 2.45), "2.5"},
      {Format("{0:0.0}", -0.25f), "-0.3"},
      {Format("{0:0.0}", -0.04f), "0.0"},
      {Format("{0:0.0}", 3), "3.0"},
      {Format("{0:0.0}", 9.96f), "10.0"},
      {Format("{0:0.0}", 0.0f), "0.0"},
      {Format("({0:0.} fps)", 59.5f), "(60 fps)"},
      {Format("{0:0.}", 60.4f), "60"},
      {Format("{0:0.}", 0.5f), "1"},
      {Format("{0:0.}", -2.5f), "-3"},
      {Format("{0:0.}", 0.4f), "0"},
      {Format("{0:00}", 5), "05"},
      {Format("{0:0.00}", 1.005f), "1.01"},
      {Format("{0:0.##}", 1.5f), "1.5"},
      {Format("{0:0.0}", "text"), "text"},
      {Format("{0:weird}", 1.5f), "1.5"},
  });
}

}  // namespace
}  // namespace eng
