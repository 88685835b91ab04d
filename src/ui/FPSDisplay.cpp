#include "ui/FPSDisplay.h"

#include "core/MainBase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/util/Format.h"

namespace game {

std::string FPSDisplay::Line(float frameSeconds, float timeScale) {
  return MainBase::FrameTimeText(frameSeconds) + eng::Format(" - Game Speed : {0}", timeScale);
}

void FPSDisplay::Update() {
  deltaTime += (engine().time().unscaledDeltaTime - deltaTime) * MainBase::kFrameTimeSmoothing;
}

void FPSDisplay::LateUpdate() {
  auto* label = gameObject().GetComponent<eng::Text>();
  if (!label) return;
  // A fiftieth of the screen's height in whole pixels, in the canvas's units.
  const float screenHeight = engine().screenSize().y;
  const int pixels = static_cast<int>(screenHeight) / kScreenShare;
  const float height = screenHeight > 0 ? pixels * eng::Engine::kReferenceHeight / screenHeight : 0;
  eng::RectTransform& rect = eng::RectTransform::Of(gameObject());
  rect.SetAnchors({0, 1}, {1, 1});
  rect.SetPivot({0, 1});
  rect.SetAnchoredPosition({0, 0});
  rect.SetSizeDelta({0, height});
  // The font's own line is taller than its size: it shrinks until the line fits.
  label->SetFontSize(height);
  label->SetAutoSize(true);
  label->SetAutoSizeMin(1);
  label->SetAutoSizeMax(height);
  label->SetAlignment(eng::TextAnchor::UpperLeft);
  label->SetColor(eng::Color::White());
  label->SetText(Line(deltaTime, engine().time().timeScale));
}

}  // namespace game
