#pragma once
// The controller of one level run in the level scene: it loads the level on
// the card table, slides the HUD in, deals the rounds one after another,
// clears leftover bombs and rockets, shows the end-turn button when the stock
// is empty, ends the run by completion (found item, leftover stock bonus,
// completion dialog) or failure, keeps the HUD labels, and leaves the scene.

#include <string>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "play/LevelSeams.h"
#include "table/LevelControl.h"

namespace eng {
class Analytics;
class CanvasGroup;
class GameObject;
class Text;
class Transform;
class WorldText;
}  // namespace eng

namespace game {

class CardBoard;
class Card;
class Dialog;
class formError;
class formLevelCompleted;
class formLevelFailed;
class formMistake;
struct Player;

class Level : public eng::Component, public LevelControl {
 public:
  static constexpr float kStartDelay = 1.0f;
  static constexpr float kLowerOffset = 600;
  static constexpr float kUpperOffset = 300;
  static constexpr float kLeftOffset = 300;
  static constexpr float kHideDelay = 1.0f;
  static constexpr float kHideSeconds = 1.0f;
  static constexpr float kShowSeconds = 0.5f;
  static constexpr float kRoundBlock = 1.0f;
  static constexpr int kClearBonus = 150;
  static constexpr float kClearSeconds = 0.25f;
  static constexpr float kEndTurnShowSeconds = 0.5f;
  static constexpr float kEndTurnHideSeconds = 0.2f;
  static constexpr float kItemDelay = 3.5f;
  static constexpr float kStockCardSeconds = 1.0f;
  static constexpr float kStockCardStep = 0.2f;
  static constexpr float kStockCardGrow = 1.4f;
  static constexpr float kStockCardHalf = 0.5f;
  static constexpr float kStockCardDepth = -550;
  static constexpr float kStockCardTurn = 720;
  static constexpr int kStockCardPoints = 50;
  static constexpr int kMoreGold = 100;
  static constexpr const char* kRoundLetters[] = {"", "b", "c", "d", "e", "f"};

  // Scene references.
  eng::Ref<game::CardBoard> CardBoard;
  eng::Ref<game::Dialog> formMenu;
  eng::Ref<game::formLevelCompleted> dialogLevelCompleted;
  eng::Ref<game::formLevelFailed> dialogLevelFailed;
  // Says that the level cannot be played; its button leaves the level.
  eng::Ref<game::formError> dialogError;
  eng::Ref<game::formMistake> dialogMistake;
  eng::Ref<eng::CanvasGroup> btEndTurn;
  eng::Ref<eng::Transform> hud_up, hud_upleft, hud_upright, hud_lowerleft, hud_lower;
  // The gold and score counters: where coins and score texts fly.
  eng::Ref<eng::Transform> GoldCounter;
  eng::Ref<eng::Transform> ScoreCounter;
  eng::Ref<eng::Text> TotalCardsDeck;
  eng::Ref<eng::GameObject> TotalCardsDeckHolder;
  eng::Ref<eng::Text> labelGold, labelLevel, labelRound;
  eng::Ref<eng::WorldText> labelRoundStart;

  static Level* instance;

  // What the level reaches outside itself; the scene that builds it sets it.
  void Connect(const LevelSeams& seams) { seams_ = seams; }
  // Where the level's events go, or null.
  eng::Analytics* analytics() const { return seams_.analytics; }

  // What the table asks of the level.
  bool IsPlaying() const override { return Playing; }
  int ActiveLevel() const override;
  void ShowRoundLabel(const std::string& text) override { ShowRoundStart(text); }
  void HideEndTurnButton() override;
  void PulseStockCounter() override;
  void ShowScoreBonus(int points, eng::Vec3 position) override;
  void ShowCoinBonus(int gold, eng::Vec3 position) override;

  bool Playing = false;
  int ActiveRound = -1;
  int DeckCardsUI = -1;

  // The item found in a level (a sprite name), or "" for a level without one.
  static std::string ItemOfLevel(int level);

  void StartInterface();
  void HideHud(bool NoTween);
  void ShowHud();
  void UpdateLabelsUI();
  void StartPlayLevel(float Delay);
  bool PlayingSemNenhumDialog() const;
  void NextLevelIfExists();
  void CompletouLevel();
  bool SpawnIngredint(const std::string& _name);
  void ShowLevelCompletedDialog(float _Delay);
  void EndTurn();
  bool Undo();
  void Map();
  // Leaves a level that could not be played, recording nothing: back to the
  // map, or out of the game when another copy holds the saves.
  void LeaveUnplayable();
  void MainMenu();
  void RestartLevel();
  void Options();
  void Menu();
  void Editor();
  void MoreGold();
  void CheckSkipLevel();

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool focused) override;

 private:
  void WakeUp();
  void CheckCarriedCard();
  void CheckTable();
  void UpdateEndTurnButton();
  void ShowRoundStart(const std::string& text);
  void ReleaseCarried();
  void LeaveTo(const std::string& scene, bool save);
  eng::Routine StartPlayLevelRoutine(float Delay);
  eng::Routine ShowLevelCompletedRoutine(float _Delay);
  static void MoveBy(eng::Transform* t, eng::Vec3 offset);
  static void TweenBy(eng::Transform* t, eng::Vec3 offset, float seconds, float delay, bool hide);

  LevelSeams seams_;
  bool ClicouNoFrameAnterior = false;
  bool endTurnShown_ = false;
  bool completedDialogOpened_ = false;
  // Why the level is not played: its first round could not be loaded, or
  // another copy of the game holds the saves (nothing could be saved).
  enum class Unplayable { No, NoFirstRound, AlreadyRunning };
  Unplayable unplayable_ = Unplayable::No;
  int levelChangedId_ = 0;
  int goldChangedId_ = 0;
};

}  // namespace game
