#pragma once
// The story's dialog panel on the map: shows a step's entries one by one
// with the speaker's picture, name and words, flies items to the speaker,
// and when the last entry is closed records the step, writes what it gave
// into the book and saves.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "story/MapDialogInfo.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace game {

class Dialog;
class Map;
class TableAchievements;

class MapDialog : public eng::Component {
 public:
  static constexpr float kBackdropAlpha = 0.8f;
  static constexpr float kBackdropDelay = 0.5f;
  static constexpr float kBackdropSeconds = 0.5f;
  static constexpr float kNameFadeSeconds = 0.2f;
  static constexpr float kNameFirstDelay = 0.2f;
  static constexpr float kNameFirstSeconds = 0.5f;
  static constexpr float kPictureSeconds = 0.5f;
  static constexpr float kTextFadeSeconds = 0.2f;
  static constexpr float kTextFirstDelay = 0.5f;
  static constexpr float kLightSeconds = 0.5f;
  static constexpr float kLit = 0.9f;
  static constexpr float kDim = 80.0f / 255.0f;
  static constexpr float kItemDelay = 0.5f;
  static constexpr float kChangePictureDelay = 4;
  static constexpr float kItemTextDelay = 3;
  static constexpr float kItemTextSeconds = 0.5f;
  static constexpr float kOkGrowSeconds = 0.5f;
  static constexpr float kCloseBlock = 0.5f;
  static constexpr float kCloseFadeSeconds = 0.5f;
  static constexpr float kPicturesOutSeconds = 0.2f;
  static constexpr float kBookFlightSeconds = 2;
  static constexpr float kBookShakeAt = 2.5f;
  static constexpr float kBookShrinkAt = 3;
  static constexpr float kBookShrinkSeconds = 0.5f;
  static constexpr float kBookEndWait = 3;
  static constexpr float kBookFront = -550;
  static constexpr float kNarrowAspect = 1.35f;
  static constexpr float kNarrowScale = 0.9f;
  static constexpr float kBookBlock = 4.5f;
  static constexpr const char* kBookItem = "book";
  static constexpr const char* kRecipeBook = "object_32";

  static MapDialog* instance;

  // The dialog the panel shows itself as; this component stays active
  // beside it so the story can reach it while it is closed.
  eng::Ref<Dialog> Panel;
  eng::Ref<game::Map> Map;
  eng::Ref<eng::Text> label;
  eng::Ref<eng::Button> btOk;
  eng::Ref<eng::Image> Char1;
  eng::Ref<eng::Image> Char2;
  eng::Ref<eng::Text> labelTitle;
  eng::Ref<eng::Image> Black;
  // Rare ingredients count towards achievements here.
  TableAchievements* Achievements = nullptr;

  std::string DialogTag;
  std::vector<MapDialogInfo> DialogsList;
  // The entry on screen; none (Char 0, no tag) before the first.
  MapDialogInfo ActiveDialog;
  bool HasActiveDialog = false;
  int ActiveChar = -1;
  std::string FoundItemToChar;
  std::string FoundItemToBook;
  std::string UnlockItem;
  int UnlockItemChapter = 1;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Show(const std::string& dialogTag, std::vector<MapDialogInfo> dialogs);
  // The OK button: the next entry, or the end of the step.
  void Close();

  // The character picture of a name, remembered as the last one seen.
  std::string getSpriteCharacter(const std::string& name);
  // After `delay`, puts the picture of character `newSprite` into `picture`.
  void ChangeCharSprite(eng::Ref<eng::Image> picture, int newSprite, float delay);
  // An item flies from the middle of the screen into the book and is counted there.
  void ItemFoundToBook(const std::string& item, std::function<void()> onComplete = {});
  // An item flies from the middle of the screen to a character picture.
  void ItemFoundToChar(const std::string& item, eng::Ref<eng::Image> to, float delay);

 private:
  void ShowEntry(MapDialogInfo entry);
  void PlaceSpeaker(const std::string& picture, int speaker);
  void SetText(const std::string& text, bool itemFlies);
  void Light(eng::Image& picture, bool speaking, int which);
  void FlyBookAway();
  void EndStep();
  eng::Ref<eng::Image> Speaker() const;
  Dialog* dialog();
  bool shownOnce_ = false;
};

}  // namespace game
