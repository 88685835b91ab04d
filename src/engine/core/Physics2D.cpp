#include "engine/core/Physics2D.h"

#include <algorithm>
#include <cmath>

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
}

namespace {
void SendPair(void (Component::*fn)(Collider2D&), Collider2D* a, Collider2D* b) {
  // Copies: a handler may add components.
  auto sendTo = [fn](Collider2D* self, Collider2D* other) {
    std::vector<Component*> targets;
    for (auto& c : self->gameObject().components()) targets.push_back(c.get());
    for (Component* t : targets)
      if (t->enabled() || fn == &Component::OnTriggerExit2D) (t->*fn)(*other);
  };
  sendTo(a, b);
  sendTo(b, a);
}
}  // namespace

void Physics2D::Remove(Collider2D* c) {
  if (!c->registered_) return;
  c->registered_ = false;
  colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
  std::vector<std::pair<Collider2D*, Collider2D*>> gone;
  auto keep = std::remove_if(pairs_.begin(), pairs_.end(), [&](auto& p) {
    if (p.first == c || p.second == c) {
      gone.push_back(p);
      return true;
    }
    return false;
  });
  pairs_.erase(keep, pairs_.end());
  for (auto& [a, b] : gone) SendPair(&Component::OnTriggerExit2D, a, b);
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

void Physics2D::Step() {
  // Boxes and a cheap bound for each, in sequence order.
  struct Item {
    Collider2D* c;
    Collider2D::WorldBox box;
    float minX, maxX;
  };
  std::vector<Item> items;
  items.reserve(colliders_.size());
  for (Collider2D* c : colliders_) {
    Collider2D::WorldBox b = c->worldBox();
    float ext = std::fabs(b.axisX.x) * b.half.x + std::fabs(b.axisY.x) * b.half.y;
    items.push_back({c, b, b.centre.x - ext, b.centre.x + ext});
  }
  std::vector<std::pair<Collider2D*, Collider2D*>> now;
  for (size_t i = 0; i < items.size(); ++i)
    for (size_t j = i + 1; j < items.size(); ++j) {
      if (items[j].minX >= items[i].maxX || items[i].minX >= items[j].maxX) continue;
      if (Overlaps(items[i].box, items[j].box)) now.emplace_back(items[i].c, items[j].c);
    }
  auto less = [](const std::pair<Collider2D*, Collider2D*>& x, const std::pair<Collider2D*, Collider2D*>& y) {
    if (x.first->sequence_ != y.first->sequence_) return x.first->sequence_ < y.first->sequence_;
    return x.second->sequence_ < y.second->sequence_;
  };
  std::sort(now.begin(), now.end(), less);
  std::vector<std::pair<Collider2D*, Collider2D*>> previous;
  previous.swap(pairs_);
  pairs_ = now;
  // Exits for pairs gone, then enters and stays, each in sequence order. A
  // handler may switch colliders off; such pairs were already handled there.
  for (auto& p : previous)
    if (!std::binary_search(now.begin(), now.end(), p, less)) SendPair(&Component::OnTriggerExit2D, p.first, p.second);
  for (auto& p : now) {
    if (!p.first->registered_ || !p.second->registered_) continue;
    bool kept = std::binary_search(previous.begin(), previous.end(), p, less);
    SendPair(kept ? &Component::OnTriggerStay2D : &Component::OnTriggerEnter2D, p.first, p.second);
  }
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 world) const {
  std::vector<Collider2D*> out;
  for (Collider2D* c : colliders_)
    if (c->OverlapPoint(world)) out.push_back(c);
  return out;
}

}  // namespace eng
