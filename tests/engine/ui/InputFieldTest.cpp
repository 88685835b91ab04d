/*
 * Drives an input field with simulated clicks, text and keys, and checks its text, caret, focus
 * and the events it raises. The field takes text only while focused; focus comes from a click or
 * from ActivateInputField and ends by submit, cancel, a press on another control or
 * DeactivateInputField. All three events are logged to one list, so the tests can check their
 * order as well as their content. Positions and limits count characters, not bytes.
 */
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

using eng::InputField;

// Declaration order matters: the box has to exist before the field is added to it and before both
// texts are placed under it.
struct Fixture : uitest::UiScene {
  eng::Canvas* canvas = AddCanvas("Canvas");
  eng::Image* box = AddImage("InputName", canvas->transform(), {}, {300, 50});
  InputField* field = box->gameObject().AddComponent<InputField>();
  eng::Text* text = Element("Text", box->transform(), {}, {280, 40}).gameObject().AddComponent<eng::Text>();
  eng::Text* placeholder =
      Element("Placeholder", box->transform(), {}, {280, 40}).gameObject().AddComponent<eng::Text>();
  std::vector<std::string> events;

  Fixture() {
    // With rays off for both texts, the click in Focus() lands on the box image that carries the
    // field.
    text->raycastTarget = false;
    placeholder->raycastTarget = false;
    placeholder->SetText("Enter name...");
    field->textComponent = text;
    field->placeholder = placeholder;
    field->onValueChanged.AddListener([this](const std::string& s) { events.push_back("changed " + s); });
    field->onEndEdit.AddListener([this](const std::string& s) { events.push_back("end " + s); });
    field->onSubmit.AddListener([this](const std::string& s) { events.push_back("submit " + s); });
  }
  void Focus() { ClickAt(uitest::Screen({})); }
};

TEST(InputField, ClickFocusesAndTypingFillsTheText) {
  Fixture f;
  f.Type("ignored");
  EXPECT_EQ(f.field->text(), "");
  f.Focus();
  EXPECT_TRUE(f.field->isFocused());
  f.Type("Ana");
  f.Type(" B");
  EXPECT_EQ(f.field->text(), "Ana B");
  EXPECT_EQ(f.text->text(), "Ana B");
  EXPECT_FALSE(f.placeholder->enabled());
  EXPECT_EQ(f.field->caretPosition(), 5);
  // One change event for each piece of text typed, not one for each letter.
  EXPECT_EQ(f.events, (std::vector<std::string>{"changed Ana", "changed Ana B"}));
}

TEST(InputField, BackspaceDeleteAndCaretKeys) {
  Fixture f;
  f.Focus();
  f.Type("h\xC3\xA9llo");  // a two-byte letter counts as one character
  EXPECT_EQ(f.field->caretPosition(), 5);
  f.Key("Backspace");
  EXPECT_EQ(f.field->text(), "h\xC3\xA9ll");
  // The caret goes to 0, then past the h to 1, and Delete removes both bytes of the letter after
  // it without moving the caret. The next letter therefore goes in at 1 and gives "hell".
  f.Key("Home");
  f.Key("Right");
  f.Key("Delete");
  EXPECT_EQ(f.field->text(), "hll");
  EXPECT_EQ(f.field->caretPosition(), 1);
  f.Type("e");
  EXPECT_EQ(f.field->text(), "hell");
  f.Key("End");
  f.Key("Backspace");
  f.Key("Backspace");
  f.Key("Backspace");
  f.Key("Backspace");
  // The fifth press on a four-letter text finds nothing to delete and must do no harm.
  f.Key("Backspace");
  EXPECT_EQ(f.field->text(), "");
  EXPECT_TRUE(f.placeholder->enabled());
}

TEST(InputField, CharacterLimitAndControlCharacters) {
  Fixture f;
  f.field->SetCharacterLimit(5);
  f.Focus();
  // The tab and the 0x7F character are dropped and do not use up the limit.
  f.Type("ab\tc\x7f");
  EXPECT_EQ(f.field->text(), "abc");
  // Only two of the five places are left, so d and e go in and the rest is cut.
  f.Type("defgh");
  EXPECT_EQ(f.field->text(), "abcde");
  // Lowering the limit trims the text already there.
  f.field->SetCharacterLimit(3);
  EXPECT_EQ(f.field->text(), "abc");
  // Four letters of two bytes each; three remain, six bytes, because the limit counts letters.
  f.field->SetText("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9");
  EXPECT_EQ(f.field->text(), "\xC3\xA9\xC3\xA9\xC3\xA9");
}

