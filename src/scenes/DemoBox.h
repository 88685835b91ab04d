#pragma once
// A box in the demo scene that counts the clicks it receives and hops
// sideways on each one (right on odd clicks, back left on even ones), with
// a routine. It also tracks the pointer entering and leaving it.

#include "engine/core/Component.h"

namespace game {

class DemoBox : public eng::Component {
 public:
  static constexpr float kHopDistance = 40.0f;  // world units a click moves the box
  static constexpr float kHopSeconds = 0.25f;
  static constexpr const char* kClickSound = "click";

  int clicks() const { return clicks_; }
  int enters() const { return enters_; }
  int exits() const { return exits_; }
  bool hovered() const { return hovered_; }
  bool moving() const { return moving_; }
  void ResetCounts();

  bool HandlesPointer() const override { return true; }
  void OnPointerEnter(const eng::PointerEvent&) override;
  void OnPointerExit(const eng::PointerEvent&) override;
  void OnPointerClick(const eng::PointerEvent&) override;
  void OnDisable() override;

 private:
  eng::Routine Hop(float dx);

  int clicks_ = 0;
  int enters_ = 0;
  int exits_ = 0;
  bool hovered_ = false;
  bool moving_ = false;
  eng::RoutineHandle hop_;
};

}  // namespace game
