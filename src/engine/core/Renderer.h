#pragma once
// What every component that draws in the world has: its place in the draw
// order (sorting layer, then order within it). The pointer's world hits are
// ordered by it too.

#include "engine/core/Component.h"

namespace eng {

class Renderer : public Component {
 public:
  int sortingLayer = 0;
  int sortingOrder = 0;
};

}  // namespace eng
