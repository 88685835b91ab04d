#pragma once

#include <string>

#include "Image.h"

typedef struct _cairo_surface cairo_surface_t;

namespace atlas {

// Where and how one SVG document is drawn onto a canvas, in canvas pixels.
struct Placement {
  double x = 0, y = 0, w = 0, h = 0;
  double opacity = 1;
};

// A transparent pixel surface onto which SVG documents are rendered with librsvg.
class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // Renders `svgText` fitted into the placement box (the document's own aspect is kept,
  // centred); throws std::runtime_error with `what` in the message if the SVG is invalid.
  void DrawSvg(const std::string& svgText, const Placement& where, const std::string& what);

  Image ToImage() const;

 private:
  cairo_surface_t* surface_ = nullptr;
  int width_;
  int height_;
};

}  // namespace atlas
