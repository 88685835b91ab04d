#pragma once

#include <vector>

namespace atlas {

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  int Right() const { return x + w; }
  int Bottom() const { return y + h; }
};

// MaxRects bin packer (bottom-left rule) for one page; no rotation, deterministic.
class Packer {
 public:
  Packer(int width, int height);

  // Places a w x h box; false when it does not fit on this page.
  bool Insert(int w, int h, Rect& placed);
  // The smallest extent holding every placed box.
  int UsedWidth() const { return usedW_; }
  int UsedHeight() const { return usedH_; }

 private:
  void Split(const Rect& used);
  void Prune();

  std::vector<Rect> free_;
  int usedW_ = 0;
  int usedH_ = 0;
};

}  // namespace atlas
