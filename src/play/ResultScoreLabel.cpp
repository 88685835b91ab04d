/*
 * Puts the board's score into the localized text on the same object, at once when enabled and then
 * on every 30th update.
 */
#include "play/ResultScoreLabel.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/util/Localization.h"
#include "table/CardBoard.h"

namespace game {

void ResultScoreLabel::OnEnable() { Show(); }

void ResultScoreLabel::Update() {
  if (++frames_ % kRefreshFrames == 0) Show();
}

void ResultScoreLabel::Show() {
  auto* label = gameObject().GetComponent<eng::Text>();
  if (!label) return;
  // Without a board the label shows 0.
  const CardBoard* board = CardBoard::instance;
  label->SetText(engine().localization().Format("resultscore", board ? board->Stats.Score : 0));
}

}  // namespace game
