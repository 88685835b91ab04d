#pragma once
// Seams a test controls: an input block, boosters, achievements, a card look
// and level objectives whose answers the test sets, and that count what they
// were asked.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "table/CardLook.h"
#include "table/InputBlock.h"
#include "table/TableAchievements.h"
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
  std::vector<eng::Ref<game::Card>>& Targets() override { return targets; }
  int UnlockedCount() const override { return 0; }
  void BringToPlace(game::BoosterType, int) override {}
  void UnlockSlot(game::BoosterType) override {}
  void ShowNewBoosterDialog(game::Card&) override {}
  void ShowTryBoosterDialog(game::BoosterType, int) override {}
  void SwordUsed() override { ++swordsUsed; }
  bool active = false;
  int undoOffers = 0;
  int swordsUsed = 0;
  std::vector<eng::Ref<game::Card>> targets;
};

// Counts each achievement the table adds to or sets done.
struct FakeAchievements : game::TableAchievements {
  void SetDone(const std::string& id) override { counts[id] = std::max(counts[id], 1); }
  void Add(const std::string& id, int amount) override { counts[id] += amount; }
  std::map<std::string, int> counts;
};

struct FakeLook : game::CardLook {
  std::string Language() const override { return language; }
  int FrontDesign() const override { return front; }
  int BackDesign() const override { return back; }
  bool MarkPlayable() const override { return markPlayable; }
  std::string language = "English";
  int front = 1;
  int back = 0;
  bool markPlayable = false;
};

}  // namespace test
