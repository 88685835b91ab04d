/*
 * Packs boxes into one page by tracking the largest free rectangles, which may overlap each other.
 * Insert picks one, Split cuts the box out of whatever it touches, and Prune drops rectangles
 * lying inside others.
 */
#include "Packer.h"

#include <algorithm>

namespace atlas {

namespace {

bool Contains(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.Right() <= outer.Right() && inner.Bottom() <= outer.Bottom();
}

// Strict comparisons: rectangles that merely share an edge do not overlap.
bool Overlaps(const Rect& a, const Rect& b) {
  return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

}  // namespace

Packer::Packer(int width, int height) { free_.push_back({0, 0, width, height}); }

bool Packer::Insert(int w, int h, Rect& placed) {
  // Bottom-left rule (top-left here, y down): the highest spot, then the left-most,
  // so that boxes sorted by height fill the page row by row.
  const Rect* best = nullptr;
  for (const Rect& f : free_) {
    if (f.w < w || f.h < h) continue;
    if (!best || f.y < best->y || (f.y == best->y && f.x < best->x)) best = &f;
  }
  if (!best) return false;
  // Copied before Split, which replaces the list that best points into.
  placed = {best->x, best->y, w, h};
  Split(placed);
  Prune();
  usedW_ = std::max(usedW_, placed.Right());
  usedH_ = std::max(usedH_, placed.Bottom());
  return true;
}

// Each remainder keeps its full length, so remainders overlap. A 30 x 20 box in the corner of a
// 100 x 100 page leaves {30, 0, 70, 100} and {0, 20, 100, 80}.
void Packer::Split(const Rect& used) {
  std::vector<Rect> next;
  next.reserve(free_.size() + 4);
  for (const Rect& f : free_) {
    if (!Overlaps(f, used)) {
      next.push_back(f);
      continue;
    }
    if (used.x > f.x) next.push_back({f.x, f.y, used.x - f.x, f.h});
    if (used.Right() < f.Right()) next.push_back({used.Right(), f.y, f.Right() - used.Right(), f.h});
    if (used.y > f.y) next.push_back({f.x, f.y, f.w, used.y - f.y});
    if (used.Bottom() < f.Bottom()) next.push_back({f.x, used.Bottom(), f.w, f.Bottom() - used.Bottom()});
  }
  free_ = std::move(next);
}

void Packer::Prune() {
  std::vector<bool> dead(free_.size(), false);
  for (size_t i = 0; i < free_.size(); ++i) {
    if (dead[i]) continue;
    for (size_t j = 0; j < free_.size(); ++j) {
      // Skipping dropped rectangles keeps one of two equal ones alive.
      if (i == j || dead[j]) continue;
      if (Contains(free_[j], free_[i])) {
        // Of two equal rectangles keep the first.
        if (Contains(free_[i], free_[j]) && i < j) continue;
        dead[i] = true;
        break;
      }
    }
  }
  std::vector<Rect> kept;
  for (size_t i = 0; i < free_.size(); ++i) {
    if (!dead[i]) kept.push_back(free_[i]);
  }
  free_ = std::move(kept);
}

}  // namespace atlas
