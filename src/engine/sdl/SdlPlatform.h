#pragma once
// The game on SDL: a window (or, headless, a picture in memory), the
// renderer, input, audio and the frame loop. Windowed and full-screen runs
// draw only when the engine says something changed and wait for events
// while nothing moves; headless runs have no window or audio device and
// draw only when a screenshot is asked for, so the virtual clock runs as
// fast as the machine allows and pictures are the same from run to run.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/sdl/AtlasLibrary.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/SceneRenderer.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;
union SDL_Event;

namespace eng {
class Engine;
class LinkOpener;
class WebClient;
}  // namespace eng

namespace eng::sdl {

struct PlatformOptions {
  enum class Mode { Windowed, Fullscreen, Headless };
  enum class RendererChoice { Automatic, Accelerated, Software };

  Mode mode = Mode::Windowed;
  // The shipped data: atlases/ and sounds/ below it.
  std::filesystem::path shareFolder;
  // Window size in points (windowed), or the picture size (headless).
  int width = 1366, height = 768;
  // Windowed: above 0, the window opens at this share of the display instead.
  float displayShare = 0;
  // Automatic: accelerated, unless OpenGL turns out to be a software
  // rasteriser, then SDL's own software renderer.
  RendererChoice renderer = RendererChoice::Automatic;
  bool audio = true;
  std::string title = "Marigold Solitaire";
};

// Destroy it before the engine it was given.
class SdlPlatform {
 public:
  static constexpr double kFrameTime = 1.0 / 60.0;
  // Longest wait for an event while nothing on screen moves.
  static constexpr double kIdleWait = 0.1;
  // The wait while only tweens run and none has changed the screen for
  // kTweenQuietTime (a glow on a hidden picture): they keep time closely
  // enough for one that comes into view to start smoothly.
  static constexpr double kTweenWait = 0.05;
  static constexpr double kTweenQuietTime = 1.0;

  SdlPlatform();
  ~SdlPlatform();
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  // Opens the window or picture, the renderer, fonts, atlases and (not
  // headless) the audio device, and hooks the engine's draw step. False
  // (logged) when no renderer could be made.
  bool Init(Engine& engine, const PlatformOptions& options);
  // Feeds the waiting window events to the engine: pointer, buttons, wheel,
  // keys, typed text, focus, resizes and quit.
  void PumpEvents(Engine& engine);
  // Shows the frame drawn in the last draw step, if one was.
  void Present(Engine& engine);
  // One frame of `seconds` on the engine: events, web transfers, the frame, presenting.
  void StepFrame(Engine& engine, double seconds);
  // Plays on the wall clock until the game quits or `stop` returns true.
  void RunLoop(Engine& engine, const std::function<bool()>& stop = {});
  // Draws the current frame and writes the game view to a PNG, creating
  // the parent folders; false (logged) on failure.
  bool SaveScreenshot(Engine& engine, const std::string& path);

  // Transfers polled once per frame on the main thread.
  void SetWebClient(WebClient* client) { web_ = client; }
  // A link opener for the engine's Links.
  static std::unique_ptr<LinkOpener> MakeLinkOpener();

  bool headless() const { return options_.mode == PlatformOptions::Mode::Headless; }

  // The window as the game's screen, in pixels: the display's size, the
  // window's size, and full screen (the desktop's mode). Headless: the
  // picture's size, never full screen, and the setters do nothing.
  Vec2 DisplaySize() const;
  Vec2 WindowSize() const;
  bool FullScreen() const;
  void SetFullScreen(bool fullScreen);
  // A windowed window's size, kept centred on its display.
  void SetWindowSize(int width, int height);
  // "software" or the accelerated driver's name.
  const std::string& rendererName() const { return rendererName_; }
  const Letterbox& letterbox() const { return box_; }
  FontLibrary& fonts() { return *fonts_; }
  AtlasLibrary& atlases() { return *atlases_; }
  SceneRenderer& sceneRenderer() { return *scene_; }
  // Frames drawn so far (a still screen adds none).
  uint64_t framesDrawn() const { return framesDrawn_; }

 private:
  bool CreateWindowRenderer();
  bool CreateHeadlessRenderer();
  void UpdateLetterbox(Engine& engine);
  void Handle(Engine& engine, const SDL_Event& event);
  void DrawNow(Engine& engine);

  PlatformOptions options_;
  Engine* engine_ = nullptr;
  bool videoStarted_ = false;
  bool audioOpened_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* target_ = nullptr;  // headless picture
  std::string rendererName_;
  Letterbox box_;
  std::unique_ptr<FontLibrary> fonts_;
  std::unique_ptr<AtlasLibrary> atlases_;
  std::unique_ptr<SceneRenderer> scene_;
  WebClient* web_ = nullptr;
  bool drawn_ = false;           // a frame waits to be presented
  std::vector<SDL_Rect> rects_;  // the redrawn rectangles to present
  uint64_t framesDrawn_ = 0;
};

}  // namespace eng::sdl
