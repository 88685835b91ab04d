/*
 * Holds the taken card in Card between Show and Close; a null Card means none is waiting. Both
 * routes end in MoveWildCardToPowerUp, with false when the dialog was skipped and true when it was
 * shown.
 */
#include "play/formNewBooster.h"

#include "core/PlayerSaveData.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/util/Localization.h"
#include "play/LevelBooster.h"
#include "play/LevelBoosters.h"
#include "table/Card.h"
#include "table/CardType.h"
#include "ui/Dialogs.h"

namespace game {

void formNewBooster::Show(game::Card& card) {
  engine().audio().Play("sfx_new_booster");
  Card = &card;
  LevelBoosters* bar = LevelBoosters::instance;
  LevelBooster* button = bar ? bar->PegaBoosterCard(card.Info.CardType) : nullptr;
  // A card with no button on the bar is treated like an unlocked one. A non-null button implies a
  // non-null bar, which the Profile call relies on.
  if (!button || bar->Profile().Boosters.Unlocked(button->Booster)) {
    Card = nullptr;
    card.MoveWildCardToPowerUp(false);
    return;
  }
  const eng::Localization& texts = engine().localization();
  if (labelBooster) labelBooster->SetText(texts.GetTranslation(button->sprite));
  if (labelBoosterDescription) labelBoosterDescription->SetText(texts.GetTranslation(button->info));
  if (Booster) Booster->SetSprite(CardTypeFaceName(card.Info.CardType));
  Dialogs::ShowDialog(*this);
}

void formNewBooster::Close() {
  if (!Card) return;
  Dialogs::CloseDialog(*this);
  eng::Ref<game::Card> card = Card;
  // Cleared before the card moves, so a repeated Close stops at the first test.
  Card = nullptr;
  if (card) card->MoveWildCardToPowerUp(true);
}

}  // namespace game
