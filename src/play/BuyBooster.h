#pragma once
// The booster shop: one, two or five units of a booster for gold (one also
// for a rewarded video when one is ready), with the booster's name,
// description and prices. A price the player cannot pay shrinks away for a
// moment behind a "not enough gold" note.

#include "engine/core/Object.h"
#include "ui/Dialog.h"

namespace eng {
class Button;
class Image;
class Text;
class Transform;
}  // namespace eng

namespace game {

class LevelBooster;
class RewardedAds;

class BuyBooster : public Dialog {
 public:
  static constexpr float kNoteSeconds = 0.3f;
  static constexpr float kNoteHold = 2;

  // The booster being bought.
  eng::Ref<game::LevelBooster> LevelBooster;
  eng::Ref<eng::Button> BtBuy1, BtBuy1Free, BtBuy2, BtBuy5, BtUse;
  eng::Ref<eng::Image> BoosterSprite1, BoosterSprite1Free, BoosterSprite2, BoosterSprite5;
  // The coin of each paid button: its first child is the price, its second the note that gold is short.
  eng::Ref<eng::Transform> SpriteCoin1, SpriteCoin2, SpriteCoin5;
  eng::Ref<eng::Text> BoosterInfo, BoosterTitle, BoosterPrice1, BoosterPrice2, BoosterPrice5;
  // The rewarded videos; the scene sets it.
  RewardedAds* Ads = nullptr;

  void Show(game::LevelBooster& levelBooster);
  void Buy1();
  void Buy2();
  void Buy5();
  void Buy1Free();
  // True when the units were bought; otherwise the short-of-gold note on `item`.
  bool Buy(int qtde, eng::Transform* item, bool free);
  void Use();
  void Close();
};

}  // namespace game
