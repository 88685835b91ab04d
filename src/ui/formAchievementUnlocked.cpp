/*
 * Fills the banner from the achievement and starts both of its moves in one call: the way in, and
 * the way out delayed until the stay is over. The achievement's name serves as translation key,
 * icon name and analytics value, and shown_ holds it until the way out completes.
 */
#include "ui/formAchievementUnlocked.h"

#include "core/AchievementSave.h"
#include "core/Main.h"
#include "engine/animate/TweenShortcuts.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/net/Analytics.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/util/Localization.h"

namespace game {

void formAchievementUnlocked::Show(const AchievementSave& achievement) {
  shown_ = achievement.Name;
  gameObject().SetActive(true);
  const eng::Localization& texts = engine().localization();
  if (labelTitle) labelTitle->SetText(texts.GetTranslation(achievement.Name));
  if (labelDescription) labelDescription->SetText(texts.GetTranslation(achievement.Name + "_desc"));
  if (Icon) Icon->SetSprite(kAtlas + achievement.Name);

  eng::RectTransform& rect = eng::RectTransform::Of(gameObject());
  // A second Show may come while the banner is still up; the earlier way out would otherwise pull
  // the new banner down and clear shown_.
  engine().tweens().Kill(eng::TweenKey(rect));
  rect.SetAnchoredPosition(kHidden);
  eng::DOAnchorPos(rect, kShown, kMoveSeconds).SetEase(eng::Ease::OutBack);
  // The delay counts from Show, so the banner starts down after 2 + 5 = 7 s and is hidden at 9 s.
  eng::DOAnchorPos(rect, kHidden, kMoveSeconds)
      .SetEase(eng::Ease::InBack)
      .SetDelay(kMoveSeconds + kStaySeconds)
      .OnComplete([this] {
        shown_.clear();
        gameObject().SetActive(false);
      });

  engine().audio().Play(kSound);
  if (Main::main && Main::main->setup().analytics)
    Main::main->setup().analytics->Event("Achievement Unlocked", {{"Achievement", achievement.Name}});
}

bool formAchievementUnlocked::Showing() const { return gameObject().activeSelf(); }

}  // namespace game
