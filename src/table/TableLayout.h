#pragma once
// Fits the card table into the part of the view the HUD leaves free, at any
// aspect: the table's root is scaled down (never up) and moved so the
// round's layout sits in the middle of the free play area; the bottom row
// (stock and waste piles, with the stock counter) moves right as far
// as a narrow view needs; and the background grows to cover the whole view.
// It fits again after every round is built and whenever the view changes.

#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Camera;
class RectTransform;
class SpriteRenderer;
class Transform;
}  // namespace eng

namespace game {

class Card;
class CardBoard;
struct CardBoardSave;

class TableLayout : public eng::Component {
 public:
  // Room kept between the play area and the view's edges or the HUD.
  static constexpr float kMargin = 10;

  // Scene references and settings (world units, y up).
  eng::Ref<game::CardBoard> board;
  eng::Ref<eng::SpriteRenderer> background;
  // The background picture's size at the reference view.
  eng::Vec2 backgroundSize;
  eng::Vec2 cardSize;
  // Heights the HUD keeps at the top of the view and the bottom row at its bottom.
  float topBand = 0;
  float bottomBand = 0;
  // The bottom row's piles and the HUD element that goes with them; `rowReach`
  // is how far the row reaches left of the stock pile's origin.
  std::vector<eng::Ref<eng::Transform>> bottomRow;
  eng::Ref<eng::RectTransform> stockCounter;
  float rowReach = 0;

  // The scale and offset of the table's root for `layout` in a view of `view`
  // world units centred on `centre`.
  struct Fit {
    float scale = 1;
    eng::Vec2 offset;
  };
  Fit FitFor(const CardBoardSave& layout, eng::Vec2 view, eng::Vec2 centre) const;
  // Places the table, the bottom row and the background for the current round and view.
  void Apply();

  // The table cards a player cannot click: their centre lies outside the
  // view or under a visible element of the user interface.
  static std::vector<Card*> BlockedCards(const CardBoard& board);

  void Awake() override;
  void LateUpdate() override;

 private:
  eng::Camera* Camera() const;

  // Where the bottom row and the stock counter were built, before any move.
  std::vector<float> rowRestX_;
  float counterRestX_ = 0;
};

}  // namespace game
