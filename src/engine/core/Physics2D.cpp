#include "engine/core/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace eng {

Collider2D::~Collider2D() = default;

Collider2D::WorldBox Collider2D::worldBox() const {
  const Mat4& m = transform().localToWorld();
  WorldBox b;
  Vec3 c = m.MultiplyPoint({offset.x, offset.y, 0});
  b.centre = {c.x, c.y};
  // Only the turn about z counts: project the local axes onto the plane.
  Vec3 ax = m.MultiplyVector({1, 0, 0});
  // A card tilted about x or y keeps its box: the scale counts, not the
  // foreshortened projection.
  Vec3 s = transform().lossyScale();
  float angle = std::atan2(ax.y, ax.x);
  b.axisX = {std::cos(angle), std::sin(angle)};
  b.axisY = {-b.axisX.y, b.axisX.x};
  b.half = {std::fabs(size.x * s.x) * 0.5f, std::fabs(size.y * s.y) * 0.5f};
  return b;
}

bool Collider2D::OverlapPoint(Vec2 p) const {
  WorldBox b = worldBox();
  Vec2 d = p - b.centre;
  return std::fabs(Vec2::Dot(d, b.axisX)) <= b.half.x && std::fabs(Vec2::Dot(d, b.axisY)) <= b.half.y;
}

void Collider2D::OnEnable() { engine().physics().Add(this); }
void Collider2D::OnDisable() { engine().physics().Remove(this); }

void Physics2D::Add(Collider2D* c) {
  if (c->registered_) return;
  c->registered_ = true;
  if (c->sequence_ == 0) c->sequence_ = ++nextSequence_;
  auto it = std::lower_bound(colliders_.begin(), colliders_.end(), c,
                             [](Collider2D* a, Collider2D* b) { return a->sequence_ < b->sequence_; });
  colliders_.insert(it, c);
  membersChanged_ = true;
}

namespace {
// By index: a handler may add components to the object it runs on.
void SendTo(void (Component::*fn)(Collider2D&), Collider2D* self, Collider2D* other) {
  const auto& comps = self->gameObject().components();
  const size_t n = comps.size();
  for (size_t i = 0; i < n && i < comps.size(); ++i) {
    Component* t = comps[i].get();
    if (t->enabled() || fn == &Component::OnTriggerExit2D) (t->*fn)(*other);
  }
}

void SendPair(void (Component::*fn)(Collider2D&), Collider2D* a, Collider2D* b) {
  SendTo(fn, a, b);
  SendTo(fn, b, a);
}

// An object, not a function, so the sorts and searches inline it.
constexpr struct {
  bool operator()(const std::pair<Collider2D*, Collider2D*>& x, const std::pair<Collider2D*, Collider2D*>& y) const {
    if (x.first->sequence() != y.first->sequence()) return x.first->sequence() < y.first->sequence();
    return x.second->sequence() < y.second->sequence();
  }
} PairLess;

// Moves `at` along a sorted list to the first pair not before `p`; true when that is `p`.
bool Reach(std::vector<std::pair<Collider2D*, Collider2D*>>::const_iterator& at,
           std::vector<std::pair<Collider2D*, Collider2D*>>::const_iterator end,
           const std::pair<Collider2D*, Collider2D*>& p) {
  // Mostly the lists agree: the same pair needs no look at the sequences.
  while (at != end && *at != p && PairLess(*at, p)) ++at;
  return at != end && *at == p;
}
}  // namespace

void Physics2D::Remove(Collider2D* c) {
  if (!c->registered_) return;
  c->registered_ = false;
  colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
  membersChanged_ = true;
  std::vector<Pair> gone;
  auto keep = std::remove_if(pairs_.begin(), pairs_.end(), [&](auto& p) {
    if (p.first == c || p.second == c) {
      gone.push_back(p);
      return true;
    }
    return false;
  });
  pairs_.erase(keep, pairs_.end());
  if (!gone.empty()) ++removals_;
  for (auto& p : gone) {
    if (p == delivering_) {
      // Cut short mid-delivery: only a side that heard the enter hears the exit.
      bool enter = deliveringEnter_;
      delivering_ = {nullptr, nullptr};
      if (enter) {
        SendTo(&Component::OnTriggerExit2D, p.first, p.second);
        continue;
      }
    }
    SendPair(&Component::OnTriggerExit2D, p.first, p.second);
  }
}

void Physics2D::Deliver(void (Component::*fn)(Collider2D&), const Pair& p) {
  delivering_ = p;
  deliveringEnter_ = fn == &Component::OnTriggerEnter2D;
  SendTo(fn, p.first, p.second);
  bool alive = delivering_ == p;
  delivering_ = {nullptr, nullptr};
  if (alive) SendTo(fn, p.second, p.first);
}

