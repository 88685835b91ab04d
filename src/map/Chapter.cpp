/*
 * On each enable, looks up two texts by chapter number: 3 gives "chapter3name" for labelChapter
 * and "chapter3" for labelChapterName.
 */
#include "map/Chapter.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "engine/util/Localization.h"

namespace game {

void Chapter::OnEnable() {
  const eng::Localization& texts = engine().localization();
  const std::string key = "chapter" + std::to_string(ChapterNumber);
  if (labelChapter) labelChapter->SetText(texts.GetTranslation(key + "name"));
  if (labelChapterName) labelChapterName->SetText(texts.GetTranslation(key));
}

}  // namespace game
