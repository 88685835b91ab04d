/*
 * Finds the parts of the screen to redraw by matching this frame's records with the last frame's.
 * A frame is Begin, an Add for each item in drawing order, then one Compare, which marks the boxes
 * that differ, merges them and makes this frame the one to compare against next. The returned list
 * belongs to the object and is overwritten by the next Compare.
 */
#include "engine/sdl/DirtyRegions.h"

#include <algorithm>

namespace eng::sdl {
namespace {

// Rectangles closer than this are redrawn as one: fewer passes over the items.
constexpr int kMergeDistance = 16;
// More rectangles than this are redrawn as their bounding box.
constexpr size_t kMaxRectangles = 8;

bool Empty(const PixelRect& r) { return r.width <= 0 || r.height <= 0; }

PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
  const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
  const int right = std::min(a.x + a.width, b.x + b.width), bottom = std::min(a.y + a.height, b.y + b.height);
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
  const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
  const int right = std::max(a.x + a.width, b.x + b.width), bottom = std::max(a.y + a.height, b.y + b.height);
  return {left, top, right - left, bottom - top};
}

// True for an overlap or a gap under 16 pixels: with a ending at 100, b starting at 115 is near
// (99 < 100), but at 116 it is not.
bool Near(const PixelRect& a, const PixelRect& b) {
  return a.x - kMergeDistance < b.x + b.width && b.x - kMergeDistance < a.x + a.width &&
         a.y - kMergeDistance < b.y + b.height && b.y - kMergeDistance < a.y + a.height;
}

}  // namespace

void DirtyRegions::Begin() {
  current_.clear();
  ordinals_.clear();
}

// The ordinal counts a source's items in the order they come, so its third item is matched with
// its third item of the last frame.
void DirtyRegions::Add(const void* source, uint64_t content, const PixelRect& box) {
  current_.push_back({source, ordinals_[source]++, content, box});
}

void DirtyRegions::Mark(const PixelRect& box) {
  const PixelRect r = Intersection(box, view_);
  if (!Empty(r)) dirty_.push_back(r);
}

void DirtyRegions::Merge(const PixelRect& view) {
  // A union can come near a rectangle it was already checked against, so the passes repeat until
  // one merges nothing. The rectangles left do not overlap, so adding up their areas below counts
  // no pixel twice.
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < dirty_.size(); ++i)
      for (size_t j = i + 1; j < dirty_.size(); ++j)
        if (Near(dirty_[i], dirty_[j])) {
          dirty_[i] = Union(dirty_[i], dirty_[j]);
          dirty_.erase(dirty_.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
          --j;
        }
  }
  if (dirty_.size() > kMaxRectangles) {
    PixelRect all = dirty_.front();
    for (const PixelRect& r : dirty_) all = Union(all, r);
    dirty_.assign(1, all);
  }
  double area = 0;
  for (PixelRect& r : dirty_) {
    r = Intersection(r, view);
    area += static_cast<double>(r.width) * r.height;
  }
  const double viewArea = static_cast<double>(view.width) * view.height;
  coverage_ = viewArea > 0 ? std::min(1.0, area / viewArea) : 0;
}

const std::vector<PixelRect>& DirtyRegions::Compare(const PixelRect& view) {
  dirty_.clear();
  kept_.assign(current_.size(), -1);
  if (!valid_ || !(view == view_)) {
    view_ = view;
    valid_ = true;
    if (!Empty(view)) dirty_.push_back(view);
    coverage_ = 1;
  } else {
    matched_.assign(previous_.size(), false);
    uint32_t latest = 0;  // the furthest position in the last frame of an item kept as it was
    for (size_t i = 0; i < current_.size(); ++i) {
      const Record& r = current_[i];
      auto it = previousIndex_.find({r.source, r.ordinal});
      if (it == previousIndex_.end()) {
        Mark(r.box);
        continue;
      }
      const Record& old = previous_[it->second];
      matched_[it->second] = true;
      if (old.content != r.content || !(old.box == r.box)) {
        Mark(old.box);
        Mark(r.box);
      } else if (it->second < latest) {
        Mark(r.box);  // now drawn after an item it was drawn before
      } else {
        kept_[i] = static_cast<int32_t>(it->second);
      }
      // Say the last frame drew A, B, C at 0, 1, 2 and this one draws B, A, C. B sets latest to 1,
      // A at 0 is below it and is redrawn, and C at 2 is kept. Items that changed raise latest as
      // well.
      latest = std::max(latest, it->second);
    }
    for (size_t i = 0; i < previous_.size(); ++i)
      if (!matched_[i]) Mark(previous_[i].box);
    Merge(view);
  }
  // The swap hands the records over without copying; the old ones, now in current_, are cleared by
  // the next Begin.
  previous_.swap(current_);
  previousIndex_.clear();
  for (uint32_t i = 0; i < previous_.size(); ++i) previousIndex_[{previous_[i].source, previous_[i].ordinal}] = i;
  return dirty_;
}

}  // namespace eng::sdl
