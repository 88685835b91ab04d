// sdl_bench: frame cost and start-up time of the SDL backends.
//
//   sdl_bench frames  [--renderer auto|accelerated|software|headless] [--size WxH] [--frames N] [--share DIR] [--upright] [--plain]
//   sdl_bench startup [--runs N] [--renderer ...] [--share DIR]
//   sdl_bench idle    [--renderer ...] [--share DIR]
//   sdl_bench picture [--out FILE] [--size WxH] [--upright] [--plain] [--share DIR]
//
// "frames" runs a scene of 120 turned, tinted cards and 40 labels; every
// frame turns the cards, so every frame is drawn. It prints the median
// main-thread CPU time of a frame (what the game's thread pays; a GPU
// driver's own threads are not counted), the median CPU time of the whole
// process per frame, and the cost of a frame in which nothing changed.
// "startup" starts itself N times and prints the median time from the
// start of the process to its first presented frame. --upright and
// --plain make the cards upright and untinted, as most game frames are.
// "idle" runs the interactive loop on a still screen and prints the share
// of a core it takes; "picture" saves the measured scene, headless.

#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/data/Paths.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

extern char** environ;

namespace {

constexpr int kCards = 120;
constexpr int kLabels = 40;
constexpr const char* kSuits = "CDHS";
constexpr const char* kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

double Seconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) * 0.5;
}

// Turns the cards a little every frame (or, upright, slides them), so each frame has to be drawn.
class Spinner : public eng::Component {
 public:
  float speed = 30;
  bool upright = false;
  void Update() override {
    const float step = speed * engine().time().deltaTime;
    if (upright) {
      eng::Vec3 p = transform().localPosition();
      p.x += std::sin(static_cast<float>(engine().time().time)) * step * 0.2f;
      transform().SetLocalPosition(p);
      return;
    }
    eng::Vec3 e = transform().localEulerAngles();
    e.z += step;
    transform().SetLocalEulerAngles(e);
  }
};

void BuildBenchScene(eng::Scene& scene, bool spin, bool upright, bool plain) {
  eng::GameObject* camera = scene.CreateObject("Main Camera");
  camera->SetTag("MainCamera");
  camera->transform().SetLocalPosition({0, 0, -10});
  camera->AddComponent<eng::Camera>()->backgroundColor = eng::Color::Hex(0x1d5e3a);
  for (int i = 0; i < kCards; ++i) {
    const int column = i % 15, row = i / 15;
    eng::GameObject* card = scene.CreateObject("card" + std::to_string(i));
    card->transform().SetLocalPosition(
        {-600.0f + static_cast<float>(column) * 85, 300.0f - static_cast<float>(row) * 85, static_cast<float>(i % 7)});
    if (!upright)
      card->transform().SetLocalEulerAngles({0, static_cast<float>((i * 7) % 50), static_cast<float>((i * 37) % 360)});
    auto* sprite = card->AddComponent<eng::SpriteRenderer>();
    sprite->SetSprite(std::string("CardDeck1/") + kRanks[i % 13] + "_" + kSuits[(i / 13) % 4]);
    if (!plain)
      sprite->SetColor(
          {1.0f, 0.7f + 0.3f * static_cast<float>(i % 3) / 2, 0.8f + 0.2f * static_cast<float>(i % 2), 0.9f});
    sprite->sortingOrder = i % 5;
    if (spin) {
      auto* spinner = card->AddComponent<Spinner>();
      spinner->speed = 20.0f + static_cast<float>(i % 11);
      spinner->upright = upright;
    }
  }
  eng::GameObject* hud = scene.CreateObject("HUD");
  hud->AddComponent<eng::Canvas>();
  for (int i = 0; i < kLabels; ++i) {
    eng::GameObject* o = scene.CreateObject("label" + std::to_string(i), &hud->transform());
    eng::RectTransform::Of(*o).SetFixed(
        {0, 1}, {20.0f + static_cast<float>(i % 4) * 330, -20.0f - static_cast<float>(i / 4) * 70}, {320, 60});
    auto* text = o->AddComponent<eng::Text>();
    text->SetFont(i % 5 == 0 ? "Lobster" : "OpenSans-Regular");
    text->SetFontSize(16.0f + static_cast<float>(i % 4) * 6);
    text->SetText(i % 3 == 0 ? "Score <b>" + std::to_string(i * 1250) + "</b> <color=#f39c12>x3</color>"
                             : "Label number " + std::to_string(i) + " \xE2\x99\xA0\xE2\x99\xA5");
  }
}

struct Args {
  std::string mode;
  eng::sdl::PlatformOptions options;
  int frames = 600;
  int runs = 10;
  bool upright = false;   // cards upright and sliding instead of turned and turning
  bool plain = false;     // cards untinted and opaque
  double startedAt = -1;  // the parent's monotonic clock when it started this child
  std::string rendererName = "auto";
  std::string out;  // the picture's file
};

