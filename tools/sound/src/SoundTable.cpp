/*
 * Reads the tab-separated sound table into entries and stops at the first bad row. Load reads the
 * whole file and hands its text to Parse, which skips blank and comment lines, insists on the
 * exact header and then checks each row. Row order is kept, and the set of names serves only to
 * catch duplicates.
 */
#include "SoundTable.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "RecipeParser.h"

namespace sound {

namespace {

constexpr const char* kHeader = "name\trecipe\tloop\tdescription";

// Keeps empty fields, so two tabs in a row yield an empty column and the column count stays exact.
// A line without tabs yields one field.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> out;
  std::size_t from = 0;
  while (true) {
    const std::size_t tab = line.find('\t', from);
    out.push_back(line.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
    if (tab == std::string::npos) break;
    from = tab + 1;
  }
  return out;
}

}  // namespace

std::vector<SoundEntry> SoundTable::Parse(const std::string& text, const std::string& path) {
  auto fail = [&](int line, const std::string& what) {
    return ParseError(path + ":" + std::to_string(line) + ": " + what);
  };
  std::vector<SoundEntry> entries;
  std::set<std::string> names;
  bool header = false;
  std::istringstream in(text);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    // The file is opened in binary mode, so Windows line endings leave a carriage return that
    // would spoil the header comparison and the last column.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (!header) {
      if (line != kHeader) throw fail(number, "the first row must be the header: name, recipe, loop, description");
      header = true;
      continue;
    }
    const auto f = Fields(line);
    if (f.size() != 4) throw fail(number, "expected 4 TAB-separated columns, got " + std::to_string(f.size()));
    SoundEntry e{f[0], f[1], false, f[3], number};
    if (e.name.empty() || e.name.find('/') != std::string::npos)
      throw fail(number, "a sound name must be non-empty and hold no '/'");
    if (!names.insert(e.name).second) throw fail(number, "sound '" + e.name + "' is listed twice");
    if (e.recipe.empty()) throw fail(number, "sound '" + e.name + "' has no recipe");
    if (f[2] == "yes")
      e.loop = true;
    else if (f[2] != "no")
      throw fail(number, "the loop column is 'yes' or 'no'");
    entries.push_back(std::move(e));
  }
  // Text holding just blank lines and comments ends up here as well.
  if (!header) throw fail(number, "the table is empty");
  return entries;
}

std::vector<SoundEntry> SoundTable::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ParseError(path + ": cannot open the sound table");
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path);
}

std::string SoundTable::RecipePath(const std::string& tablePath, const SoundEntry& entry) {
  // By the path rules of std::filesystem, an absolute recipe path replaces the table's folder
  // instead of being appended to it.
  return (std::filesystem::path(tablePath).parent_path() / entry.recipe).string();
}

}  // namespace sound
