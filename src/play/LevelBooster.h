#pragma once
// One button of the booster bar: its picture (a question mark while the
// booster is locked), the count badge and the "+" badge that opens the shop,
// the flowers that dress its slot, and the booster's prices and terms. It
// keeps the count shown in step with the player's, unlocks with a fade,
// and buys units with gold.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "table/BoosterType.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

namespace game {

class LevelBooster : public eng::Component {
 public:
  static constexpr const char* kLockedSprite = "q_mark";
  static constexpr int kRefreshFrames = 30;
  static constexpr float kUnlockFadeSeconds = 1.0f;
  static constexpr float kUnlockFadeInAfter = 0.3f;
  static constexpr float kBadgeGrowSeconds = 0.5f;
  static constexpr float kPlusFadeSeconds = 0.5f;
  static constexpr float kBuyPunch = 1.2f;
  static constexpr float kBuyPunchSeconds = 0.5f;

  // The Undo button, set when that button starts.
  static LevelBooster* BoosterUndo;

  BoosterType Booster = BoosterType::Shuffle;
  std::string BoosterSprite;
  eng::Ref<eng::GameObject> Flower1, Flower2, FlowerTop;
  std::string info;
  eng::Ref<eng::Image> itemSprite;
  eng::Ref<eng::GameObject> labelPlus;
  // The count; its parent is the count badge.
  eng::Ref<eng::Text> labelQtde;
  bool Locked = true;
  int Price = 0, Price2X = 0, Price5X = 0;
  int Qtde = 0;
  std::string sprite;
  std::string useinfo;
  bool UseInfoVisible = false;

  void ClickBooster();
  // The "+" badge: the shop.
  void ShowInfo();
  // Unlocks the booster for the player and adds one unit.
  void Unlock();
  void UpdateBoosters();
  void UpdateQtde(int value);
  void ExplodeParticle();
  // Buys `qtde` units (1, 2 or 5) at their price, nothing when `free`; false when the gold is short.
  bool BuyBooster(int qtde, bool free);
  // The player's count and its change; both refresh the label.
  int Count() const;
  void AddCount(int amount);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  eng::GameObject* CountBadge() const;
};

}  // namespace game
