#pragma once
// The level scene of the real game on the engine's virtual clock, composed as
// the program composes it and kept for a whole fuzzing run, with its save and
// shipped data folders in a temporary folder. A target writes one level's
// files there and deals the level onto the table through the loader the game
// uses.

#include <filesystem>
#include <memory>
#include <string_view>

#include "app/HeadlessPlatform.h"
#include "engine/core/Engine.h"
#include "engine/data/Paths.h"
#include "scenes/Services.h"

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
  eng::Paths paths_;
  app::HeadlessPlatform platform_;
  // The services outlive the engine's objects, which reach them.
  std::unique_ptr<game::Services> services_;
  eng::Engine engine_;
};

}  // namespace fuzz
