/*
 * Finds the object a selector means and the screen point to aim at on it. Selectors are tried as
 * registered names, then as registered prefixes, then as object paths over the loaded and
 * persistent scenes. Locators then turn the object into a point, UI ones before world ones, and
 * the first that answers wins. Path lookup also uses the locators, to prefer a UI object among
 * several matches. Failures come back as messages for the script report.
 */
#include "engine/script/SelectorResolver.h"

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Physics2D.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng {

SelectorResolver::SelectorResolver(Engine& engine) : engine_(engine) {
  // The built-in locators are registered first and the lists are searched from the back, so those
  // added later are asked before them.
  AddLocator(true, UiPoint);
  AddLocator(false, [this](GameObject& g) { return WorldPoint(g); });
}

// A later registration of the same name or prefix replaces the earlier one.
void SelectorResolver::AddPrefix(std::string prefix, PrefixResolver resolver) {
  for (auto& p : prefixes_)
    if (p.prefix == prefix) {
      p.resolver = std::move(resolver);
      return;
    }
  prefixes_.push_back({std::move(prefix), std::move(resolver)});
}

void SelectorResolver::AddName(std::string name, NameResolver resolver) {
  for (auto& n : names_)
    if (n.name == name) {
      n.resolver = std::move(resolver);
      return;
    }
  names_.push_back({std::move(name), std::move(resolver)});
}

void SelectorResolver::AddLocator(bool ui, Locator locator) {
  (ui ? uiLocators_ : worldLocators_).push_back(std::move(locator));
}

// Compares from the last path element upwards, one parent per element. For "HUD/btEndTurn" the
// object must be btEndTurn and its direct parent HUD; HUD may itself have parents, so a path need
// not begin at the root.
bool SelectorResolver::MatchesPath(const GameObject& object, std::string_view path) {
  const Transform* t = &object.transform();
  while (true) {
    size_t slash = path.rfind('/');
    std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // A null transform means the path has more elements than the object has ancestors.
    if (!t || t->gameObject().name() != last) return false;
    if (slash == std::string_view::npos) return true;
    path = path.substr(0, slash);
    t = t->parent();
  }
}

// Matches come in scene order, with the persistent scene last; FindByPath relies on this order
// when several objects share a name.
std::vector<GameObject*> SelectorResolver::ActiveMatches(std::string_view path) const {
  std::vector<GameObject*> out;
  auto scan = [&](const Scene& scene) {
    for (GameObject* g : scene.objects())
      if (g->activeInHierarchy() && !g->destroying() && MatchesPath(*g, path)) out.push_back(g);
  };
  for (const auto& scene : engine_.scenes().loadedScenes()) scan(*scene);
  scan(engine_.scenes().persistentScene());
  return out;
}

GameObject* SelectorResolver::FindByPath(std::string_view path) const {
  std::vector<GameObject*> matches = ActiveMatches(path);
  for (GameObject* g : matches)
    if (auto t = Locate(*g); t && t->ui) return g;
  // With no UI match the first one is returned even if no locator can place it, so Resolve can
  // report a missing screen position instead of a missing object.
  return matches.empty() ? nullptr : matches.front();
}

std::optional<ScreenTarget> SelectorResolver::Locate(GameObject& object) const {
  for (auto it = uiLocators_.rbegin(); it != uiLocators_.rend(); ++it)
    if (auto p = (*it)(object)) return ScreenTarget{&object, *p, true};
  for (auto it = worldLocators_.rbegin(); it != worldLocators_.rend(); ++it)
    if (auto p = (*it)(object)) return ScreenTarget{&object, *p, false};
  return std::nullopt;
}

// The centre of the element's rectangle on screen, for an element on a canvas.
std::optional<Vec2> SelectorResolver::UiPoint(GameObject& object) {
  auto* rect = object.GetComponent<RectTransform>();
  if (!rect || !rect->isActiveAndEnabled()) return std::nullopt;
  Canvas* canvas = rect->canvas();
  if (!canvas || !canvas->isActiveAndEnabled()) return std::nullopt;
  // The layout is updated before the corners are read, so that the point reflects changes made
  // since the last layout.
  canvas->rootCanvas().UpdateLayout();
  Vec2 corners[4];
  rect->GetScreenCorners(corners);
  // The average of the corners is the centre even for a rotated rectangle: (0,0), (0,20), (100,20)
  // and (100,0) sum to (200,40), giving (50,10).
  return (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
}

// The centre of the object's enabled collider, else its sprite's position,
// through the main camera.
std::optional<Vec2> SelectorResolver::WorldPoint(GameObject& object) const {
  Camera* camera = engine_.mainCamera();
  if (!camera) return std::nullopt;
  // Disabled colliders are passed over, and the first enabled one decides.
  for (Collider2D* c : object.GetComponents<Collider2D>())
    if (c->isActiveAndEnabled()) return camera->WorldToScreenPoint(Vec3(c->worldBox().centre));
  if (auto* sprite = object.GetComponent<SpriteRenderer>(); sprite && sprite->isActiveAndEnabled())
    return camera->WorldToScreenPoint(object.transform().position());
  return std::nullopt;
}

Outcome SelectorResolver::Resolve(std::string_view selector, ScreenTarget& out) const {
  if (selector.empty()) return Outcome::Fail("empty selector");
  GameObject* object = nullptr;
  bool game = false;
  for (const Name& n : names_) {
    if (n.name == selector) {
      object = n.resolver();
      // Marks the selector as claimed by the game. If its resolver then returns null, the result
      // is a failure; it does not fall back to an object of that name.
      game = true;
      break;
    }
  }
  if (!game) {
    for (const Prefix& p : prefixes_) {
      // Prefixes are tried in order of registration and the first match wins, so a longer prefix
      // must be registered before a shorter one that it starts with. The resolver gets the
      // remainder: "card:7H" with prefix "card:" passes "7H".
      if (selector.starts_with(p.prefix)) {
        object = p.resolver(selector.substr(p.prefix.size()));
        game = true;
        break;
      }
    }
  }
  if (!game) {
    // A colon nobody claimed is reported as an unknown kind, so an object with a colon in its name
    // cannot be reached by path.
    if (auto colon = selector.find(':'); colon != std::string_view::npos)
      return Outcome::Fail("unknown selector kind '" + std::string(selector.substr(0, colon + 1)) + "' in '" +
                           std::string(selector) + "'");
    object = FindByPath(selector);
  }
  // Path matches are already filtered this way, but a game resolver may hand back an inactive or
  // dying object.
  if (!object || !object->activeInHierarchy() || object->destroying())
    return Outcome::Fail("no active object matches '" + std::string(selector) + "'");
  auto target = Locate(*object);
  if (!target) {
    std::string message(1, '\'');
    message.append(selector).append("' has no place on screen (no UI rect, collider or sprite, or no camera)");
    return Outcome::Fail(std::move(message));
  }
  // Written only on success; after a failure the caller's target is unchanged.
  out = *target;
  return Outcome::Ok();
}

}  // namespace eng
