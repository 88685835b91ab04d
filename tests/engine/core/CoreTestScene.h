/*
 * Recorders given the same vector write into one list, so the order of callbacks across several
 * objects can be compared as text such as "a.Start". The tests advance the engine by hand, one
 * frame at a time.
 */
#pragma once
// A bare engine with one empty scene loaded, and a component that records its
// callbacks, for the core's own tests.

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace coretest {

struct EngineWithScene {
  eng::Engine engine;
  // scene() dereferences the active scene unchecked, so the load has to happen here, before a test
  // can ask for it.
  EngineWithScene() {
    engine.scenes().Register("empty", [](eng::Scene&) {});
    engine.scenes().LoadScene("empty");
  }
  eng::Scene& scene() { return *engine.scenes().activeScene(); }
  eng::GameObject* Create(const std::string& name, eng::Transform* parent = nullptr) {
    return engine.CreateObject(name, parent);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60.0);
  }
};

class Recorder : public eng::Component {
 public:
  // The log is not owned and must outlive the component, whose OnDisable and OnDestroy write to it
  // as well.
  Recorder(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
  void Awake() override { Add("Awake"); }
  void OnEnable() override { Add("OnEnable"); }
  void Start() override { Add("Start"); }
  void Update() override { Add("Update"); }
  void FixedUpdate() override { Add("FixedUpdate"); }
  void LateUpdate() override { Add("LateUpdate"); }
  void OnDisable() override { Add("OnDisable"); }
  void OnDestroy() override { Add("OnDestroy"); }

 private:
  void Add(const char* what) { log_->push_back(name_ + "." + what); }
  std::vector<std::string>* log_;
  std::string name_;
};

}  // namespace coretest
