#pragma once
// Timed sequences as C++20 coroutines. A routine is owned by a component,
// runs up to its first wait when started, and is resumed by the engine's
// frame. Waits: Wait (game time), WaitRealtime, NextFrame, WaitFixed,
// WaitUntil, WaitEndOfFrame, and awaiting another Routine.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace eng {

class Component;
class Engine;
struct RoutineEntry;

enum class WaitKind { None, GameTime, RealTime, NextFrame, Fixed, Until, EndOfFrame };

class Routine {
 public:
  struct promise_type {
    RoutineEntry* entry = nullptr;
    std::coroutine_handle<> continuation;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;

  bool valid() const { return static_cast<bool>(h_); }
  Handle release() { return std::exchange(h_, {}); }

  // Awaiting a routine runs it inside the awaiting one until it ends.
  struct Awaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() && { return Awaiter{h_}; }

 private:
  void Reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

// What the engine keeps for one started routine.
struct RoutineEntry {
  uint64_t id = 0;
  Component* owner = nullptr;
  Routine::Handle root;
  std::coroutine_handle<> leaf;  // the innermost suspended coroutine
  WaitKind wait = WaitKind::None;
  double resumeAt = 0;     // game or real time, for timed waits
  int64_t startFrame = 0;  // the frame (or fixed pass) the wait began in
  std::function<bool()> until;
  bool running = false;
  bool stopped = false;
  bool finished = false;
};

// Identifies a started routine; stays safe to use after it ended.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

namespace detail {
// Registers a wait for the routine that owns `h`.
void SuspendFor(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> until = {});
}  // namespace detail

struct WaitAwaiter {
  WaitKind kind;
  double seconds = 0;
  std::function<bool()> until;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { detail::SuspendFor(h, kind, seconds, std::move(until)); }
  void await_resume() const noexcept {}
};

// Game-time wait; stops while the time scale is 0.
inline WaitAwaiter Wait(double seconds) { return {WaitKind::GameTime, seconds, {}}; }
inline WaitAwaiter WaitRealtime(double seconds) { return {WaitKind::RealTime, seconds, {}}; }
inline WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0, {}}; }
inline WaitAwaiter WaitFixed() { return {WaitKind::Fixed, 0, {}}; }
inline WaitAwaiter WaitEndOfFrame() { return {WaitKind::EndOfFrame, 0, {}}; }
// Resumes on the first frame (after this one) on which pred() is true.
inline WaitAwaiter WaitUntil(std::function<bool()> pred) { return {WaitKind::Until, 0, std::move(pred)}; }
inline WaitAwaiter WaitWhile(std::function<bool()> pred) {
  return {WaitKind::Until, 0, [p = std::move(pred)] { return !p(); }};
}

}  // namespace eng
