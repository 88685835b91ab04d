// The card table's level files: names, reading a level (shipped or the
// editor copies) and writing the editor copies.

#include <algorithm>
#include <array>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/data/AtomicFile.h"
#include "table/Card.h"
#include "table/CardBoard.h"

namespace game {
namespace {

// Letters in reading order; the empty one is the first round, whose file carries the bare level
// name.
constexpr std::array<const char*, 6> kRoundLetters{"", "b", "c", "d", "e", "f"};

bool IsFile(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// Reads a JSON file over `record`; false (logged with the file name) when it
// cannot be read or decoded, leaving `record` as it was.
template <class T>
bool ReadRecord(const std::filesystem::path& file, T& record) {
  std::string text, error;
  // Decoding is tried only after a successful read, so error holds the message of the step that
  // failed.
  if (!eng::ReadFile(file, &text, &error) || !eng::FromJsonOver(text, record, &error)) {
    eng::Log::Error("Error Loading Level - " + file.string() + " : " + error);
    return false;
  }
  return true;
}

template <class T>
bool WriteRecord(const std::filesystem::path& file, const T& record) {
  std::string error;
  std::optional<std::string> json = eng::ToJson(record, &error);
  std::error_code ec;
  // The result is ignored because a missing folder makes the write below fail, and that is
  // reported. A record that cannot be encoded never reaches the write, so an existing file stays.
  std::filesystem::create_directories(file.parent_path(), ec);
  if (!json || !eng::WriteFileAtomically(file, *json, &error)) {
    eng::Log::Error("Error Saving Level : " + file.string() + " : " + error);
    return false;
  }
  return true;
}

// An old editor configuration "NNN.cfg" becomes "NNN.cfg.txt"; an existing new one wins and the old stays.
void RenameOldConfig(const std::filesystem::path& oldName, const std::filesystem::path& newName) {
  if (!IsFile(oldName) || std::filesystem::exists(newName)) return;
  std::error_code ec;
  // The old file is removed only after a complete copy, so a failed copy loses nothing.
  if (!std::filesystem::copy_file(oldName, newName, std::filesystem::copy_options::none, ec)) {
    eng::Log::Error("Error Loading Level - " + oldName.string() + " : " + ec.message());
    return;
  }
  std::filesystem::remove(oldName, ec);
}

}  // namespace

std::string CardBoard::LevelName(int _level) {
  std::string digits = std::to_string(_level);
  if (_level >= 0 && _level < 100) digits.insert(0, _level < 10 ? 2 : 1, '0');
  return digits;
}

bool CardBoard::IsShippedTestLevel(const std::filesystem::path& share, int _level) {
  return _level >= kFirstTestLevel && IsFile(share / "Levels" / LevelName(_level));
}

int CardBoard::ShippedLevelCount(const std::filesystem::path& share) {
  int count = 0;
  while (IsFile(share / "Levels" / LevelName(count + 1))) ++count;
  return count;
}

void CardBoard::PreLoadLevel(int _level) {
  if (_level <= 0) _level = 1;
  const bool editor = TestingFromEditor;
  const std::string name = LevelName(_level);
  const std::filesystem::path editorDir = seams_.saveFolder / "levels";
  const std::filesystem::path shippedDir = seams_.shareFolder / "Levels";

  Config = CardBoardConfig{};
  const std::filesystem::path config = editor ? editorDir / (name + ".cfg.txt") : shippedDir / (name + ".cfg");
  if (editor) RenameOldConfig(editorDir / (name + ".cfg"), config);
  const bool configRead = IsFile(config) && ReadRecord(config, Config);

  std::vector<CardBoardInfo> rounds;
  for (size_t i = 0; i < kRoundLetters.size(); ++i) {
    const std::string letter = kRoundLetters[i];
    const std::filesystem::path file = editor ? editorDir / (name + letter + ".txt") : shippedDir / (name + letter);
    if (!IsFile(file)) break;
    CardBoardSave layout;
    if (!ReadRecord(file, layout)) break;
    if (const std::string problem = layout.Problem(); !problem.empty()) {
      eng::Log::Error("Error Loading Level - " + file.string() + " : " + problem);
      break;
    }
    CardBoardSave* slot = Slot(letter);
    if (!slot) continue;  // a round after "e" is read and dropped
    const auto ordinary = std::count_if(layout.Mesa.begin(), layout.Mesa.end(),
                                        [](const CardSave& c) { return c.CardType == CardType::Card; });
    rounds.push_back(CardBoardInfo{static_cast<int32_t>(ordinary), std::to_string(_level) + letter});
    *slot = std::move(layout);
  }

  // Without a readable configuration the level is scored as the editor
  // would score it: by the ordinary cards of the rounds just read.
  if (!configRead) {
    Config.Level = _level;
    Config.Levels = std::move(rounds);
    for (const CardBoardInfo& round : Config.Levels) Config.TotalCards += round.Cards;
    Config.CalculateStarsScore();
  }
}

bool CardBoard::Save() {
  if (Config.Level == -1) Config.Level = Level;
  if (Config.Level != Level) {
    Config = CardBoardConfig{};
    Config.Level = Level;
  }
  const std::string key = std::to_string(Level) + SubLevel;
  CardBoardInfo& info = Config.GetLevel(key);
  info.Level = key;
  info.Cards = 0;
  for (const Card* card : Mesa)
    if (card->Info.CardType == CardType::Card) ++info.Cards;
  Config.TotalCards = 0;
  for (const CardBoardInfo& round : Config.Levels) Config.TotalCards += round.Cards;

  const std::filesystem::path dir = seams_.saveFolder / "levels";
  const std::string name = LevelName(Level);
  bool ok = WriteRecord(dir / (name + ".cfg.txt"), Config);
  CardBoardSave layout;
  layout.GetSaveData(*this);
  ok = WriteRecord(dir / (name + SubLevel + ".txt"), layout) && ok;
  return ok;
}

}  // namespace game
