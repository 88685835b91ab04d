#pragma once
// Turns a script selector into an object and the screen point a player
// would aim at. A selector is an object name or a path of names
// ("HUD/btEndTurn": an object btEndTurn whose parent is HUD); the first
// active match wins, objects on a UI canvas before world objects. The game
// adds its own selectors: by exact name ("stock") or by prefix ("card:7H").

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace eng {

class Engine;
class GameObject;

// Either fine, or what went wrong, as a message for the script's report.
struct Outcome {
  std::string error;
  static Outcome Ok() { return {}; }
  static Outcome Fail(std::string message) { return {std::move(message)}; }
  bool ok() const { return error.empty(); }
  explicit operator bool() const { return ok(); }
};

struct ScreenTarget {
  GameObject* object = nullptr;
  Vec2 position;  // screen pixels, y up
  bool ui = false;
};

class SelectorResolver {
 public:
  // Finds the object for a game selector's argument (null when none).
  using PrefixResolver = std::function<GameObject*(std::string_view argument)>;
  using NameResolver = std::function<GameObject*()>;
  // The screen point to aim at on an object, or nullopt if this locator does
  // not know how to place it.
  using Locator = std::function<std::optional<Vec2>(GameObject&)>;

  explicit SelectorResolver(Engine& engine);

  // "card:" with the argument after the prefix ("7H").
  void AddPrefix(std::string prefix, PrefixResolver resolver);
  // A name that means a game object rather than an object name ("stock").
  void AddName(std::string name, NameResolver resolver);
  // UI locators are asked before world ones; later ones before earlier.
  void AddLocator(bool ui, Locator locator);

  // Resolves the selector to an active object and its screen point.
  Outcome Resolve(std::string_view selector, ScreenTarget& out) const;
  // The first active object matching a name or path, UI before world, or null.
  GameObject* FindByPath(std::string_view path) const;
  // The screen point of an object: from a UI locator, else a world one.
  std::optional<ScreenTarget> Locate(GameObject& object) const;

  // True when `object` is named by the last element of the path and its
  // ancestors by the elements before it.
  static bool MatchesPath(const GameObject& object, std::string_view path);

 private:
  struct Prefix {
    std::string prefix;
    PrefixResolver resolver;
  };
  struct Name {
    std::string name;
    NameResolver resolver;
  };
  static std::optional<Vec2> UiPoint(GameObject& object);
  std::optional<Vec2> WorldPoint(GameObject& object) const;
  std::vector<GameObject*> ActiveMatches(std::string_view path) const;

  Engine& engine_;
  std::vector<Prefix> prefixes_;
  std::vector<Name> names_;
  std::vector<Locator> uiLocators_;
  std::vector<Locator> worldLocators_;
};

}  // namespace eng
