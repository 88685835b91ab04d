#pragma once
// The achievements panel the menu opens, and its "new" badge.

namespace game {

class AchievementPanel {
 public:
  virtual ~AchievementPanel() = default;
  // An achievement was completed since the panel was last seen.
  virtual bool JustCompleted() const = 0;
  virtual void Show() = 0;
};

}  // namespace game
