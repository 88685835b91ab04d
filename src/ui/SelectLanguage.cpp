/*
 * Maps a language button's enum value to its stored name, then applies that name to the text table
 * and the save record before the options dialog refreshes its flag.
 */
#include "ui/SelectLanguage.h"

#include <string>

#include "core/Main.h"
#include "engine/core/Engine.h"
#include "engine/util/Localization.h"
#include "ui/interfaceOptions.h"

namespace game {
namespace {

struct StoredName {
  game::GameLanguage language;
  std::string_view name;
};

// These strings go into the save record, so changing one affects how existing saves are matched.
constexpr StoredName kStoredNames[] = {
    {GameLanguage::English, "English (United States)"},
    {GameLanguage::French, "French"},
    {GameLanguage::German, "German"},
    {GameLanguage::Portuguese, "Portuguese (Brazil)"},
    {GameLanguage::Spanish, "Spanish"},
    {GameLanguage::Italian, "Italian"},
    {GameLanguage::Dutch, "Dutch"},
    {GameLanguage::Polish, "Polish"},
    {GameLanguage::Czech, "Czech"},
    {GameLanguage::Russian, "Russian"},
    {GameLanguage::Japanese, "Japanese"},
    {GameLanguage::Korean, "Korean"},
};

}  // namespace

std::string_view StoredLanguageName(game::GameLanguage language) {
  for (const StoredName& s : kStoredNames)
    if (s.language == language) return s.name;
  return {};
}

void SelectLanguage::Select() {
  const std::string_view name = StoredLanguageName(GameLanguage);
  // AutoDetect has no table entry, so it changes neither language nor save, yet the flag is still
  // refreshed.
  if (!name.empty() && Main::main) {
    eng::Localization& table = engine().localization();
    // Compares the matched name, so pressing the current language's button does not set it again.
    if (table.MatchLanguage(name) != table.CurrentLanguage()) table.SetCurrentLanguage(name);
    Main::main->SaveData.GameLanguage = std::string(name);
  }
  if (Options) Options->UpdateFlagSprite();
}

}  // namespace game
