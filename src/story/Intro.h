#pragma once
// The intro scene's controller: four pictures fade in one after the other
// while slowly zooming, each with its caption and its own sound; the skip
// button (or the end of the last picture) saves and goes to the map.

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Image;
class Text;
class CanvasGroup;
}  // namespace eng

namespace game {

class Intro : public eng::Component {
 public:
  static constexpr int kPictures = 4;
  static constexpr float kCaptionFadeSeconds = 0.2f;
  static constexpr float kSkipDelay = 3;
  static constexpr float kSkipFadeSeconds = 1;
  static constexpr const char* kNextScene = "map";

  std::array<eng::Ref<eng::Image>, kPictures> Pictures;
  std::array<eng::Ref<eng::Text>, kPictures> Labels;
  eng::Ref<eng::CanvasGroup> btSkip;

  // The sequence's step now running (1..5; 0 before the start) and what is
  // left of its wait, in game seconds.
  int Step = 0;
  float Wait = 0;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // The pictures' sounds, in order; the scene loads them as its sound group.
  static const std::vector<std::string>& Sounds();

  // The skip button: stops the pictures' sounds, saves and goes to the map.
  void Skip();

 private:
  void RunStep();
  void Leave();
  bool left_ = false;
};

}  // namespace game
