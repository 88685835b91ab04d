// The shipped language tables: every term has a text in each of the game's
// five languages, the same "{n}" slots as its English text, and a key that no
// other row in any table uses (the tables are merged at start, so a second row
// with the same key would silently replace the first).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/AtomicFile.h"
#include "engine/data/Paths.h"
#include "engine/util/Localization.h"

namespace game::test {
namespace {

// The order matters: header lines are compared with this list cell by cell, and the row checks
// find their columns by position.
const std::vector<std::string> kHeader = {"Key",        "Type",    "Desc",   "English",
                                          "Portuguese", "Spanish", "French", "German"};
// Columns 0 to 2 hold the key, type and description; 3 to 7 hold the languages, English first.
constexpr size_t kFirstLanguage = 3;

struct Row {
  std::string file;
  int line = 0;
  std::vector<std::string> cells;
};

// Empty cells are kept: "a\t" gives two cells and an empty line gives one. An empty last column
// therefore shows up as a missing German text, not as a row that is one cell short.
std::vector<std::string> SplitTabs(std::string_view line) {
  std::vector<std::string> cells;
  size_t start = 0;
  for (size_t at = line.find('\t'); at != std::string_view::npos; at = line.find('\t', start)) {
    cells.emplace_back(line.substr(start, at - start));
    start = at + 1;
  }
  cells.emplace_back(line.substr(start));
  return cells;
}

// The "{0}", "{1:0.0}" ... slots of a text; "{{" is a literal brace, not a slot.
std::multiset<std::string> Placeholders(const std::string& text) {
  // The "{{" alternative comes first so that it consumes both braces: in "{{0}}" the search goes
  // on at "0}}" and finds no slot. The format is part of the match, so "{0}" and "{0:0.0}" count
  // as different slots.
  static const std::regex kSlot(R"(\{\{|\{\d+(:[^}]*)?\})");
  // A multiset ignores the order of the slots but not how often each occurs, so a translation may
  // move a slot but not drop or repeat one.
  std::multiset<std::string> slots;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kSlot); it != std::sregex_iterator(); ++it)
    if (it->str() != "{{") slots.insert(it->str());
  return slots;
}

std::string Joined(const std::multiset<std::string>& slots) {
  std::string out;
  for (const std::string& slot : slots) out += slot;
  return out.empty() ? "none" : out;
}

// Rows of one table text; header problems are reported against `name`.
std::vector<Row> ParseTable(const std::string& name, const std::string& text) {
  std::vector<Row> rows;
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', start)) {
    lines.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  // Keeps a last line that has no newline; a text that ends in a newline gets no extra empty line.
  if (start < text.size()) lines.push_back(text.substr(start));
  EXPECT_FALSE(lines.empty()) << name;
  // The expectation above does not stop the function, so this return guards the access to
  // lines[0].
  if (lines.empty()) return rows;
  EXPECT_EQ(SplitTabs(lines[0]), kHeader) << name << ": header";
  for (size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    rows.push_back({name, static_cast<int>(i) + 1, SplitTabs(lines[i])});
  }
  return rows;
}

// Problems of one row: its shape, its texts and their slots.
std::vector<std::string> RowProblems(const Row& row) {
  std::vector<std::string> problems;
  const std::string where = row.file + ":" + std::to_string(row.line) + " ";
  // A row with the wrong number of cells gets this one problem and no more, because the checks
  // below index up to the last column.
  if (row.cells.size() != kHeader.size()) {
    problems.push_back(where + "has " + std::to_string(row.cells.size()) + " cells");
    return problems;
  }
  const std::string& key = row.cells[0];
  if (row.cells[1] != "Text") problems.push_back(where + key + ": type '" + row.cells[1] + "'");
  if (row.cells[2].empty()) problems.push_back(where + key + ": no description for translators");
  const std::multiset<std::string> english = Placeholders(row.cells[kFirstLanguage]);
  // Starts at English itself, so that a missing English text is reported as well; its slots
  // trivially match.
  for (size_t c = kFirstLanguage; c < kHeader.size(); ++c) {
    const std::string& text = row.cells[c];
    // A text of spaces alone counts as missing. Skipping the slot check then keeps one fault from
    // being reported twice.
    if (text.empty() || text.find_first_not_of(' ') == std::string::npos) {
      problems.push_back(where + key + ": no " + kHeader[c] + " text");
      continue;
    }
    const std::multiset<std::string> slots = Placeholders(text);
    if (slots != english)
      problems.push_back(where + key + ": " + kHeader[c] + " has slots " + Joined(slots) + ", English " +
                         Joined(english));
  }
  return problems;
}

