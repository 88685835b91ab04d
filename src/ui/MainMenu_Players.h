#pragma once
// The profile list: five slots, one toggle per profile, with the buttons to
// choose, create and delete profiles. New is offered below five profiles and
// delete above one.

#include <vector>

#include "core/BaseSaveData.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace eng

namespace game {

class Dialog;

class MainMenu_Players : public eng::Component {
 public:
  static constexpr int kMaxPlayers = static_cast<int>(BaseSaveData::kMaxPlayers);
  static constexpr const char* kNameChild = "PlayerName";

  static MainMenu_Players* instance;

  eng::Ref<eng::Button> btDelete;
  eng::Ref<eng::Button> btNew;
  eng::Ref<eng::Text> deleteplayertext;
  eng::Ref<Dialog> dialogDeletePlayer;
  // Exactly five toggles, each with a child text named "PlayerName".
  std::vector<eng::Ref<eng::Toggle>> PlayersList;
  int SelectedIndex = -1;
  eng::Ref<eng::ToggleGroup> ToggleGroup;

  void New();
  // Makes the selected profile the active one and closes the list.
  void Ok();
  void Delete();
  void SetSelectedIndex(int index);
  void UpdatePlayerList();
  // Removes the selected profile, makes the last remaining one active and
  // refreshes the slots (the delete confirmation's OK).
  void DeleteSelected();

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
};

}  // namespace game
