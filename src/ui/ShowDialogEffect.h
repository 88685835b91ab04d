#pragma once
// How a dialog comes onto the screen.

namespace game {

enum class ShowDialogEffect { Fade = 0, Move = 1 };

}  // namespace game
