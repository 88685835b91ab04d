/*
 * Stores pixels in tightly packed rows and copies them between images, cairo surfaces and PNG
 * files. Cairo may pad its rows, so the PNG methods copy row by row, using cairo's stride on one
 * side and the image width on the other.
 */
#include "Image.h"

#include <cairo.h>
#include <algorithm>
#include <cstring>

namespace atlas {

Image::Image(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, 0u) {}

// Walks the source grown by extrude on each side and clamps back to the nearest real pixel. With
// width 4 and extrude 2, columns -2 to 5 read 0,0,0,1,2,3,3,3. Pixels outside the target are
// skipped, the rest overwritten without blending.
void Image::BlitExtruded(const Image& src, int x, int y, int extrude) {
  for (int sy = -extrude; sy < src.Height() + extrude; ++sy) {
    const int dy = y + sy;
    if (dy < 0 || dy >= height_) continue;
    const uint32_t* srow = src.Row(std::clamp(sy, 0, src.Height() - 1));
    uint32_t* drow = Row(dy);
    for (int sx = -extrude; sx < src.Width() + extrude; ++sx) {
      const int dx = x + sx;
      if (dx < 0 || dx >= width_) continue;
      drow[dx] = srow[std::clamp(sx, 0, src.Width() - 1)];
    }
  }
}

// The region must lie inside the image, as nothing is clipped here.
Image Image::Crop(int x, int y, int w, int h) const {
  Image out(w, h);
  for (int row = 0; row < h; ++row) {
    std::memcpy(out.Row(row), Row(y + row) + x, static_cast<size_t>(w) * sizeof(uint32_t));
  }
  return out;
}

// Alpha is the top byte of a pixel. An empty image counts as transparent.
bool Image::FullyTransparent() const {
  return std::all_of(pixels_.begin(), pixels_.end(), [](uint32_t p) { return (p >> 24) == 0; });
}

bool Image::WritePng(const std::string& path) const {
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width_);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return false;
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  for (int y = 0; y < height_; ++y) {
    std::memcpy(data + static_cast<size_t>(y) * stride, Row(y), static_cast<size_t>(width_) * 4);
  }
  // Cairo has to be told that its pixels were changed directly.
  cairo_surface_mark_dirty(surface);
  const bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

Image Image::ReadPng(const std::string& path) {
  cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return {};
  }
  cairo_surface_t* argb = surface;
  // PNGs without alpha can load in another cairo format; painting them onto a fresh ARGB32 surface
  // converts them to this class's layout.
  if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) {
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(argb);
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
  cairo_surface_flush(argb);
  const int w = cairo_image_surface_get_width(argb);
  const int h = cairo_image_surface_get_height(argb);
  const int stride = cairo_image_surface_get_stride(argb);
  const unsigned char* data = cairo_image_surface_get_data(argb);
  Image out(w, h);
  for (int y = 0; y < h; ++y) {
    std::memcpy(out.Row(y), data + static_cast<size_t>(y) * stride, static_cast<size_t>(w) * 4);
  }
  cairo_surface_destroy(argb);
  return out;
}

}  // namespace atlas
