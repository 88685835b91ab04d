#pragma once
// The level scene of the real game on the engine's virtual clock, kept for a
// whole fuzzing run, with its shipped data folder in a temporary folder. A
// target writes one level's files there and deals the level onto the table
// through the loader the game uses.

#include <filesystem>
#include <string_view>

#include "engine/core/Engine.h"

namespace fuzz {

class LevelTable {
 public:
  // The one table of the run, made on first use.
  static LevelTable& Get();

  // Writes `bytes` as the file `name` of the level folder ("001", "001.cfg").
  void WriteLevelFile(const char* name, std::string_view bytes);
  // Reads level 1 from its files and deals its first round, then plays a few frames.
  void DealLevelOne();

 private:
  LevelTable();

  std::filesystem::path folder_;
  eng::Engine engine_;
};

}  // namespace fuzz