// Problems across tables: keys used by more than one row.
std::vector<std::string> DuplicateKeys(const std::vector<Row>& rows) {
  std::vector<std::string> problems;
  // Points into `rows`, which must not change while the map is in use.
  std::map<std::string, const Row*> first;
  for (const Row& row : rows) {
    if (row.cells.empty() || row.cells[0].empty()) continue;
    // emplace leaves an existing entry alone, so a third row with the same key is also reported
    // against the first one.
    auto [it, added] = first.emplace(row.cells[0], &row);
    if (!added)
      problems.push_back(row.file + ":" + std::to_string(row.line) + " " + row.cells[0] + " already in " +
                         it->second->file + ":" + std::to_string(it->second->line));
  }
  return problems;
}

// Each problem is one line of text, and an empty result means the tables are sound by these
// checks.
std::vector<std::string> ProblemsOf(const std::vector<Row>& rows) {
  std::vector<std::string> problems = DuplicateKeys(rows);
  for (const Row& row : rows)
    for (std::string& problem : RowProblems(row)) problems.push_back(std::move(problem));
  return problems;
}

std::string Lines(const std::vector<std::string>& problems) {
  std::string out;
  for (const std::string& problem : problems) out += problem + "\n";
  return out;
}

std::filesystem::path ShippedFolder() { return eng::Paths::FindShareFolder(eng::Paths::ProgramFolder()) / "lang"; }

// Every shipped table's rows, and the merged table the game builds from them.
struct Shipped {
  std::vector<Row> rows;
  eng::Localization table;
};

// Loaded once, on first use, and shared by the tests that call it. A file that fails to load is
// reported in whichever test calls this first.
const Shipped& ShippedTables() {
  static const Shipped shipped = [] {
    Shipped s;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(ShippedFolder()))
      if (entry.path().extension() == ".tsv") files.push_back(entry.path());
    // Directory order is unspecified; sorting makes the merge order, and the row named as the
    // first user of a key, the same on each run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
      std::string text;
      std::string error;
      EXPECT_TRUE(eng::ReadFile(file, &text, &error, 1 << 24)) << error;
      // All files go into the same table, and an empty result stands for success.
      EXPECT_EQ(s.table.Import(text), "") << file;
      for (Row& row : ParseTable(file.filename().string(), text)) s.rows.push_back(std::move(row));
    }
    return s;
  }();
  return shipped;
}

TEST(LanguageTables, EveryTermHasEveryLanguageWithTheEnglishSlotsAndAKeyOfItsOwn) {
  // Must come before ShippedTables(), whose directory iterator throws if the folder does not
  // exist.
  ASSERT_TRUE(std::filesystem::is_directory(ShippedFolder())) << ShippedFolder();
  const Shipped& shipped = ShippedTables();
  ASSERT_FALSE(shipped.rows.empty());
  // The merged table must list its languages in column order, English to German.
  EXPECT_EQ(shipped.table.Languages(), std::vector<std::string>(kHeader.begin() + kFirstLanguage, kHeader.end()));
  const std::vector<std::string> problems = ProblemsOf(shipped.rows);
  EXPECT_TRUE(problems.empty()) << Lines(problems);
}

