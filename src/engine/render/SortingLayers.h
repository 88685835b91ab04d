#pragma once
// The named sorting layers, bottom to top, and the numbers renderers carry
// for them ("Default" is 0). Renderers on a higher layer draw above those on
// a lower one, whatever their order within the layer.

#include <string_view>

namespace eng {

class SortingLayers {
 public:
  static constexpr int kBackground = -1;
  static constexpr int kDefault = 0;
  static constexpr int kEffects = 1;
  // Cards lifted above the user interface, and camera canvases of the HUD.
  static constexpr int kCanvasMain = 2;
  static constexpr int kUI = 3;

  // The number of a layer by name; an unknown name is logged and gives Default.
  static int Value(std::string_view name);
  // The name of a layer number ("" for none).
  static std::string_view Name(int value);
  static bool Exists(std::string_view name);
};

}  // namespace eng
