#pragma once
// A double page of the ingredient book: two halves of up to seven lines
// each, with their titles and printed page numbers.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
class Transform;
}  // namespace eng

namespace game {

class BookIngredient;

class BookPage : public eng::Component {
 public:
  static constexpr const char* kPrefab = "Prefabs/Map/BookPage";
  static constexpr int kLinesPerHalf = 7;
  static constexpr float kLeftX = -358;
  static constexpr float kRightX = 25;
  static constexpr float kFirstLineY = 101;
  static constexpr float kLineStep = 48;
  static constexpr float kLineZ = -1;

  int PageNumber = 0;
  eng::Ref<eng::Transform> LeftPage;
  eng::Ref<eng::Transform> RightPage;
  eng::Ref<eng::Text> leftPageTile;
  eng::Ref<eng::Text> rightPageTile;
  eng::Ref<eng::Text> leftPageNumber;
  eng::Ref<eng::Text> rightPageNumber;
  int MaxIngredientLeft = kLinesPerHalf;
  int MaxIngredientRight = kLinesPerHalf;
  std::vector<eng::Ref<BookIngredient>> LeftIngredients;
  std::vector<eng::Ref<BookIngredient>> RightIngredients;

  // Adds a line for the active profile's book entry `itemIndex` on double
  // page `pageNumber`; true while the right half still has room.
  bool AddItem(int itemIndex, int pageNumber);

  // The last line of the page: the right half's, or the left's when the right is empty.
  BookIngredient* LastLine() const;
};

}  // namespace game
