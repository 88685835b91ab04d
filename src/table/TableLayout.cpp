/*
 * Recomputes the places of the table root, bottom row and background from the camera's current
 * view on each LateUpdate. FitFor only calculates; Apply writes the results to the scene. Awake
 * has to record the rest positions first, because every shift is added to them and not to the
 * current position, so repeated calls do not drift. BlockedCards is separate: it tests card
 * centres in screen space against the user interface.
 */
#include "table/TableLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "table/Card.h"
#include "table/CardBoard.h"

namespace game {
namespace {

// A user-interface element fainter than this does not hide what lies below it.
constexpr float kVisibleAlpha = 0.01f;

bool Visible(const eng::Graphic& graphic) { return graphic.finalColor().a > kVisibleAlpha; }

// A shade over the whole screen that lets the pointer through (a hint's dimming
// over a table that stays playable) hides no card.
bool PassThroughShade(const eng::Graphic& graphic, eng::Vec2 screen) {
  if (graphic.raycastTarget) return false;
  const eng::Rect r = graphic.rectTransform().screenRect();
  // The rectangle has to reach all four screen edges; a pass-through graphic that leaves a strip
  // free still counts as covering what lies under it.
  return r.x <= 0 && r.y <= 0 && r.xMax() >= screen.x && r.yMax() >= screen.y;
}

}  // namespace

eng::Camera* TableLayout::Camera() const { return const_cast<TableLayout*>(this)->engine().mainCamera(); }

TableLayout::Fit TableLayout::FitFor(const CardBoardSave& layout, eng::Vec2 view, eng::Vec2 centre) const {
  // With no cards the bounds below would stay infinite and spoil the arithmetic, so the default
  // fit is returned: scale 1, no offset.
  if (layout.Mesa.empty()) return {};
  // The layout's bounds, each card turned by its angle about z.
  constexpr float kInf = std::numeric_limits<float>::infinity();
  eng::Vec2 low{kInf, kInf}, high{-kInf, -kInf};
  const float halfW = cardSize.x / 2, halfH = cardSize.y / 2;
  for (const CardSave& card : layout.Mesa) {
    const float radians = card.Rotation.z * eng::kDeg2Rad;
    const float c = std::abs(std::cos(radians)), s = std::abs(std::sin(radians));
    // Half the size of the upright box around the turned card. A 100 by 140 card has halves 50 and
    // 70; turned by 90 degrees they become 70 and 50.
    const eng::Vec2 half{halfW * c + halfH * s, halfW * s + halfH * c};
    low = {std::min(low.x, card.Position.x - half.x), std::min(low.y, card.Position.y - half.y)};
    high = {std::max(high.x, card.Position.x + half.x), std::max(high.y, card.Position.y + half.y)};
  }
  const eng::Vec2 areaLow{centre.x - view.x / 2 + kMargin, centre.y - view.y / 2 + bottomBand + kMargin};
  const eng::Vec2 areaHigh{centre.x + view.x / 2 - kMargin, centre.y + view.y / 2 - topBand - kMargin};
  const eng::Vec2 area = areaHigh - areaLow, table = high - low;
  Fit fit;
  // The scale starts at 1 and can only drop, and the tighter direction wins: a table 1000 wide in
  // an area of 800 gives 0.8, and a height ratio of 0.7 lowers it further. An area with no room
  // left is skipped, which keeps the scale above zero.
  if (area.x > 0 && table.x > 0) fit.scale = std::min(fit.scale, area.x / table.x);
  if (area.y > 0 && table.y > 0) fit.scale = std::min(fit.scale, area.y / table.y);
  const eng::Vec2 areaMid = (areaLow + areaHigh) * 0.5f, tableMid = (low + high) * 0.5f;
  // Scaling about the root's origin also moves the table's middle, so the scaled middle is
  // subtracted. With the table's middle at 50, scale 0.8 and the area's middle at 10, the offset
  // is 10 - 40 = -30.
  fit.offset = areaMid - tableMid * fit.scale;
  return fit;
}

void TableLayout::Awake() {
  rowRestX_.clear();
  // An empty reference still stores a 0, so the indexes here keep matching those of bottomRow.
  for (const eng::Ref<eng::Transform>& pile : bottomRow) rowRestX_.push_back(pile ? pile->localPosition().x : 0);
  if (stockCounter) counterRestX_ = stockCounter->anchoredPosition().x;
}

void TableLayout::LateUpdate() { Apply(); }

void TableLayout::Apply() {
  const eng::Camera* camera = Camera();
  if (!camera) return;
  const eng::Vec2 view = camera->viewSize();
  const eng::Vec3 at = camera->transform().position();
  const eng::Vec2 centre{at.x, at.y};

  if (board && board->MesaObject) {
    const CardBoardSave* layout = board->Slot(board->SubLevel);
    // A round with no layout, no table cards or a Background of -1 leaves the root at its last
    // scale and place.
    if (layout && layout->Background != -1 && !layout->Mesa.empty()) {
      const Fit fit = FitFor(*layout, view, centre);
      eng::Transform& mesa = board->MesaObject->transform();
      mesa.SetLocalScale({fit.scale, fit.scale, 1});
      mesa.SetLocalPosition({fit.offset.x, fit.offset.y, mesa.localPosition().z});
    }
  }

  // The bottom row keeps its place unless a narrow view would cut the stock.
  if (!rowRestX_.empty()) {
    // Only the first pile is measured, so it has to be the leftmost. With the view's left edge at
    // -400, margin 10, reach 60 and rest x -380, the shift is 50: the pile lands on -330 and its
    // reach ends at -390, one margin inside the view.
    const float shift = std::max(0.0f, centre.x - view.x / 2 + kMargin + rowReach - rowRestX_.front());
    for (size_t i = 0; i < bottomRow.size() && i < rowRestX_.size(); ++i) {
      if (!bottomRow[i]) continue;
      const eng::Vec3 p = bottomRow[i]->localPosition();
      bottomRow[i]->SetLocalPosition({rowRestX_[i] + shift, p.y, p.z});
    }
    if (stockCounter && stockCounter->anchoredPosition().x != counterRestX_ + shift)
      stockCounter->SetAnchoredPositionX(counterRestX_ + shift);
  }

  if (background && backgroundSize.x > 0 && backgroundSize.y > 0) {
    // The larger ratio is used so that neither direction leaves a gap. A 1000 by 750 picture in a
    // 1600 by 900 view gets 1.6 and becomes 1600 by 1200.
    const float cover = std::max(view.x / backgroundSize.x, view.y / backgroundSize.y);
    background->SetSize(backgroundSize * cover);
  }
}

std::vector<Card*> TableLayout::BlockedCards(const CardBoard& board) {
  std::vector<Card*> blocked;
  eng::Engine& engine = const_cast<CardBoard&>(board).engine();
  const eng::Camera* camera = engine.mainCamera();
  if (!camera) return blocked;
  const eng::Vec2 screen = engine.screenSize();
  const std::vector<eng::Graphic*> graphics = engine.FindObjectsOfType<eng::Graphic>();
  for (Card* card : board.Mesa) {
    // Inactive cards are left out of the answer altogether; they are not reported as blocked.
    if (!card->gameObject().activeInHierarchy()) continue;
    const eng::Vec2 p = camera->WorldToScreenPoint(card->transform().position());
    const bool outside = p.x < 0 || p.y < 0 || p.x > screen.x || p.y > screen.y;
    const bool covered = std::any_of(graphics.begin(), graphics.end(), [p, screen](const eng::Graphic* g) {
      // A graphic counts only if it belongs to a canvas, and only the card's centre is tested, so
      // a card covered merely at its edge is not blocked.
      return g->canvas() && Visible(*g) && !PassThroughShade(*g, screen) && g->rectTransform().ContainsScreenPoint(p);
    });
    if (outside || covered) blocked.push_back(card);
  }
  return blocked;
}

}  // namespace game
