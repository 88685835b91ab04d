/*
 * Runs the logo's fades and a delayed load of the main menu side by side; Update opens the menu
 * once both PodeSair and the load operation are there.
 */
#include "ui/Splash.h"

#include "engine/animate/TweenShortcuts.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "ui/Dialogs.h"

namespace game {

void Splash::Start() {
  PodeSair = false;
  if (Logo) {
    Logo->SetColor({1, 1, 1, 0});
    eng::DOFade(*Logo, 1, kFadeSeconds).SetDelay(kFadeInDelay);
    const eng::Ref<Splash> self(this);
    // The fade out starts at 4 seconds and lasts 1, so the menu can open after about 5.
    eng::DOFade(*Logo, 0, kFadeSeconds).SetDelay(kFadeOutDelay).OnComplete([self] {
      if (self) self->PodeSair = true;
    });
  } else {
    PodeSair = true;
  }
  Invoke(
      [this] {
        async = engine().scenes().LoadSceneAsync("mainmenu");
        if (async) async->allowSceneActivation = false;
      },
      kLoadDelay);
}

void Splash::Update() {
  if (PodeSair && async) async->allowSceneActivation = true;
}

}  // namespace game
