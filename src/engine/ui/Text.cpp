/*
 * Holds a label's settings and turns them, on request, into a laid-out text. A setter that
 * receives a different value stores it and goes through Changed(), which only marks the layout
 * stale; the work waits for the next Layout() call. Layout() feeds the parsed runs, a TextSettings
 * snapshot and the rectangle to the cached TextLayout. The measuring methods do the same with an
 * altered snapshot and a scratch TextLayout, so they leave the cached one untouched.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"

namespace eng {

void Text::Changed() {
  laidOut_ = false;
  Touch();
}

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  // The parsed runs depend on the string and the rich-text flag, so only this setter and
  // SetRichText drop them; the others keep the parse and just lay out again.
  parsed_.Invalidate();
  Changed();
}

void Text::SetFont(std::string font) {
  if (font == font_) return;
  font_ = std::move(font);
  Changed();
}

void Text::SetFontSize(float size) {
  if (size == fontSize_) return;
  fontSize_ = size;
  Changed();
}

void Text::SetFontStyle(FontStyle style) {
  if (style == fontStyle_) return;
  fontStyle_ = style;
  Changed();
}

void Text::SetAlignment(TextAnchor a) {
  if (a == alignment_) return;
  alignment_ = a;
  Changed();
}

void Text::SetLineSpacing(float spacing) {
  if (spacing == lineSpacing_) return;
  lineSpacing_ = spacing;
  Changed();
}

void Text::SetHorizontalOverflow(HorizontalOverflow o) {
  if (o == horizontalOverflow_) return;
  horizontalOverflow_ = o;
  Changed();
}

void Text::SetVerticalOverflow(VerticalOverflow o) {
  if (o == verticalOverflow_) return;
  verticalOverflow_ = o;
  Changed();
}

void Text::SetRichText(bool rich) {
  if (rich == richText_) return;
  richText_ = rich;
  parsed_.Invalidate();
  Changed();
}

void Text::SetAutoSize(bool on) {
  if (on == autoSize_) return;
  autoSize_ = on;
  Changed();
}

void Text::SetAutoSizeMin(float size) {
  if (size == autoSizeMin_) return;
  autoSizeMin_ = size;
  Changed();
}

void Text::SetAutoSizeMax(float size) {
  if (size == autoSizeMax_) return;
  autoSizeMax_ = size;
  Changed();
}

void Text::SetMaxVisibleCharacters(int count) {
  // Negative counts fold into -1, so going from -1 to -5 is seen as no change and keeps the
  // layout.
  if (count < 0) count = -1;
  if (count == maxVisibleCharacters_) return;
  maxVisibleCharacters_ = count;
  Changed();
}

const std::vector<RichRun>& Text::runs() const { return parsed_.Runs(text_, richText_); }

int Text::characterCount() const { return parsed_.CharacterCount(text_, richText_); }

TextSettings Text::settings() const {
  TextSettings s;
  s.font = font_;
  s.fontSize = fontSize_;
  s.fontStyle = fontStyle_;
  s.alignment = alignment_;
  s.lineSpacing = lineSpacing_;
  // Three overflow modes become two flags; Overflow leaves both false.
  s.wrap = horizontalOverflow_ == HorizontalOverflow::Wrap;
  s.ellipsis = horizontalOverflow_ == HorizontalOverflow::Ellipsis;
  s.truncate = verticalOverflow_ == VerticalOverflow::Truncate;
  s.autoSize = autoSize_;
  s.autoSizeMin = autoSizeMin_;
  s.autoSizeMax = autoSizeMax_;
  s.maxVisibleCharacters = maxVisibleCharacters_;
  return s;
}

const TextLayout& Text::Layout(const FontMetrics& metrics) {
  Rect r = rectTransform().rect();
  // The rectangle and the metrics can change without a setter here running, so they are compared
  // on each call besides the flag.
  if (!laidOut_ || layoutMetrics_ != &metrics || layoutMetricsVersion_ != metrics.version() || !(r == layoutRect_)) {
    layout_.Build(runs(), settings(), r, metrics);
    laidOut_ = true;
    layoutMetrics_ = &metrics;
    layoutMetricsVersion_ = metrics.version();
    layoutRect_ = r;
  }
  return layout_;
}

float Text::preferredWidth(const FontMetrics& metrics) const {
  TextSettings s = settings();
  // The rectangle passed below is empty, so whatever would fit the text to it is switched off
  // first.
  s.wrap = false;
  s.ellipsis = false;
  s.truncate = false;
  s.autoSize = false;
  s.maxVisibleCharacters = -1;
  TextLayout measure;
  measure.Build(runs(), s, Rect{0, 0, 0, 0}, metrics);
  return measure.size().x;
}

float Text::preferredHeight(const FontMetrics& metrics) {
  TextSettings s = settings();
  s.truncate = false;
  s.autoSize = false;
  TextLayout measure;
  measure.Build(runs(), s, rectTransform().rect(), metrics);
  return measure.size().y;
}

bool Text::Overflows(const FontMetrics& metrics) {
  constexpr float kSlack = 0.5f;
  TextSettings s = settings();
  // Cutting lines would shrink the measured size and hide the overflow being tested. Auto size
  // stays as set. With the slack, a rectangle 100 wide accepts a text of 100.4 but not one of
  // 100.6.
  s.truncate = false;
  s.ellipsis = false;
  s.maxVisibleCharacters = -1;
  const Rect r = rectTransform().rect();
  TextLayout measure;
  measure.Build(runs(), s, r, metrics);
  return measure.size().x > r.width + kSlack || measure.size().y > r.height + kSlack;
}

}  // namespace eng
