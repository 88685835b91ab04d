#pragma once
// Where the menu reaches screens and services that plug in from elsewhere:
// the achievements panel and its "new" badge, the list of the maker's other
// games, the store rating, and the system's link opener. Each is empty until
// its owner sets it; the menu then does the plain thing (nothing shown, a log
// line) so that every button still answers.

#include <functional>
#include <memory>
#include <string>

namespace eng {
class LinkOpener;
}

namespace game {

struct MainMenuHooks {
  // True when an achievement was completed since the panel was last seen.
  static std::function<bool()> HaveJustCompleted;
  static std::function<void()> ShowAchievements;
  static std::function<void()> ShowMoreGames;
  static std::function<void()> RateNow;

  // The backend that hands web links to the system browser.
  static void SetLinkOpener(std::unique_ptr<eng::LinkOpener> opener);
  static eng::LinkOpener* LinkOpener();
  // Checks and opens a link; false when refused or when no opener is set.
  static bool OpenLink(const std::string& url);

  static bool JustCompleted() { return HaveJustCompleted && HaveJustCompleted(); }
  // Empties every hook and drops the link opener.
  static void Reset();
};

}  // namespace game
