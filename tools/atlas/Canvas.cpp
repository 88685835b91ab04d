/*
 * Draws SVG text onto a cairo surface through librsvg and copies the result out as an Image.
 * DrawSvg can be called repeatedly, each drawing landing on top of the earlier ones, before
 * ToImage takes a snapshot.
 */
#include "Canvas.h"

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <cstring>
#include <stdexcept>

namespace atlas {

Canvas::Canvas(int width, int height) : width_(width), height_(height) {
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  // Cairo reports failure through the status of the returned surface and not through a null
  // pointer.
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot create a " + std::to_string(width) + "x" + std::to_string(height) + " surface");
  }
}

Canvas::~Canvas() { cairo_surface_destroy(surface_); }

void Canvas::DrawSvg(const std::string& svgText, const Placement& where, const std::string& what) {
  GError* error = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svgText.data()), svgText.size(), &error);
  if (!handle) {
    std::string message = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    throw std::runtime_error(what + ": invalid SVG: " + message);
  }
  rsvg_handle_set_dpi(handle, 96.0);

  cairo_t* cr = cairo_create(surface_);
  cairo_translate(cr, where.x, where.y);

  const bool fade = where.opacity < 0.999;
  // Drawing into a group first fades the document as a whole; fading each shape would let overlaps
  // show through.
  if (fade) cairo_push_group(cr);
  RsvgRectangle viewport{0, 0, where.w, where.h};
  const gboolean ok = rsvg_handle_render_document(handle, cr, &viewport, &error);
  if (fade) {
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, where.opacity);
  }
  // Both objects are released before the result is checked, so the throw below leaks neither.
  cairo_destroy(cr);
  g_object_unref(handle);
  if (!ok) {
    std::string message = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    throw std::runtime_error(what + ": cannot render SVG: " + message);
  }
}

Image Canvas::ToImage() const {
  cairo_surface_flush(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  Image out(width_, height_);
  for (int y = 0; y < height_; ++y) {
    // Copied row by row because cairo's stride may be wider than width * 4 bytes.
    std::memcpy(out.Row(y), data + static_cast<size_t>(y) * stride, static_cast<size_t>(width_) * 4);
  }
  return out;
}

}  // namespace atlas
