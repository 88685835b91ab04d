#pragma once
// An engine with one empty scene and a 1366 x 768 screen (one canvas unit
// per pixel), helpers to build canvases and elements, and a pointer driven
// through the engine's input and frames as a player's would be.

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

struct UiScene {
  eng::Engine engine;

  UiScene() {
    engine.scenes().Register("ui", [](eng::Scene&) {});
    engine.scenes().LoadScene("ui");
    engine.SetScreenSize({1366, 768});
  }

  eng::GameObject* Create(const std::string& name, eng::Transform* parent = nullptr) {
    return engine.CreateObject(name, parent);
  }
  eng::Canvas* AddCanvas(const std::string& name, int sortingOrder = 0, eng::Transform* parent = nullptr) {
    auto* c = Create(name, parent)->AddComponent<eng::Canvas>();
    c->sortingOrder = sortingOrder;
    return c;
  }
  // An element with point anchors at the parent's centre.
  eng::RectTransform& Element(const std::string& name, eng::Transform& parent, eng::Vec2 position, eng::Vec2 size) {
    auto& rt = eng::RectTransform::Of(*Create(name, &parent));
    rt.SetAnchoredPosition(position);
    rt.SetSizeDelta(size);
    return rt;
  }
  eng::Image* AddImage(const std::string& name, eng::Transform& parent, eng::Vec2 position, eng::Vec2 size) {
    return Element(name, parent, position, size).gameObject().AddComponent<eng::Image>();
  }

  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60.0);
  }
  // Screen pixels, origin bottom-left; (683, 384) is the centre.
  void MoveTo(eng::Vec2 screen) {
    engine.input().PointerMove(screen);
    Frames();
  }
  void Down(int button = 0) {
    engine.input().Button(button, true);
    Frames();
  }
  void Up(int button = 0) {
    engine.input().Button(button, false);
    Frames();
  }
  void ClickAt(eng::Vec2 screen) {
    MoveTo(screen);
    Down();
    Up();
  }
  void Key(const std::string& key) {
    engine.input().KeyDown(key);
    Frames();
    engine.input().KeyUp(key);
    Frames();
  }
  void Type(const std::string& text) {
    engine.input().Text(text);
    Frames();
  }
};

// Screen point of a canvas-centred position at the default screen size.
inline eng::Vec2 Screen(eng::Vec2 canvasPosition) { return {canvasPosition.x + 683, canvasPosition.y + 384}; }

}  // namespace uitest
