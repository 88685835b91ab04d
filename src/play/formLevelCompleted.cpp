#include "play/formLevelCompleted.h"

#include <string>

#include "core/Main.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/Level.h"
#include "table/CardBoard.h"
#include "ui/Dialogs.h"

namespace game {

void formLevelCompleted::Show(int cardsLeft) {
  ++Shown;
  Level* level = Level::instance;
  CardBoard* board = CardBoard::instance;
  const int stars = board ? board->Stats.TotalStars : 0;
  const int score = board ? board->Stats.Score : 0;
  if (level) level->HideHud(false);
  if (Main::main) {
    if (Player* player = Main::main->player())
      player->NextLevel(cardsLeft, board ? board->PlayingTickCount : 0.0f, stars);
    Main::main->Save();
  }
  if (labelTitle) labelTitle->SetText("Level " + std::to_string(board ? board->Level : 1) + " completed");
  if (labelScore) labelScore->SetText(std::to_string(score));
  eng::Image* images[] = {Star1.get(), Star2.get(), Star3.get()};
  for (int i = 0; i < 3; ++i)
    if (eng::Image* image = images[i])
      image->SetSprite(i < stars ? "skull_star.enable" : "skull_star.disable");
  Dialogs::ShowDialog(*this);
}

void formLevelCompleted::Continue() {
  if (Level::instance) Level::instance->Map();
}

}  // namespace game
