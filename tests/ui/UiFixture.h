#pragma once
// The application root running, with the dialog list and the key flags
// cleared, and helpers that build dialogs and key listeners on a canvas.

#include <functional>
#include <string>

#include "core/MainFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/Dialog.h"
#include "ui/Dialogs.h"
#include "ui/ReturnEscapeEvent.h"

namespace game::test {

class UiFixture : public MainFixture {
 protected:
  void SetUp() override {
    MainFixture::SetUp();
    ClearStatics();
  }
  void TearDown() override {
    ClearStatics();
    MainFixture::TearDown();
  }
  static void ClearStatics() {
    Dialogs::Modals.clear();
    ReturnEscapeEvent::EscapePressed = false;
    ReturnEscapeEvent::OkPressed = false;
  }

  // The root started and its opening block run out.
  // The start screens are left for an empty scene, so nothing of theirs
  // listens for keys or changes the scene under the test.
  Main& StartFree() {
    Main& root = Start();
    driver.engine().scenes().Register("uitest", [](eng::Scene&) {});
    driver.engine().scenes().LoadScene("uitest");
    driver.Run(0.1);
    root.BlockedUITickCount = 0;
    return root;
  }

  eng::Transform& Layer() {
    if (!canvas_) {
      eng::GameObject* c = driver.engine().CreateObject("TestCanvas");
      c->AddComponent<eng::Canvas>();
      canvas_ = c;
    }
    return canvas_->transform();
  }

  // A hidden dialog with a backdrop; with a group it fades in, without it scales in.
  Dialog& MakeDialog(const std::string& name, bool group = true) {
    eng::GameObject* g = driver.engine().CreateObject(name, &Layer());
    eng::RectTransform::Of(*g).SetStretch();
    if (group) g->AddComponent<eng::CanvasGroup>();
    auto* dialog = g->AddComponent<Dialog>();
    eng::GameObject* black = driver.engine().CreateObject("Black", &g->transform());
    eng::RectTransform::Of(*black).SetStretch();
    dialog->Black = black->AddComponent<eng::Image>();
    dialog->Black->SetColor({0, 0, 0, 0.7f});
    g->SetActive(false);
    return *dialog;
  }

  // A button on the dialog; `layout` adds the action as the layout would.
  eng::Button& AddButton(Dialog& dialog, const std::string& name, std::function<void()> action, bool layout = true) {
    eng::GameObject* g = driver.engine().CreateObject(name, &dialog.transform());
    eng::RectTransform::Of(*g).SetFixed({0.5f, 0.5f}, {0, 0}, {100, 40});
    g->AddComponent<eng::Image>();
    auto* button = g->AddComponent<eng::Button>();
    if (layout) {
      button->onClick.AddPersistentListener(std::move(action), name);
    } else {
      button->onClick.AddListener(std::move(action));
    }
    return *button;
  }

  ReturnEscapeEvent& MakeListener(const std::string& name, std::function<void()> onEscape,
                                  std::function<void()> onReturn = {}) {
    eng::GameObject* g = driver.engine().CreateObject(name, &Layer());
    auto* l = g->AddComponent<ReturnEscapeEvent>();
    if (onEscape) l->EscapeEvent.AddPersistentListener(std::move(onEscape));
    if (onReturn) l->ReturnEvent.AddPersistentListener(std::move(onReturn));
    return *l;
  }

  int SoundCount(const std::string& name) {
    int n = 0;
    for (const std::string& s : driver.sounds()) n += s == name;
    return n;
  }

  double Now() { return driver.engine().time().time; }

 private:
  eng::Ref<eng::GameObject> canvas_;
};

}  // namespace game::test
