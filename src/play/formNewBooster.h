#pragma once
// The dialog for a booster card taken from the table for the first time:
// the card's picture, the booster's name and what it does. Closing it sends
// the card flying to its button on the bar. A card of a booster already
// unlocked skips the dialog and flies at once.

#include "engine/core/Object.h"
#include "ui/Dialog.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace game {

class Card;

class formNewBooster : public Dialog {
 public:
  eng::Ref<eng::Image> Booster;
  eng::Ref<eng::Text> labelBooster, labelBoosterDescription;
  // The booster card being taken.
  eng::Ref<game::Card> Card;

  void Show(game::Card& card);
  void Close();
};

}  // namespace game
