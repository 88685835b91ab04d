#pragma once
// Position, rotation and scale of an object relative to its parent, the
// hierarchy (parent, children in sibling order) and the cached world matrix.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace eng {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }
  std::weak_ptr<void> aliveToken() const;

  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p);
  // Euler angles in degrees, each read back in [0, 360).
  Vec3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vec3 degrees);
  Quat localRotation() const { return localRotation_; }
  void SetLocalRotation(Quat q);
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s);

  Vec3 position() const { return localToWorld().Translation(); }
  void SetPosition(Vec3 world);
  Quat rotation() const;
  void SetRotation(Quat world);
  Vec3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
  // World scale, ignoring any shear from rotated, non-uniformly scaled parents.
  Vec3 lossyScale() const;

  const Mat4& localToWorld() const;
  Mat4 worldToLocal() const { return localToWorld().Inverse(); }
  Vec3 TransformPoint(Vec3 local) const { return localToWorld().MultiplyPoint(local); }
  Vec3 InverseTransformPoint(Vec3 world) const { return worldToLocal().MultiplyPoint(world); }
  Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }

  Transform* parent() const { return parent_; }
  // Re-parents; with worldPositionStays the world pose is kept.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const { return children_.at(static_cast<size_t>(index)); }
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform* other) const;
  Transform* root();
  // A child by name, or a path of names "a/b/c" below this transform.
  Transform* Find(std::string_view path) const;

  // Grows whenever this transform or an ancestor moved (for change detection).
  uint64_t worldVersion() const;

 private:
  friend class GameObject;
  friend class Scene;
  friend class Engine;
  void MarkDirty();
  void DetachFromParent();

  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{};
  Vec3 localEuler_{};
  Quat localRotation_{};
  Vec3 localScale_{1, 1, 1};
  mutable Mat4 world_{};
  mutable bool worldDirty_ = true;
  uint64_t version_ = 0;
};

}  // namespace eng
