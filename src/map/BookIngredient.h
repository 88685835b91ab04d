#pragma once
// One line of the ingredient book: an item's name and, for an ingredient,
// how many have been found of how many. A new line writes itself in, a new
// find rewrites the count, and a completed line is underlined with a sound.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace eng

namespace game {

struct BookItem;

class BookIngredient : public eng::Component {
 public:
  static constexpr const char* kPrefab = "Prefabs/Map/BookIngredient";
  static constexpr float kObjectNameWidth = 300;
  static constexpr float kObjectNameX = 170;
  static constexpr float kNameSeconds = 1.2f;
  static constexpr float kNameDelay = 0.5f;
  static constexpr float kCountSeconds = 0.3f;
  static constexpr float kCountDelay = 1.7f;
  static constexpr float kRecountDelay = 1.5f;
  static constexpr float kItemSoundDelay = 0.5f;
  static constexpr float kGlowAlpha = 0.6f;
  static constexpr float kGlowSeconds = 0.5f;
  static constexpr float kGlowDelay = 0.5f;
  static constexpr float kCompletedSoundDelay = 1.8f;

  eng::Ref<eng::Text> labelName;
  eng::Ref<eng::Text> labelQtde;
  eng::Ref<eng::CanvasGroup> Glow;
  eng::Ref<eng::GameObject> GlowEye;

  // The active profile's book entry this line shows, by its place in the
  // profile's list (the list grows while the map is open, so no pointer is
  // kept); nullptr when there is none.
  BookItem* Item() const;
  int ItemIndex() const { return index_; }
  void SetBookItem(int index);

  void FixedUpdate() override;

  // "found/needed", e.g. "3/8".
  static std::string CountText(const BookItem& item);

 private:
  void WriteIn(bool found, int activeLevel);
  void SetUnderlined(bool underlined);

  int index_ = -1;
  std::string name_;
  bool underlined_ = false;
};

}  // namespace game
