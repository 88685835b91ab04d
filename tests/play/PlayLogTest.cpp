/*
 * Appends entries to a semicolon-separated log in a temporary folder and compares the whole file
 * with the expected text, which pins the column order, the number format, the line ends and a
 * header that appears only once.
 */
#include "play/PlayLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TestDriver.h"

namespace test {
namespace {

std::string Read(const std::filesystem::path& path) {
  // Binary mode keeps the line ends as written, so a "\r\n" would fail the comparison.
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// No log yet: the first completion starts it with the header; the next one
// adds its line below.
TEST(PlayLog, StartsWithTheHeaderThenAppends) {
  TempDir folder;
  game::PlayLog::Entry first{"Ana", 1, 4, 4, 83.5, 0, 7, 21, 3};
  game::PlayLog::Append(folder.path(), first);
  const std::filesystem::path file = folder.path() / game::PlayLog::kFileName;
  EXPECT_EQ(Read(file),
            "User;Chapter;Level;LevelFileName;Time;CartasMesa;CartasDeck;CartasDeckVirado;Stars\n"
            "Ana;1;4;4;83.5;0;7;21;3\n");
  game::PlayLog::Entry second{"Ana", 1, 5, 5, 120, 2, 0, 30, 1};
  game::PlayLog::Append(folder.path(), second);
  EXPECT_EQ(Read(file),
            "User;Chapter;Level;LevelFileName;Time;CartasMesa;CartasDeck;CartasDeckVirado;Stars\n"
            "Ana;1;4;4;83.5;0;7;21;3\n"
            "Ana;1;5;5;120;2;0;30;1\n");
}

TEST(PlayLog, AnEmptyFileGetsTheHeader) {
  TempDir folder;
  // The temporary stream creates a file of zero bytes and closes it at the end of the statement,
  // so Append meets a file that exists but has no header.
  std::ofstream(folder.path() / game::PlayLog::kFileName).flush();
  game::PlayLog::Append(folder.path(), {"Bo", 2, 9, 9, 10, 1, 2, 3, 0});
  EXPECT_EQ(Read(folder.path() / game::PlayLog::kFileName),
            std::string(game::PlayLog::kHeader) + "\nBo;2;9;9;10;1;2;3;0\n");
}

}  // namespace
}  // namespace test
