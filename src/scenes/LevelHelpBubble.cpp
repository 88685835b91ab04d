/*
 * Builds the tutorial hint as two separate trees: a dimming dialog with its clickable bubble, and
 * a LevelHelp script object with two arrows. The builder hands the script the board, the bubble
 * and the HUD parts it works on, then returns it. Dialog and arrows start hidden. Layering holds
 * the pieces together: dimming, lifted cards, arrows, then the bubble.
 */
#include "scenes/LevelHelpBubble.h"
#include "scenes/Style.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "play/LevelHelp.h"
#include "play/formHelp.h"
#include "scenes/LevelHudParts.h"
#include "table/Card.h"
#include "table/CardBoard.h"
#include "ui/Dialog.h"

namespace game {
namespace {

// Arrows over the lifted cards, the bubble over both.
constexpr int kArrowOrder = Card::kFrontLayerOrder + 5;
// Five above the arrows, so an arrow that crosses the bubble passes behind its text.
constexpr int kBubbleOrder = Card::kFrontLayerOrder + 10;
constexpr eng::Vec2 kBubble{560, 150};
constexpr eng::Vec2 kArrow{90, 90};

}  // namespace

LevelHelp* BuildHelpBubble(eng::Scene& scene, eng::Transform& dialogs, CardBoard& board, eng::Transform& scoreBar,
                           eng::Transform& stockCounter) {
  eng::GameObject* helpObject = scene.CreateObject("formHelp", &dialogs);
  eng::RectTransform::Of(*helpObject).SetStretch();
  helpObject->AddComponent<eng::CanvasGroup>();
  auto* dialog = helpObject->AddComponent<Dialog>();
  eng::GameObject* black = scene.CreateObject("Black", &helpObject->transform());
  eng::RectTransform::Of(*black).SetStretch();
  dialog->Black = black->AddComponent<eng::Image>();
  dialog->Black->SetColor({0, 0, 0, Dialog::kBlackAlpha});
  // The table stays playable under the dimming: a play closes the first hints.
  dialog->Black->raycastTarget = false;
  auto* help = helpObject->AddComponent<formHelp>();
  eng::Image* bubble =
      hud::Sliced(scene, helpObject->transform(), "Base", "bubble", {0.5f, 0.5f}, {0, 0}, kBubble, true);
  help->Base = &eng::RectTransform::Of(bubble->gameObject());
  // The bubble reads above the cards a hint lifts over the dimming.
  auto* above = bubble->gameObject().AddComponent<eng::Canvas>();
  above->overrideSorting = true;
  above->sortingLayer = eng::SortingLayers::kCanvasMain;
  above->sortingOrder = kBubbleOrder;
  // Leaves 20 units free at each side and 10 above and below: 520 x 130 inside the 560 x 150
  // bubble.
  help->label = hud::Label(scene, bubble->transform(), "label", {0.5f, 0.5f}, {0, 0}, {kBubble.x - 40, kBubble.y - 20},
                           24, hud::kBodyFont, style::kInk);
  help->Button = bubble->gameObject().AddComponent<eng::Button>();
  // A hint only a play closes reads as clearly as one a tap closes.
  help->Button->transition = eng::Selectable::Transition::None;
  help->Button->onClick.AddPersistentListener([help] { help->Close(); }, "formHelp.Close");
  // Return closes a hint the player may close, as a click on it does.
  dialog->OkButton = help->Button;
  // An empty node over the full screen, handed to formHelp as its holder.
  eng::GameObject* holder = scene.CreateObject("Holder", &helpObject->transform());
  eng::RectTransform::Of(*holder).SetStretch();
  help->Holder = &holder->transform();
  helpObject->SetActive(false);

  // The script's object lies outside the dialog, so hiding the dialog does not switch off the
  // script or the arrows below it.
  eng::GameObject* script = scene.CreateObject("LevelHelp");
  auto* levelHelp = script->AddComponent<LevelHelp>();
  levelHelp->Board = &board;
  levelHelp->Bubble = help;
  levelHelp->ScoreBar = &scoreBar;
  levelHelp->StockCounter = &stockCounter;
  eng::GameObject* arrows[2];
  const char* names[] = {"ArrowHelp", "ArrowHelp2"};
  // The arrows are sprites in the world, not canvas images, so they sort directly against the
  // cards by layer and order.
  for (int i = 0; i < 2; ++i) {
    arrows[i] = scene.CreateObject(names[i], &script->transform());
    auto* sprite = arrows[i]->AddComponent<eng::SpriteRenderer>();
    sprite->SetSprite("arrow_help");
    sprite->SetSize(kArrow);
    sprite->sortingLayer = eng::SortingLayers::kCanvasMain;
    sprite->sortingOrder = kArrowOrder;
    arrows[i]->SetActive(false);
  }
  levelHelp->ArrowHelp = arrows[0];
  levelHelp->ArrowHelp2 = arrows[1];
  return levelHelp;
}

}  // namespace game