bool Parse(int argc, char** argv, Args& a) {
  if (argc < 2) return false;
  a.mode = argv[1];
  a.options.shareFolder = eng::Paths::FindShareFolder(eng::Paths::ProgramFolder());
  a.options.audio = false;
  for (int i = 2; i < argc; ++i) {
    const std::string flag = argv[i];
    if (flag == "--upright" || flag == "--plain") {
      (flag == "--upright" ? a.upright : a.plain) = true;
      continue;
    }
    if (i + 1 >= argc) return false;
    const std::string value = argv[++i];
    if (flag == "--frames") {
      a.frames = std::atoi(value.c_str());
    } else if (flag == "--runs") {
      a.runs = std::atoi(value.c_str());
    } else if (flag == "--out") {
      a.out = value;
    } else if (flag == "--share") {
      a.options.shareFolder = value;
    } else if (flag == "--started-at") {
      a.startedAt = std::atof(value.c_str());
    } else if (flag == "--size") {
      if (std::sscanf(value.c_str(), "%dx%d", &a.options.width, &a.options.height) != 2) return false;
    } else if (flag == "--renderer") {
      using Choice = eng::sdl::PlatformOptions::RendererChoice;
      a.rendererName = value;
      if (value == "accelerated")
        a.options.renderer = Choice::Accelerated;
      else if (value == "software")
        a.options.renderer = Choice::Software;
      else if (value == "headless")
        a.options.mode = eng::sdl::PlatformOptions::Mode::Headless;
      else if (value != "auto")
        return false;
    } else {
      return false;
    }
  }
  return true;
}

int RunFrames(const Args& a) {
  eng::Engine engine;
  eng::sdl::SdlPlatform platform;
  if (!platform.Init(engine, a.options)) return 1;
  const bool upright = a.upright, plain = a.plain;
  engine.scenes().Register("bench", [=](eng::Scene& s) { BuildBenchScene(s, true, upright, plain); });
  engine.scenes().Register("still", [=](eng::Scene& s) { BuildBenchScene(s, false, upright, plain); });
  engine.scenes().LoadScene("bench");
  const double dt = eng::sdl::SdlPlatform::kFrameTime;
  for (int i = 0; i < 30; ++i) platform.StepFrame(engine, dt);  // pages and text runs loaded

  const bool headless = platform.headless();
  std::vector<double> thread, process, wall, present;
  for (int i = 0; i < a.frames; ++i) {
    const double t0 = Seconds(CLOCK_THREAD_CPUTIME_ID), p0 = Seconds(CLOCK_PROCESS_CPUTIME_ID),
                 w0 = Seconds(CLOCK_MONOTONIC);
    if (headless) {
      engine.Frame(dt);
      platform.sceneRenderer().Draw(engine, platform.letterbox());
    } else {
      platform.PumpEvents(engine);
      engine.Frame(dt);
      const double t1 = Seconds(CLOCK_THREAD_CPUTIME_ID);
      platform.Present(engine);
      present.push_back(Seconds(CLOCK_THREAD_CPUTIME_ID) - t1);
    }
    thread.push_back(Seconds(CLOCK_THREAD_CPUTIME_ID) - t0);
    process.push_back(Seconds(CLOCK_PROCESS_CPUTIME_ID) - p0);
    wall.push_back(Seconds(CLOCK_MONOTONIC) - w0);
  }
  const uint64_t drawnBefore = platform.framesDrawn();
  const auto& stats = platform.sceneRenderer().stats();

  engine.scenes().LoadScene("still");
  for (int i = 0; i < 30; ++i) platform.StepFrame(engine, dt);
  const uint64_t stillBefore = platform.framesDrawn();
  std::vector<double> still;
  for (int i = 0; i < a.frames; ++i) {
    const double t0 = Seconds(CLOCK_THREAD_CPUTIME_ID);
    platform.StepFrame(engine, dt);
    still.push_back(Seconds(CLOCK_THREAD_CPUTIME_ID) - t0);
  }
  std::printf("renderer: %s, %dx%d, %d frames, cards %s, %s\n", platform.rendererName().c_str(),
              platform.letterbox().view().width, platform.letterbox().view().height, a.frames,
              a.upright ? "upright and sliding" : "turned and turning", a.plain ? "untinted" : "tinted");
  std::printf("busy frame: main thread %.3f ms, whole process %.3f ms, wall %.3f ms (median)\n", Median(thread) * 1e3,
              Median(process) * 1e3, Median(wall) * 1e3);
  std::printf("  of which presenting: main thread %.3f ms (median)\n", Median(present) * 1e3);
  std::printf("  last frame: %d items, %d batches, %d triangles, %d turned away; %" PRIu64 " frames drawn\n",
              stats.items, stats.batches, stats.triangles, stats.culled, drawnBefore);
  std::printf("still frame: main thread %.4f ms (median), %" PRIu64 " of %d drawn\n", Median(still) * 1e3,
              platform.framesDrawn() - stillBefore, a.frames);
  return 0;
}

