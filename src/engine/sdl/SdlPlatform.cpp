/*
 * Runs the engine on SDL's video system. Init makes a renderer, builds the fonts, atlases and
 * scene on top of it, and installs a draw callback on the engine. StepFrame then feeds events to
 * the engine, polls web transfers, runs the frame, in which the callback may draw, and presents
 * the result. DrawNow tells Present through drawn_ that a frame is waiting, and RunLoop watches
 * framesDrawn_ to choose between pacing and sleeping. The engine must outlive the platform,
 * because the destructor still calls into it.
 */
#include "engine/sdl/SdlPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/audio/AudioManager.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/data/AtomicFile.h"
#include "engine/net/Web.h"
#include "engine/sdl/ImageFile.h"
#include "engine/sdl/SdlAudioBackend.h"
#include "engine/sdl/SdlLinkOpener.h"
#include "engine/tween/TweenManager.h"

namespace eng::sdl {
namespace {

using Clock = std::chrono::steady_clock;

// The engine's button numbers: 0 left, 1 right, 2 middle, then the extra ones.
int ButtonOf(Uint8 sdlButton) {
  // SDL counts left 1, middle 2, right 3, so the middle and right buttons trade places here; the
  // extra ones only shift down, 4 becoming 3.
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return sdlButton - 1;
  }
}

// Matches anywhere in the name and in either case. An empty name matches nothing, so a driver that
// is not OpenGL is never taken for a software rasteriser.
bool IsSoftwareRasteriser(std::string_view name) {
  std::string n(name);
  std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return std::tolower(c); });
  return n.find("llvmpipe") != std::string::npos || n.find("softpipe") != std::string::npos ||
         n.find("swrast") != std::string::npos || n.find("software rasterizer") != std::string::npos;
}

// Whether the machine has a graphics device a GPU driver could use; without
// one OpenGL can only be a software rasteriser, so it is not even tried.
bool HasGraphicsDevice() {
  // With an error code, a missing /dev/dri gives an empty loop instead of an exception, and the
  // check goes on to the next device path.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
    if (entry.path().filename().string().rfind("card", 0) == 0) return true;
  return std::filesystem::exists("/dev/nvidia0", ec);
}

// The OpenGL renderer string of the current context, or "".
std::string GlRendererString() {
  using GetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int kGlRenderer = 0x1F01;
  // Looked up at run time, so no OpenGL header or link is needed. It needs a current context,
  // which the caller has just after creating an OpenGL renderer.
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* s = getString ? getString(kGlRenderer) : nullptr;
  return s ? reinterpret_cast<const char*>(s) : "";
}

}  // namespace

SdlPlatform::SdlPlatform() = default;

SdlPlatform::~SdlPlatform() {
  if (engine_) {
    // The callback captured this platform and would dangle if the engine ran another frame.
    engine_->onDraw = nullptr;
    // The mixer device goes with the platform.
    if (audioOpened_) engine_->audio().SetBackend(nullptr);
  }
  // The scene was built on references to the atlases and fonts, so it goes before them, and all
  // three go before the renderer.
  scene_.reset();
  atlases_.reset();
  fonts_.reset();
  // The renderer draws into the surface or window, so it is destroyed before either.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (target_) SDL_FreeSurface(target_);
  if (window_) SDL_DestroyWindow(window_);
  // Balances the one successful SDL_InitSubSystem; after a failed start there is nothing to
  // balance.
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<LinkOpener> SdlPlatform::MakeLinkOpener() { return std::make_unique<SdlLinkOpener>(); }

bool SdlPlatform::Init(Engine& engine, const PlatformOptions& options) {
  // Stored first, because headless() and both renderer functions read options_.
  options_ = options;
  engine_ = &engine;
  // SDL reads the driver hint when video starts, so it must be set before that. The dummy driver
  // needs no display.
  if (headless()) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(std::string("Cannot start the video system: ") + SDL_GetError());
    return false;
  }
  videoStarted_ = true;
  // On failure, whatever was already made stays in the members and the destructor frees it.
  if (!(headless() ? CreateHeadlessRenderer() : CreateWindowRenderer())) return false;

  fonts_ = std::make_unique<FontLibrary>();
  atlases_ = std::make_unique<AtlasLibrary>();
  if (!options_.shareFolder.empty()) atlases_->LoadFolder(options_.shareFolder / "atlases");
  scene_ = std::make_unique<SceneRenderer>(*atlases_, *fonts_);
  // A headless run passes its surface and that surface's format; a window run passes the window's
  // format and a null surface.
  scene_->SetRenderer(renderer_, target_ ? target_->format->format : SDL_GetWindowPixelFormat(window_), target_);
  UpdateLetterbox(engine);

  // Audio is optional: if the device does not open, Init still succeeds, and audioOpened_ stays
  // false so the destructor leaves the engine's backend alone.
  if (!headless() && options_.audio)
    if (auto audio = SdlAudioBackend::Open(options_.shareFolder / "sounds")) {
      engine.audio().SetBackend(std::move(audio));
      audioOpened_ = true;
    }

  // Headless runs draw only for screenshots; a window draws in the frame's draw step.
  engine.onDraw = [this, &engine] {
    // The order matters: a headless run returns before ConsumeRedraw is called.
    if (headless() || !engine.ConsumeRedraw()) return;
    DrawNow(engine);
  };
  // Turns on the SDL_TEXTINPUT events that Handle passes on as typed text.
  if (window_) SDL_StartTextInput();
  return true;
}

