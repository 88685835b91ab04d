#pragma once
// A UI canvas. A root canvas lays its elements out in canvas units: the
// reference resolution 1366 x 768 scaled to match the screen height (so the
// canvas is 768 units tall and as wide as the screen's aspect gives). In
// overlay mode its world space is the screen in pixels (y up) and it draws
// over the world; in camera mode it stands in front of a camera, filling its
// view, and sorts with world sprites by sorting layer and order. Nested
// canvases draw with their root unless they override the sorting.
//
// Root canvases are the UI raycasters of the event system: hits come back
// topmost first (overlay above camera canvases; then the higher layer and
// sorting order; then the element drawn later).

#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/EventSystem.h"

namespace eng {

class Camera;
class Graphic;
class RectTransform;

class Canvas : public Component, public Raycaster {
 public:
  static constexpr float kReferenceWidth = 1366;
  static constexpr float kReferenceHeight = 768;
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  // Camera mode: the camera to fill (the main camera when null) and the
  // distance in front of it.
  Ref<Camera> worldCamera;
  float planeDistance = 100;
  int sortingLayer = 0;
  int sortingOrder = 0;
  // A nested canvas with this set sorts on its own layer and order.
  bool overrideSorting = false;

  bool isRootCanvas() const;
  Canvas& rootCanvas();
  const Canvas& rootCanvas() const;
  // The canvas whose layer and order this one draws with.
  const Canvas& sortingCanvas() const;
  bool isOverlay() const;
  // Screen pixels per canvas unit.
  float scaleFactor() const;
  // The root canvas's size in canvas units.
  Vec2 size() const;

  // Places the root canvas and brings every element's Transform in line
  // with its rectangle; the canvas does it each frame and before raycasts.
  void UpdateLayout();
  // The line through a screen pixel in a canvas's world space (overlay
  // semantics without a canvas).
  static void ScreenRay(const Canvas* canvas, Vec2 screen, Vec3& origin, Vec3& direction);
  Vec2 WorldToScreen(Vec3 world) const;

  // True if a draws below b. Both are canvases that sort on their own (roots
  // or overriding nested canvases); ties go by position in the hierarchy.
  static bool DrawsBelow(const Canvas& a, const Canvas& b);
  // The canvases of an engine that sort on their own and are enabled, bottom first.
  static void SortedCanvases(const Engine& engine, std::vector<Canvas*>& out);

  bool isUI() const override { return true; }
  void Raycast(Vec2 screenPosition, std::vector<RaycastHit>& hits) override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnDestroy() override;
  ~Canvas() override;

 private:
  Camera* cameraForMode() const;
  void Unlist();
  void RaycastCanvas(const Canvas& batch, Vec2 screen, std::vector<RaycastHit>& hits);

  bool listed_ = false;
  bool registered_ = false;
  std::vector<Canvas*> sorted_;
  std::vector<GameObject*> candidates_;
};

}  // namespace eng
