/*
 * Schedules the whole ending at once as delayed tweens, with no per-frame code. Counted from
 * Start, the text types from 6 to 21 seconds and fades at 25, and the picture fades from 26 to 31.
 */
#include "story/Ending.h"

#include "engine/animate/TweenShortcuts.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/LoadingScreen.h"

namespace game {

void Ending::Start() {
  if (EndingLabel) {
    eng::Text& label = *EndingLabel;
    eng::DOTypewriter(label, kTypeSeconds).SetDelay(kTypeDelay);
    eng::DOFade(label, 0, kTextOutSeconds).SetDelay(kTextOutDelay);
  }
  if (!EndingSprite) return;
  eng::Image& picture = *EndingSprite;
  picture.SetColor({1, 1, 1, 0});
  eng::DOFade(picture, 1, kPictureInSeconds).SetDelay(kPictureInDelay);
  eng::DOScale(picture.transform(), 1.0f, kZoomSeconds).SetDelay(kPictureInDelay);
  // The end of this last fade is what moves the game on to the next scene.
  eng::DOFade(picture, 0, kPictureOutSeconds).SetDelay(kPictureOutDelay).OnComplete([] {
    LoadingScreen::NeedBackTo = kBackTo;
    LoadingScreen::LoadLevel(kNextScene);
  });
}

}  // namespace game
