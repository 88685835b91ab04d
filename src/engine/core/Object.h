#pragma once
// Base of everything that lives in a scene (objects and components), and the
// weak handle `Ref<T>` that turns null once its target is destroyed.

#include <cstdint>
#include <memory>

namespace eng {

class Object {
 public:
  Object() : alive_(std::make_shared<char>(0)), id_(NextId()) {}
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Unique for the life of the process, in creation order.
  uint64_t instanceId() const { return id_; }
  std::weak_ptr<void> aliveToken() const { return alive_; }

 protected:
  // Called when the object really goes away: every Ref to it turns null.
  void ReleaseAliveToken() { alive_.reset(); }

 private:
  static uint64_t NextId() {
    static uint64_t next = 0;
    return ++next;
  }
  std::shared_ptr<char> alive_;
  uint64_t id_;
};

// A handle to an object or component that never dangles: it reads as null
// once the target has been destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : p_(p) {
    if (p) token_ = p->aliveToken();
  }
  template <class U>
  Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}

  T* get() const { return p_ && !token_.expired() ? p_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* o) const { return get() == o; }

 private:
  T* p_ = nullptr;
  std::weak_ptr<void> token_;
};

}  // namespace eng
