#pragma once
// Shows a translated term on its object's label each time the object is
// shown, so a label built before the language tables are read still reads
// in the player's language.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/util/Localization.h"

namespace game {

class LocalizedLabel : public eng::Component {
 public:
  std::string term;

  void OnEnable() override {
    if (auto* text = gameObject().GetComponent<eng::Text>())
      text->SetText(engine().localization().GetTranslation(term));
  }
};

// Keeps `text` showing the term `term` in the player's language.
inline void Localize(eng::Text* text, const char* term) {
  if (text) text->gameObject().AddComponent<LocalizedLabel>()->term = term;
}

}  // namespace game
