/*
 * Plays the captioned pictures as timed steps: Update counts Wait down, and RunStep fades out the
 * old caption, starts the next picture's tweens and sets a new Wait. Step is always one ahead of
 * the picture on show. Running out of pictures and skipping both end in Leave.
 */
#include "story/Intro.h"

#include <string>

#include "core/Main.h"
#include "engine/animate/TweenShortcuts.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/LoadingScreen.h"

namespace game {
namespace {

// One picture of the sequence: when its fade starts, how long it fades and
// zooms, where it drifts to (its depth, so later pictures lie in front), the
// caption's delay and the wait before the next step.
struct IntroStep {
  float fadeDelay;
  float fadeSeconds;
  float captionDelay;
  float zoomDelay;
  float zoomSeconds;
  float depth;
  float wait;
};

// The waits of 15, 11, 16 and 14 seconds add up to about 56 before the intro leaves by itself.
// Each zoom, with its delay, fits within its step's wait.
constexpr IntroStep kSteps[Intro::kPictures] = {
    {1, 2, 2.8f, 2, 13, 0, 15},
    {0, 1, 0.2f, 0, 11, -1, 11},
    {0, 1, 0.2f, 0, 16, -2, 16},
    {0, 1, 0.2f, 0, 12, -3, 14},
};

}  // namespace

const std::vector<std::string>& Intro::Sounds() {
  static const std::vector<std::string> sounds{"intro_01", "intro_02", "intro_03", "intro_04"};
  return sounds;
}

void Intro::Start() {
  for (int i = 0; i < kPictures; ++i) {
    if (Pictures[i]) {
      Pictures[i]->gameObject().SetActive(true);
      Pictures[i]->SetColor({1, 1, 1, 0});
    }
    if (Labels[i]) {
      Labels[i]->gameObject().SetActive(true);
      Labels[i]->SetAlpha(0);
    }
  }
  if (btSkip) {
    btSkip->SetAlpha(0);
    eng::DOFade(*btSkip, 1, kSkipFadeSeconds).SetDelay(kSkipDelay);
  }
  Step = 0;
  RunStep();
}

void Intro::Update() {
  // Step is 0 until Start has run the first step, and left_ stops the sequence while the next
  // scene loads.
  if (left_ || Step == 0) return;
  Wait -= engine().time().deltaTime;
  if (Wait <= 0) RunStep();
}

void Intro::OnDestroy() { engine().tweens().KillAll(true); }

void Intro::RunStep() {
  const int picture = Step;  // the picture this step brings in; kPictures: none left
  // The first step has no earlier caption; the final call, with picture at 4, still fades out the
  // last one.
  if (picture > 0 && Labels[picture - 1]) eng::DOFade(*Labels[picture - 1], 0, kCaptionFadeSeconds);
  ++Step;
  if (picture == kPictures) {
    Leave();
    return;
  }
  const IntroStep& s = kSteps[picture];
  Wait = s.wait;
  if (Pictures[picture]) {
    eng::Image& image = *Pictures[picture];
    eng::DOFade(image, 1, s.fadeSeconds).SetDelay(s.fadeDelay);
    eng::DOScale(image.transform(), 1.0f, s.zoomSeconds).SetDelay(s.zoomDelay);
    if (picture > 0) eng::DOLocalMove(image.transform(), {0, 0, s.depth}, s.zoomSeconds);
  }
  if (Labels[picture]) {
    const std::string& sound = Sounds()[picture];
    // The tween starts after a delay, when the intro may be destroyed or already left. The checks
    // keep a caption's sound from starting after Skip has stopped them all.
    const eng::Ref<Intro> self(this);
    eng::DOFade(*Labels[picture], 1, kCaptionFadeSeconds).SetDelay(s.captionDelay).OnStart([self, sound] {
      if (self && !self->left_) self->engine().audio().Play(sound);
    });
  }
}

void Intro::Skip() {
  // A second press, or one after the sequence has ended, must not save and load again.
  if (left_) return;
  for (const std::string& sound : Sounds()) engine().audio().Stop(sound);
  Leave();
}

void Intro::Leave() {
  left_ = true;
  if (Main::main) Main::main->Save();
  LoadingScreen::LoadLevel(kNextScene);
}

}  // namespace game
