#pragma once
// A label in the world (like the card table's floating numbers): the same
// rich-text subset and layout as UI texts, sized in world units, placed by
// its anchor at the object's origin, and sorted with sprites.

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/text/FontMetrics.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

namespace eng {

class WorldText : public Component {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text);
  const std::string& font() const { return font_; }
  void SetFont(std::string font);
  // Height of the font in world units.
  float fontSize() const { return fontSize_; }
  void SetFontSize(float size);
  FontStyle fontStyle() const { return fontStyle_; }
  void SetFontStyle(FontStyle style);
  Color color() const { return color_; }
  void SetColor(Color c);
  void SetAlpha(float a) { SetColor({color_.r, color_.g, color_.b, a}); }
  // Which point of the text block sits at the origin; lines align the same way.
  TextAnchor anchor() const { return anchor_; }
  void SetAnchor(TextAnchor a);
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing);
  // Lines wrap at this width; 0 keeps each line whole.
  float wrapWidth() const { return wrapWidth_; }
  void SetWrapWidth(float width);
  bool richText() const { return richText_; }
  void SetRichText(bool rich);
  int maxVisibleCharacters() const { return maxVisibleCharacters_; }
  void SetMaxVisibleCharacters(int count);

  int sortingLayer = 0;
  int sortingOrder = 0;

  int characterCount() const;
  const std::vector<RichRun>& runs() const;
  // The text laid out about the object's origin; kept until something changes.
  const TextLayout& Layout(const FontMetrics& metrics);
  uint64_t version() const { return version_; }

 private:
  void Changed(bool reparse = false);

  std::string text_;
  std::string font_;
  float fontSize_ = 32;
  FontStyle fontStyle_ = FontStyle::Normal;
  Color color_ = Color::White();
  TextAnchor anchor_ = TextAnchor::MiddleCenter;
  float lineSpacing_ = 1;
  float wrapWidth_ = 0;
  bool richText_ = true;
  int maxVisibleCharacters_ = -1;
  uint64_t version_ = 0;

  ParsedRichText parsed_;
  TextLayout layout_;
  bool laidOut_ = false;
  const FontMetrics* layoutMetrics_ = nullptr;
  uint64_t layoutMetricsVersion_ = 0;
};

}  // namespace eng
