#pragma once
// One row of the achievements screen: title, description, icon, progress
// bar and text, check mark, pale green once done. Refreshed once a second
// while shown.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace game {

struct AchievementSave;

class Achievement : public eng::Component {
 public:
  static constexpr float kRefreshSeconds = 1;
  static constexpr float kPendingIconAlpha = 0.4f;

  eng::Ref<eng::Text> labelTitle;
  eng::Ref<eng::Text> labelDescription;
  eng::Ref<eng::Text> labelProgress;
  eng::Ref<eng::Text> labelProgressCompleted;
  eng::Ref<eng::Image> AchievementImage;
  eng::Ref<eng::Image> Fundo;
  eng::Ref<eng::Image> Fill;
  eng::Ref<eng::GameObject> Check;
  int AchievementNumber = 0;
  int MaxQtde = 1;
  std::string AchievementName;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  // Shows the record's state now.
  void Refresh();

 private:
  const AchievementSave* Record();
  float untilRefresh_ = 0;
};

}  // namespace game
