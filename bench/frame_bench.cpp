// The cost of one frame of a busy table: 150 objects with sprites and a
// behaviour each, 100 of them moved by endless tweens, and 80 trigger boxes
// in clusters that overlap, half of them riding on tweened objects.

#include <benchmark/benchmark.h>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Physics2D.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"

namespace {

constexpr int kObjects = 150;
constexpr int kTweened = 100;
constexpr int kTriggers = 80;
constexpr int kClusterSize = 4;  // trigger boxes per overlapping cluster
constexpr float kBoxSize = 60.0f;

// A light behaviour like the game's cards: reads its transform every frame
// and counts the trigger callbacks it gets.
class Busy : public eng::Component {
 public:
  void Update() override { sum_ += transform().position().x; }
  void OnTriggerEnter2D(eng::Collider2D&) override { ++enters_; }
  void OnTriggerStay2D(eng::Collider2D&) override { ++stays_; }
  void OnTriggerExit2D(eng::Collider2D&) override { ++exits_; }

 private:
  float sum_ = 0;
  int enters_ = 0, stays_ = 0, exits_ = 0;
};

void BuildBusyScene(eng::Scene& scene) {
  eng::Engine& engine = scene.engine();
  eng::GameObject* camera = scene.CreateObject("Main Camera");
  camera->SetTag("MainCamera");
  camera->AddComponent<eng::Camera>();

  for (int i = 0; i < kObjects; ++i) {
    eng::GameObject* g = scene.CreateObject("object" + std::to_string(i));
    // Trigger boxes come first, in clusters of overlapping boxes; the rest
    // are spread on a grid.
    eng::Vec3 at;
    if (i < kTriggers) {
      int cluster = i / kClusterSize, k = i % kClusterSize;
      at = {-600.0f + 60.0f * static_cast<float>(cluster), (k - 1.5f) * kBoxSize * 0.5f, 0};
    } else {
      at = {-600.0f + 20.0f * static_cast<float>(i % 60), 300.0f - 20.0f * static_cast<float>(i / 60), 0};
    }
    g->transform().SetLocalPosition(at);
    auto* sprite = g->AddComponent<eng::SpriteRenderer>();
    sprite->SetSprite("card");
    sprite->SetSize({kBoxSize, kBoxSize});
    sprite->sortingOrder = i;
    if (i < kTriggers) g->AddComponent<eng::BoxCollider2D>()->size = {kBoxSize, kBoxSize};
    g->AddComponent<Busy>();

    // Every other trigger box moves, and the tweens fill up with the plain objects.
    bool tweened = (i < kTriggers && i % 2 == 0) || (i >= kTriggers && i < kTriggers + (kTweened - kTriggers / 2));
    if (tweened) {
      eng::Transform* t = &g->transform();
      engine.tweens()
          .To(
              t, [t] { return t->localPosition(); }, [t](eng::Vec3 p) { t->SetLocalPosition(p); },
              at + eng::Vec3(0, 90, 0), 0.7f + 0.01f * static_cast<float>(i % 30))
          .SetLoops(-1, eng::LoopType::Yoyo)
          .SetEase(eng::Ease::InOutSine);
    }
  }
}

void BM_Frame(benchmark::State& state) {
  eng::Engine engine;
  engine.scenes().Register("busy", BuildBusyScene);
  engine.scenes().LoadScene("busy");
  // Warm up: pools filled, every tween started, the overlaps settled.
  for (int i = 0; i < 120; ++i) engine.Frame(eng::Engine::kDefaultFrameTime);
  if (engine.tweens().ActiveCount() != kTweened) state.SkipWithError("tweens did not start");
  if (engine.physics().colliders().size() != static_cast<size_t>(kTriggers)) state.SkipWithError("triggers missing");
  for (auto _ : state) engine.Frame(eng::Engine::kDefaultFrameTime);
  state.counters["overlaps"] = static_cast<double>(engine.physics().pairCount());
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
