/*
 * Opens the same two pages as the extras dialog, whose addresses it shares, and records the
 * acceptance in the preferences. The page buttons do nothing while links is null.
 */
#include "ui/formTermsPrivacy.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/Prefs.h"
#include "engine/net/Links.h"
#include "ui/Dialogs.h"
#include "ui/PreLoading.h"
#include "ui/formExtras.h"

namespace game {

void formTermsPrivacy::Privacy() {
  if (links) links->Open(formExtras::MakerSite + formExtras::kPolicyPath);
}

void formTermsPrivacy::Terms() {
  if (links) links->Open(formExtras::MakerSite + formExtras::kTermsPath);
}

void formTermsPrivacy::Close() {
  eng::Prefs& prefs = engine().prefs();
  prefs.SetInt(PreLoading::kTermsKey, 1);
  // Written now, so a game that ends early does not ask again.
  std::string error;
  // A failed write is only logged; the dialog still closes, so the player can go on.
  if (!prefs.Save(&error)) eng::Log::Error("The terms acceptance was not stored: " + error);
  Dialogs::CloseDialog(gameObject());
}

}  // namespace game
