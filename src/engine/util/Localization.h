#pragma once
// The game's translation table: terms by key, one text per language, a
// current language, and import of TAB-separated spreadsheet text (header
// "Key", "Type", "Desc", then one column per language).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/util/Format.h"

namespace eng {

class Localization {
 public:
  static constexpr std::string_view kBadFormatMessage =
      "Bad Spreadsheet Format.\nFirst columns should be 'Key', 'Type' and 'Desc'";

  struct Term {
    std::string type;
    std::string description;
    std::vector<std::string> texts;  // by language index; may be shorter than the language list
  };

  enum class ImportMode {
    Merge,    // rows replace the texts they carry and add new terms and languages
    Replace,  // the table is emptied first
  };

  // Imports a table; returns "" on success, else the error (also logged),
  // leaving the table as it was. A row's empty cell keeps the term's text in that language.
  std::string Import(std::string_view text, ImportMode mode = ImportMode::Merge, char separator = '\t');

  // The text of key in the current language, else in the first language;
  // the key itself (logged once per key) when the table has no such term.
  std::string GetTranslation(std::string_view key) const;
  bool Has(std::string_view key) const;
  const Term* Find(std::string_view key) const;
  // The translation of key with its "{0}", "{1}" ... filled.
  template <class... Args>
  std::string Format(std::string_view key, const Args&... args) const {
    return FormatList(GetTranslation(key), {FormatArg(args)...});
  }

  const std::vector<std::string>& Languages() const { return languages_; }
  // Makes the best match among the table's languages current: the same name,
  // ignoring case, or the same name without a region ("Portuguese (Brazil)"
  // for "Portuguese" and back). Returns false, changing nothing, when none
  // matches; on an empty table the name is kept and applied by the next import.
  bool SetCurrentLanguage(std::string_view name);
  // The current language's name; the first language until one is chosen.
  std::string CurrentLanguage() const;
  // The table's language that name would select, or "".
  std::string MatchLanguage(std::string_view name) const;

  size_t TermCount() const { return terms_.size(); }
  void Clear();
  // Grows with every import and language change, so shown texts know to refresh.
  uint64_t Revision() const { return revision_; }

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  int LanguageIndex(std::string_view name) const;

  std::vector<std::string> languages_;
  std::unordered_map<std::string, Term, Hash, std::equal_to<>> terms_;
  int current_ = -1;
  std::string pending_;
  uint64_t revision_ = 0;
  mutable std::unordered_set<std::string, Hash, std::equal_to<>> reportedMissing_;
};

// The language name for a POSIX locale such as "pt_BR.UTF-8", "de_DE" or
// "fr_FR@euro"; "English" for "C", "POSIX", "" and languages the game lacks.
std::string LanguageFromLocale(std::string_view locale);
// The system language from LC_ALL, LC_MESSAGES and LANG (the first one set).
// lookup reads an environment variable; null means unset.
std::string SystemLanguage(const std::function<const char*(const char*)>& lookup);
std::string SystemLanguage();

}  // namespace eng
