/*
 * Deactivates its own object on the first update it gets.
 */
#include "ui/GameCursor.h"

#include "engine/core/GameObject.h"

namespace game {

void GameCursor::Update() { gameObject().SetActive(false); }

}  // namespace game
