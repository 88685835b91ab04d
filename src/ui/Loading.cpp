/*
 * Prepares the shared loading panel: Awake publishes it through `instance`, enabling it refreshes
 * the translated text, and Start makes it transparent and puts the game cursor last among its
 * siblings.
 */
#include "ui/Loading.h"

#include "core/Main.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/util/Localization.h"

namespace game {

Loading* Loading::instance = nullptr;

std::string Loading::LoadingLabel(std::string translated) {
  if (translated.find("...") == std::string::npos) translated += "...";
  return translated;
}

void Loading::Awake() { instance = this; }

void Loading::OnEnable() {
  LoadingText = engine().localization().GetTranslation("loading");
  if (label) label->SetText(LoadingLabel(LoadingText));
}

void Loading::Start() {
  if (CanvasGroup) CanvasGroup->SetAlpha(0);
  if (Main::main && Main::main->GameCursor) Main::main->GameCursor->transform().SetAsLastSibling();
}

void Loading::OnDestroy() {
  // Another panel may have taken over `instance` by now, so only its current holder clears it.
  if (instance == this) instance = nullptr;
}

}  // namespace game
