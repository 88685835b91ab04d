#pragma once
// The level editor's selection of table cards.

namespace game {

class Card;

class EditorSelection {
 public:
  virtual ~EditorSelection() = default;
  virtual bool Selected(const Card& card) const = 0;
  virtual void Deselect(Card& card) = 0;
};

}  // namespace game
