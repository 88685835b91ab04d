/*
 * Runs the simulated SDK's delays and its placeholder video as routines on this component. The
 * panel's active flag is the only record that a video is playing.
 */
#include "services/AdsSimulatorScreen.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/util/Localization.h"

namespace game {

AdsSimulatorScreen* AdsSimulatorScreen::instance = nullptr;

void AdsSimulatorScreen::Awake() { instance = this; }

void AdsSimulatorScreen::OnDestroy() {
  // A newer screen may have taken over the pointer, and destroying an older one must not clear it.
  if (instance == this) instance = nullptr;
}

void AdsSimulatorScreen::After(float seconds, std::function<void()> then) {
  StartRoutine(Wait(seconds, std::move(then)));
}

void AdsSimulatorScreen::Play(float seconds, std::function<void()> then) {
  const eng::Localization& texts = engine().localization();
  if (labelTitle) labelTitle->SetText(texts.GetTranslation("advertisement"));
  if (labelText) labelText->SetText(texts.GetTranslation("ad_placeholder"));
  if (Screen) Screen->SetActive(true);
  StartRoutine(Countdown(seconds, std::move(then)));
}

bool AdsSimulatorScreen::Playing() const { return Screen && Screen->activeSelf(); }

eng::Routine AdsSimulatorScreen::Wait(float seconds, std::function<void()> then) {
  eng::WaitAwaiter wait = eng::WaitRealtime(seconds);
  co_await wait;
  then();
}

eng::Routine AdsSimulatorScreen::Countdown(float seconds, std::function<void()> then) {
  // The last wait may be shorter than a second: 2.5 shows 3, 2, 1 and waits 1, 1 and 0.5 seconds.
  for (float left = seconds; left > 0; left -= 1) {
    ShowSecondsLeft(static_cast<int>(std::ceil(left)));
    eng::WaitAwaiter second = eng::WaitRealtime(std::min(left, 1.0f));
    co_await second;
  }
  // Hidden before the callback runs, so Playing() is already false if the callback asks for
  // another video.
  if (Screen) Screen->SetActive(false);
  then();
}

void AdsSimulatorScreen::ShowSecondsLeft(int seconds) {
  if (labelCountdown) labelCountdown->SetText(engine().localization().Format("ad_countdown", seconds));
}

}  // namespace game
