/*
 * Stores the requested size and mode and counts the call, even when the values are unchanged.
 */
#include "core/GameScreen.h"

namespace game {

void VirtualScreen::SetResolution(int width, int height, bool fullScreen) {
  current_ = {static_cast<float>(width), static_cast<float>(height)};
  fullScreen_ = fullScreen;
  ++changes_;
}

}  // namespace game
