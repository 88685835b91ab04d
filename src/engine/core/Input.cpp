/*
 * Folds incoming device events into lasting state (held keys, buttons, pointer) and one-frame
 * changes (pressed, released, scroll, text). Events may arrive several times a frame and add up
 * until EndFrame clears the changes.
 */
#include "engine/core/Input.h"

namespace eng {

bool Input::GetMouseButton(int b) const { return b >= 0 && b < 8 && (buttons_ >> b) & 1u; }
bool Input::GetMouseButtonDown(int b) const { return b >= 0 && b < 8 && (buttonsDown_ >> b) & 1u; }
bool Input::GetMouseButtonUp(int b) const { return b >= 0 && b < 8 && (buttonsUp_ >> b) & 1u; }

void Input::KeyDown(std::string key) {
  events_ = true;
  if (held_.contains(key)) return;  // key repeat is not a new press
  // Copied here before the move into held_ below; the other order would insert a moved-from
  // string.
  down_.insert(key);
  held_.insert(std::move(key));
}

void Input::KeyUp(std::string key) {
  events_ = true;
  // A release of a key that was not held is dropped, so it never shows as a key up.
  if (held_.erase(key)) up_.insert(std::move(key));
}

void Input::PointerMove(Vec2 position) {
  if (position == mouse_) return;
  mouse_ = position;
  events_ = true;
}

// Repeated reports of the same state leave no edge. Pressing and releasing button 1 in one frame
// clears its held bit but leaves both its down and up bits set.
void Input::Button(int b, bool down) {
  if (b < 0 || b >= 8) return;
  events_ = true;
  unsigned bit = 1u << b;
  if (down && !(buttons_ & bit)) {
    buttons_ |= bit;
    buttonsDown_ |= bit;
  } else if (!down && (buttons_ & bit)) {
    buttons_ &= ~bit;
    buttonsUp_ |= bit;
  }
}

void Input::Scroll(Vec2 delta) {
  scroll_ += delta;
  events_ = true;
}

void Input::Text(std::string_view text) {
  text_ += text;
  events_ = true;
}

void Input::Focus(bool focused) {
  focused_ = focused;
  events_ = true;
  if (!focused) {
    // Keys held while the window lost focus never see their release.
    for (auto& k : held_) up_.insert(k);
    held_.clear();
  }
}

void Input::EndFrame() {
  down_.clear();
  up_.clear();
  buttonsDown_ = buttonsUp_ = 0;
  scroll_ = {};
  text_.clear();
  events_ = false;
}

}  // namespace eng