TEST(InputField, ReturnSubmitsAndEscapeCancels) {
  struct Case {
    const char* key;
    std::string text;
    std::vector<std::string> tail;
  };
  const Case cases[] = {
      {"Return", "Bob", {"submit Bob", "end Bob"}},
      {"Keypad Enter", "Bob", {"submit Bob", "end Bob"}},
      {"Escape", "Al", {"changed Al", "end Al"}},
  };
  for (const Case& c : cases) {
    Fixture f;
    // Set before focusing, so this is the text Escape brings back. Neither the typed x nor the
    // SetText during editing replaces it.
    f.field->SetText("Al");
    f.Focus();
    f.Type("x");
    f.field->SetText("Bob");
    // Cleared here so that the list holds only what the key itself causes: submit comes before
    // end, and a cancel reports the restored text before it ends.
    f.events.clear();
    f.Key(c.key);
    EXPECT_FALSE(f.field->isFocused()) << c.key;
    EXPECT_EQ(f.field->text(), c.text) << c.key;
    EXPECT_EQ(f.events, c.tail) << c.key;
    // Typing no longer goes in.
    f.Type("zz");
    EXPECT_EQ(f.field->text(), c.text) << c.key;
  }
}

TEST(InputField, APressOnAnotherControlEndsEditingAPressOnAPanelDoesNot) {
  struct Case {
    const char* what;
    eng::Vec2 at;
    bool ends;
  };
  for (const Case& c :
       {Case{"button", {0, 200}, true}, Case{"panel", {0, -200}, false}, Case{"empty space", {400, 0}, false}}) {
    Fixture f;
    f.AddImage("Button", f.canvas->transform(), {0, 200}, {200, 60})->gameObject().AddComponent<eng::Button>();
    // A bare image with no control on it, so pressing it must leave the focus where it is.
    f.AddImage("Panel", f.canvas->transform(), {0, -200}, {200, 60});
    f.Focus();
    f.Type("Zoe");
    f.events.clear();
    f.ClickAt(uitest::Screen(c.at));
    EXPECT_EQ(f.field->isFocused(), !c.ends) << c.what;
    EXPECT_EQ(f.events, c.ends ? std::vector<std::string>{"end Zoe"} : std::vector<std::string>{}) << c.what;
    // Clicking the field again keeps the text and puts the caret at its end.
    f.Focus();
    EXPECT_TRUE(f.field->isFocused());
    EXPECT_EQ(f.field->caretPosition(), 3);
  }
}

TEST(InputField, EscapeLeftToTheScreenKeepsTheTextAndTheFocus) {
  Fixture f;
  f.field->cancelsOnEscape = false;
  f.Focus();
  f.Type("Zoe");
  f.Key("Escape");
  EXPECT_TRUE(f.field->isFocused());
  EXPECT_EQ(f.field->text(), "Zoe");
  f.Type("y");
  EXPECT_EQ(f.field->text(), "Zoey");
}

TEST(InputField, ActivatedByCodeAndNotWhenNotInteractable) {
  Fixture f;
  f.field->ActivateInputField();
  EXPECT_TRUE(f.field->isFocused());
  f.Type("ok");
  EXPECT_EQ(f.field->text(), "ok");
  // The focus is given up first, so that the check at the end shows that both the call and the
  // click were refused.
  f.field->DeactivateInputField();
  f.field->SetInteractable(false);
  f.field->ActivateInputField();
  f.Focus();
  EXPECT_FALSE(f.field->isFocused());
}

// Focuses its field whenever it is shown, as the create-profile dialog does.
class FocusOnEnable : public eng::Component {
 public:
  InputField* field = nullptr;
  void OnEnable() override {
    // The field is still null when the component is added and first enabled, because the test
    // assigns it afterwards.
    if (field) field->ActivateInputField();
  }
};

TEST(InputField, ActivatedFromAParentsOnEnable) {
  Fixture f;
  auto* dialog = f.canvas->gameObject().AddComponent<FocusOnEnable>();
  dialog->field = f.field;
  // Switching off and on runs OnEnable again, now with the field set. The request arrives before
  // the field is awake, so it has to be remembered until then.
  f.canvas->gameObject().SetActive(false);
  f.canvas->gameObject().SetActive(true);  // the dialog wakes before the field below it
  EXPECT_TRUE(f.field->isFocused());
  f.Type("Eva");
  EXPECT_EQ(f.field->text(), "Eva");
  // A field hidden before it could focus does not focus later by surprise.
  f.field->DeactivateInputField();
  f.box->gameObject().SetActive(false);
  f.field->ActivateInputField();
  // Withdraws the request made while the box was hidden; showing the box again must not bring it
  // back.
  f.field->DeactivateInputField();
  f.box->gameObject().SetActive(true);
  EXPECT_FALSE(f.field->isFocused());
}

TEST(InputField, CaretBlinksOnRealTime) {
  Fixture f;
  f.Focus();
  EXPECT_TRUE(f.field->caretVisible());
  f.Frames(40);  // 0.67 s: past half the 1.18 s period
  EXPECT_FALSE(f.field->caretVisible());
  // 80 frames are about 1.33 s, past the full 1.18 s period, so the caret is in its visible half
  // again.
  f.Frames(40);
  EXPECT_TRUE(f.field->caretVisible());
  f.field->DeactivateInputField();
  EXPECT_FALSE(f.field->caretVisible());
}

}  // namespace
