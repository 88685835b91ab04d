#pragma once
// The map scene "map": the scrolling cemetery path with its tombstones and
// chapter titles, the map's buttons, the ingredient book, the help bubble,
// the map's menu and the reward frame; the book's page and line templates;
// and the map's probes and selectors.

#include <filesystem>
#include <string>

namespace eng {
class PrefabRegistry;
class Scene;
class ScriptRunner;
class Transform;
}  // namespace eng

namespace game {

class Map;
class MapDialogs;
struct MapSeams;

inline constexpr const char* kMapSceneName = "map";

// The layout is read from the shipped data folder `shareFolder`.
void BuildMapScene(eng::Scene& scene, const MapSeams& seams, const std::filesystem::path& shareFolder);
// "Prefabs/Map/BookPage" and "Prefabs/Map/BookIngredient".
void RegisterMapPrefabs(eng::PrefabRegistry& prefabs);
// map.offset, map.active, map.idle, book.page, book.pages, book.item.NAME;
// selector level:N (the tombstone of level N).
void RegisterMapProbes(eng::ScriptRunner& runner);

// The dialogs of the map, built on its canvas (MapDialogsLayout.cpp).
void BuildMapDialogs(eng::Scene& scene, eng::Transform& layer, Map& map, MapDialogs& script);

}  // namespace game
