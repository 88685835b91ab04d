/*
 * Fills one achievement row from the translations and its saved record. Awake derives the number
 * and name that Refresh needs for texts, icon and record; OnEnable refreshes at once and Update
 * repeats it on a countdown.
 */
#include "ui/Achievement.h"

#include <algorithm>

#include "core/Main.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/util/Localization.h"
#include "table/AchievementNames.h"
#include "ui/Achievements.h"
#include "ui/formAchievementUnlocked.h"

namespace game {
namespace {

constexpr eng::Color kDone{199 / 255.0f, 1, 191 / 255.0f, 1};

}  // namespace

void Achievement::Awake() {
  // The place among its siblings picks the achievement: the first child is number 1, so reordering
  // rows changes what they show.
  AchievementNumber = transform().GetSiblingIndex() + 1;
  gameObject().SetName("Achievement " + std::to_string(AchievementNumber));
  AchievementName = achievements::Name(AchievementNumber);
}

void Achievement::OnEnable() { Refresh(); }

void Achievement::Update() {
  // Unscaled time keeps the row refreshing while game time is slowed or stopped.
  untilRefresh_ -= engine().time().unscaledDeltaTime;
  if (untilRefresh_ <= 0) Refresh();
}

const AchievementSave* Achievement::Record() {
  if (!Main::main) return nullptr;
  // Makes the record with MaxQtde as target if the save lacks it. The pointer leads into the
  // save's vector, so it must not outlive a change to that list.
  return &Achievements::GetAchievementSave(Main::main->SaveData.AchievementsList, AchievementName, MaxQtde);
}

void Achievement::Refresh() {
  untilRefresh_ = kRefreshSeconds;
  const eng::Localization& texts = engine().localization();
  if (labelTitle) labelTitle->SetText(texts.GetTranslation(AchievementName));
  if (labelDescription) labelDescription->SetText(texts.GetTranslation(AchievementName + "_desc"));
  if (AchievementImage) AchievementImage->SetSprite(formAchievementUnlocked::kAtlas + AchievementName);
  const AchievementSave* record = Record();
  // Without a root the texts and icon are set, but the progress state stays as it was.
  if (!record) return;
  const bool done = record->Completed;
  if (Check) {
    Check->SetActive(done);
    if (Check->transform().parent()) Check->transform().parent()->gameObject().SetActive(done);
  }
  if (AchievementImage) {
    eng::Color color = AchievementImage->color();
    color.a = done ? 1 : kPendingIconAlpha;
    AchievementImage->SetColor(color);
  }
  if (labelProgress) {
    labelProgress->gameObject().SetActive(!done);
    labelProgress->SetText(texts.Format("progress", record->Qtde, record->QtdeMax));
  }
  if (labelProgressCompleted) labelProgressCompleted->gameObject().SetActive(done);
  if (Fundo) Fundo->SetColor(done ? kDone : eng::Color::White());
  // 3 of 10 fills 0.3; 12 of 10 is capped at 1. The casts avoid integer division.
  if (Fill) Fill->SetFillAmount(std::min(static_cast<float>(record->Qtde) / static_cast<float>(record->QtdeMax), 1.0f));
}

}  // namespace game
