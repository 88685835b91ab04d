/*
 * Holds the menu's replaceable callbacks and the one link service behind OpenLink. SetLinkOpener
 * hands the backend to that service, and Reset returns everything to the unset state.
 */
#include "ui/MainMenuHooks.h"

#include "engine/core/Log.h"
#include "engine/net/Links.h"

namespace game {

std::function<bool()> MainMenuHooks::HaveJustCompleted;
std::function<void()> MainMenuHooks::ShowAchievements;
std::function<void()> MainMenuHooks::ShowMoreGames;
std::function<void()> MainMenuHooks::RateNow;

namespace {
std::unique_ptr<eng::Links>& LinksHolder() {
  // Created on first use, so it doesn't depend on the initialization order of other files'
  // statics.
  static std::unique_ptr<eng::Links> links;
  return links;
}
}  // namespace

void MainMenuHooks::SetLinkOpener(std::unique_ptr<eng::LinkOpener> opener) {
  // Passing null removes the current service, after which OpenLink only logs and returns false.
  LinksHolder() = opener ? std::make_unique<eng::Links>(std::move(opener)) : nullptr;
}

eng::LinkOpener* MainMenuHooks::LinkOpener() { return LinksHolder() ? LinksHolder()->Opener() : nullptr; }

bool MainMenuHooks::OpenLink(const std::string& url) {
  if (!LinksHolder()) {
    eng::Log::Info("No link opener in this build: " + url);
    return false;
  }
  return LinksHolder()->Open(url);
}

void MainMenuHooks::Reset() {
  HaveJustCompleted = {};
  ShowAchievements = {};
  ShowMoreGames = {};
  RateNow = {};
  LinksHolder().reset();
}

}  // namespace game
