#pragma once
// A button of the options' language panel: a press makes its language the
// game's language, stores it in the save record and updates the flag.

#include <string_view>

#include "core/GameConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class interfaceOptions;

// The name a language is stored under ("English (United States)", ...); "" for AutoDetect.
std::string_view StoredLanguageName(GameLanguage language);

class SelectLanguage : public eng::Component {
 public:
  game::GameLanguage GameLanguage = game::GameLanguage::AutoDetect;
  // The dialog whose flag follows the choice.
  eng::Ref<interfaceOptions> Options;

  void Select();
};

}  // namespace game