// The interactive loop on a still screen for a few seconds: the share of a core it takes.
int RunIdle(const Args& a) {
  eng::Engine engine;
  eng::sdl::SdlPlatform platform;
  if (!platform.Init(engine, a.options)) return 1;
  engine.scenes().Register("still", [](eng::Scene& s) { BuildBenchScene(s, false, true, true); });
  engine.scenes().LoadScene("still");
  const double seconds = 10;
  const double w0 = Seconds(CLOCK_MONOTONIC);
  platform.RunLoop(engine, [&] { return Seconds(CLOCK_MONOTONIC) - w0 >= 1; });  // the first frames draw
  const double p0 = Seconds(CLOCK_PROCESS_CPUTIME_ID), w1 = Seconds(CLOCK_MONOTONIC);
  const uint64_t drawn = platform.framesDrawn();
  const int64_t frames = engine.time().frameCount;
  platform.RunLoop(engine, [&] { return Seconds(CLOCK_MONOTONIC) - w1 >= seconds; });
  const double cpu = Seconds(CLOCK_PROCESS_CPUTIME_ID) - p0, wall = Seconds(CLOCK_MONOTONIC) - w1;
  std::printf("still screen (%s): %.2f %% of a core over %.1f s, %" PRId64 " frames run, %" PRIu64 " drawn\n",
              platform.rendererName().c_str(), 100 * cpu / wall, wall, engine.time().frameCount - frames,
              platform.framesDrawn() - drawn);
  return 0;
}

// A headless picture of the measured scene after half a second.
int RunPicture(const Args& a) {
  eng::Engine engine;
  eng::sdl::SdlPlatform platform;
  eng::sdl::PlatformOptions options = a.options;
  options.mode = eng::sdl::PlatformOptions::Mode::Headless;
  if (!platform.Init(engine, options)) return 1;
  const bool upright = a.upright, plain = a.plain;
  engine.scenes().Register("bench", [=](eng::Scene& s) { BuildBenchScene(s, true, upright, plain); });
  engine.scenes().LoadScene("bench");
  for (int i = 0; i < 30; ++i) platform.StepFrame(engine, eng::sdl::SdlPlatform::kFrameTime);
  return platform.SaveScreenshot(engine, a.out.empty() ? "sdl_bench.png" : a.out) ? 0 : 1;
}

// The child of "startup": the first frame shown, then the time since the parent started it.
int RunFirstFrame(const Args& a) {
  eng::Engine engine;
  eng::sdl::SdlPlatform platform;
  if (!platform.Init(engine, a.options)) return 1;
  const bool upright = a.upright, plain = a.plain;
  engine.scenes().Register("bench", [=](eng::Scene& s) { BuildBenchScene(s, false, upright, plain); });
  engine.scenes().LoadScene("bench");
  platform.StepFrame(engine, eng::sdl::SdlPlatform::kFrameTime);
  if (platform.headless()) platform.sceneRenderer().Draw(engine, platform.letterbox());
  std::printf("%.6f\n", Seconds(CLOCK_MONOTONIC) - a.startedAt);
  return platform.framesDrawn() > 0 || platform.headless() ? 0 : 1;
}

int RunStartup(const Args& a, const char* self) {
  std::vector<double> times;
  for (int run = 0; run < a.runs; ++run) {
    int out[2];
    if (pipe(out) != 0) return 1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char started[64];
    const double now = Seconds(CLOCK_MONOTONIC);
    std::snprintf(started, sizeof started, "%.6f", now);
    const std::string share = a.options.shareFolder.string();
    std::vector<std::string> args{self,         "first-frame",  "--started-at", started,
                                  "--renderer", a.rendererName, "--share",      share};
    if (a.upright) args.push_back("--upright");
    if (a.plain) args.push_back("--plain");
    std::vector<char*> argv;
    for (std::string& s : args) argv.push_back(s.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, self, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (rc != 0) return 1;
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::fprintf(stderr, "run %d failed\n", run);
      return 1;
    }
    times.push_back(std::atof(text.c_str()));
  }
  std::printf("start to first presented frame (%s): median %.1f ms, min %.1f, max %.1f over %d runs\n",
              a.rendererName.c_str(), Median(times) * 1e3, *std::min_element(times.begin(), times.end()) * 1e3,
              *std::max_element(times.begin(), times.end()) * 1e3, a.runs);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Args a;
  if (!Parse(argc, argv, a)) {
    std::fprintf(
        stderr,
        "usage: sdl_bench frames|startup|idle|picture [--renderer auto|accelerated|software|headless] [--size WxH]\n"
        "                 [--frames N] [--runs N] [--share DIR] [--upright] [--plain] [--out FILE]\n");
    return 2;
  }
  eng::Log::SetMinLevel(eng::LogLevel::Warning);
  if (a.mode == "frames") return RunFrames(a);
  if (a.mode == "startup") return RunStartup(a, argv[0]);
  if (a.mode == "idle") return RunIdle(a);
  if (a.mode == "picture") return RunPicture(a);
  if (a.mode == "first-frame") return RunFirstFrame(a);
  std::fprintf(stderr, "unknown mode %s\n", a.mode.c_str());
  return 2;
}