bool SdlPlatform::CreateWindowRenderer() {
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options_.mode == PlatformOptions::Mode::Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  int width = options_.width, height = options_.height;
  // A share of 0.5 on a 1920 x 1080 desktop gives 960 x 540. If the desktop mode cannot be read,
  // the width and height from the options stand.
  if (SDL_DisplayMode desktop{}; options_.displayShare > 0 && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
    width = static_cast<int>(static_cast<float>(desktop.w) * options_.displayShare);
    height = static_cast<int>(static_cast<float>(desktop.h) * options_.displayShare);
  }
  window_ =
      SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!window_) {
    Log::Error(std::string("Cannot open a window: ") + SDL_GetError());
    return false;
  }
  SDL_SetWindowMinimumSize(window_, 320, 240);
  const bool automatic = options_.renderer == PlatformOptions::RendererChoice::Automatic;
  // An explicit Accelerated choice skips the device check, and Software never gets past this test.
  // Only Automatic depends on HasGraphicsDevice.
  const bool tryGl =
      options_.renderer == PlatformOptions::RendererChoice::Accelerated || (automatic && HasGraphicsDevice());
  if (automatic && !tryGl) Log::Info("No graphics device; drawing with the software renderer");
  if (tryGl) {
    // A null result is no error yet: the software branch below takes over.
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer_) {
      SDL_RendererInfo info{};
      SDL_GetRendererInfo(renderer_, &info);
      rendererName_ = info.name ? info.name : "";
      // The OpenGL query makes sense only for SDL drivers whose name starts with "opengl", which
      // includes "opengles2"; for others gl stays empty and the renderer is kept.
      const std::string gl = rendererName_.rfind("opengl", 0) == 0 ? GlRendererString() : "";
      if (!gl.empty()) rendererName_ += " (" + gl + ")";
      // A software rasteriser behind OpenGL is slower than SDL's own software renderer.
      if (automatic && IsSoftwareRasteriser(gl)) {
        Log::Info("OpenGL is a software rasteriser (" + gl + "); drawing with the software renderer");
        // A window can have only one renderer, so this one must go before the software one is
        // created. The null pointer then leads into the branch below.
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
      }
    }
  }
  if (!renderer_) {
    // Asks SDL for a plain window surface rather than one backed by an accelerated texture. It has
    // to be set before the software renderer first asks for that surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    rendererName_ = "software";
  }
  if (!renderer_) {
    Log::Error(std::string("Cannot create a renderer: ") + SDL_GetError());
    return false;
  }
  return true;
}

bool SdlPlatform::CreateHeadlessRenderer() {
  // Sizes below 1 are raised to 1, so a zero or negative option still gives a valid picture.
  target_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(options_.width, 1), std::max(options_.height, 1), 32,
                                           SDL_PIXELFORMAT_ARGB8888);
  // A failed surface also leaves the renderer null, so one check covers both failures.
  renderer_ = target_ ? SDL_CreateSoftwareRenderer(target_) : nullptr;
  if (!renderer_) {
    Log::Error(std::string("Cannot create the picture renderer: ") + SDL_GetError());
    return false;
  }
  rendererName_ = "software";
  return true;
}

// Measures the window in points and the output in pixels, which differ on high-density displays: a
// 1366 x 768 window at double density has a 2732 x 1536 output. The options supply the sizes when
// there is no window or a query fails to set them.
void SdlPlatform::UpdateLetterbox(Engine& engine) {
  int w = options_.width, h = options_.height, dw = w, dh = h;
  if (window_) SDL_GetWindowSize(window_, &w, &h);
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &dw, &dh);
  // The old view is kept for comparison, so a size event that leaves the view unchanged asks for
  // no redraw.
  const PixelRect before = box_.view();
  box_ = Letterbox::Fit(w, h, dw, dh);
  engine.SetScreenSize(box_.viewSize());
  if (!(before == box_.view())) engine.RequestRedraw();
}

