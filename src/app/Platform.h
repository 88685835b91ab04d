#pragma once
// What the program needs from a window system: stepping a frame (reading
// its input, drawing the result), running the interactive loop, and saving
// the screen. A headless platform does it on the virtual clock; the SDL
// backend provides the windowed one.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/net/Links.h"

namespace eng {
class Engine;
class FontMetrics;
}  // namespace eng

namespace game {
class GameScreen;
class PictureFiles;
}  // namespace game

namespace app {

class Platform {
 public:
  virtual ~Platform() = default;

  virtual std::string_view name() const = 0;
  // One frame of `seconds` on the engine, with the platform's input and drawing.
  virtual void StepFrame(eng::Engine& engine, double seconds) = 0;
  // Plays until the game quits or `stop` returns true.
  virtual void Run(eng::Engine& engine, const std::function<bool()>& stop) = 0;
  // Saves the screen to a file; empty when this platform cannot.
  virtual std::function<bool(const std::string& file)> screenshots() { return {}; }
  // The window the root sizes and switches to full screen; null: a virtual screen.
  virtual std::shared_ptr<game::GameScreen> screen() { return nullptr; }
  // Hands web links to the system's browser; null: links are refused (logged).
  virtual std::unique_ptr<eng::LinkOpener> MakeLinkOpener() { return nullptr; }
  // The fonts texts are measured with; null: no real fonts.
  virtual const eng::FontMetrics* fonts() { return nullptr; }
  // Makes sprites of picture files for as long as the platform lives.
  virtual game::PictureFiles& pictures() = 0;
};

}  // namespace app
