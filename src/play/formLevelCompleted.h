#pragma once
// The completion dialog in its plain form: it slides the HUD out, records
// the result in the active profile (which unlocks the next level), saves,
// shows the level's score and stars, and leads back to the map.

#include "engine/core/Object.h"
#include "ui/Dialog.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace game {

class formLevelCompleted : public Dialog {
 public:
  eng::Ref<eng::Text> labelTitle;
  eng::Ref<eng::Text> labelScore;
  eng::Ref<eng::Image> Star1, Star2, Star3;
  eng::Ref<eng::Button> btContinue;

  // How many times the dialog has opened in this scene.
  int Shown = 0;

  void Show(int cardsLeft);
  void Continue();
};

}  // namespace game
