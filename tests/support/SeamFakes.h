#pragma once
// Seams a test controls: an input block, boosters, a card look and level
// objectives whose answers the test sets, and that count what they were asked.

#include <string>

#include "play/LevelTasks.h"
#include "table/CardLook.h"
#include "table/InputBlock.h"
#include "table/TableBoosters.h"

namespace test {

struct FakeBlock : game::InputBlock {
  void Raise(float) override {}
  bool Blocked() const override { return blocked; }
  void FixedStep(float) override {}
  bool blocked = false;
};

struct FakeBoosters : game::TableBoosters {
  bool Active() const override { return active; }
  bool IsTarget(const game::Card&) const override { return false; }
  void OfferUndoAfterFirstMistake() override { ++undoOffers; }
  bool active = false;
  int undoOffers = 0;
};

struct FakeLook : game::CardLook {
  std::string Language() const override { return language; }
  int FrontDesign() const override { return front; }
  int BackDesign() const override { return back; }
  std::string language = "English";
  int front = 1;
  int back = 0;
};

struct FakeTasks : game::LevelTasks {
  void Create() override {}
  void Check() override {}
  bool AllCompleted() const override { return allCompleted; }
  bool NeedWait() const override { return false; }
  void CompleteAll() override {}
  bool allCompleted = true;
};

}  // namespace test
