#pragma once
// Input state for the current frame: pointer, buttons, keys (named as SDL
// names them: "Escape", "Return", "A", "F5", "Left", "Left Ctrl"), wheel and
// typed text. Backends and scripts feed it; components read it.

#include <set>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace eng {

class Input {
 public:
  // Pointer in screen pixels of the game view, origin bottom-left, y up.
  Vec2 mousePosition() const { return mouse_; }
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  Vec2 mouseScrollDelta() const { return scroll_; }

  bool GetKey(std::string_view key) const { return held_.contains(std::string(key)); }
  bool GetKeyDown(std::string_view key) const { return down_.contains(std::string(key)); }
  bool GetKeyUp(std::string_view key) const { return up_.contains(std::string(key)); }
  bool anyKeyDown() const { return !down_.empty() || buttonsDown_ != 0; }
  // Text typed this frame.
  const std::string& inputString() const { return text_; }
  bool focused() const { return focused_; }
  // True if anything arrived this frame (used to decide on a redraw).
  bool hadEvents() const { return events_; }

  // Feeding, from the backend or a script.
  void KeyDown(std::string key);
  void KeyUp(std::string key);
  void PointerMove(Vec2 position);
  void Button(int button, bool down);
  void Scroll(Vec2 delta);
  void Text(std::string_view text);
  void Focus(bool focused);
  // Clears the per-frame sets; the engine calls it at the end of each frame.
  void EndFrame();

 private:
  std::set<std::string, std::less<>> held_, down_, up_;
  Vec2 mouse_{};
  Vec2 scroll_{};
  unsigned buttons_ = 0, buttonsDown_ = 0, buttonsUp_ = 0;
  std::string text_;
  bool focused_ = true;
  bool events_ = false;
};

}  // namespace eng
