/*
 * Setters store a changed value and mark what it makes stale: the parsed runs, the layout or just
 * the version. Parsing and layout then wait until they are asked for, and Layout rebuilds only
 * when its stored result no longer fits.
 */
#include "engine/render/WorldText.h"

#include "engine/core/Engine.h"

namespace eng {

// Reparsing is needed only when the text or the rich-text switch changes; other settings reuse the
// runs and redo the layout.
void WorldText::Changed(bool reparse) {
  if (reparse) parsed_.Invalidate();
  laidOut_ = false;
  ++version_;
  if (hasGameObject() && isActiveAndEnabled()) engine().RequestRedraw();
}

void WorldText::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Changed(true);
}

void WorldText::SetFont(std::string font) {
  if (font == font_) return;
  font_ = std::move(font);
  Changed();
}

void WorldText::SetFontSize(float size) {
  if (size == fontSize_) return;
  fontSize_ = size;
  Changed();
}

void WorldText::SetFontStyle(FontStyle style) {
  if (style == fontStyle_) return;
  fontStyle_ = style;
  Changed();
}

void WorldText::SetColor(Color c) {
  if (c == color_) return;
  color_ = c;
  // Colour is not among the layout settings, so the layout is kept and only the version moves.
  ++version_;
  if (hasGameObject() && isActiveAndEnabled()) engine().RequestRedraw();
}

void WorldText::SetAnchor(TextAnchor a) {
  if (a == anchor_) return;
  anchor_ = a;
  Changed();
}

void WorldText::SetLineSpacing(float spacing) {
  if (spacing == lineSpacing_) return;
  lineSpacing_ = spacing;
  Changed();
}

void WorldText::SetWrapWidth(float width) {
  if (width == wrapWidth_) return;
  wrapWidth_ = width;
  Changed();
}

void WorldText::SetRichText(bool rich) {
  if (rich == richText_) return;
  richText_ = rich;
  Changed(true);
}

void WorldText::SetMaxVisibleCharacters(int count) {
  // All negative counts become -1, so going from one to another is not seen as a change.
  if (count < 0) count = -1;
  if (count == maxVisibleCharacters_) return;
  maxVisibleCharacters_ = count;
  Changed();
}

const std::vector<RichRun>& WorldText::runs() const { return parsed_.Runs(text_, richText_); }

int WorldText::characterCount() const { return parsed_.CharacterCount(text_, richText_); }

const TextLayout& WorldText::Layout(const FontMetrics& metrics) {
  // The stored layout fits only the same metrics object at the same version, so changed metrics
  // force a rebuild even if no setter ran.
  if (laidOut_ && layoutMetrics_ == &metrics && layoutMetricsVersion_ == metrics.version()) return layout_;
  TextSettings s;
  s.font = font_;
  s.fontSize = fontSize_;
  s.fontStyle = fontStyle_;
  s.alignment = anchor_;
  s.lineSpacing = lineSpacing_;
  s.wrap = wrapWidth_ > 0;
  s.maxVisibleCharacters = maxVisibleCharacters_;
  // A rectangle of no height at the origin: the anchor's column and row
  // place the block about it.
  int column = static_cast<int>(anchor_) % 3;
  // The remainder by 3 is the anchor's column, which relies on anchors being numbered three to a
  // row. A wrap width of 200 puts the left edge at 0, -100 or -200 for columns 0, 1 and 2.
  float left = -wrapWidth_ * 0.5f * static_cast<float>(column);
  layout_.Build(runs(), s, Rect{left, 0, wrapWidth_, 0}, metrics);
  laidOut_ = true;
  layoutMetrics_ = &metrics;
  layoutMetricsVersion_ = metrics.version();
  return layout_;
}

}  // namespace eng
