/*
 * Holds each object's pose relative to its parent and derives world values by going up the parent_
 * chain. The local setters ignore unchanged values and otherwise call MarkDirty, which invalidates
 * cached matrices down the tree; localToWorld rebuilds them when next asked. Re-parenting and
 * reordering keep parent_, the children_ lists and the scene's root list in agreement.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace eng {

std::weak_ptr<void> Transform::aliveToken() const { return owner_.aliveToken(); }

void Transform::MarkDirty() {
  // Counted even if the matrix is already dirty, so worldVersion shows moves made between two
  // reads of the matrix.
  ++version_;
  // A transform that is already dirty passes the call only to children whose matrix is still
  // valid, which spares repeated moves a walk through the whole subtree.
  if (!worldDirty_) {
    worldDirty_ = true;
    for (Transform* c : children_) c->MarkDirty();
  } else {
    for (Transform* c : children_)
      if (!c->worldDirty_) c->MarkDirty();
  }
  // An object that is switched off shows nothing; switching it on redraws.
  if (owner_.activeInHierarchy()) owner_.engine().RequestRedraw();
}

void Transform::SetLocalPosition(Vec3 p) {
  if (p == localPosition_) return;
  localPosition_ = p;
  MarkDirty();
}

void Transform::SetLocalEulerAngles(Vec3 d) {
  const Vec3 e{NormalizeAngle(d.x), NormalizeAngle(d.y), NormalizeAngle(d.z)};
  const Quat q = Quat::Euler(d);
  if (e == localEuler_ && q == localRotation_) return;
  localEuler_ = e;
  localRotation_ = q;
  MarkDirty();
}

void Transform::SetLocalRotation(Quat q) {
  q = q.Normalized();
  if (q == localRotation_) return;
  localRotation_ = q;
  localEuler_ = q.EulerAngles();
  MarkDirty();
}

void Transform::SetLocalScale(Vec3 s) {
  if (s == localScale_) return;
  localScale_ = s;
  MarkDirty();
}

const Mat4& Transform::localToWorld() const {
  if (worldDirty_) {
    Mat4 local = Mat4::TRS(localPosition_, localRotation_, localScale_);
    // The recursion refreshes dirty ancestors first. The parent's matrix stands on the left, so
    // the local transform applies to a point first.
    world_ = parent_ ? parent_->localToWorld() * local : local;
    worldDirty_ = false;
  }
  return world_;
}

void Transform::SetPosition(Vec3 world) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world); }

Quat Transform::rotation() const {
  return parent_ ? (parent_->rotation() * localRotation_).Normalized() : localRotation_;
}

// World rotation is parent * local, so the local part is the parent's inverse times the world
// rotation.
void Transform::SetRotation(Quat world) { SetLocalRotation(parent_ ? parent_->rotation().Inverse() * world : world); }

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  for (Transform* p = parent_; p; p = p->parent_) s = Vec3::Scale(s, p->localScale_);
  return s;
}

// As a root it leaves the scene's root list instead. Afterwards it is in neither list, so the
// caller must attach it again.
void Transform::DetachFromParent() {
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
  } else {
    owner_.scene().RemoveRoot(this);
  }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && (parent == this || parent->IsChildOf(this))) return;  // would make a cycle
  // The world pose has to be read before detaching; once parent_ changes, these calls would answer
  // for the new place.
  Vec3 worldPos = position();
  Quat worldRot = rotation();
  Vec3 worldScale = lossyScale();
  DetachFromParent();
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(this);
    // A child lives in its parent's scene.
    if (&parent->owner_.scene() != &owner_.scene()) owner_.MoveToScene(parent->owner_.scene());
  } else {
    owner_.scene().AddRoot(this);
  }
  if (worldPositionStays) {
    localPosition_ = parent ? parent->InverseTransformPoint(worldPos) : worldPos;
    localRotation_ = parent ? (parent->rotation().Inverse() * worldRot).Normalized() : worldRot;
    localEuler_ = localRotation_.EulerAngles();
    Vec3 ps = parent ? parent->lossyScale() : Vec3::One();
    // A world scale of 6 under a parent scale of 2 gives a local 3. On an axis where the parent's
    // scale is 0, the world value is used as it is.
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
  }
  // Needed even if the world pose is kept, because the cached matrix and those below it were built
  // through the old parent.
  MarkDirty();
  owner_.UpdateActiveInHierarchy();
}

int Transform::GetSiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : owner_.scene().roots();
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) {
    owner_.scene().RemoveRoot(this);
    owner_.scene().AddRoot(this, index);
    owner_.engine().RequestRedraw();
    return;
  }
  auto& list = parent_->children_;
  // Removed first, so the index counts among the remaining siblings: moving A to 1 in {A, B, C}
  // gives {B, A, C}.
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
  owner_.engine().RequestRedraw();
}

void Transform::SetAsLastSibling() {
  // The size still counts this transform, so it lies one past the last valid index after removal;
  // clamping or AddRoot brings it back to the end.
  SetSiblingIndex(parent_ ? static_cast<int>(parent_->children_.size())
                          : static_cast<int>(owner_.scene().roots().size()));
}

bool Transform::IsChildOf(const Transform* other) const {
  // Starts at this transform, so it counts as a child of itself, which SetParent's cycle check
  // also covers.
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

// An empty path gives this transform. At each level the first matching child that is not being
// destroyed is taken, with no return to a later sibling of the same name.
Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : cur->children_)
      if (c->owner_.name() == part && !c->owner_.destroying()) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(cur);
}

uint64_t Transform::worldVersion() const {
  uint64_t v = version_;
  // MarkDirty skips children that are already dirty without raising their version_, so the
  // ancestors' counts are added to catch those moves.
  for (Transform* p = parent_; p; p = p->parent_) v += p->version_;
  return v;
}

}  // namespace eng
