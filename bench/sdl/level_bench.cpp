// level_bench: the cost of real play on the window's renderer.
//
//   level_bench play [--size WxH] [--renderer software|accelerated|headless] [--level N] [--full]
//   level_bench chain [--size WxH] [--renderer ...] [--full]
//
// "play" opens the level and plays it to the end as the greedy player of the
// table tests does (a fitting card if there is one, else the stock, every
// move a click through the pointer, a quarter of a second between moves) on
// the virtual clock, one 1/60 s frame at a time, and prints the main-thread
// CPU time per frame (events, the engine frame with its drawing, presenting)
// after the first second: median, 99th percentile and maximum. "chain" lays
// 60 tilted, tinted cards over the table, blows them up one after another
// with their particles, and prints the same for that busiest stretch.
// --full repaints the whole view every frame, as before incremental drawing.
// Run it under a display (Xvfb is enough); see docs/performance.md.

#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/ComposeGame.h"
#include "app/HeadlessPlatform.h"
#include "app/Options.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/data/Paths.h"
#include "engine/data/Prefs.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/script/ScriptRunner.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/util/Random.h"
#include "scenes/LevelScene.h"
#include "scenes/Prefabs.h"
#include "scenes/Scenes.h"
#include "scenes/ScriptHooks.h"
#include "table/Card.h"
#include "table/CardBoard.h"
#include "table/InputBlock.h"
#include "table/Obstacles.h"

namespace {

constexpr int kChainCards = 60;

double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Args {
  std::string mode;
  eng::sdl::PlatformOptions options;
  int level = 2;
  bool full = false;
};

bool Parse(int argc, char** argv, Args& a) {
  if (argc < 2) return false;
  a.mode = argv[1];
  a.options.renderer = eng::sdl::PlatformOptions::RendererChoice::Software;
  a.options.audio = false;
  for (int i = 2; i < argc; ++i) {
    const std::string flag = argv[i];
    if (flag == "--full") {
      a.full = true;
      continue;
    }
    if (i + 1 >= argc) return false;
    const std::string value = argv[++i];
    if (flag == "--size") {
      if (std::sscanf(value.c_str(), "%dx%d", &a.options.width, &a.options.height) != 2) return false;
    } else if (flag == "--level") {
      a.level = std::atoi(value.c_str());
    } else if (flag == "--renderer") {
      using Choice = eng::sdl::PlatformOptions::RendererChoice;
      if (value == "software")
        a.options.renderer = Choice::Software;
      else if (value == "accelerated")
        a.options.renderer = Choice::Accelerated;
      else if (value == "headless")
        a.options.mode = eng::sdl::PlatformOptions::Mode::Headless;
      else
        return false;
    } else {
      return false;
    }
  }
  return a.mode == "play" || a.mode == "chain";
}

// Frame times of the measured stretch, in seconds.
class Frames {
 public:
  void Add(double seconds) { times_.push_back(seconds); }
  void Print(const char* what) const {
    std::vector<double> t = times_;
    if (t.empty()) return;
    std::sort(t.begin(), t.end());
    auto at = [&](double q) {
      return t[std::min(t.size() - 1, static_cast<size_t>(q * static_cast<double>(t.size())))];
    };
    std::printf("%s: %zu frames, main thread median %.2f ms, p99 %.2f ms, max %.2f ms\n", what, t.size(), at(0.5) * 1e3,
                at(0.99) * 1e3, t.back() * 1e3);
  }

 private:
  std::vector<double> times_;
};

// The game as the program sets it up, on the SDL platform, stepping the
// virtual clock and timing each frame once the first second is over.
class Bench {
 public:
  explicit Bench(const Args& a)
      : data_(std::filesystem::temp_directory_path() / ("marigold-bench-" + std::to_string(::getpid()))),
        paths_(eng::Paths::Resolve(eng::Paths::ProcessEnvironment(), data_.string())),
        runner_(engine_) {
    paths_.EnsureExists(nullptr);
    engine_.prefs().SetPath(paths_.SettingsFile());
    app::Options game;
    game.level = a.level;
    services_ = app::ComposeGame(engine_, game, paths_, gamePlatform_);
    eng::sdl::PlatformOptions options = a.options;
    options.shareFolder = paths_.ShareFolder();
    ok_ = platform_.Init(engine_, options);
    platform_.sceneRenderer().SetIncremental(!a.full);
    game::ConnectScriptRunner(runner_);
    runner_.input().frameStepper = [this](double seconds) { Step(seconds); };
    eng::Random::Seed(2);
  }
  ~Bench() {
    std::error_code ec;
    std::filesystem::remove_all(data_, ec);
  }
  bool ok() const { return ok_; }
  eng::Engine& engine() { return engine_; }
  eng::InputDriver& input() { return runner_.input(); }
  Frames& frames() { return frames_; }

  void Step(double seconds) {
    const double t0 = ThreadSeconds();
    platform_.StepFrame(engine_, seconds);
    if (platform_.headless()) platform_.sceneRenderer().Draw(engine_, platform_.letterbox());
    const double cost = ThreadSeconds() - t0;
    elapsed_ += seconds;
    if (elapsed_ > 1.0) frames_.Add(cost);
  }
  void Run(double seconds) { input().Wait(seconds); }

