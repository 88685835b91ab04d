#pragma once
// The failure dialog in its plain form: it ends the run, saves, and offers
// to play the level again or go back to the map.

#include "engine/core/Object.h"
#include "ui/Dialog.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace game {

class formLevelFailed : public Dialog {
 public:
  eng::Ref<eng::Text> labelTitle;
  eng::Ref<eng::Button> btRetry;
  eng::Ref<eng::Button> btMap;

  int Shown = 0;

  void Show();
  void Retry();
  void BackToMap();
};

}  // namespace game
