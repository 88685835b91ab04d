#pragma once
// Everything the menu screens reach outside themselves, handed to them by
// the scene that builds them. Every pointer is set: a part of the game that
// is not built yet stands behind its interface as a named stand-in.

namespace eng {
class Links;
}

namespace game {

class AchievementPanel;
class MoreGames;
class PictureFiles;
class ScreenKeyboard;
class StoreRating;

struct MenuSeams {
  AchievementPanel* achievements = nullptr;
  MoreGames* moreGames = nullptr;
  StoreRating* rating = nullptr;
  // Checks web links and hands them to the system's browser.
  eng::Links* links = nullptr;
  // The platform's pictures from files, and its on-screen keyboard.
  PictureFiles* pictures = nullptr;
  ScreenKeyboard* keyboard = nullptr;
};

}  // namespace game
