#pragma once
// The main menu: greets the active player, slides its three stone frames up
// into place, and leads to the map (or the intro the first time), the
// options, extras, achievements, the level editor on builds that carry it,
// the credits and the profile list. On a first launch it asks for a name.

#include <string>

#include "core/GameConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/MenuSeams.h"

namespace eng {
class CanvasGroup;
class GameObject;
class RectTransform;
class Text;
}  // namespace eng

namespace game {

class Dialog;
class formError;

class MainMenu : public eng::Component {
 public:
  static constexpr const char* kEditorPlayerName = "Player(Editor)";
  static constexpr const char* kStoneSound = "sfx-stone-move";
  static constexpr const char* kMenuInSound = "sfx_menu_in";
  // The menu's own sounds, dropped with the scene.
  static constexpr const char* kSceneGroup = "mainmenu";
  static constexpr float kFrameDrop = 1200;
  static constexpr float kFrameSeconds = 2;
  static constexpr float kSideFrameDelay = 0.7f;
  static constexpr float kPlayFrameDelay = 0.5f;
  static constexpr float kCreateDelay = 1.5f;
  static constexpr float kFirstLaunchBlock = 2;
  static constexpr float kStartBlock = 3;
  static constexpr float kAchievementFadeSeconds = 2;
  static constexpr float kExtrasFadeDelay = 2.5f;
  static constexpr float kExtrasFadeSeconds = 1;
  static constexpr float kWelcomeDelay = 2.5f;
  static constexpr float kWelcomeSeconds = 0.2f;
  static constexpr float kMenuInDelay = 1.5f;

  static MainMenu* instance;

  MenuSeams seams;
  eng::Ref<eng::Text> edWelcome;
  eng::Ref<Dialog> formCreatePlayer;
  eng::Ref<game::formError> formError;
  eng::Ref<Dialog> formPlayers;
  eng::Ref<eng::RectTransform> frameOptions;
  eng::Ref<eng::RectTransform> framePlay;
  eng::Ref<eng::RectTransform> frameQuit;
  eng::Ref<eng::GameObject> GameLogo;
  eng::Ref<eng::CanvasGroup> btExtras;
  eng::Ref<eng::GameObject> btLevelEditor;
  eng::Ref<eng::GameObject> btQuitFrame;
  eng::Ref<eng::GameObject> btExtrasFrame;
  eng::Ref<eng::GameObject> btMoreGames;
  // The first child of its object is the "new achievements" badge.
  eng::Ref<eng::CanvasGroup> btAchievement;

  // The store editions have no quit button and list the maker's other games.
  static bool IsStoreEdition(Publisher publisher);
  // The welcome line for the active player ("player" when none is active).
  std::string WelcomeText() const;

  void Play();
  void Options();
  void Quit();
  void Extras();
  void ChangePlayer();
  void ShowAchievements();
  void LevelEditor();
  void Credits();
  void MoreGames();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void FixedUpdate() override;

 private:
  void SlideUp(eng::RectTransform* frame, float delay);
};

}  // namespace game