void SdlPlatform::Handle(Engine& engine, const SDL_Event& e) {
  Input& in = engine.input();
  switch (e.type) {
    case SDL_QUIT:
      engine.Quit();
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          // The game starts focused: the window's first focus is no regained one.
          if (!engine.input().focused()) engine.SetApplicationFocus(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          engine.SetApplicationFocus(false);
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          UpdateLetterbox(engine);
          break;
        case SDL_WINDOWEVENT_EXPOSED:
          // What the window showed may be lost: draw it all again.
          if (scene_) scene_->Invalidate();
          engine.RequestRedraw();
          break;
        default:
          break;
      }
      break;
    case SDL_MOUSEMOTION:
      in.PointerMove(box_.WindowToView({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // The pointer is moved first, so the press or release counts at its own position even if no
      // motion event came before it.
      in.PointerMove(box_.WindowToView({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}));
      in.Button(ButtonOf(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_MOUSEWHEEL: {
      // With flipped scrolling SDL reports the opposite sign, so a wheel step of -1 becomes 1 and
      // both settings reach the engine alike.
      const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      in.Scroll({e.wheel.preciseX * flip, e.wheel.preciseY * flip});
      break;
    }
    case SDL_KEYDOWN:
      // Keys go by SDL's name for the layout-dependent symbol, such as "A" or "Return"; typed
      // characters come separately through SDL_TEXTINPUT.
      in.KeyDown(SDL_GetKeyName(e.key.keysym.sym));
      break;
    case SDL_KEYUP:
      in.KeyUp(SDL_GetKeyName(e.key.keysym.sym));
      break;
    case SDL_TEXTINPUT:
      in.Text(e.text.text);
      break;
    default:
      break;
  }
}

void SdlPlatform::PumpEvents(Engine& engine) {
  if (!videoStarted_) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(engine, e);
}

void SdlPlatform::DrawNow(Engine& engine) {
  if (!scene_ || !renderer_) return;
  scene_->Draw(engine, box_);
  // An empty region list leaves both drawn_ and framesDrawn_ alone, so Present does nothing and
  // RunLoop treats the frame as still.
  if (scene_->lastRegions().empty()) return;  // nothing on screen changed
  drawn_ = true;
  ++framesDrawn_;
}

void SdlPlatform::Present(Engine&) {
  if (!drawn_ || !renderer_) return;
  // Cleared before the window check, so one drawn frame is presented at most once.
  drawn_ = false;
  if (!window_) return;
  // Partial updates rely on the region list, so a full redraw or a non-incremental scene goes
  // through the ordinary present.
  if (scene_->lastFull() || !scene_->incremental()) {
    SDL_RenderPresent(renderer_);
    return;
  }
  // The software renderer draws straight into the window's surface: only
  // the redrawn rectangles go to the screen.
  SDL_RenderFlush(renderer_);
  rects_.clear();
  for (const PixelRect& r : scene_->lastRegions()) rects_.push_back({r.x, r.y, r.width, r.height});
  // If the partial update fails, the whole frame is presented instead.
  if (SDL_UpdateWindowSurfaceRects(window_, rects_.data(), static_cast<int>(rects_.size())) != 0)
    SDL_RenderPresent(renderer_);
}

void SdlPlatform::StepFrame(Engine& engine, double seconds) {
  // Events come first so that this frame already sees the input, and presenting comes last because
  // the drawing happens inside Frame.
  PumpEvents(engine);
  if (web_) web_->Poll();
  engine.Frame(seconds);
  Present(engine);
}

void SdlPlatform::RunLoop(Engine& engine, const std::function<bool()>& stop) {
  const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameTime));
  const auto quiet = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kTweenQuietTime));
  auto last = Clock::now(), lastDrawn = last;
  // Starts as true so that the first frame runs without waiting.
  bool drew = true;
  while (!engine.quitRequested() && !(stop && stop())) {
    if (!drew) {
      // Nothing changed on screen last frame: sleep until an event comes,
      // looking in now and then so timers, routines and tweens keep their time.
      double wait = kIdleWait;
      // Running routines are served at frame rate. Tweens alone get frame rate for one second
      // after the last drawn frame, then 0.05 s; with neither, the wait is 0.1 s. In whole
      // milliseconds that is 16, 50 or 100.
      if (engine.runningRoutineCount() > 0)
        wait = kFrameTime;
      else if (engine.tweens().ActiveCount() > 0)
        wait = Clock::now() - lastDrawn < quiet ? kFrameTime : kTweenWait;
      // The null pointer leaves the event in the queue, where PumpEvents finds it in the coming
      // step.
      SDL_WaitEventTimeout(nullptr, static_cast<int>(wait * 1000));
    }
    const auto start = Clock::now();
    // Measured from start to start, so time spent waiting is included and the engine's clock keeps
    // up with the wall clock.
    const double dt = std::chrono::duration<double>(start - last).count();
    last = start;
    const uint64_t before = framesDrawn_;
    StepFrame(engine, dt);
    drew = framesDrawn_ != before;
    if (drew) lastDrawn = start;
    // Vsync may have waited already; keep to 60 frames a second either way.
    if (drew) std::this_thread::sleep_until(start + frame);
  }
}

Vec2 SdlPlatform::DisplaySize() const {
  SDL_DisplayMode desktop{};
  // SDL returns a negative index on failure, which becomes display 0.
  const int display = window_ ? std::max(SDL_GetWindowDisplayIndex(window_), 0) : 0;
  if (window_ && SDL_GetDesktopDisplayMode(display, &desktop) == 0)
    return {static_cast<float>(desktop.w), static_cast<float>(desktop.h)};
  return WindowSize();
}

Vec2 SdlPlatform::WindowSize() const {
  int w = options_.width, h = options_.height;
  if (window_) SDL_GetWindowSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

bool SdlPlatform::FullScreen() const {
  // The desktop flag is several bits wide and contains the plain full-screen bit, so the whole
  // mask is compared; a nonzero test would also match the other full-screen mode.
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void SdlPlatform::SetFullScreen(bool fullScreen) {
  if (!window_ || FullScreen() == fullScreen) return;
  if (SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    Log::Warning(std::string("Cannot change the full-screen mode: ") + SDL_GetError());
  // Refits at once instead of waiting for the size event, so the engine's screen size is current
  // when this returns.
  if (engine_) UpdateLetterbox(*engine_);
}

void SdlPlatform::SetWindowSize(int width, int height) {
  // Full screen keeps the desktop's size, so a request made then is dropped, not remembered.
  if (!window_ || FullScreen()) return;
  SDL_SetWindowSize(window_, std::max(width, 1), std::max(height, 1));
  SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  if (engine_) UpdateLetterbox(*engine_);
}

bool SdlPlatform::SaveScreenshot(Engine& engine, const std::string& path) {
  if (!scene_ || !renderer_) {
    Log::Error("No renderer for the screenshot " + path);
    return false;
  }
  std::error_code ec;
  const std::filesystem::path file(path);
  // A bare file name has no parent, and creating an empty path would be an error.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) {
    Log::Error("Cannot create the folder for " + path + ": " + ec.message());
    return false;
  }
  UpdateLetterbox(engine);
  // Forces a complete redraw; otherwise the scene could skip the parts it considers unchanged.
  scene_->Invalidate();
  scene_->Draw(engine, box_);
  SDL_RenderFlush(renderer_);
  const PixelRect& v = box_.view();
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, v.width, v.height, 32, SDL_PIXELFORMAT_ARGB8888);
  // Only the view is read, so the bars around it are left out of the picture.
  const SDL_Rect area{v.x, v.y, v.width, v.height};
  bool ok = shot && SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
  if (ok) {
    // Opaque, so viewers show what the screen showed.
    SDL_SetSurfaceBlendMode(shot, SDL_BLENDMODE_NONE);
    // The pitch is in bytes and each pixel takes four, hence the division by 4 below. A pixel
    // 0x00102030 becomes 0xFF102030.
    auto* pixels = static_cast<Uint32*>(shot->pixels);
    for (int y = 0; y < shot->h; ++y)
      for (int x = 0; x < shot->w; ++x) pixels[y * (shot->pitch / 4) + x] |= 0xFF000000u;
    std::string png;
    std::string error;
    ok = ImageFile::EncodePng(shot, png, error) && WriteFileAtomically(file, png, &error);
    if (!ok) Log::Error("Cannot save the screenshot " + path + ": " + error);
  } else {
    Log::Error("Cannot save the screenshot " + path + ": " + SDL_GetError());
  }
  if (shot) SDL_FreeSurface(shot);
  // A headless run has nothing to present. framesDrawn_ is left as it was, so a screenshot does
  // not count as a drawn frame.
  drawn_ = window_ != nullptr;  // the window shows the frame just drawn
  return ok;
}

}  // namespace eng::sdl
