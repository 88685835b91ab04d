/*
 * Checks the trigger contacts, overlap test and point queries of 2D box colliders. Box makes
 * objects whose Contacts component logs enters and exits and counts stays. Fixed passes, reached
 * through Frames or run singly with Step, find the overlapping pairs and send the callbacks to
 * both sides. Moves and size changes are noticed at the next pass, whereas switching a collider or
 * its object off sends the exits at once. The logs are compared as whole lists, so the order of
 * the callbacks is checked as well.
 */
#include "engine/core/Physics2D.h"

#include <gtest/gtest.h>

#include "CoreTestScene.h"

namespace {

using coretest::EngineWithScene;

class Contacts : public eng::Component {
 public:
  std::vector<std::string>* log = nullptr;
  void OnTriggerEnter2D(eng::Collider2D& o) override { Add("enter", o); }
  // Stays are counted apart, so the logs hold enters and exits only.
  void OnTriggerStay2D(eng::Collider2D& o) override {
    ++stays;
    (void)o;
  }
  void OnTriggerExit2D(eng::Collider2D& o) override { Add("exit", o); }
  int stays = 0;

 private:
  void Add(const char* what, eng::Collider2D& o) {
    // An entry such as "a enter b*" names the owner, the event and the other object, with a star
    // if the other is tagged Card.
    log->push_back(gameObject().name() + " " + what + " " + o.gameObject().name() +
                   (o.gameObject().CompareTag("Card") ? "*" : ""));
  }
};

// The log is set before a pass can run, since Contacts writes through it unchecked. At the default
// size two upright boxes overlap when their centres are less than 100 apart in x and less than 140
// in y.
eng::GameObject* Box(EngineWithScene& w, const char* name, eng::Vec3 pos, std::vector<std::string>* log,
                     eng::Vec2 size = {100, 140}) {
  auto* g = w.Create(name);
  g->SetTag("Card");
  g->transform().SetLocalPosition(pos);
  auto* c = g->AddComponent<eng::BoxCollider2D>();
  c->size = size;
  g->AddComponent<Contacts>()->log = log;
  return g;
}

TEST(Physics2D, EnterStayExitOnFixedPassesAndActivation) {
  std::vector<std::string> log;
  EngineWithScene w;
  auto* a = Box(w, "a", {0, 0, 0}, &log);
  // Overlap is judged in x and y alone; the different z does not keep the two apart.
  auto* b = Box(w, "b", {50, 50, -1}, &log);
  Box(w, "far", {500, 0, 0}, &log);
  w.engine.Frame(1.0 / 60);
  EXPECT_TRUE(log.empty()) << "no fixed pass yet";
  w.engine.Frame(1.0 / 60);
  EXPECT_EQ(log, (std::vector<std::string>{"a enter b*", "b enter a*"}));
  w.Frames(3);
  EXPECT_GT(a->GetComponent<Contacts>()->stays, 0);
  log.clear();
  b->SetActive(false);  // exits at once, not at the next pass
  EXPECT_EQ(log, (std::vector<std::string>{"a exit b*", "b exit a*"}));
  log.clear();
  b->SetActive(true);
  // Two frames last 0.033 s, longer than a fixed step of 0.02 s, so at least one pass falls within
  // them.
  w.Frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a enter b*", "b enter a*"}));
  log.clear();
  // Switching off just the collider, with its object still active, also ends the contact for both
  // sides.
  b->GetComponent<eng::Collider2D>()->SetEnabled(false);
  EXPECT_EQ(log.size(), 2u);
  log.clear();
  b->GetComponent<eng::Collider2D>()->SetEnabled(true);
  w.Frames(2);
  log.clear();
  b->transform().SetLocalPosition({300, 0, 0});
  w.Frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a exit b*", "b exit a*"}));
  log.clear();
  // The two boxes no longer touch, so destroying one has no contact to end.
  w.engine.Destroy(a);
  EXPECT_TRUE(log.empty());
}

// Passes where no box changed reuse the last pairs; every kind of change is
// still seen: a move of the box or of its parent, a new size or offset.
TEST(Physics2D, EveryKindOfChangeEndsTheReuseOfPairs) {
  struct Case {
    const char* what;
    void (*change)(eng::GameObject& far, eng::Collider2D& box);
  };
  // Each change brings "far" from x = 500 over "a", which spans -50 to 50. The move and the
  // parent's move put its centre at 20, the offset shifts the box there, and a width of 1000 makes
  // it span 0 to 1000.
  const Case cases[] = {
      {"move",
       [](eng::GameObject& g, eng::Collider2D&) {
         g.transform().SetLocalPosition({20, 0, 0});
       }},
      {"parent move",
       [](eng::GameObject& g, eng::Collider2D&) {
         g.transform().parent()->SetLocalPosition({-480, 0, 0});
       }},
      {"size",
       [](eng::GameObject&, eng::Collider2D& c) {
         c.size = {1000, 140};
       }},
      {"offset",
       [](eng::GameObject&, eng::Collider2D& c) {
         c.offset = {-480, 0};
       }},
  };
  for (const Case& k : cases) {
    std::vector<std::string> log;
    EngineWithScene w;
    Box(w, "a", {0, 0, 0}, &log);
    auto* holder = w.Create("holder");
    auto* far = Box(w, "far", {500, 0, 0}, &log);
    // The holder is at the origin, so becoming its child leaves the box at 500.
    far->transform().SetParent(&holder->transform());
    // These frames include passes that find no pair, so there is a result that could wrongly be
    // reused after the change.
    w.Frames(3);
    EXPECT_TRUE(log.empty()) << k.what;
    k.change(*far, *far->GetComponent<eng::Collider2D>());
    w.Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a enter far*", "far enter a*"})) << k.what;
    EXPECT_GT(far->GetComponent<Contacts>()->stays, 0) << k.what;
  }
}

TEST(Physics2D, OrientedBoxesAndTouchingEdges) {
  using Box2 = eng::Collider2D::WorldBox;
  // The axes are unit vectors turned by deg, with axisY a quarter turn ahead of axisX; half holds
  // the extents along them.
  auto box = [](eng::Vec2 c, eng::Vec2 half, float deg) {
    Box2 b;
    b.centre = c;
    b.half = half;
    float r = deg * eng::kDeg2Rad;
    b.axisX = {std::cos(r), std::sin(r)};
    b.axisY = {-std::sin(r), std::cos(r)};
    return b;
  };
  // Turned by 45 degrees, a box of half size 50 reaches 50 x 1.414 = 70.7 along x. Centred at 120
  // its corner comes to 49.3, inside the other's edge at 50; at 122 it comes to 51.3 and misses.
  // Edges that merely touch are no overlap.
  struct Case {
    Box2 a, b;
    bool overlap;
  } cases[] = {
      {box({0, 0}, {50, 70}, 0), box({100, 0}, {50, 70}, 0), false},  // edges touch
      {box({0, 0}, {50, 70}, 0), box({99, 0}, {50, 70}, 0), true},
      {box({0, 0}, {50, 50}, 0), box({120, 0}, {50, 50}, 45), true},  // the corner reaches in
      {box({0, 0}, {50, 50}, 0), box({122, 0}, {50, 50}, 45), false},
      {box({0, 0}, {10, 100}, 90), box({0, 95}, {10, 10}, 0), false},  // turned thin box
  };
  for (auto& c : cases) EXPECT_EQ(eng::Physics2D::Overlaps(c.a, c.b), c.overlap);
}

TEST(Physics2D, TiltedCardKeepsItsBoxAndPointQueries) {
  std::vector<std::string> log;
  EngineWithScene w;
  auto* a = Box(w, "a", {0, 0, 0}, &log);
  a->transform().SetLocalEulerAngles({0, 80, 0});  // mid-flip about y
  auto* c = a->GetComponent<eng::Collider2D>();
  // Seen edge-on at 80 degrees the card would be only about 8.7 wide to each side, yet the box
  // keeps its full half width of 50.
  EXPECT_TRUE(c->OverlapPoint({45, 0}));
  // Turned by 90 degrees the half extents change places: 70 along x and 50 along y, so 60 up is
  // outside and 65 across is inside.
  a->transform().SetLocalEulerAngles({0, 0, 90});
  EXPECT_FALSE(c->OverlapPoint({0, 60}));
  EXPECT_TRUE(c->OverlapPoint({65, 0}));
  EXPECT_EQ(w.engine.physics().OverlapPointAll({65, 0}).size(), 1u);
}

// Switches its own collider off on its first contact.
class LeavesOnContact : public Contacts {
 public:
  void OnTriggerEnter2D(eng::Collider2D& o) override {
    // The enter is logged first, because switching the collider off sends the exit from within
    // this call.
    Contacts::OnTriggerEnter2D(o);
    GetComponent<eng::Collider2D>()->SetEnabled(false);
  }
};

TEST(Physics2D, ColliderSwitchedOffInEnterSkipsItsOtherNewPairs) {
  std::vector<std::string> log;
  EngineWithScene w;
  auto* a = w.Create("a");
  a->AddComponent<eng::BoxCollider2D>()->size = {100, 140};
  a->AddComponent<LeavesOnContact>()->log = &log;
  // "b" and "c" both overlap "a" but stand 120 apart, so they have no contact with each other.
  Box(w, "b", {60, 0, 0}, &log);
  Box(w, "c", {-60, 0, 0}, &log);
  w.Frames(3);
  // b had not heard of the contact yet and c's pair never began: neither
  // hears an enter or an exit.
  EXPECT_EQ(log, (std::vector<std::string>{"a enter b*", "a exit b*"}));
  EXPECT_EQ(w.engine.physics().pairCount(), 0u);
}

// Switches another box off and on again the first time it hears a stay.
class RestartsOnStay : public Contacts {
 public:
  eng::Collider2D* other = nullptr;
  void OnTriggerStay2D(eng::Collider2D& o) override {
    Contacts::OnTriggerStay2D(o);
    // Acts once only: the pointer is cleared after the first restart, and later stays are just
    // counted.
    if (!other) return;
    other->SetEnabled(false);
    other->SetEnabled(true);
    other = nullptr;
  }
};

// A box a handler switches off and on again starts its contacts afresh: its
// kept pairs hear no stay in that pass and enter again in the next.
TEST(Physics2D, ColliderSwitchedOffAndOnInStayStartsItsContactsAfresh) {
  std::vector<std::string> log;
  EngineWithScene w;
  auto* a = w.Create("a");
  a->AddComponent<eng::BoxCollider2D>()->size = {100, 140};
  auto* restart = a->AddComponent<RestartsOnStay>();
  restart->log = &log;
  Box(w, "b", {20, 0, 0}, &log);
  auto* c = Box(w, "c", {-20, 0, 0}, &log);
  // By now all three boxes are in contact with one another, so the pass below deals with kept
  // pairs rather than new ones.
  w.Frames(3);
  log.clear();
  restart->other = c->GetComponent<eng::Collider2D>();
  const int stays = c->GetComponent<Contacts>()->stays;
  // Step runs exactly one pass, with no frame around it. The stay that "a" hears restarts "c" in
  // the middle of that pass, ending both of its contacts at once.
  w.engine.physics().Step();
  EXPECT_EQ(c->GetComponent<Contacts>()->stays, stays);
  // "a" was made without the Card tag, so "c exit a" carries no star.
  EXPECT_EQ(log, (std::vector<std::string>{"a exit c*", "c exit a", "b exit c*", "c exit b*"}));
  log.clear();
  w.engine.physics().Step();
  EXPECT_EQ(log, (std::vector<std::string>{"a enter c*", "c enter a", "b enter c*", "c enter b*"}));
}

TEST(Physics2D, CallbacksFollowCreationOrderWhateverThePositions) {
  std::vector<std::string> log;
  EngineWithScene w;
  // Created right to left, so the left-to-right sweep meets them backwards.
  Box(w, "a", {100, 0, 0}, &log);
  Box(w, "b", {40, 0, 0}, &log);
  Box(w, "c", {10, 0, 0}, &log);
  Box(w, "far", {-400, 0, 0}, &log);
  w.Frames(2);
  // Pairs are reported by the creation order of their boxes: a-b, a-c, then b-c. "a" and "c" are
  // 90 apart and still overlap.
  EXPECT_EQ(log, (std::vector<std::string>{"a enter b*", "b enter a*", "a enter c*", "c enter a*", "b enter c*",
                                           "c enter b*"}));
  EXPECT_EQ(w.engine.physics().pairCount(), 3u);
}

}  // namespace
