#pragma once
// A one-line text entry: a press focuses it; while focused it takes the
// text typed each frame (up to a character limit), Backspace and Delete
// remove, Left/Right/Home/End move the caret, Return submits and Escape
// cancels back to the text it had when focused (unless it leaves Escape to
// the screen around it). A press on another control ends the editing; a
// press on a passive panel or backdrop does not. Its text component shows
// the text; the placeholder shows while the text is empty.

#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace eng {

class Text;

class InputField : public Selectable {
 public:
  static constexpr float kCaretBlinkRate = 0.85f;  // blinks per second

  UIEvent<const std::string&> onValueChanged;
  // When editing ends: submitted, cancelled (with the restored text) or a
  // press elsewhere. Disabling the field ends editing without it.
  UIEvent<const std::string&> onEndEdit;
  // Return pressed while focused.
  UIEvent<const std::string&> onSubmit;
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  // False: Escape neither restores the text nor ends the editing; the key is
  // the dialog's (a name typed in stays when the dialog cannot be left).
  bool cancelsOnEscape = true;

  const std::string& text() const { return text_; }
  // Cut to the character limit; moves the caret to the end.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  // In characters; 0 for no limit.
  int characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit);

  bool isFocused() const { return focused_; }
  // Focuses the field; asked while the field is not yet enabled (from a
  // parent's OnEnable), it focuses when the field is.
  void ActivateInputField();
  void DeactivateInputField();
  // Caret index in characters, 0 .. length.
  int caretPosition() const { return caret_; }
  void SetCaretPosition(int index);
  // Whether the blinking caret shows now.
  bool caretVisible() const;

  void OnPointerDown(const PointerEvent& e) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Set(std::string text, bool notify);
  void Insert(std::string_view typed);
  void EraseAt(int index);
  void Refresh();
  int length() const;

  std::string text_;
  std::string original_;
  int characterLimit_ = 0;
  int caret_ = 0;
  bool focused_ = false;
  bool activatePending_ = false;
  int64_t pressFrame_ = -1;
  double blinkStart_ = 0;
  bool caretShown_ = false;
};

}  // namespace eng
