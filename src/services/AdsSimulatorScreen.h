#pragma once
// The placeholder screen of the simulated ads SDK: a full-screen panel that
// says an advertisement would play and counts down its seconds, over every
// scene and catching the pointer while it shows. It also keeps the SDK's
// timed answers, on real (unscaled) time.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

class AdsSimulatorScreen : public eng::Component {
 public:
  static AdsSimulatorScreen* instance;

  // The panel, hidden while no video plays.
  eng::Ref<eng::GameObject> Screen;
  eng::Ref<eng::Text> labelTitle;
  eng::Ref<eng::Text> labelText;
  eng::Ref<eng::Text> labelCountdown;

  // Runs `then` after `seconds`, on a later frame.
  void After(float seconds, std::function<void()> then);
  // Shows the panel for `seconds`, then hides it and runs `then`.
  void Play(float seconds, std::function<void()> then);
  bool Playing() const;

  void Awake() override;
  void OnDestroy() override;

 private:
  eng::Routine Wait(float seconds, std::function<void()> then);
  eng::Routine Countdown(float seconds, std::function<void()> then);
  void ShowSecondsLeft(int seconds);
};

}  // namespace game