// The checks themselves, on small tables with one fault each.
TEST(LanguageTables, ChecksFindEachKindOfFault) {
  const std::string header = "Key\tType\tDesc\tEnglish\tPortuguese\tSpanish\tFrench\tGerman\n";
  struct Case {
    const char* table;
    const char* problem;  // a part of the one expected problem
  };
  const Case cases[] = {
      {"a\tText\td\tRound {0}/{1}\tRodada {0}/{1}\tRonda {0}/{1}\tManche {0}/{1}\t\n", "no German text"},
      {"a\tText\td\tHi\tOi\t  \tSalut\tHallo\n", "no Spanish text"},
      {"a\tText\td\tRound {0}/{1}\tRodada {0}\tRonda {0}/{1}\tManche {0}/{1}\tRunde {0}/{1}\n",
       "Portuguese has slots {0}, English {0}{1}"},
      {"a\tText\td\tScore {0:0.0}\tPontos {0}\tPuntos {0:0.0}\tScore {0:0.0}\tPunkte {0:0.0}\n",
       "Portuguese has slots {0}, English {0:0.0}"},
      {"a\tText\td\t{{0}} left\t{0} restam\t{{0}} quedan\t{{0}} restent\t{{0}} übrig\n",
       "Portuguese has slots {0}, English none"},
      {"a\tText\td\tOne\tUm\tUno\tUn\tEins\n"
       "b\tText\td\tTwo\tDois\tDos\tDeux\tZwei\n"
       "a\tText\td\tThree\tTrês\tTres\tTrois\tDrei\n",
       "a already in t.tsv:2"},
      {"a\tText\t\tOne\tUm\tUno\tUn\tEins\n", "no description"},
      {"a\tText\td\tOne\tUm\tUno\tUn\n", "has 7 cells"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> problems = ProblemsOf(ParseTable("t.tsv", header + c.table));
    ASSERT_EQ(problems.size(), 1u) << c.table << Lines(problems);
    EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
  }
  const std::string reordered = "a\tText\td\t{0} of {1}\t{1} de {0}\t{0} de {1}\t{0} sur {1}\t{0} von {1}\n";
  EXPECT_TRUE(ProblemsOf(ParseTable("t.tsv", header + reordered)).empty()) << "slots may change order";
}

// Terms the game asks for by a built name ("dialog" + n, "achiev_" + nn + "_desc" ...).
TEST(LanguageTables, EveryBuiltTermTheGameAsksForExists) {
  struct Family {
    const char* prefix;
    int first;
    int last;
    int width;  // zero-padded digits, 0 for plain numbers
    std::vector<std::string> suffixes;
  };
  const Family families[] = {
      {"dialog", 1, 110, 0, {""}},
      {"chapter", 1, 10, 0, {"", "name"}},
      {"intro", 1, 4, 0, {""}},
      {"task", 1, 19, 0, {"", "_full"}},
      {"achiev_", 1, 58, 2, {"", "_desc"}},
      {"ingred_", 1, 20, 2, {""}},
      {"object_", 1, 32, 2, {""}},
      {"Char_0", 1, 3, 1, {""}},
      {"Char_", 4, 13, 2, {"a", "b"}},
      {"help", 1, 2, 0, {""}},
  };
  const eng::Localization& table = ShippedTables().table;
  std::vector<std::string> missing;
  for (const Family& f : families)
    for (int n = f.first; n <= f.last; ++n) {
      std::string number = std::to_string(n);
      // With width 2, 7 becomes "07" and 12 stays as it is, giving "achiev_07_desc"; with width 0
      // the number is used unpadded, as in "dialog7".
      if (f.width > 0 && static_cast<int>(number.size()) < f.width)
        number.insert(0, static_cast<size_t>(f.width) - number.size(), '0');
      for (const std::string& suffix : f.suffixes)
        if (!table.Has(f.prefix + number + suffix)) missing.push_back(f.prefix + number + suffix);
    }
  // Variants c and d exist for the characters whose picture changes three times.
  for (const char* id : {"04", "06", "08", "09", "10", "11", "13"})
    for (const char* v : {"c", "d"})
      if (!table.Has(std::string("Char_") + id + v)) missing.push_back(std::string("Char_") + id + v);
  EXPECT_TRUE(missing.empty()) << Lines(missing);
}

}  // namespace
}  // namespace game::test
