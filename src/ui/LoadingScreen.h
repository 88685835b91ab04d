#pragma once
// Every change of scene: the request (fade to black, the "loading" scene),
// and the component of the loading scene that shows the root's loading
// panel with its bar while the next scene loads in the background.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
struct AsyncOperation;
class RectTransform;
}  // namespace eng

namespace game {

class Loading;

class LoadingScreen : public eng::Component {
 public:
  static constexpr const char* kSceneName = "loading";
  static constexpr float kRequestBlock = 100;
  static constexpr float kBarMinWidth = 20;
  static constexpr float kBarFullWidth = 483;
  static constexpr float kBarHeight = 56;
  static constexpr float kStepSeconds = 0.01f;
  static constexpr float kStep = 0.01f;
  static constexpr float kHideCardsAt = 0.9f;

  static std::string LevelToLoad;
  static bool LoadingNow;
  static std::string NeedBackTo;

  std::shared_ptr<eng::AsyncOperation> async;
  eng::Ref<game::Loading> Loading;

  // Changes to scene `name` through the loading scene.
  static void LoadLevel(std::string_view name);
  // Ends a change: the new scene activates and the screen fades back in.
  void ExitNow();

  void Awake() override;
  void OnEnable() override;
  void Start() override;

  // The bar's width for a shown progress in hundredths: 483 x c, never below 20.
  static void SetBar(eng::RectTransform* bar, int hundredths);
  // Moves the shown progress up to the load's, by 0.01 every 0.01 s, to 0.9;
  // collapses the logo there and runs on to 1. Shared with the preloading screen.
  static eng::Routine FillBar(std::function<float()> progress, std::function<eng::RectTransform*()> bar,
                              std::function<void()> hideCards);

 private:
  eng::Routine Run();
};

}  // namespace game
