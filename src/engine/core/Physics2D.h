#pragma once
// 2D trigger boxes: oriented boxes in their object's world frame, overlap
// detection after each fixed pass with enter/stay/exit callbacks, and point
// queries for the pointer.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace eng {

class Physics2D;

class Collider2D : public Component {
 public:
  ~Collider2D() override;
  // Box size and centre offset in the object's local units.
  Vec2 size{1, 1};
  Vec2 offset{0, 0};
  bool isTrigger = true;

  // The box in world space: centre, half extents and unit axes.
  struct WorldBox {
    Vec2 centre;
    Vec2 half;
    Vec2 axisX{1, 0};
    Vec2 axisY{0, 1};
  };
  WorldBox worldBox() const;
  bool OverlapPoint(Vec2 world) const;
  uint64_t sequence() const { return sequence_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics2D;
  uint64_t sequence_ = 0;
  bool registered_ = false;
};
using BoxCollider2D = Collider2D;

class Physics2D {
 public:
  // Finds overlapping pairs and sends enter/stay/exit (called after each
  // fixed pass's FixedUpdate).
  void Step();
  // Colliders containing the point, in creation order.
  std::vector<Collider2D*> OverlapPointAll(Vec2 world) const;
  // The same into `out` (cleared first), for per-frame callers.
  void OverlapPointAll(Vec2 world, std::vector<Collider2D*>& out) const;
  static bool Overlaps(const Collider2D::WorldBox& a, const Collider2D::WorldBox& b);
  const std::vector<Collider2D*>& colliders() const { return colliders_; }
  size_t pairCount() const { return pairs_.size(); }

 private:
  friend class Collider2D;
  void Add(Collider2D* c);
  // Removes the collider and sends exit for each of its pairs at once.
  void Remove(Collider2D* c);

  using Pair = std::pair<Collider2D*, Collider2D*>;
  struct Item {
    Collider2D* c;
    Collider2D::WorldBox box;
    float minX, maxX;
    uint32_t order;  // the collider's place in colliders_
  };
  // Sends one callback of a pair to both sides; the second side only if the
  // pair survived the first side's handlers.
  void Deliver(void (Component::*fn)(Collider2D&), const Pair& p);
  // Exits, enters and stays from the pairs of the last pass to now_.
  void Deliver();

  std::vector<Collider2D*> colliders_;  // by sequence
  std::vector<Pair> pairs_;             // sorted by sequence
  uint64_t nextSequence_ = 0;
  // The pair whose enter or stay is being delivered; Remove clears it.
  Pair delivering_{nullptr, nullptr};
  bool deliveringEnter_ = false;
  // Counts the removals that took pairs out of pairs_.
  uint64_t removals_ = 0;
  // Whether any box may have moved, turned, grown or come or gone since the
  // last pass; when none has, the pairs are those of the last pass.
  bool ShapesChanged();

  // Scratch storage kept between passes.
  std::vector<Item> items_;
  std::vector<Pair> now_, previous_;
  struct KeyedPair {
    uint64_t key;  // the two colliders' places, first in the high half
    Pair pair;
  };
  std::vector<KeyedPair> keyed_;
  struct Shape {
    uint64_t worldVersion;
    Vec2 size, offset;
    bool operator==(const Shape&) const = default;
  };
  std::vector<Shape> shapes_;  // per collider, as of the last pass
  bool membersChanged_ = true;
};

}  // namespace eng
