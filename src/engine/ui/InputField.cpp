/*
 * Keeps the text as UTF-8 while the caret and the character limit count characters, so indexes go
 * through utf8::Offset before the string is cut or spliced. Typing, erasing, cancelling and the
 * public setters all end in Set, which refreshes the text component and placeholder and reports a
 * change. Focus comes from ActivateInputField, directly or by a press; Update then handles the
 * keys each frame until Return, a cancel, a press elsewhere or disabling ends it.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/EventSystem.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"

namespace eng {

int InputField::length() const { return static_cast<int>(utf8::Count(text_)); }

// The cut comes before the comparison, so text typed past the limit that leaves the same string
// raises no event. The caret always lands at the end; callers that want it elsewhere place it
// afterwards.
void InputField::Set(std::string text, bool notify) {
  if (characterLimit_ > 0 && utf8::Count(text) > static_cast<size_t>(characterLimit_))
    text.resize(utf8::Offset(text, static_cast<size_t>(characterLimit_)));
  bool changed = text != text_;
  text_ = std::move(text);
  caret_ = length();
  if (hasGameObject()) Refresh();
  if (changed && notify) onValueChanged.Invoke(text_);
}

void InputField::SetText(std::string text) { Set(std::move(text), true); }
void InputField::SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

void InputField::SetCharacterLimit(int limit) {
  characterLimit_ = std::max(0, limit);
  Set(text_, true);
}

void InputField::SetCaretPosition(int index) {
  caret_ = std::clamp(index, 0, length());
  if (hasGameObject()) {
    // Restarting the blink here makes the caret visible right after each move.
    blinkStart_ = engine().time().unscaledTime;
    engine().RequestRedraw();
  }
}

bool InputField::caretVisible() const {
  if (!focused_) return false;
  // At 0.85 blinks per second a period is about 1.18 s, and the caret shows for the first 0.59 s
  // of it.
  const double period = 1.0 / kCaretBlinkRate;
  double t = std::fmod(engine().time().unscaledTime - blinkStart_, period);
  return t < period * 0.5;
}

void InputField::Refresh() {
  if (Text* t = textComponent.get()) t->SetText(text_);
  if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
  engine().RequestRedraw();
}

void InputField::ActivateInputField() {
  if (!isActiveAndEnabled()) {
    activatePending_ = true;
    return;
  }
  activatePending_ = false;
  if (!IsInteractable()) return;
  // Activating a field that already has focus keeps the first original_, so Escape still returns
  // to the text from before the whole edit.
  if (!focused_) {
    focused_ = true;
    original_ = text_;
  }
  SetCaretPosition(length());
}

void InputField::DeactivateInputField() {
  activatePending_ = false;
  if (!focused_) return;
  // Cleared before the event, so a listener that calls this again returns early.
  focused_ = false;
  engine().RequestRedraw();
  onEndEdit.Invoke(text_);
}

void InputField::Insert(std::string_view typed) {
  std::string add;
  // With a limit of 8 and 6 characters present, typing "abc" adds "ab". Without a limit the byte
  // count serves as the bound, as a character takes at least one byte. Control characters are
  // skipped without using up room.
  int room = characterLimit_ > 0 ? characterLimit_ - length() : static_cast<int>(typed.size());
  for (size_t i = 0; i < typed.size() && room > 0;) {
    char32_t cp = utf8::Next(typed, i);
    if (cp < 0x20 || cp == 0x7f) continue;
    utf8::Append(add, cp);
    --room;
  }
  if (add.empty()) return;
  int added = static_cast<int>(utf8::Count(add));
  std::string next = text_;
  next.insert(utf8::Offset(next, static_cast<size_t>(caret_)), add);
  int caret = caret_ + added;
  Set(std::move(next), true);
  SetCaretPosition(caret);
}

void InputField::EraseAt(int index) {
  if (index < 0 || index >= length()) return;
  size_t from = utf8::Offset(text_, static_cast<size_t>(index));
  size_t to = utf8::Offset(text_, static_cast<size_t>(index) + 1);
  std::string next = text_;
  next.erase(from, to - from);
  Set(std::move(next), true);
  SetCaretPosition(index);
}

void InputField::OnPointerDown(const PointerEvent& e) {
  Selectable::OnPointerDown(e);
  if (e.button != 0) return;
  pressFrame_ = engine().time().frameCount;
  ActivateInputField();
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  Refresh();
  if (activatePending_) ActivateInputField();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  focused_ = false;
  activatePending_ = false;
}

void InputField::Update() {
  Selectable::Update();
  if (!focused_) return;
  Input& in = engine().input();
  // The press that focused the field this frame must not also end the editing, hence the frame
  // check.
  const bool pressedElsewhere = in.GetMouseButtonDown(0) && pressFrame_ != engine().time().frameCount &&
                                engine().events().HandlerAt(in.mousePosition()) != nullptr;
  if (!IsInteractable() || pressedElsewhere) {
    DeactivateInputField();
    return;
  }
  if (cancelsOnEscape && in.GetKeyDown("Escape")) {
    std::string restored = original_;
    Set(std::move(restored), true);
    DeactivateInputField();
    return;
  }
  if (in.GetKeyDown("Return") || in.GetKeyDown("Keypad Enter")) {
    // Focus is dropped before the listeners run, so one of them can activate the field again. The
    // copy gives both events the same text even if the first listener changes the field.
    focused_ = false;
    engine().RequestRedraw();
    std::string submitted = text_;
    onSubmit.Invoke(submitted);
    onEndEdit.Invoke(submitted);
    return;
  }
  if (!in.inputString().empty()) Insert(in.inputString());
  // At the start of the text this passes -1, which EraseAt ignores.
  if (in.GetKeyDown("Backspace")) EraseAt(caret_ - 1);
  if (in.GetKeyDown("Delete")) {
    int at = caret_;
    EraseAt(at);
  }
  if (in.GetKeyDown("Left")) SetCaretPosition(caret_ - 1);
  if (in.GetKeyDown("Right")) SetCaretPosition(caret_ + 1);
  if (in.GetKeyDown("Home")) SetCaretPosition(0);
  if (in.GetKeyDown("End")) SetCaretPosition(length());
  bool shown = caretVisible();
  // Asks for a redraw only when the blink flips, not every frame.
  if (shown != caretShown_) {
    caretShown_ = shown;
    engine().RequestRedraw();
  }
}

}  // namespace eng
