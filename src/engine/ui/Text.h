#pragma once
// A label on a canvas: a string with the rich-text subset, font, size,
// style, alignment, line spacing, wrapping or overflow, auto size between a
// smallest and a largest size, and a limit on the characters shown (for
// texts that type themselves in).

#include <string>
#include <vector>

#include "engine/text/FontMetrics.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace eng {

class Text : public Graphic {
 public:
  // Ellipsis: one line per line of text, cut with "…" where it would overflow.
  enum class HorizontalOverflow { Wrap, Overflow, Ellipsis };
  enum class VerticalOverflow { Truncate, Overflow };

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  const std::string& font() const { return font_; }
  void SetFont(std::string font);
  float fontSize() const { return fontSize_; }
  void SetFontSize(float size);
  FontStyle fontStyle() const { return fontStyle_; }
  void SetFontStyle(FontStyle style);
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a);
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing);
  HorizontalOverflow horizontalOverflow() const { return horizontalOverflow_; }
  void SetHorizontalOverflow(HorizontalOverflow o);
  VerticalOverflow verticalOverflow() const { return verticalOverflow_; }
  void SetVerticalOverflow(VerticalOverflow o);
  bool richText() const { return richText_; }
  void SetRichText(bool rich);
  bool autoSize() const { return autoSize_; }
  void SetAutoSize(bool on);
  float autoSizeMin() const { return autoSizeMin_; }
  float autoSizeMax() const { return autoSizeMax_; }
  void SetAutoSizeMin(float size);
  void SetAutoSizeMax(float size);
  // Characters shown from the start, tags not counted; negative shows all.
  int maxVisibleCharacters() const { return maxVisibleCharacters_; }
  void SetMaxVisibleCharacters(int count);

  // Characters of the text as shown (code points, tags not counted).
  int characterCount() const;
  const std::vector<RichRun>& runs() const;
  // The text laid out in its rectangle; kept until something changes.
  const TextLayout& Layout(const FontMetrics& metrics);
  // Width on one line and height when wrapped at the rectangle's width.
  float preferredWidth(const FontMetrics& metrics) const;
  float preferredHeight(const FontMetrics& metrics);
  // Whether the whole text, at its own or its smallest auto size, fails to
  // fit its rectangle (lines cut with "…" or dropped count as not fitting).
  bool Overflows(const FontMetrics& metrics);

  TextSettings settings() const;

 private:
  void Changed();

  std::string text_;
  std::string font_;
  float fontSize_ = 14;
  FontStyle fontStyle_ = FontStyle::Normal;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  float lineSpacing_ = 1;
  HorizontalOverflow horizontalOverflow_ = HorizontalOverflow::Wrap;
  VerticalOverflow verticalOverflow_ = VerticalOverflow::Overflow;
  bool richText_ = true;
  bool autoSize_ = false;
  float autoSizeMin_ = 10;
  float autoSizeMax_ = 40;
  int maxVisibleCharacters_ = -1;

  ParsedRichText parsed_;
  TextLayout layout_;
  bool laidOut_ = false;
  const FontMetrics* layoutMetrics_ = nullptr;
  uint64_t layoutMetricsVersion_ = 0;
  Rect layoutRect_;
};

}  // namespace eng
