#pragma once
// The completion dialog: it logs the run (debug builds), shows the
// character, the level's score and its first two objectives, keeps the
// power-ups, slides the HUD out, opens with its jingle, records the result in
// the active profile 0.6 s after it was asked for (which unlocks the next
// level), then pops the stars earned one by one.

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "ui/Dialog.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng

namespace game {

class formLevelCompleted : public Dialog {
 public:
  static constexpr const char* kJingle = "Level Completed Jingle";
  static constexpr float kOpenDelay = 0.5f;
  static constexpr float kStarsAfter = 0.6f;
  static constexpr float kFirstStarDelay = 1.6f;
  static constexpr float kStarStep = 0.5f;
  static constexpr float kStarGrowSeconds = 0.5f;
  static constexpr float kThirdStarVolume = 3;

  eng::Ref<eng::Image> Star1, Star2, Star3;
  eng::Ref<eng::Text> labelObjective1;
  eng::Ref<eng::Text> labelObjective2;
  // The holder of the second objective's line, hidden for a single objective.
  eng::Ref<eng::GameObject> Objective2Holder;
  eng::Ref<eng::Image> Char;
  eng::Ref<eng::Text> TitleText;
  eng::Ref<eng::Text> labelScore;
  eng::Ref<eng::Button> btContinue;

  // How many times the dialog has opened in this scene.
  int Shown = 0;

  void Show(int cartasNaMesa);
  void StartShowStars();
  void ShowStars(float _Delay);
  // Appends this run's line to the play log.
  void Log();
  void Continue();

 private:
  eng::Routine ShowRoutine();
  void GrowStar(eng::Image* star, float delay, const char* sound, float volume);

  int cardsLeft_ = 0;
  float secondsPlayed_ = 0;
};

}  // namespace game
