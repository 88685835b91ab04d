#pragma once
// The root's achievements screen (58 rows in a scroll list) and its unlock
// banner, built under the root's canvas; and the probes that read them.

namespace eng {
class GameObject;
class ProbeRegistry;
class Scene;
class Transform;
}  // namespace eng

namespace game {

eng::GameObject* BuildAchievementsScreen(eng::Scene& scene, eng::Transform& layer);
eng::GameObject* BuildAchievementBanner(eng::Scene& scene, eng::Transform& layer);
// "achiev.NAME" (progress/target, "" without a record) and "achiev.banner"
// (the achievement the banner shows, or "").
void RegisterAchievementProbes(eng::ProbeRegistry& probes);

}  // namespace game
