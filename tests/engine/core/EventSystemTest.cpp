/*
 * Moves a pointer over box colliders and checks which object hears enter, exit, down, up and
 * click, and in what order. Tests set the pointer position and button on the engine's input, and
 * the next frame turns them into events. The Clickable on the object that is hit, or on its
 * nearest parent with one, writes them to the log in World.
 */
#include "engine/core/EventSystem.h"

#include <gtest/gtest.h>

#include "CoreTestScene.h"
#include "engine/core/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// The log must be set before the first pointer event, since Add writes through it unchecked.
class Clickable : public eng::Component {
 public:
  std::vector<std::string>* log = nullptr;
  bool HandlesPointer() const override { return true; }
  void OnPointerEnter(const eng::PointerEvent&) override { Add("enter"); }
  void OnPointerExit(const eng::PointerEvent&) override { Add("exit"); }
  void OnPointerDown(const eng::PointerEvent&) override { Add("down"); }
  void OnPointerUp(const eng::PointerEvent&) override { Add("up"); }
  void OnPointerClick(const eng::PointerEvent&) override { Add("click"); }

 private:
  void Add(const char* w) { log->push_back(gameObject().name() + " " + w); }
};

struct World : coretest::EngineWithScene {
  std::vector<std::string> log;
  World() { Create("Main Camera")->AddComponent<eng::Camera>(); }
  eng::GameObject* Card(const char* name, eng::Vec3 pos, int order) {
    auto* g = Create(name);
    g->transform().SetLocalPosition(pos);
    g->AddComponent<eng::BoxCollider2D>()->size = {100, 140};
    g->AddComponent<eng::SpriteRenderer>()->sortingOrder = order;
    g->AddComponent<Clickable>()->log = &log;
    return g;
  }
  // World (0,0) is the screen centre at the reference size.
  void PointAt(eng::Vec2 world) { engine.input().PointerMove({world.x + 683, world.y + 384}); }
  // Press and release fall in separate frames: the first brings the down, the second the up and
  // the click.
  void Click() {
    engine.input().Button(0, true);
    Frames(1);
    engine.input().Button(0, false);
    Frames(1);
  }
};

TEST(EventSystem, TopmostColliderTakesTheClick) {
  World w;
  w.Card("under", {0, 0, 0}, 1);
  w.Card("over", {30, 0, 0}, 2);
  w.Card("front", {-30, 0, -5}, 1);  // same order as "under" but nearer
  // Cards are 100 wide, so all three lie under x = 10. "over" wins by its sorting order although
  // "front" is nearer.
  w.PointAt({10, 0});
  w.Frames(1);
  w.Click();
  EXPECT_EQ(w.log, (std::vector<std::string>{"over enter", "over down", "over up", "over click"}));
  w.log.clear();
  // Only "front", which spans -80 to 20, reaches this point.
  w.PointAt({-60, 0});
  w.Frames(1);
  w.Click();
  EXPECT_EQ(w.log, (std::vector<std::string>{"over exit", "front enter", "front down", "front up", "front click"}));
}

TEST(EventSystem, ReleaseElsewhereIsNoClickAndBubblingToParent) {
  World w;
  w.Card("a", {0, 0, 0}, 1);
  w.PointAt({0, 0});
  w.engine.input().Button(0, true);
  w.Frames(1);
  // The move and the release arrive in one frame. The pressed card hears its exit and still gets
  // the up, but no click, as the pointer has left it.
  w.PointAt({400, 0});
  w.engine.input().Button(0, false);
  w.Frames(1);
  EXPECT_EQ(w.log, (std::vector<std::string>{"a enter", "a down", "a exit", "a up"}));

  // A hit on a child without handlers goes to the nearest parent with one.
  w.log.clear();
  auto* parent = w.Create("button");
  parent->AddComponent<Clickable>()->log = &w.log;
  // The label has the collider and no handler, its parent the handler and no collider.
  auto* label = w.Create("label", &parent->transform());
  label->transform().SetLocalPosition({-300, 200, 0});
  label->AddComponent<eng::BoxCollider2D>()->size = {50, 50};
  w.PointAt({-300, 200});
  w.Frames(1);
  w.Click();
  EXPECT_EQ(w.log.back(), "button click");
}

TEST(EventSystem, ReleaseWhileDisabledDoesNotSwallowTheNextPress) {
  World w;
  w.Card("a", {0, 0, 0}, 1);
  w.PointAt({0, 0});
  w.Frames(1);
  w.engine.input().Button(0, true);
  w.Frames(1);
  // A modal switches pointer input off while the button is still held.
  w.engine.events().enabled = false;
  w.engine.input().Button(0, false);
  w.Frames(1);
  // The cancelled press lets go of its object, so it does not stay pressed.
  EXPECT_EQ(w.log, (std::vector<std::string>{"a enter", "a down", "a exit", "a up"}));
  w.engine.events().enabled = true;
  // An enter for the resting pointer falls in this frame and is cleared below, which leaves the
  // events of the click alone.
  w.Frames(1);
  w.log.clear();
  w.Click();
  EXPECT_EQ(w.log, (std::vector<std::string>{"a down", "a up", "a click"}));
}

}  // namespace
