/*
 * Assembles the three dialogs that can end or interrupt a level and leaves them switched off,
 * ready for the level to open. Each builder follows the same path: a dialog frame, the form
 * component on the frame's outer object, the widgets under the inner box, then the widgets stored
 * in the form's fields. Button clicks call back into that form, and its OK and escape slots point
 * at the same buttons. The last step stores the form in the level, which is how the rest of the
 * game reaches it.
 */
#include "scenes/LevelResultDialogs.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/Level.h"
#include "play/ResultScoreLabel.h"
#include "play/formLevelCompleted.h"
#include "play/formLevelFailed.h"
#include "play/formMistake.h"
#include "scenes/LevelHudParts.h"
#include "scenes/LocalizedLabel.h"
#include "scenes/Widgets.h"
#include "ui/Rotate.h"

namespace game {

using namespace hud;

namespace {

constexpr eng::Vec2 kBox{560, 440};
constexpr eng::Vec2 kPortrait{144, 180};
constexpr eng::Vec2 kPortraitAt{24, -80};
// The right part of the box, beside the portrait.
constexpr float kSideX = 76;
// Centred on kSideX, a ribbon reaches 76 + 190 = 266 to the right, 14 units short of the box's
// edge at 280. Widening it or moving the column has to respect that margin.
constexpr eng::Vec2 kRibbon{380, 56};
constexpr float kObjectiveFont = 14;
constexpr eng::Color kInk = eng::Color::Hex(0x3b1f2b);
constexpr eng::Vec2 kShineSize{300, 300};
constexpr float kShineAlpha = 0.55f;
// One full turn of the light takes 360 / 30 = 12 seconds.
constexpr float kShineTurn = 30;  // degrees per second

// A label or button caption that shows `term` in the player's language.

eng::Button* TermButton(eng::Scene& scene, eng::Transform& box, const char* name, const char* sprite, const char* term,
                        eng::Vec2 at, eng::Vec2 size) {
  // The term doubles as the caption so that MakeButton creates a text child; Localize then finds
  // that child and takes over what it shows. Anchored to the bottom centre, `at` counts upwards
  // from the box's lower edge.
  eng::Button* button = MakeButton(scene, box, name, sprite, term, {0.5f, 0}, at, size);
  Localize(button->gameObject().GetComponentInChildren<eng::Text>(), term);
  return button;
}

eng::Image* Portrait(eng::Scene& scene, eng::Transform& box) {
  eng::Image* image = Picture(scene, box, "Char", "Char_01", {0, 1}, kPortraitAt, kPortrait);
  // Keeps a picture of other proportions from being stretched to the full 144 by 180 frame.
  image->SetPreserveAspect(true);
  return image;
}

// A ribbon with an objective's text on it, and a check mark at its right end.
eng::Image* Ribbon(eng::Scene& scene, eng::Transform& box, const char* name, float y, eng::Text*& text,
                   eng::GameObject** check) {
  eng::Image* ribbon = Sliced(scene, box, name, formLevelFailed::kRibbonDone, {0.5f, 1}, {kSideX, y}, kRibbon);
  // The ribbon's band lies a little above its middle, over the tails.
  text = Label(scene, ribbon->transform(), "label", {0.5f, 0.5f}, {-6, 3}, {kRibbon.x - 76, kRibbon.y - 16},
               kObjectiveFont, style::kBodyFont, kInk);
  // The text shrinks from 14 towards 11 to fit its 304 by 40 area, so a long translation gets
  // smaller letters before it runs out of room.
  text->SetAutoSize(true);
  text->SetAutoSizeMin(11);
  text->SetAutoSizeMax(kObjectiveFont);
  // The check mark is optional: the completed dialog passes null and gets a ribbon without one.
  if (check)
    *check = &Picture(scene, ribbon->transform(), "Check", "check", {1, 0.5f}, {-40, 3}, {30, 30})->gameObject();
  return ribbon;
}

void BuildCompleted(eng::Scene& scene, eng::Transform& dialogs, Level& level) {
  eng::Transform* box = nullptr;
  eng::GameObject* object = DialogFrame(scene, dialogs, "formLevelCompleted", kBox, box);
  auto* done = object->AddComponent<formLevelCompleted>();
  done->TitleText = Label(scene, *box, "labelTitle", {0.5f, 1}, {0, -18}, {kBox.x - 40, 50}, 40);
  done->Char = Portrait(scene, *box);
  // A golden light turning slowly behind the stars.
  eng::Image* shine = Picture(scene, *box, "Shine", "rays_gold", {0.5f, 1}, {kSideX, -84}, kShineSize);
  shine->SetColor({1, 1, 1, kShineAlpha});
  shine->gameObject().AddComponent<Rotate>()->RotateDir = {0, 0, kShineTurn};
  // Offsets from the side column: the stars land at x = -4, 76 and 156. At 72 wide and 80 apart
  // they leave a gap of 8.
  const float starX[] = {-80, 0, 80};
  eng::Image* stars[3];
  for (int i = 0; i < 3; ++i) {
    eng::Image* slot =
        Picture(scene, *box, "StarSlot", "skull_star.disable", {0.5f, 1}, {kSideX + starX[i], -84}, {72, 72});
    // The lit star is a child of its dark slot, so switching the star off leaves the slot showing
    // in the same place.
    stars[i] = Picture(scene, slot->transform(), "Star", "skull_star.enable", {0.5f, 0.5f}, {0, 0}, {72, 72});
  }
  done->Star1 = stars[0];
  done->Star2 = stars[1];
  done->Star3 = stars[2];
  done->labelScore = Label(scene, *box, "labelScore", {0.5f, 1}, {kSideX, -170}, {320, 44}, 34, kTitleFont, kGold);
  done->labelScore->gameObject().AddComponent<ResultScoreLabel>();
  eng::Text* first = nullptr;
  eng::Text* second = nullptr;
  Ribbon(scene, *box, "Objective1", -218, first, nullptr);
  // The second row is handed over as a whole object, ribbon and text together, so that it can be
  // hidden when it has nothing to show; the first row passes on its label alone.
  done->Objective2Holder = &Ribbon(scene, *box, "Objective2", -278, second, nullptr)->gameObject();
  done->labelObjective1 = first;
  done->labelObjective2 = second;
  done->btContinue = TermButton(scene, *box, "btContinue", "button_green", "continue", {0, 26}, {240, 56});
  // The layout's actions, which the back and confirm keys press.
  done->btContinue->onClick.AddPersistentListener([done] { done->Continue(); }, "formLevelCompleted.Continue");
  // Both keys lead to the one button, so neither can leave the dialog without running Continue.
  done->OkButton = done->btContinue.get();
  done->EscapeButton = done->btContinue.get();
  object->SetActive(false);
  level.dialogLevelCompleted = done;
}

void BuildFailed(eng::Scene& scene, eng::Transform& dialogs, Level& level) {
  eng::Transform* box = nullptr;
  eng::GameObject* object = DialogFrame(scene, dialogs, "formLevelFailed", kBox, box);
  auto* fail = object->AddComponent<formLevelFailed>();
  fail->labelTitle = Label(scene, *box, "labelTitle", {0.5f, 1}, {0, -18}, {kBox.x - 40, 50}, 40);
  fail->Char = Portrait(scene, *box);
  fail->labelScore = Label(scene, *box, "labelScore", {0.5f, 1}, {kSideX, -84}, {320, 40}, 30, kTitleFont, kGold);
  fail->labelScore->gameObject().AddComponent<ResultScoreLabel>();
  fail->labelReason = Label(scene, *box, "labelReason", {0.5f, 1}, {kSideX, -136}, {340, 60}, 18, style::kBodyFont);
  eng::Text* first = nullptr;
  eng::Text* second = nullptr;
  eng::GameObject* check1 = nullptr;
  eng::GameObject* check2 = nullptr;
  // Unlike the completed dialog, this one keeps the ribbon images and their check marks, since
  // each objective may have been met or missed. The ribbons start with the done picture. The rows
  // lie 60 apart and are 56 tall, which leaves 4 between them.
  fail->Objective1Sprite = Ribbon(scene, *box, "Objective1", -200, first, &check1);
  fail->Objective2Sprite = Ribbon(scene, *box, "Objective2", -260, second, &check2);
  fail->Title1 = first;
  fail->Title2 = second;
  fail->Objective1Check = check1;
  fail->Objective2Check = check2;
  fail->btRetry = TermButton(scene, *box, "btRetry", "button_orange", "retry", {-110, 26}, {200, 56});
  fail->btMap = TermButton(scene, *box, "btMap", "button_purple", "tomap", {110, 26}, {200, 56});
  fail->btRetry->onClick.AddPersistentListener([fail] { fail->Retry(); }, "formLevelFailed.Retry");
  fail->btMap->onClick.AddPersistentListener([fail] { fail->BackToMap(); }, "formLevelFailed.BackToMap");
  // The keys differ here: confirm retries the level, escape goes back to the map.
  fail->OkButton = fail->btRetry.get();
  fail->EscapeButton = fail->btMap.get();
  object->SetActive(false);
  level.dialogLevelFailed = fail;
}

void BuildMistake(eng::Scene& scene, eng::Transform& dialogs, Level& level) {
  eng::Transform* box = nullptr;
  eng::GameObject* object = DialogFrame(scene, dialogs, "formMistake", {440, 280}, box);
  auto* mistake = object->AddComponent<formMistake>();
  // These texts are the same each time, so they are bound to their terms once, here. The failed
  // and completed dialogs leave their titles unset for their forms.
  Localize(Label(scene, *box, "labelTitle", {0.5f, 1}, {0, -18}, {400, 50}, 38), "mistaketitle");
  Localize(Label(scene, *box, "labelText", {0.5f, 1}, {0, -80}, {380, 100}, 19, style::kBodyFont), "mistaketext");
  mistake->btOk = TermButton(scene, *box, "btOk", "button_orange", "continue", {0, 26}, {220, 56});
  mistake->btOk->onClick.AddPersistentListener([mistake] { mistake->Ok(); }, "formMistake.Ok");
  mistake->OkButton = mistake->btOk.get();
  mistake->EscapeButton = mistake->btOk.get();
  object->SetActive(false);
  level.dialogMistake = mistake;
}

}  // namespace

void BuildResultDialogs(eng::Scene& scene, eng::Transform& dialogs, Level& level) {
  BuildCompleted(scene, dialogs, level);
  BuildFailed(scene, dialogs, level);
  BuildMistake(scene, dialogs, level);
}

}  // namespace game
