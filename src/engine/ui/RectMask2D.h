#pragma once
// Clips the UI elements below it to its rectangle, for drawing and for
// pointer hits (scroll views use it on their viewport).

#include "engine/core/Component.h"

namespace eng {

class RectMask2D : public Component {};

}  // namespace eng
