/*
 * Keeps one composed game alive for the whole process and deals level 1 onto its board again for
 * each input. The constructor silences the log, makes the folders and loads the level scene; after
 * that a target writes its files first and deals second, because the deal reads them back.
 */
#include "LevelTable.h"

#include <unistd.h>

#include <fstream>
#include <string>

#include "app/ComposeGame.h"
#include "engine/base/Log.h"
#include "scenes/LevelScene.h"
#include "table/CardBoard.h"

namespace fuzz {

namespace {

constexpr int kFramesAfterDeal = 3;

}  // namespace

LevelTable& LevelTable::Get() {
  static LevelTable table;
  return table;
}

LevelTable::LevelTable()
    : folder_(std::filesystem::temp_directory_path() / ("marigold-fuzz-" + std::to_string(::getpid()))),
      paths_(eng::Paths::Resolve(eng::Paths::ProcessEnvironment(), folder_ / "save", folder_ / "share")) {
  eng::Log::SetSink([](eng::LogLevel, std::string_view) {});
  // An ofstream does not create missing folders, so both must exist before the first write.
  std::filesystem::create_directories(folder_ / "share" / "Levels");
  std::filesystem::create_directories(folder_ / "save");
  services_ = app::ComposeGame(engine_, app::Options{}, paths_, platform_);
  services_->level.Ask(1);
  engine_.scenes().LoadScene(game::kLevelSceneName);
  engine_.Frame();
}

void LevelTable::WriteLevelFile(const char* name, std::string_view bytes) {
  // Truncating keeps the tail of a longer earlier input out of a shorter one.
  std::ofstream(folder_ / "share" / "Levels" / name, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void LevelTable::DealLevelOne() {
  game::CardBoard* board = game::CardBoard::instance;
  // Without a board nothing would be tested, so the run stops here.
  if (!board) __builtin_trap();
  // Nothing of the previous input may remain: every round is read again.
  board->LevelA = board->LevelB = board->LevelC = board->LevelD = board->LevelE = game::CardBoardSave{};
  board->Load(1, "", true);
  board->FlyCardsFromDeck();
  for (int i = 0; i < kFramesAfterDeal; ++i) engine_.Frame();
}

}  // namespace fuzz
