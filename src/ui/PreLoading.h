#pragma once
// The preloading screen that opens the game: it applies the stored volumes
// and language, waits for the consent dialogs when the edition asks for
// them, and fills its bar while the next screen loads behind it.

#include <memory>
#include <string>

#include "core/GameConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class CanvasGroup;
class Prefs;
class RectTransform;
class Text;
struct AsyncOperation;
}  // namespace eng

namespace game {

class Dialog;
class Logo;

class PreLoading : public eng::Component {
 public:
  static constexpr const char* kSceneName = "preloading";
  static constexpr float kDefaultVolume = 0.7f;
  static constexpr const char* kTermsKey = "TermsPrivacyAccepted";
  static constexpr const char* kSfxVolumeKey = "SfxVolume";
  static constexpr const char* kMusicVolumeKey = "MusicVolume";
  static constexpr const char* kLanguageKey = "Language";

  std::shared_ptr<eng::AsyncOperation> async;
  eng::Ref<eng::CanvasGroup> CanvasGroup;
  GameConfig Config;
  eng::Ref<eng::RectTransform> FillBar;
  eng::Ref<Dialog> formTermsPrivacy;
  eng::Ref<Dialog> formAppTracking;
  eng::Ref<eng::Text> label;
  std::string LoadingText;
  eng::Ref<game::Logo> Logo;
  // The screen that follows, by the edition's start screens.
  std::string NextScene = "mainmenu";

  void Start() override;

 private:
  // The volumes and the language from the settings store, on the audio
  // manager, the texts and the root's settings.
  void ApplyStoredSettings(const eng::Prefs& prefs);
  eng::Routine Run();
};

}  // namespace game
