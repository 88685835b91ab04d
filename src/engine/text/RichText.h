#pragma once
// The rich-text subset of labels: <b>, <i>, <u>, <color=...> (#rrggbb,
// #rrggbbaa or a colour name) and <size=N>. A tag counts only when it is
// understood and closed in the right order; anything else is shown as
// written.

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/text/FontMetrics.h"

namespace eng {

// A stretch of text in one style, tags removed.
struct RichRun {
  std::string text;  // UTF-8
  FontStyle style = FontStyle::Normal;
  bool underline = false;
  bool hasColor = false;
  Color color = Color::White();
  float size = 0;  // 0: the label's own size
  bool operator==(const RichRun&) const = default;
};

class RichText {
 public:
  // Splits text into runs; with rich false, the whole text is one literal run.
  // Adjacent stretches of the same style merge; empty stretches are dropped.
  static void Parse(std::string_view text, std::vector<RichRun>& out, bool rich = true);
  // The text as shown, without the tags that take effect.
  static std::string Plain(std::string_view text);
  // Number of characters shown (code points), tags not counted.
  static int VisibleLength(std::string_view text);
  // "#rrggbb", "#rrggbbaa" (either case) or a colour name ("red", "white", ...).
  static bool ParseColor(std::string_view value, Color& out);
};

// A label's parsed runs, kept until its text or rich flag changes.
class ParsedRichText {
 public:
  void Invalidate() { parsed_ = false; }
  const std::vector<RichRun>& Runs(std::string_view text, bool rich) const;
  // Characters shown, tags not counted.
  int CharacterCount(std::string_view text, bool rich) const;

 private:
  mutable std::vector<RichRun> runs_;
  mutable bool parsed_ = false;
  mutable int characterCount_ = 0;
};

}  // namespace eng
