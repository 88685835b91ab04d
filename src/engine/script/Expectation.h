#pragma once
// The comparison of an `expect` line: a probe's value against the expected
// text, numerically when both sides read as numbers, else as strings.

#include <optional>
#include <string_view>

namespace eng {

enum class CompareOp { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual, Contains };

// "==", "!=", "<", "<=", ">", ">=" or "contains"; nullopt for anything else.
std::optional<CompareOp> ParseCompareOp(std::string_view text);
std::string_view ToString(CompareOp op);

// A whole-string finite decimal number ("3", "-0.25", "1e3"); nullopt otherwise.
std::optional<double> ParseNumber(std::string_view text);

// True when `actual OP expected` holds. Contains is always a substring test.
bool Compare(std::string_view actual, CompareOp op, std::string_view expected);

}  // namespace eng
