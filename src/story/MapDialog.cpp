/*
 * Plays a story step as a queue of entries. Show resets what the last step left behind and puts up
 * the first entry; each Close that isn't blocked notes the entry's gifts, then shows the next
 * entry or runs EndStep, which records the step and saves. PlaceSpeaker settles ActiveChar, and
 * the lights and item flights read it afterwards. The delays are matched to the flight times in
 * MapSprite. ItemFoundToBook also works without an open dialog, for pick-ups.
 */
#include "story/MapDialog.h"

#include <utility>

#include "core/Main.h"
#include "engine/animate/TweenShortcuts.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/util/Localization.h"
#include "map/Book.h"
#include "map/Map.h"
#include "map/MapDialogs.h"
#include "story/MapSprite.h"
#include "story/StorySteps.h"
#include "table/TableAchievements.h"
#include "ui/Dialog.h"
#include "ui/Dialogs.h"
#include "ui/ScaleUpDown.h"

namespace game {
namespace {

constexpr const char* kCharacterAtlas = "CharacterAtlas/";
constexpr eng::Color kWhite{1, 1, 1, 1};
constexpr eng::Color kDimmed{MapDialog::kDim, MapDialog::kDim, MapDialog::kDim, 1};

Player* ActivePlayer() { return Main::main ? Main::main->player() : nullptr; }

bool Shown(const eng::Ref<eng::Image>& picture) { return picture && picture->gameObject().activeSelf(); }

// The picture's character name ("Char_04b"), without the atlas.
std::string CharacterOf(const eng::Image& picture) {
  const std::string& sprite = picture.sprite();
  const size_t slash = sprite.rfind('/');
  return slash == std::string::npos ? sprite : sprite.substr(slash + 1);
}

}  // namespace

MapDialog* MapDialog::instance = nullptr;

void MapDialog::Awake() { instance = this; }

void MapDialog::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void MapDialog::Start() {
  const eng::Vec2 screen = Main::main ? Main::main->RunningResolution : eng::Vec2{};
  // The height is tested first so that zero never becomes the divisor. A 1024 x 768 screen gives
  // 1.33 and is scaled; 1920 x 1080 gives 1.78 and isn't.
  if (Panel && screen.y > 0 && screen.x / screen.y <= kNarrowAspect)
    Panel->transform().SetLocalScale({kNarrowScale, kNarrowScale, 1});
}

Dialog* MapDialog::dialog() { return Panel.get(); }

// This can also change the save data, so call it when the picture is about to appear, not just to
// look up a path.
std::string MapDialog::getSpriteCharacter(const std::string& name) {
  std::string clean = name;
  if (const size_t clone = clean.find("(Clone)"); clone != std::string::npos) clean.erase(clone, 7);
  if (Player* player = ActivePlayer(); player && name != "char_01") player->SaveData.LastVisibleCharacter = clean;
  return kCharacterAtlas + clean;
}

void MapDialog::Show(const std::string& dialogTag, std::vector<MapDialogInfo> dialogs) {
  // EndStep hands out what these three hold, and entries overwrite them only with non-empty
  // values, so leftovers would be given a second time.
  FoundItemToChar.clear();
  UnlockItem.clear();
  FoundItemToBook.clear();
  DialogTag = dialogTag;
  DialogsList = std::move(dialogs);
  // An inactive object marks a fresh step: the code below fades it in from nothing instead of
  // changing what is there. An empty list stops after this, with nothing recorded.
  for (eng::Component* part :
       {static_cast<eng::Component*>(Char1.get()), static_cast<eng::Component*>(Char2.get()),
        static_cast<eng::Component*>(labelTitle.get()), static_cast<eng::Component*>(label.get())})
    if (part) part->gameObject().SetActive(false);
  if (DialogsList.empty() || !dialog()) return;
  MapDialogInfo first = DialogsList.front();
  DialogsList.erase(DialogsList.begin());
  ShowEntry(std::move(first));
  Dialogs::ShowDialog(*dialog());
}

void MapDialog::ShowEntry(MapDialogInfo entry) {
  if (!shownOnce_ && Black) {
    shownOnce_ = true;
    Black->SetColor({0, 0, 0, 0});
    eng::DOFade(*Black, kBackdropAlpha, kBackdropSeconds).SetDelay(kBackdropDelay);
  }
  ActiveDialog = std::move(entry);
  HasActiveDialog = true;
  const std::string picture = StorySteps::CharNumberToText(ActiveDialog.Char);
  eng::Localization& texts = engine().localization();
  const std::string name = picture.empty() ? std::string() : texts.GetTranslation(picture);

  if (labelTitle) {
    eng::Text& title = *labelTitle;
    if (title.gameObject().activeSelf()) {
      // The name is swapped while the title is invisible. The title may be gone when the fade
      // ends, so the reference is tested again.
      eng::Ref<eng::Text> ref = labelTitle;
      eng::DOFade(title, 0, kNameFadeSeconds).OnComplete([ref, name] {
        if (!ref) return;
        ref->SetText(name);
        eng::DOFade(*ref, 1, kNameFadeSeconds);
      });
    } else {
      title.gameObject().SetActive(true);
      title.SetText(name);
      title.SetAlpha(0);
      eng::DOFade(title, 1, kNameFirstSeconds).SetDelay(kNameFirstDelay);
    }
  }
  const bool itemFlies = !ActiveDialog.FoundItemToChar.empty();
  if (!picture.empty()) PlaceSpeaker(picture, ActiveDialog.Char);
  SetText(ActiveDialog.Tag.empty() ? std::string() : texts.GetTranslation(ActiveDialog.Tag), itemFlies);
  // A picture just placed is white with zero alpha, so Light takes it as lit and starts no second
  // colour tween over its fade-in.
  if (Shown(Char1)) Light(*Char1, ActiveChar == 1 && !picture.empty(), 1);
  if (Shown(Char2)) Light(*Char2, ActiveChar == 2 && !picture.empty(), 2);
  if (const std::string sound = StorySteps::CharSound(ActiveDialog.Char); !sound.empty()) engine().audio().Play(sound);

  // The book leaves the member FoundItemToChar untouched, so an object handed over earlier in the
  // step still reaches EndStep; the last step keeps object_31 that way.
  if (ActiveDialog.FoundItemToChar == kBookItem) {
    FlyBookAway();
  } else if (itemFlies) {
    FoundItemToChar = ActiveDialog.FoundItemToChar;
    const eng::Ref<eng::Image> speaker = Speaker();
    ItemFoundToChar(FoundItemToChar, speaker, kItemDelay);
    // The item starts after 0.5 s and flies for 3.5 s, so the 4 s delay changes the picture just
    // as it arrives. These times have to change together.
    if (ActiveDialog.CharAfterReceiveItem != -1)
      ChangeCharSprite(speaker, ActiveDialog.CharAfterReceiveItem, kChangePictureDelay);
  }
  UnlockItemChapter = ActiveDialog.UnlockItemChapter;
}

// Speaker 2 opens on the right, others on the left; once the right side shows someone else, the
// speaker takes the left, replacing a different picture there. Speakers 121, 2, 131 give Char_12a
// left, Char_02 right, then Char_13a in place of Char_12a. Names are compared with their variant
// letter.
void MapDialog::PlaceSpeaker(const std::string& picture, int speaker) {
  const bool leftShown = Shown(Char1);
  const bool rightShown = Shown(Char2);
  const bool rightOther = rightShown && CharacterOf(*Char2) != picture;
  if ((!leftShown && speaker != 2) || rightOther) {
    if (Char1 && (!leftShown || CharacterOf(*Char1) != picture)) {
      Char1->gameObject().SetActive(true);
      Char1->SetSprite(getSpriteCharacter(picture));
      Char1->SetColor({1, 1, 1, 0});
      eng::DOColor(*Char1, kWhite, kPictureSeconds).SetDelay(kPictureSeconds);
    }
    ActiveChar = 1;
    return;
  }
  if (Char2 && !rightShown && (!leftShown || CharacterOf(*Char1) != picture)) {
    Char2->gameObject().SetActive(true);
    Char2->SetSprite(getSpriteCharacter(picture));
    Char2->SetColor({1, 1, 1, 0});
    eng::DOColor(*Char2, kWhite, kPictureSeconds);
  }
  ActiveChar = 2;
}

// With an item on its way the words stay at zero alpha until ItemFoundToChar fades them in.
// Otherwise they fade in on a fresh panel or cross-fade from the previous text.
void MapDialog::SetText(const std::string& text, bool itemFlies) {
  if (!label) return;
  eng::Text& words = *label;
  if (!words.gameObject().activeSelf()) {
    words.gameObject().SetActive(true);
    words.SetText(text);
    words.SetAlpha(0);
    if (!itemFlies) eng::DOFade(words, 1, kTextFadeSeconds).SetDelay(kTextFirstDelay);
  } else if (itemFlies) {
    words.SetText(text);
    words.SetAlpha(0);
  } else {
    eng::Ref<eng::Text> ref = label;
    eng::DOFade(words, 0, kTextFadeSeconds).OnComplete([ref, text] {
      if (!ref) return;
      ref->SetText(text);
      eng::DOFade(*ref, 1, kTextFadeSeconds);
    });
  }
}

void MapDialog::Light(eng::Image& picture, bool speaking, int which) {
  // Red can stand for the whole colour because both targets are shades of grey: 1 for white,
  // 80/255 or about 0.31 for dimmed.
  const bool lit = picture.color().r >= kLit;
  if (!speaking && lit) {
    eng::DOColor(picture, kDimmed, kLightSeconds);
  } else if (speaking && !lit) {
    eng::DOColor(picture, kWhite, kLightSeconds);
    ActiveChar = which;
  }
}

eng::Ref<eng::Image> MapDialog::Speaker() const { return ActiveChar == 2 ? Char2 : Char1; }

void MapDialog::ChangeCharSprite(eng::Ref<eng::Image> picture, int newSprite, float delay) {
  Invoke(
      [this, picture, newSprite] {
        // The path is built only after the delay, so the save data doesn't name the new picture
        // before it appears.
        if (picture) picture->SetSprite(getSpriteCharacter(StorySteps::CharNumberToText(newSprite)));
      },
      delay);
}

void MapDialog::ItemFoundToChar(const std::string& item, eng::Ref<eng::Image> to, float delay) {
  // Hidden at once, before the delay, so that OK can't close the entry while the item is under
  // way.
  if (btOk) btOk->gameObject().SetActive(false);
  Invoke(
      [this, item, to] {
        if (!MapSprite::instance) return;
        const eng::Vec3 target = to ? to->transform().position() : transform().position();
        MapSprite::instance->Spawn(target, item, [this] { engine().audio().Play("sfx-item"); });
        // The words start to appear 3 s after the spawn, as the item sets off, and OK is back at
        // 3.5 s, when it lands.
        if (label) {
          label->SetAlpha(0);
          eng::DOFade(*label, 1, kItemTextSeconds).SetDelay(kItemTextDelay);
        }
        if (btOk) {
          eng::Transform& ok = btOk->transform();
          ok.SetLocalScale({0, 0, 1});
          eng::Ref<eng::Button> button = btOk;
          eng::DOScale(ok, 1.0f, kOkGrowSeconds)
              .SetDelay(kItemTextDelay)
              .SetEase(eng::Ease::OutBack)
              .OnComplete([button] {
                if (button) button->gameObject().SetActive(true);
              });
        }
      },
      delay);
}

void MapDialog::ItemFoundToBook(const std::string& item, std::function<void()> onComplete) {
  game::Map* map = Map.get();
  if (map) {
    map->CanShowLapideAnimations = false;
    if (map->btPlay) map->btPlay->SetLocalScale({0, 0, 1});
  }
  const eng::Ref<game::Map> mapRef = Map;
  const eng::Vec3 target = map && map->BookEye ? map->BookEye->transform().position() : transform().position();
  if (MapSprite::instance) {
    // The book counts the item only on landing, after the caller's onComplete. That is 3.5 s
    // later, so the map is tested again through its reference.
    MapSprite::instance->Spawn(target, item, std::move(onComplete), [this, mapRef, item] {
      if (mapRef) {
        mapRef->CanShowLapideAnimations = true;
        if (mapRef->MapBook) mapRef->MapBook->FoundItem(item);
      }
      engine().audio().Play("sfx-item");
    });
  }
  if (Main::main) Main::main->SetBlockedUITickCount(kBookBlock);
  // The achievement counts at take-off, not on landing. Ordinary ingredients give an empty name
  // and are skipped.
  if (const std::string achievement = StorySteps::RareIngredientAchievement(item); !achievement.empty() && Achievements)
    Achievements->Add(achievement, 1);
}

// Timeline: flight until 2 s, shake from 2.5 to 3 s, shrink until 3.5 s, then a 3 s wait, so Close
// comes at 6.5 s. The recipe picture spawned at 3 s flies for 3.5 s and lands at that same moment.
void MapDialog::FlyBookAway() {
  eng::Transform* book = Map ? Map->BookButton() : nullptr;
  if (!book) return;
  book->SetAsLastSibling();
  if (auto* breath = book->gameObject().GetComponent<ScaleUpDown>()) breath->SetEnabled(false);
  if (Map->BookEye) Map->BookEye->SetActive(true);
  if (Map->BookFinalEye) Map->BookFinalEye->SetActive(true);
  // The step goes on by itself once the book is gone.
  if (btOk) btOk->gameObject().SetActive(false);
  const eng::Vec3 at = book->localPosition();
  // The flight's target has the same depth, so the book moves only in x and y: (300, 200, 0)
  // becomes (300, 200, -550) and ends at (0, 0, -550).
  book->SetLocalPosition({at.x, at.y, at.z + kBookFront});
  eng::DOLocalMove(*book, {0, 0, kBookFront}, kBookFlightSeconds).SetEase(eng::Ease::InOutBack).OnComplete([this] {
    if (Map && Map->MapBook) Map->MapBook->NeedShowBookAnimation = false;
  });
  Invoke(
      [this, book] {
        engine().audio().Play("sfx -bonus");
        eng::DOShakeRotation(*book, kBookShrinkSeconds, {0, 0, 20}, 40, 90, true);
      },
      kBookShakeAt);
  const eng::Ref<eng::Image> left = Char1;
  Invoke(
      [this, book, left] {
        if (MapSprite::instance)
          MapSprite::instance->Spawn(left ? left->transform().position() : eng::Vec3{}, kRecipeBook, {});
        eng::DOScale(*book, eng::Vec3{0, 0, 1}, kBookShrinkSeconds)
            .SetEase(eng::Ease::InBack)
            .OnComplete([this, book, left] {
              book->gameObject().SetActive(false);
              Invoke(
                  [this, left] {
                    if (left) eng::DOScale(left->transform(), 1.0f, 0.1f);
                    // OK has to return before Close: the next entry may hide it again for its own
                    // item, and if the UI is blocked the player needs it to go on.
                    if (btOk) btOk->gameObject().SetActive(true);
                    Close();
                  },
                  kBookEndWait);
            });
      },
      kBookShrinkAt);
}

void MapDialog::Close() {
  // A blocked press is dropped before anything changes, so the entry stays up.
  if (Main::main && Main::main->IsUiBlocked()) return;
  if (MapDialogs::instance) MapDialogs::instance->DialogWaitTickCount = 1;
  if (HasActiveDialog) {
    // Only filled values overwrite, so an early gift survives later entries: in step dialog21 the
    // first entry holds ingred_13 and the second none. Of two gifts of one kind, the last wins.
    if (!ActiveDialog.UnlockItem.empty()) UnlockItem = ActiveDialog.UnlockItem;
    if (!ActiveDialog.FoundItemToBook.empty()) FoundItemToBook = ActiveDialog.FoundItemToBook;
  }
  if (!DialogsList.empty()) {
    MapDialogInfo next = DialogsList.front();
    DialogsList.erase(DialogsList.begin());
    ShowEntry(std::move(next));
    return;
  }
  EndStep();
}

void MapDialog::EndStep() {
  Player* player = ActivePlayer();
  // NextDue looks for this tag; without it the step would start again. The tag and the new
  // BookItems entry have to be in place before Save below.
  if (player) player->SaveData.PlayerDialog.Dialogs.push_back(DialogTag);
  for (const eng::Ref<eng::Image>& picture : {Char1, Char2})
    if (Shown(picture)) eng::DOFade(*picture, 0, kPicturesOutSeconds);
  Book* book = Map ? Map->MapBook.get() : nullptr;
  if (book && !FoundItemToChar.empty() && FoundItemToChar != kBookItem) book->FoundItem(FoundItemToChar);
  if (player && !UnlockItem.empty()) {
    BookItem& item = player->SaveData.BookItems.emplace_back();
    item.Name = UnlockItem;
    item.Qtde = -1;
    item.NeedShowAnimation = true;
    item.Chapter = UnlockItemChapter;
    if (book) book->UpdateBook();
  }
  if (!FoundItemToBook.empty()) ItemFoundToBook(FoundItemToBook);
  HasActiveDialog = false;
  if (Map) Map->CanShowLapideAnimations = true;
  if (Main::main) {
    Main::main->Save();
    Main::main->SetBlockedUITickCount(kCloseBlock);
  }
  // The fade outlasts this call, so the lambda holds a reference it can test instead of a bare
  // this.
  const eng::Ref<MapDialog> self(this);
  auto closeDialog = [self] {
    if (self && self->dialog()) Dialogs::CloseDialog(*self->dialog());
  };
  if (Black) {
    eng::DOFade(*Black, 0, kCloseFadeSeconds).OnComplete(closeDialog);
  } else {
    closeDialog();
  }
}

}  // namespace game
