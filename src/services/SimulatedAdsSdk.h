#pragma once
// An ads SDK for testing editions, with no ad network behind it: it
// initialises and loads on the virtual clock, and a shown video is a
// placeholder screen that ends with the outcome chosen for the run (a test,
// or --ads-sim on the command line).

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "services/AdsSdk.h"

namespace eng {
class Engine;
}

namespace game {

class AdsSimulatorScreen;

// How every simulated video ends: skipped by the player, watched to the
// end, failing to show, or in an unknown state.
enum class AdOutcome { Skip, Complete, Fail, Unknown };

std::optional<AdOutcome> AdOutcomeFromName(std::string_view name);
// "skip, complete, fail, unknown", for messages.
std::string AdOutcomeNames();

class SimulatedAdsSdk final : public AdsSdk {
 public:
  static constexpr const char* kScreenPrefab = "Prefabs/AdsSimulator";
  static constexpr float kLoadSeconds = 1;
  static constexpr float kVideoSeconds = 3;
  // A skipping player skips after the first second.
  static constexpr float kSkipSeconds = 1;

  SimulatedAdsSdk(eng::Engine& engine, AdOutcome outcome) : engine_(engine), outcome_(outcome) {}

  void Initialize(const std::string& gameId, bool testMode, AdsListener& listener) override;
  void Load(const std::string& placement, AdsListener& listener) override;
  void Show(const std::string& placement, AdsListener& listener) override;

 private:
  // The screen, made (over every scene, for the whole run) the first time.
  AdsSimulatorScreen& Screen();
  void ShowFailure(const std::string& placement, AdsListener& listener, AdsShowError error, std::string message);

  eng::Engine& engine_;
  AdOutcome outcome_;
  eng::Ref<AdsSimulatorScreen> screen_;
  std::set<std::string> loaded_;
};

}  // namespace game