bool Physics2D::Overlaps(const Collider2D::WorldBox& a, const Collider2D::WorldBox& b) {
  // Separating axis test on the four box axes; touching edges do not overlap.
  const Vec2 axes[4] = {a.axisX, a.axisY, b.axisX, b.axisY};
  Vec2 d = b.centre - a.centre;
  for (const Vec2& axis : axes) {
    float ra = a.half.x * std::fabs(Vec2::Dot(a.axisX, axis)) + a.half.y * std::fabs(Vec2::Dot(a.axisY, axis));
    float rb = b.half.x * std::fabs(Vec2::Dot(b.axisX, axis)) + b.half.y * std::fabs(Vec2::Dot(b.axisY, axis));
    if (std::fabs(Vec2::Dot(d, axis)) >= ra + rb - 1e-5f) return false;
  }
  return true;
}

bool Physics2D::ShapesChanged() {
  bool changed = membersChanged_ || shapes_.size() != colliders_.size();
  shapes_.resize(colliders_.size());
  for (size_t i = 0; i < colliders_.size(); ++i) {
    const Collider2D* c = colliders_[i];
    const Shape now{c->transform().worldVersion(), c->size, c->offset};
    if (!(now == shapes_[i])) {
      shapes_[i] = now;
      changed = true;
    }
  }
  membersChanged_ = false;
  return changed;
}

void Physics2D::Step() {
  if (!ShapesChanged()) {
    now_ = pairs_;
    Deliver();
    return;
  }
  // Boxes and their x extent, swept in order of their left edge.
  items_.clear();
  for (Collider2D* c : colliders_) {
    Collider2D::WorldBox b = c->worldBox();
    float ext = std::fabs(b.axisX.x) * b.half.x + std::fabs(b.axisY.x) * b.half.y;
    items_.push_back({c, b, b.centre.x - ext, b.centre.x + ext, static_cast<uint32_t>(items_.size())});
  }
  std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    if (a.minX != b.minX) return a.minX < b.minX;
    return a.c->sequence_ < b.c->sequence_;
  });
  now_.clear();
  keyed_.clear();
  for (size_t i = 0; i < items_.size(); ++i)
    for (size_t j = i + 1; j < items_.size() && items_[j].minX < items_[i].maxX; ++j) {
      if (items_[i].minX >= items_[j].maxX || !Overlaps(items_[i].box, items_[j].box)) continue;
      const Item* a = &items_[i];
      const Item* b = &items_[j];
      if (b->order < a->order) std::swap(a, b);
      keyed_.push_back({uint64_t{a->order} << 32 | b->order, {a->c, b->c}});
    }
  // In sequence order, which is the colliders' order: sorted on a key of the
  // two places, not on sequences read through the colliders.
  std::sort(keyed_.begin(), keyed_.end(), [](const KeyedPair& x, const KeyedPair& y) { return x.key < y.key; });
  for (const KeyedPair& k : keyed_) now_.push_back(k.pair);
  Deliver();
}

void Physics2D::Deliver() {
  previous_.swap(pairs_);
  // Until its enter goes out, a new pair is not live: pairs_ holds the kept
  // ones and takes each new one as its enter is sent.
  pairs_.clear();
  std::set_intersection(now_.begin(), now_.end(), previous_.begin(), previous_.end(), std::back_inserter(pairs_),
                        PairLess);
  // Exits for pairs gone, then enters and stays, each in sequence order. A
  // handler may switch colliders off; such pairs were already handled there.
  // Both lists are sorted, so one walk along each finds what the other holds.
  auto next = now_.cbegin();
  for (auto& p : previous_) {
    if (!Reach(next, now_.cend(), p)) SendPair(&Component::OnTriggerExit2D, p.first, p.second);
  }
  const uint64_t removals = removals_;
  auto before = previous_.cbegin();
  for (auto& p : now_) {
    const bool kept = Reach(before, previous_.cend(), p);
    if (!p.first->registered_ || !p.second->registered_) continue;
    if (kept) {
      // A kept pair leaves pairs_ only when a handler removes one of its colliders.
      if (removals == removals_ || std::binary_search(pairs_.begin(), pairs_.end(), p, PairLess))
        Deliver(&Component::OnTriggerStay2D, p);
      continue;
    }
    pairs_.insert(std::lower_bound(pairs_.begin(), pairs_.end(), p, PairLess), p);
    Deliver(&Component::OnTriggerEnter2D, p);
  }
}

void Physics2D::OverlapPointAll(Vec2 world, std::vector<Collider2D*>& out) const {
  out.clear();
  for (Collider2D* c : colliders_)
    if (c->OverlapPoint(world)) out.push_back(c);
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 world) const {
  std::vector<Collider2D*> out;
  OverlapPointAll(world, out);
  return out;
}

}  // namespace eng
