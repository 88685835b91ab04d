#pragma once
// The card table's calls into the parts of the game around it: the score
// texts, achievements, the player's found items, power-ups and boosters, the
// root's input block and global card settings, the level controller, the
// tutorial hint and booster dialogs, and the level editor. Each hook starts
// with the smallest behaviour the table needs on its own; the part that owns
// the real thing replaces it when it starts.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "table/CardSave.h"

namespace game {

class Card;

struct TableHooks {
  // ScoreBonusText.Spawn(points, position): shows the points and credits Stats.Score.
  std::function<void(int points, eng::Vec3 position)> ScoreBonusTextSpawn;
  // Achievements by id ("achiev_02"): set done, or add to the count.
  std::function<void(const std::string& id)> SetAchievementDone;
  std::function<void(const std::string& id, int amount)> AddAchievement;

  // The player's found items ("12_-240_35_CoinCard") and saved power-up row.
  std::function<bool(const std::string& key)> HasFoundItem;
  std::function<std::vector<CardSave>&()> PlayerPowerUps;
  // Undo boosters the player owns, the FirstMistake help flag, and what a
  // first mistake shows (undo booster to place 1 and its try-booster dialog).
  std::function<int()> UndoBoosters;
  std::function<bool()> FirstMistakeShown;
  std::function<void()> ShowFirstMistake;

  // The global save data's language name and card designs.
  std::function<std::string()> Language;
  std::function<int()> FrontDesign;
  std::function<int()> BackDesign;

  // MainBase.SetBlockedUITickCount (never lowers the block) and IsUiBlocked.
  std::function<void(float seconds)> SetBlockedUITickCount;
  std::function<bool()> IsUiBlocked;

  // The level controller: playing a level, its number, the round label,
  // the end-turn button and the stock counter.
  std::function<bool()> LevelPlaying;
  std::function<int()> ActiveLevel;
  std::function<void(const std::string& text)> ShowRoundLabel;
  std::function<void()> HideEndTurnButton;
  std::function<void()> PulseStockCounter;

  // Boosters: one is active, and whether it will act on a card.
  std::function<bool()> BoosterActive;
  std::function<bool(const Card& card)> IsBoosterTarget;

  // The tutorial hint dialog.
  std::function<bool()> HintDialogOpen;
  std::function<void()> CloseHintDialog;

  // The level editor's selection.
  std::function<bool(const Card& card)> EditorSelected;
  std::function<void(Card& card)> EditorDeselect;

  // The hooks in use; Reset puts the table's own behaviour back.
  static TableHooks& Get();
  static void Reset();

  // The table's own input block, counted down each fixed step while no root
  // owns the block (the root clears ownsUiBlock when it takes over).
  static void CountDownUiBlock(float seconds);
  float blockedUITickCount = 0;
  bool ownsUiBlock = true;
  // What the table's own hooks record.
  std::map<std::string, int> achievements;
  std::set<std::string> foundItems;
  std::vector<CardSave> powerUps;
  std::string language = "English";
  int frontDesign = 1;
  int backDesign = 0;
  int undoBoosters = 0;
  bool firstMistake = false;
  int firstMistakeShows = 0;
};

}  // namespace game
