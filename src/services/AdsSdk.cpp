/*
 * Turns the SDK's error and end-state codes into fixed words for log lines. The returned views
 * point at string literals, so they stay valid for the whole run.
 */
#include "services/AdsSdk.h"

namespace game {

std::string_view ErrorName(AdsInitializationError error) {
  switch (error) {
    case AdsInitializationError::InternalError:
      return "InternalError";
    case AdsInitializationError::NotSupported:
      return "NotSupported";
  }
  // Reached only by a value outside the enum's names. The switch has no default, so compilers can
  // warn when a new enumerator is not handled.
  return "?";
}

std::string_view ErrorName(AdsLoadError error) {
  switch (error) {
    case AdsLoadError::Initialize:
      return "Initialize";
    case AdsLoadError::NoFill:
      return "NoFill";
  }
  return "?";
}

std::string_view ErrorName(AdsShowError error) {
  switch (error) {
    case AdsShowError::NotInitialized:
      return "NotInitialized";
    case AdsShowError::NotReady:
      return "NotReady";
    case AdsShowError::VideoPlayerError:
      return "VideoPlayerError";
    case AdsShowError::AlreadyShowing:
      return "AlreadyShowing";
  }
  return "?";
}

std::string_view StateName(AdsShowCompletionState state) {
  switch (state) {
    case AdsShowCompletionState::Skipped:
      return "Skipped";
    case AdsShowCompletionState::Completed:
      return "Completed";
    case AdsShowCompletionState::Unknown:
      return "Unknown";
  }
  return "?";
}

}  // namespace game