 private:
  std::filesystem::path data_;
  eng::Paths paths_;
  eng::Engine engine_;
  app::HeadlessPlatform gamePlatform_;
  std::unique_ptr<game::Services> services_;
  eng::sdl::SdlPlatform platform_;
  eng::ScriptRunner runner_;
  Frames frames_;
  double elapsed_ = 0;
  bool ok_ = false;
};

game::CardBoard& Board() { return *game::CardBoard::instance; }

bool Idle() { return !game::CardBoard::Seams().block->Blocked() && Board().PlayingAMaisDeUmSegundo(); }

// The first uncovered, face-up table card that fits the waste top, or null.
game::Card* Playable() {
  game::Card* top = Board().CartaDeckVirado();
  if (!top) return nullptr;
  for (game::Card* c : Board().Mesa)
    if (c->Info.Flipped && !c->ComCartaEmCima && c->PodeCombinar() && top->CombinaCom(*c)) return c;
  return nullptr;
}

int Play(Bench& bench) {
  bench.engine().scenes().LoadScene(game::kLevelSceneName);
  for (int i = 0; i < 600 && !(game::CardBoard::instance && Board().NeedFinishFlyAnimation); ++i) bench.Run(0);
  int moves = 0;
  for (; moves < 200; ++moves) {
    for (int i = 0; i < 600 && !Idle(); ++i) bench.input().Frames(1);
    bench.Run(0.25);
    if (Board().Mesa.empty() || Board().Deck.empty()) break;
    game::Card* card = Playable();
    const eng::Outcome o = bench.input().Click(card ? "card:" + card->FaceName() : std::string("stock"));
    if (!o.ok()) {
      std::fprintf(stderr, "move %d: %s\n", moves, o.error.c_str());
      return 1;
    }
  }
  bench.Run(4);  // the completion and its dialog
  std::printf("%d moves, %zu table cards left, %zu in the stock\n", moves, Board().Mesa.size(), Board().Deck.size());
  bench.frames().Print("level play");
  return 0;
}

// Turns and tilts the cards of the chain a little every frame, as the
// shaking of the blasts does, and sends the blown ones flying.
class ChainShake : public eng::Component {
 public:
  std::vector<game::Card*> cards;
  size_t blown = 0;
  void Update() override {
    const float t = static_cast<float>(engine().time().time);
    for (size_t i = 0; i < cards.size(); ++i) {
      eng::Transform& tr = cards[i]->transform();
      const float phase = static_cast<float>(i) * 0.7f;
      tr.SetLocalEulerAngles({0, 25 + 15 * std::sin(t * 3 + phase), 20 * std::sin(t * 2 + phase)});
      if (i < blown) {
        eng::Vec3 p = tr.localPosition();
        tr.SetLocalPosition({p.x + 9 * std::cos(phase), p.y + 6 + 4 * std::sin(phase), p.z});
      }
    }
  }
};

int Chain(Bench& bench) {
  bench.engine().scenes().LoadScene(game::kLevelSceneName);
  for (int i = 0; i < 600 && !(game::CardBoard::instance && Board().NeedFinishFlyAnimation); ++i) bench.Run(0);
  bench.Run(3);
  // Sixty bombs over the table, tinted, tilted and turned.
  auto* shake = bench.engine().CreateObject("chain")->AddComponent<ChainShake>();
  for (int i = 0; i < kChainCards; ++i) {
    game::Card* card = Board().AddCard(game::CardPosition::Mesa, game::CardType::Bomb, 1 + i % 13,
                                       static_cast<game::Naipe>(i % 4), true, game::ObstacleKind::None, true);
    if (!card) return 1;
    card->transform().SetLocalPosition({-560.0f + static_cast<float>(i % 12) * 100,
                                        230.0f - static_cast<float>(i / 12) * 110, -2.0f - static_cast<float>(i % 3)});
    const eng::Color tint{1.0f, 0.6f + 0.1f * static_cast<float>(i % 4), 0.5f + 0.1f * static_cast<float>(i % 5), 1};
    if (card->frontSprite) card->frontSprite->SetColor(tint);
    if (card->backSprite) card->backSprite->SetColor(tint);
    shake->cards.push_back(card);
  }
  // The chain: a bomb goes off every fifth frame with a burst of sparks.
  bench.frames() = Frames();
  for (size_t i = 0; i < shake->cards.size(); ++i) {
    eng::GameObject* blast = bench.engine().CreateObject("blast");
    blast->transform().SetLocalPosition(shake->cards[i]->transform().localPosition());
    auto* sparks = blast->AddComponent<eng::ParticleEmitter>();
    sparks->sprite = "spark";
    sparks->looping = false;
    sparks->duration = 1;
    sparks->rateOverTime = 0;
    sparks->bursts = {{0, 40}};
    sparks->startLifetime = {0.6f, 1.0f};
    sparks->startSpeed = {150, 400};
    sparks->startSize = {12, 30};
    sparks->shapeAngle = 180;
    sparks->gravity = {0, -400, 0};
    sparks->colorOverLifetimeEnd = {1, 1, 1, 0};
    sparks->sortingOrder = 100;
    shake->blown = i + 1;
    bench.input().Frames(5);
  }
  bench.input().Frames(60);
  bench.frames().Print("bomb chain, 60 tilted and tinted cards with sparks");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Args a;
  if (!Parse(argc, argv, a)) {
    std::fprintf(
        stderr,
        "usage: level_bench play|chain [--size WxH] [--renderer software|accelerated|headless] [--level N] [--full]\n");
    return 2;
  }
  eng::Log::SetMinLevel(eng::LogLevel::Warning);
  Bench bench(a);
  if (!bench.ok()) return 1;
  return a.mode == "play" ? Play(bench) : Chain(bench);
}
