/*
 * Imitates an ad network by handing its answers to timers on a placeholder screen. A placement
 * must be loaded before it can be shown, and each accepted show uses up that load. The callbacks
 * hold the listener by reference, so it must outlive any answer still pending.
 */
#include "services/SimulatedAdsSdk.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "services/AdsSimulatorScreen.h"

namespace game {
namespace {

struct OutcomeEntry {
  AdOutcome outcome;
  std::string_view name;
};

// The one table behind both parsing and listing, so a new outcome needs its name only here.
constexpr OutcomeEntry kOutcomes[] = {
    {AdOutcome::Skip, "skip"},
    {AdOutcome::Complete, "complete"},
    {AdOutcome::Fail, "fail"},
    {AdOutcome::Unknown, "unknown"},
};

}  // namespace

std::optional<AdOutcome> AdOutcomeFromName(std::string_view name) {
  for (const OutcomeEntry& e : kOutcomes)
    if (e.name == name) return e.outcome;
  return std::nullopt;
}

std::string AdOutcomeNames() {
  std::string names;
  for (const OutcomeEntry& e : kOutcomes) names += (names.empty() ? "" : ", ") + std::string(e.name);
  return names;
}

AdsSimulatorScreen& SimulatedAdsSdk::Screen() {
  if (!screen_) {
    eng::GameObject* object = engine_.Instantiate(kScreenPrefab);
    // Pending answers run as routines on this object, so it has to survive a change of scene.
    engine_.DontDestroyOnLoad(object);
    screen_ = object->GetComponent<AdsSimulatorScreen>();
  }
  return *screen_;
}

void SimulatedAdsSdk::Initialize(const std::string& gameId, bool, AdsListener& listener) {
  eng::Log::Info("Simulated ads for game " + gameId);
  // Even a zero delay answers on a later frame, so the listener is not called back inside its own
  // request.
  Screen().After(0, [&listener] { listener.OnInitializationComplete(); });
}

void SimulatedAdsSdk::Load(const std::string& placement, AdsListener& listener) {
  Screen().After(kLoadSeconds, [this, placement, &listener] {
    loaded_.insert(placement);
    listener.OnAdLoaded(placement);
  });
}

void SimulatedAdsSdk::Show(const std::string& placement, AdsListener& listener) {
  AdsSimulatorScreen& screen = Screen();
  // Checked before the load is used up, so a refused request leaves the placement loaded.
  if (screen.Playing()) return ShowFailure(placement, listener, AdsShowError::AlreadyShowing, "a video is playing");
  // erase both tests and consumes: it returns 0 when the placement was not loaded. A simulated
  // failure below has used up the load too.
  if (!loaded_.erase(placement)) return ShowFailure(placement, listener, AdsShowError::NotReady, "not loaded");
  if (outcome_ == AdOutcome::Fail)
    return ShowFailure(placement, listener, AdsShowError::VideoPlayerError, "the simulated video failed");
  screen.After(0, [placement, &listener] { listener.OnShowStart(placement); });
  const AdOutcome outcome = outcome_;
  // Fail has already returned above, so the last branch stands for Unknown alone.
  const AdsShowCompletionState state = outcome == AdOutcome::Skip       ? AdsShowCompletionState::Skipped
                                       : outcome == AdOutcome::Complete ? AdsShowCompletionState::Completed
                                                                        : AdsShowCompletionState::Unknown;
  screen.Play(outcome == AdOutcome::Skip ? kSkipSeconds : kVideoSeconds,
              [placement, state, &listener] { listener.OnShowComplete(placement, state); });
}

void SimulatedAdsSdk::ShowFailure(const std::string& placement, AdsListener& listener, AdsShowError error,
                                  std::string message) {
  // The closure owns its copies of the placement and message, because it runs after this call has
  // ended.
  Screen().After(0, [placement, error, message = std::move(message), &listener] {
    listener.OnShowFailure(placement, error, message);
  });
}

}  // namespace game
