/*
 * Checks how a transform turns local position, rotation and scale into a world pose, and how the
 * parent tree is ordered, searched and protected from loops. Results are compared within a small
 * tolerance, since they pass through quaternions.
 */
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include "support/VecExpect.h"

#include "CoreTestScene.h"

namespace {

using eng::Quat;
using eng::Vec3;

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-3f) { test::ExpectNearVec(a, b, eps); }

TEST(Transform, EulerReadsBackNormalisedAndComposesZThenXThenY) {
  coretest::EngineWithScene w;
  auto* g = w.Create("a");
  g->transform().SetLocalEulerAngles({-90, 370, 45});
  // Angles read back within 0 to 360: -90 becomes 270 and 370 becomes 10.
  ExpectNear(g->transform().localEulerAngles(), {270, 10, 45});
  // z first: (1,0,0) turned 90 about z is (0,1,0); then 90 about x gives (0,0,1).
  Quat q = Quat::Euler({90, 0, 90});
  ExpectNear(q * Vec3{1, 0, 0}, {0, 0, 1});
  // Decomposition gives back the same rotation for awkward angles.
  for (Vec3 e : {Vec3{10, 20, 30}, Vec3{80, 200, 300}, Vec3{270, 45, 10}, Vec3{0, 180, 0}}) {
    // Compares what the rotations do to a vector rather than the angles, since several angle
    // triples can describe one rotation, as happens at an x of 270.
    Quat back = Quat::Euler(Quat::Euler(e).EulerAngles());
    ExpectNear(back * Vec3{1, 2, 3}, Quat::Euler(e) * Vec3{1, 2, 3});
  }
}

TEST(Transform, WorldPoseFollowsParentsAndSurvivesReparenting) {
  coretest::EngineWithScene w;
  auto* parent = w.Create("parent");
  auto* child = w.Create("child", &parent->transform());
  parent->transform().SetLocalPosition({100, 50, 0});
  parent->transform().SetLocalEulerAngles({0, 0, 90});
  parent->transform().SetLocalScale({2, 2, 1});
  child->transform().SetLocalPosition({10, 0, -1});
  // Scale comes first, then rotation, then translation: (10,0,-1) scales to (20,0,-1), turns 90
  // about z to (0,20,-1) and moves by (100,50,0) to (100,70,-1).
  ExpectNear(child->transform().position(), {100, 70, -1});
  ExpectNear(child->transform().eulerAngles(), {0, 0, 90});
  ExpectNear(child->transform().lossyScale(), {2, 2, 1});

  auto* other = w.Create("other");
  other->transform().SetLocalPosition({-5, 5, 0});
  other->transform().SetLocalEulerAngles({0, 0, 30});
  // Passing true keeps the world pose and recomputes the local one; passing false, as below, keeps
  // the local values, so without a parent they become the world pose.
  child->transform().SetParent(&other->transform(), true);
  ExpectNear(child->transform().position(), {100, 70, -1});
  ExpectNear(child->transform().eulerAngles(), {0, 0, 90});
  ExpectNear(child->transform().lossyScale(), {2, 2, 1});

  child->transform().SetParent(nullptr, false);
  ExpectNear(child->transform().position(), child->transform().localPosition());

  child->transform().SetPosition({1, 2, 3});
  ExpectNear(child->transform().localPosition(), {1, 2, 3});
}

TEST(Transform, SiblingOrderFindAndCycles) {
  coretest::EngineWithScene w;
  auto* root = w.Create("HUD");
  auto* a = w.Create("a", &root->transform());
  auto* b = w.Create("b", &root->transform());
  auto* c = w.Create("btEndTurn", &b->transform());
  EXPECT_EQ(b->transform().GetSiblingIndex(), 1);
  // Moving b to the front shifts a from index 0 to 1.
  b->transform().SetAsFirstSibling();
  EXPECT_EQ(root->transform().GetChild(0), &b->transform());
  EXPECT_EQ(a->transform().GetSiblingIndex(), 1);
  EXPECT_EQ(root->transform().Find("b/btEndTurn"), &c->transform());
  EXPECT_EQ(root->transform().Find("b/missing"), nullptr);
  EXPECT_EQ(w.engine.Find("HUD/b/btEndTurn"), c);
  // Parenting under a descendant would make a loop and is refused.
  root->transform().SetParent(&c->transform());
  EXPECT_EQ(root->transform().parent(), nullptr);
}

}  // namespace
