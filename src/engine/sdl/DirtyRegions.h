#pragma once
// What changed on screen between two frames: each frame's draw items are
// recorded by who drew them, what they drew and where (a box in drawable
// pixels); comparing with the frame before gives the rectangles whose pixels
// may differ: where an item appeared, vanished or changed (its old and its
// new box), and where two items changed their drawing order. Everything else
// is left as it was on screen.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/sdl/Letterbox.h"

namespace eng::sdl {

class DirtyRegions {
 public:
  // One drawn item: who asked for it (its source and its ordinal among that
  // source's items), a hash of everything that decides its pixels, and the
  // box of pixels it may touch.
  struct Record {
    const void* source = nullptr;
    uint32_t ordinal = 0;
    uint64_t content = 0;
    PixelRect box;
  };

  // Starts a new frame's records; the last frame's stay to compare against.
  void Begin();
  void Add(const void* source, uint64_t content, const PixelRect& box);
  // The rectangles to redraw, merged and cut to `view`; empty when nothing
  // changed. `Invalidate` makes the next result the whole view.
  const std::vector<PixelRect>& Compare(const PixelRect& view);
  void Invalidate() { valid_ = false; }
  // For the last result: where item `i` of this frame was in the frame
  // before, when it was there unchanged; -1 otherwise.
  int32_t keptFrom(size_t i) const { return i < kept_.size() ? kept_[i] : -1; }
  // The share of the view the last result covers (0 to 1).
  double coverage() const { return coverage_; }

 private:
  struct Key {
    const void* source;
    uint32_t ordinal;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      return std::hash<const void*>()(k.source) ^ (static_cast<size_t>(k.ordinal) * 0x9E3779B97F4A7C15ull);
    }
  };
  void Mark(const PixelRect& box);
  void Merge(const PixelRect& view);

  std::vector<Record> previous_, current_;
  std::unordered_map<Key, uint32_t, KeyHash> previousIndex_;  // key to index in previous_
  std::unordered_map<const void*, uint32_t> ordinals_;        // this frame's items per source
  std::vector<bool> matched_;
  std::vector<int32_t> kept_;
  std::vector<PixelRect> dirty_;
  PixelRect view_;
  bool valid_ = false;
  double coverage_ = 0;
};

}  // namespace eng::sdl
