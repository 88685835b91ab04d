#pragma once
// The failure dialog: the character, the level's score, why the run failed
// (a mistake, a missed objective, or the stock ran out), the first two
// objectives with a ribbon each (green when met, red when not) and a check
// mark on those met, and the way to play the level again or go back to the map.

#include <string>

#include "engine/core/Object.h"
#include "ui/Dialog.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng

namespace game {

class formLevelFailed : public Dialog {
 public:
  static constexpr const char* kJingle = "Level Failed Jingle";
  static constexpr const char* kRibbonDone = "ribbon_task";
  static constexpr const char* kRibbonMissed = "ribbon_task_failed";

  eng::Ref<eng::Text> Title1;
  eng::Ref<eng::Image> Objective1Sprite;
  eng::Ref<eng::GameObject> Objective1Check;
  eng::Ref<eng::Text> Title2;
  eng::Ref<eng::Image> Objective2Sprite;
  eng::Ref<eng::GameObject> Objective2Check;
  eng::Ref<eng::Image> Char;
  eng::Ref<eng::Text> labelTitle;
  eng::Ref<eng::Text> labelScore;
  eng::Ref<eng::Text> labelReason;
  eng::Ref<eng::Button> btRetry;
  eng::Ref<eng::Button> btMap;

  int Shown = 0;

  void Show();
  void Retry();
  void BackToMap();

 private:
  // The term that says why the run failed, read from the table's statistics.
  static std::string ReasonTerm();
};

}  // namespace game
