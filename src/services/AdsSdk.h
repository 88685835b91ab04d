#pragma once
// The ads SDK as the game reaches it: initialise with the game's identifier,
// load a placement, show a placement. Every result comes back later, on the
// main thread, through the listener given with the call.

#include <string>
#include <string_view>

namespace game {

enum class AdsInitializationError { InternalError, NotSupported };
// Initialize: the SDK was not initialised; NoFill: no video to be had now.
enum class AdsLoadError { Initialize, NoFill };
enum class AdsShowError { NotInitialized, NotReady, VideoPlayerError, AlreadyShowing };
// How a shown video ended: skipped by the player, watched to the end, or
// with no word from the SDK on which.
enum class AdsShowCompletionState { Skipped, Completed, Unknown };

std::string_view ErrorName(AdsInitializationError error);
std::string_view ErrorName(AdsLoadError error);
std::string_view ErrorName(AdsShowError error);
std::string_view StateName(AdsShowCompletionState state);

class AdsListener {
 public:
  virtual ~AdsListener() = default;
  virtual void OnInitializationComplete() = 0;
  virtual void OnInitializationFailed(AdsInitializationError error, const std::string& message) = 0;
  virtual void OnAdLoaded(const std::string& placement) = 0;
  virtual void OnAdFailedToLoad(const std::string& placement, AdsLoadError error, const std::string& message) = 0;
  virtual void OnShowStart(const std::string& placement) = 0;
  virtual void OnShowClick(const std::string& placement) = 0;
  virtual void OnShowComplete(const std::string& placement, AdsShowCompletionState state) = 0;
  virtual void OnShowFailure(const std::string& placement, AdsShowError error, const std::string& message) = 0;
};

class AdsSdk {
 public:
  virtual ~AdsSdk() = default;
  virtual void Initialize(const std::string& gameId, bool testMode, AdsListener& listener) = 0;
  virtual void Load(const std::string& placement, AdsListener& listener) = 0;
  virtual void Show(const std::string& placement, AdsListener& listener) = 0;
};

}  // namespace game
