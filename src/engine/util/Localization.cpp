/*
 * Keeps a table of translated terms and picks texts from it by language. Each term stores its
 * texts by index into languages_, so that list only grows during a merge and is emptied together
 * with the terms. Import() fills both from a table text, then applies a language choice that was
 * made while the table was empty. Imports and language changes raise revision_, which callers can
 * compare to notice outdated texts. The locale functions at the end work without the table and
 * only produce a language name.
 */
#include "engine/util/Localization.h"

#include <cstdlib>

#include "engine/base/Log.h"

namespace eng {
namespace {

// Returns at least one cell, even for an empty line, so callers index the first cell without a
// check. Neighbouring separators give empty cells, which keeps columns aligned. The cells are
// views into the line and must not outlive its text.
std::vector<std::string_view> Split(std::string_view line, char separator) {
  std::vector<std::string_view> cells;
  size_t start = 0;
  while (true) {
    const size_t at = line.find(separator, start);
    if (at == std::string_view::npos) {
      cells.push_back(line.substr(start));
      return cells;
    }
    cells.push_back(line.substr(start, at - start));
    start = at + 1;
  }
}

std::string_view TrimSpaces(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Cells write a line break as the two characters "\n".
std::string Unescape(std::string_view cell) {
  std::string out;
  out.reserve(cell.size());
  for (size_t i = 0; i < cell.size(); ++i) {
    // A backslash before another character, or at the end of the cell, is kept as it is.
    if (cell[i] == '\\' && i + 1 < cell.size() && cell[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += cell[i];
    }
  }
  return out;
}

// Only ASCII letters are folded, whatever the locale; accented letters must match exactly.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

// "Portuguese (Brazil)" -> "Portuguese".
std::string_view BaseName(std::string_view name) {
  const size_t paren = name.find('(');
  return TrimSpaces(paren == std::string_view::npos ? name : name.substr(0, paren));
}

}  // namespace

std::string Localization::Import(std::string_view text, ImportMode mode, char separator) {
  // A UTF-8 byte order mark would otherwise stick to the first cell and make the "Key" comparison
  // fail.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<std::string_view> lines = Split(text, '\n');
  for (auto& line : lines)
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

  const std::vector<std::string_view> header = Split(lines[0], separator);
  // Checked before anything is modified, which is what leaves the table intact on an error. The
  // three names must match exactly, including case.
  if (header.size() < 3 || header[0] != "Key" || header[1] != "Type" || header[2] != "Desc") {
    Log::Warning(kBadFormatMessage);
    return std::string(kBadFormatMessage);
  }

  // The name is remembered, not the index, because a replaced table may list its languages in
  // another order. If the new table lacks that language, current_ ends as -1 and the first
  // language serves.
  const std::string currentName = current_ >= 0 ? CurrentLanguage() : std::string();
  if (mode == ImportMode::Replace) {
    languages_.clear();
    terms_.clear();
    current_ = -1;
  }
  // Maps each column after the third to a language index. A blank heading gets -1, so its cells
  // are skipped while later columns stay aligned: English, blank, French on an empty table gives
  // 0, -1, 1.
  std::vector<int> columnLanguage;
  for (size_t c = 3; c < header.size(); ++c) {
    const std::string_view name = TrimSpaces(header[c]);
    if (name.empty()) {
      columnLanguage.push_back(-1);
      continue;
    }
    int index = LanguageIndex(name);
    if (index < 0) {
      // New languages go to the end, so indexes already used by stored texts stay valid.
      languages_.emplace_back(name);
      index = static_cast<int>(languages_.size()) - 1;
    }
    columnLanguage.push_back(index);
  }
  if (mode == ImportMode::Replace && !currentName.empty()) current_ = LanguageIndex(currentName);

  size_t imported = 0;
  for (size_t l = 1; l < lines.size(); ++l) {
    const std::vector<std::string_view> cells = Split(lines[l], separator);
    // Also skips blank lines, such as the one after a final line break.
    if (cells[0].empty()) continue;
    auto it = terms_.find(cells[0]);
    if (it == terms_.end()) it = terms_.emplace(std::string(cells[0]), Term{}).first;
    Term& term = it->second;
    // Unlike the texts, the type and description are overwritten even by an empty cell; only a row
    // too short to have the cell keeps them.
    if (cells.size() > 1) term.type = cells[1];
    if (cells.size() > 2) term.description = Unescape(cells[2]);
    for (size_t c = 3; c < cells.size() && c - 3 < columnLanguage.size(); ++c) {
      const int index = columnLanguage[c - 3];
      if (index < 0 || cells[c].empty()) continue;
      // Grows only as far as needed, and languages passed over get empty texts. Readers must
      // therefore check both the size and for emptiness.
      if (term.texts.size() <= static_cast<size_t>(index)) term.texts.resize(static_cast<size_t>(index) + 1);
      term.texts[static_cast<size_t>(index)] = Unescape(cells[c]);
    }
    ++imported;
  }
  // Terms reported as missing may exist now; those still absent are logged once more.
  reportedMissing_.clear();
  ++revision_;
  // Runs last, when the languages are known. If nothing matches, the name stays pending for a
  // later import.
  if (!pending_.empty() && SetCurrentLanguage(pending_)) pending_.clear();
  Log::Debug("Localization: imported " + std::to_string(imported) + " terms in " +
             std::to_string(columnLanguage.size()) + " languages");
  return {};
}

const Localization::Term* Localization::Find(std::string_view key) const {
  auto it = terms_.find(key);
  return it == terms_.end() ? nullptr : &it->second;
}

bool Localization::Has(std::string_view key) const { return Find(key) != nullptr; }

std::string Localization::GetTranslation(std::string_view key) const {
  const Term* term = Find(key);
  if (!term) {
    // emplace() reports an insertion only the first time, which limits the log to one line per
    // key.
    if (reportedMissing_.emplace(key).second) Log::Debug("Localization: missing term '" + std::string(key) + "'");
    return std::string(key);
  }
  const size_t index = current_ >= 0 ? static_cast<size_t>(current_) : 0;
  // An absent and an empty text both fall back to the first language: with texts {"Play"} and
  // current_ 2, the result is "Play".
  if (index < term->texts.size() && !term->texts[index].empty()) return term->texts[index];
  if (!term->texts.empty()) return term->texts[0];
  return {};
}

int Localization::LanguageIndex(std::string_view name) const {
  for (size_t i = 0; i < languages_.size(); ++i)
    if (languages_[i] == name) return static_cast<int>(i);
  return -1;
}

std::string Localization::MatchLanguage(std::string_view name) const {
  if (name.empty()) return {};
  // Attempts go from strict to loose, so a looser match can't win over an exact name.
  if (LanguageIndex(name) >= 0) return std::string(name);
  for (const auto& language : languages_)
    if (EqualsIgnoreCase(language, name)) return language;
  const std::string_view base = BaseName(name);
  // A name that is only a region, such as "(Brazil)", leaves nothing to compare.
  if (base.empty()) return {};
  // Both sides lose their region, so "Portuguese (Portugal)" can select "Portuguese (Brazil)".
  // Among several candidates, the earliest in the list wins.
  for (const auto& language : languages_)
    if (EqualsIgnoreCase(BaseName(language), base)) return language;
  return {};
}

bool Localization::SetCurrentLanguage(std::string_view name) {
  // A copy is needed: Import() passes pending_ itself as the name, and it is cleared below.
  const std::string match = MatchLanguage(name);
  if (match.empty()) {
    if (languages_.empty()) pending_ = name;
    return false;
  }
  pending_.clear();
  const int index = LanguageIndex(match);
  // Choosing the current language again doesn't raise the revision, but a first explicit choice
  // does, since current_ moves away from -1.
  if (index != current_) {
    current_ = index;
    ++revision_;
  }
  return true;
}

std::string Localization::CurrentLanguage() const {
  if (languages_.empty()) return {};
  return languages_[current_ >= 0 ? static_cast<size_t>(current_) : 0];
}

void Localization::Clear() {
  languages_.clear();
  terms_.clear();
  current_ = -1;
  pending_.clear();
  reportedMissing_.clear();
  ++revision_;
}

std::string LanguageFromLocale(std::string_view locale) {
  struct Entry {
    std::string_view code;
    std::string_view name;
  };
  static constexpr Entry kLanguages[] = {
      {"en", "English"}, {"fr", "French"},  {"de", "German"},   {"pt", "Portuguese"},
      {"es", "Spanish"}, {"it", "Italian"}, {"nl", "Dutch"},    {"pl", "Polish"},
      {"cs", "Czech"},   {"ru", "Russian"}, {"ja", "Japanese"}, {"ko", "Korean"},
  };
  // Only the part before the first separator counts, so "pt_BR" and "pt_PT" both give Portuguese.
  // Without a separator the whole string is the code.
  const size_t end = locale.find_first_of("_-.@:");
  const std::string_view code = locale.substr(0, end);
  for (const auto& entry : kLanguages)
    if (EqualsIgnoreCase(code, entry.code)) return std::string(entry.name);
  return "English";
}

std::string SystemLanguage(const std::function<const char*(const char*)>& lookup) {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = lookup(variable);
    // A variable that is set but empty counts as unset. The first one with a value decides alone:
    // LC_ALL=C gives English even when LANG names another language.
    if (value && *value) return LanguageFromLocale(value);
  }
  return "English";
}

std::string SystemLanguage() {
  return SystemLanguage([](const char* name) -> const char* { return std::getenv(name); });
}

}  // namespace eng
