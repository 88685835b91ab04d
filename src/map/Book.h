#pragma once
// The ingredient book: builds its double pages from the active profile's
// book entries (ingredients first, then the story objects chapter by
// chapter), pages through them, lays out entries the story adds and counts
// finds. Rebuilt each time the map opens; the lines share the profile's
// entries, so what changes here is saved with the profile.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

namespace game {

class BookPage;

class Book : public eng::Component {
 public:
  static constexpr float kPageDepthStep = 10;
  static constexpr float kPageDepthBase = -200;

  std::vector<eng::Ref<BookPage>> Pages;
  int ActivePage = 1;
  eng::Ref<BookPage> PriorPage;
  eng::Ref<BookPage> CurrentPage;
  eng::Ref<BookPage> NextPage;
  eng::Ref<eng::GameObject> btLeft;
  eng::Ref<eng::GameObject> btRight;
  bool NeedShowBookAnimation = false;

  void CreatePages();
  void ControlPages();
  void PageMinus1();
  void PagePlus1();
  BookPage* NewPage();
  // Lays out the newest entry of the profile's book (the story just added it).
  void UpdateBook();
  // Counts one find of the entry `name`; a name without an entry changes nothing.
  void FoundItem(const std::string& name);

  int PageCount() const { return static_cast<int>(Pages.size()); }

  // Shown with its dialog: back to the profile's page, nothing new any more.
  void OnEnable() override;
  // Hidden: the profile is saved.
  void OnDisable() override;
};

}  // namespace game
