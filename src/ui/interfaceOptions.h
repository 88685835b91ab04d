#pragma once
// The options dialog: sound and music volume, screen mode and game cursor,
// tutorial hints, the card back and face designs (each in its own fading
// sub-panel) and the language, shown as a flag and chosen in a sub-panel
// that grows open. Changes act at once; OK saves them.

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class CanvasGroup;
class GameObject;
class Image;
class Slider;
class Toggle;
}  // namespace eng

namespace game {

// The flag picture and the language panel's toggle for a stored language name.
struct LanguageMark {
  const char* flag;
  int toggle;
};
LanguageMark LanguageMarkOf(std::string_view languageName);

class interfaceOptions : public eng::Component {
 public:
  static constexpr float kPanelSeconds = 0.5f;
  static constexpr const char* kOpenSound = "sfx_menu_in";
  static constexpr const char* kCloseSound = "sfx_menu_out";
  // The atlas holding the flags, named after the countries.
  static constexpr const char* kFlagAtlas = "HudAtlas";
  // Places in LanguageToggles: one per flag, empty for a language not shipped.
  static constexpr int kLanguageSlots = 9;

  eng::Ref<eng::Slider> MusicVolume;
  eng::Ref<eng::Slider> SFXVolume;
  eng::Ref<eng::Toggle> cbCustomCursor;
  eng::Ref<eng::Toggle> cbFullScreen;
  eng::Ref<eng::Toggle> cbShowHelp;
  eng::Ref<eng::Toggle> cbReducedMotion;
  eng::Ref<eng::Toggle> cbMarkPlayable;
  // The card design sub-panel, faded by its group.
  eng::Ref<eng::CanvasGroup> CardPanel;
  // The language sub-panel's background picture; the panel is its object.
  eng::Ref<eng::Image> LanguagePanel;
  eng::Ref<eng::Toggle> CardBack1;
  eng::Ref<eng::Toggle> CardBack2;
  eng::Ref<eng::Toggle> CardBack3;
  eng::Ref<eng::Toggle> CardFront1;
  eng::Ref<eng::Toggle> CardFront2;
  eng::Ref<eng::GameObject> CardBack1Glow;
  eng::Ref<eng::GameObject> CardBack2Glow;
  eng::Ref<eng::GameObject> CardBack3Glow;
  eng::Ref<eng::GameObject> CardFront1Glow;
  eng::Ref<eng::GameObject> CardFront2Glow;
  eng::Ref<eng::Image> btFlag;
  eng::Ref<eng::GameObject> btnCredits;
  std::vector<eng::Ref<eng::Toggle>> LanguageToggles;

  void SetSFXVolume(float value);
  void SetMusicVolume(float value);
  void FullScreen(bool value);
  void CustomCursor(bool value);
  void ShowHelp(bool value);
  void ReducedMotion(bool value);
  void MarkPlayable(bool value);
  void Deck1() { SetDeck(1); }
  void Deck2() { SetDeck(2); }
  void Deck3() { SetDeck(3); }
  void Front1() { SetFront(1); }
  void Front2() { SetFront(2); }
  void CardBack();
  void CardBackClose();
  void Language();
  void LanguageClose();
  // Closes every dialog at once and rolls the credits.
  void Credits();
  // Saves and closes the dialog.
  void Ok();
  // Shows the stored language's flag.
  void UpdateFlagSprite();

  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  void SetDeck(int design);
  void SetFront(int design);
};

}  // namespace game
