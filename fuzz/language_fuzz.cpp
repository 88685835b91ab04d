// Feeds arbitrary bytes to the language table import, merged and replacing,
// then asks for every row's term in every language with its "{0}" filled.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/util/Localization.h"

namespace {

bool QuietLog() {
  eng::Log::SetSink([](eng::LogLevel, std::string_view) {});
  return true;
}

// The first cell of each line: the keys the table may now hold.
void AskEveryRow(const eng::Localization& texts, std::string_view text) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    (void)texts.Format(line.substr(0, line.find('\t')), 7, "Ana");
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, std::size_t size) {
  static const bool quiet = QuietLog();
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);

  eng::Localization texts;
  texts.Import("Key\tType\tDesc\tEnglish\tGerman\nok\tText\t\tOK\tOK\n");
  const std::string merged = texts.Import(text);
  if (!merged.empty() && texts.TermCount() != 1) __builtin_trap();  // a refused table changes nothing
  for (eng::Localization::ImportMode mode :
       {eng::Localization::ImportMode::Merge, eng::Localization::ImportMode::Replace}) {
    texts.Import(text, mode);
    for (const std::string& language : texts.Languages()) {
      if (!texts.SetCurrentLanguage(language)) __builtin_trap();
      AskEveryRow(texts, text);
    }
  }
  return 0;
}
