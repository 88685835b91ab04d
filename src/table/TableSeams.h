#pragma once
// Everything the card table reaches outside itself, handed to the board by
// the scene that builds it. Every pointer is set: a part of the game that is
// not built yet stands behind its interface as a named stand-in.

#include <filesystem>

namespace game {

class CardLook;
class EditorSelection;
class HintDialog;
class InputBlock;
class LevelControl;
class TableAchievements;
class TableBoosters;
class TablePlayer;

struct TableSeams {
  TablePlayer* player = nullptr;
  CardLook* look = nullptr;
  InputBlock* block = nullptr;
  // The level controller of the scene; the level scene sets it.
  LevelControl* level = nullptr;
  TableAchievements* achievements = nullptr;
  TableBoosters* boosters = nullptr;
  HintDialog* hint = nullptr;
  EditorSelection* editor = nullptr;
  // Where the editor copies (save) and the shipped level files (share) live.
  std::filesystem::path saveFolder;
  std::filesystem::path shareFolder;
};

}  // namespace game
