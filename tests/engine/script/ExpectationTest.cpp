/*
 * Checks the comparisons behind script expectations: parsing an operator, parsing a number, and
 * comparing two texts with them. One parameterized body runs three tables, for numbers, strings
 * and substring tests. The tables fix the rule that values compare as numbers only when both sides
 * parse as one, so what ParseNumber refuses decides which comparisons are made on text.
 */
#include "engine/script/Expectation.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

struct CompareCase {
  const char* actual;
  const char* op;
  const char* expected;
  bool holds;
};

class CompareTable : public ::testing::TestWithParam<CompareCase> {};

TEST_P(CompareTable, Holds) {
  const CompareCase& c = GetParam();
  auto op = ParseCompareOp(c.op);
  // Stops the case here, since the next line dereferences the operator.
  ASSERT_TRUE(op) << c.op;
  EXPECT_EQ(Compare(c.actual, *op, c.expected), c.holds) << c.actual << ' ' << c.op << ' ' << c.expected;
}

// As text "10" would sort before "9"; by value it is greater.
INSTANTIATE_TEST_SUITE_P(Numbers, CompareTable,
                         ::testing::Values(
                             // Numbers compare by value, not by spelling.
                             CompareCase{"1", "==", "1.0", true}, CompareCase{"1e3", "==", "1000", true},
                             CompareCase{"-0.5", "<", "0", true}, CompareCase{"10", ">", "9", true},
                             CompareCase{"10", "<", "9", false}, CompareCase{"2", "<=", "2", true},
                             CompareCase{"2", ">=", "2.0001", false}, CompareCase{"3", "!=", "3.0", false},
                             CompareCase{"0.25", "==", ".25", true}));

// "10" is less than "9x" because '1' sorts before '9'. "nan" equals itself here, unlike the
// floating-point value, because it is not taken as a number. "+1", "0x10" and " 1" are not numbers
// either, so their spelling decides.
INSTANTIATE_TEST_SUITE_P(Strings, CompareTable,
                         ::testing::Values(
                             // As soon as one side is not a number, both compare as strings.
                             CompareCase{"10", "<", "9x", true}, CompareCase{"abc", "==", "abc", true},
                             CompareCase{"abc", "!=", "abd", true}, CompareCase{"b", ">", "a", true},
                             CompareCase{"", "==", "", true}, CompareCase{"", "!=", "x", true},
                             CompareCase{"inf", "==", "inf", true}, CompareCase{"nan", "==", "nan", true},
                             CompareCase{"1", "==", "+1", false}, CompareCase{"0x10", "==", "16", false},
                             CompareCase{"true", "==", "true", true}, CompareCase{" 1", "==", "1", false}));

// "1.0" equals "1.00" by value but does not contain it as text. The empty text is contained in any
// other.
INSTANTIATE_TEST_SUITE_P(Contains, CompareTable,
                         ::testing::Values(
                             // contains is a substring test even between numbers.
                             CompareCase{"formOptions", "contains", "Options", true},
                             CompareCase{"123", "contains", "2", true}, CompareCase{"1.0", "contains", "1.00", false},
                             CompareCase{"abc", "contains", "", true}, CompareCase{"", "contains", "a", false}));

TEST(CompareOpTest, ParsesEveryOperatorAndRejectsOthers) {
  for (const char* text : {"==", "!=", "<", "<=", ">", ">=", "contains"}) {
    auto op = ParseCompareOp(text);
    ASSERT_TRUE(op) << text;
    // The round trip ties each operator to its own spelling; two operators mixed up by the parser
    // would show here.
    EXPECT_EQ(ToString(*op), text);
  }
  for (const char* text : {"=", "<>", "=>", "CONTAINS", "", "eq"}) EXPECT_FALSE(ParseCompareOp(text)) << text;
}

TEST(ParseNumberTest, WholeFiniteNumbersOnly) {
  EXPECT_EQ(ParseNumber("-2.5"), -2.5);
  EXPECT_EQ(ParseNumber("7"), 7.0);
  // The whole text has to be a number, so a trailing space or letters spoil it. "1e999" is well
  // formed but too large for a double, and a leading plus is refused although a minus is accepted.
  for (const char* text : {"", "1 ", "1.5.2", "inf", "-nan", "1e999", "12abc", "+3"})
    EXPECT_FALSE(ParseNumber(text)) << text;
}

}  // namespace
}  // namespace eng
