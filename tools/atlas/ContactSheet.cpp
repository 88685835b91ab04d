/*
 * Draws each page of a packed atlas over a checkerboard so that transparent areas show, with
 * optional sprite outlines and names, and saves one PNG per page. The index file supplies the list
 * of pages and the sprite rectangles. Pages are handled one after another, each with its own cairo
 * surfaces.
 */
#include "ContactSheet.h"

#include <cairo.h>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace atlas {

namespace fs = std::filesystem;

std::vector<std::string> WriteContactSheets(const std::string& indexPath, const std::string& outPrefix, bool labels) {
  std::ifstream in(indexPath);
  if (!in) throw std::runtime_error("cannot read " + indexPath);
  const auto index = nlohmann::json::parse(in);
  // Page files are named relative to the index, so they are found whatever the working directory
  // is.
  const fs::path dir = fs::path(indexPath).parent_path();
  std::vector<std::string> written;
  const auto& pages = index.at("pages");
  for (size_t p = 0; p < pages.size(); ++p) {
    const std::string file = (dir / pages[p].at("file").get<std::string>()).string();
    cairo_surface_t* page = cairo_image_surface_create_from_png(file.c_str());
    // On failure cairo returns a surface in an error state, not a null pointer, so the status has
    // to be asked for.
    if (cairo_surface_status(page) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot read " + file);
    const int w = cairo_image_surface_get_width(page), h = cairo_image_surface_get_height(page);
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(sheet);
    for (int y = 0; y < h; y += 16) {
      for (int x = 0; x < w; x += 16) {
        // Squares of 16 pixels alternate along both axes: (16, 0) is dark, (16, 16) is light
        // again.
        const bool dark = ((x / 16) + (y / 16)) % 2;
        cairo_set_source_rgb(cr, dark ? 0.36 : 0.44, dark ? 0.36 : 0.44, dark ? 0.40 : 0.48);
        cairo_rectangle(cr, x, y, 16, 16);
        cairo_fill(cr);
      }
    }
    cairo_set_source_surface(cr, page, 0, 0);
    cairo_paint(cr);
    if (labels) {
      cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
      cairo_set_font_size(cr, 10);
      for (const auto& [name, s] : index.at("sprites").items()) {
        // The index lists the sprites of all pages together, so those of other pages are skipped.
        if (s.at("page").get<size_t>() != p) continue;
        const double x = s.at("x").get<int>(), y = s.at("y").get<int>();
        cairo_set_source_rgba(cr, 0.2, 1, 0.6, 0.8);
        cairo_set_line_width(cr, 1);
        // Cairo centres a line on its path, so the half-pixel shift keeps it sharp and inside the
        // sprite. With x = 10 and w = 20 it runs from 10.5 to 29.5 and covers pixels 10 and 29.
        cairo_rectangle(cr, x + 0.5, y + 0.5, s.at("w").get<int>() - 1, s.at("h").get<int>() - 1);
        cairo_stroke(cr);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.75);
        // The plate's width is estimated from the name's length, not measured: four characters
        // give 28.8 pixels.
        cairo_rectangle(cr, x, y, 6.2 * name.size() + 4, 13);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 1, 1, 0.7);
        cairo_move_to(cr, x + 2, y + 10);
        cairo_show_text(cr, name.c_str());
      }
    }
    cairo_destroy(cr);
    const std::string out = outPrefix + "_" + std::to_string(p) + ".png";
    if (cairo_surface_write_to_png(sheet, out.c_str()) != CAIRO_STATUS_SUCCESS) {
      throw std::runtime_error("cannot write " + out);
    }
    cairo_surface_destroy(sheet);
    cairo_surface_destroy(page);
    written.push_back(out);
  }
  return written;
}

}  // namespace atlas
