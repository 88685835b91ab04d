/*
 * Checks how SDL events become engine input. Each test queues hand-made events, calls PumpEvents
 * to deliver them, and then reads the engine's input state or what a component heard. Presses and
 * releases are pumped separately, so that each is seen in its own round.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/sdl/SdlPlatform.h"

namespace eng::sdl {
namespace {

// A headless platform (a 1366 x 768 view) fed with SDL events as a window would get them.
class PlatformInput : public ::testing::Test {
 protected:
  void SetUp() override {
    PlatformOptions options;
    options.mode = PlatformOptions::Mode::Headless;
    ASSERT_TRUE(platform_.Init(engine_, options));
    // Drops events that starting up may have queued, so that a test sees just the ones it pushes.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  // SDL copies the event into its queue, so a local one will do. The result is 1 when queued, 0
  // when filtered out and negative on error.
  void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); }
  void Key(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    // Only the key code is set and the scancode stays zero, so the expected names have to come
    // from the key code.
    e.key.keysym.sym = key;
    Push(e);
  }
  void Button(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    Push(e);
  }
  Engine engine_;
  SdlPlatform platform_;
};

TEST_F(PlatformInput, PointerAndButtonsArriveInViewPixelsWithYUp) {
  EXPECT_EQ(engine_.screenSize(), (Vec2{1366, 768}));
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 100;
  motion.motion.y = 50;
  Push(motion);
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 200, 700);
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 200, 700);
  platform_.PumpEvents(engine_);
  const Input& in = engine_.input();
  // The button events come after the motion and carry their own position, so (200, 700) replaces
  // (100, 50); with y up, 768 - 700 = 68.
  EXPECT_EQ(in.mousePosition(), (Vec2{200, 68}));
  // SDL numbers the middle button 2 and the right one 3, whereas the engine uses 2 for middle and
  // 1 for right.
  EXPECT_TRUE(in.GetMouseButtonDown(1));  // right
  EXPECT_TRUE(in.GetMouseButtonDown(2));  // middle
  EXPECT_FALSE(in.GetMouseButton(0));
  Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 200, 700);
  platform_.PumpEvents(engine_);
  EXPECT_TRUE(in.GetMouseButtonUp(1));
}

TEST_F(PlatformInput, KeysAreNamedAsSdlNamesThemAndTextIsTyped) {
  Key(SDL_KEYDOWN, SDLK_RETURN);
  Key(SDL_KEYDOWN, SDLK_a);
  Key(SDL_KEYDOWN, SDLK_LCTRL);
  Key(SDL_KEYDOWN, SDLK_PAGEDOWN);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // UTF-8 text of three characters in five bytes, which must arrive whole and not byte by byte.
  std::strcpy(text.text.text, "\xC3\xA9t\xC3\xA9");
  Push(text);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  // Only the precise field is filled and the integer one stays 0, so the expected -2 can come only
  // from here.
  wheel.wheel.preciseY = -2;
  wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  Push(wheel);
  platform_.PumpEvents(engine_);
  const Input& in = engine_.input();
  for (const char* name : {"Return", "A", "Left Ctrl", "PageDown"}) EXPECT_TRUE(in.GetKeyDown(name)) << name;
  EXPECT_EQ(in.inputString(), "\xC3\xA9t\xC3\xA9");
  EXPECT_EQ(in.mouseScrollDelta(), (Vec2{0, -2}));
  Key(SDL_KEYUP, SDLK_a);
  platform_.PumpEvents(engine_);
  EXPECT_TRUE(in.GetKeyUp("A"));
}

// Records the focus changes its components hear of.
class FocusLog : public Component {
 public:
  // One entry per call, in order: true for focus gained, false for lost.
  std::vector<bool> heard;
  void OnApplicationFocus(bool focused) override { heard.push_back(focused); }
};

// The window gaining focus as it opens is no regained focus (the game starts
// focused); only a gain after a loss reaches the components.
TEST_F(PlatformInput, OnlyARegainedFocusIsReported) {
  engine_.scenes().Register("focus", [](Scene& s) { s.CreateObject("log")->AddComponent<FocusLog>(); });
  engine_.scenes().LoadScene("focus");
  engine_.Frame();
  auto* log = engine_.FindObjectOfType<FocusLog>();
  ASSERT_NE(log, nullptr);
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  // All three events go through one pump. The opening gain is dropped, then the loss and the
  // second gain are heard, which gives false, true.
  for (Uint8 event : {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}) {
    e.window.event = event;
    Push(e);
  }
  platform_.PumpEvents(engine_);
  EXPECT_EQ(log->heard, (std::vector<bool>{false, true}));
}

TEST_F(PlatformInput, FocusAndQuitReachTheEngine) {
  SDL_Event lost{};
  lost.type = SDL_WINDOWEVENT;
  lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Push(lost);
  platform_.PumpEvents(engine_);
  EXPECT_FALSE(engine_.input().focused());
  // Copying the loss keeps the window event type, so only the kind of event has to change.
  SDL_Event gained = lost;
  gained.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  Push(gained);
  platform_.PumpEvents(engine_);
  EXPECT_TRUE(engine_.input().focused());
  // Asserted before the quit event is pushed, to show that the focus changes did not request it.
  EXPECT_FALSE(engine_.quitRequested());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  platform_.PumpEvents(engine_);
  EXPECT_TRUE(engine_.quitRequested());
}

}  // namespace
}  // namespace eng::sdl
