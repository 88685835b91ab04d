#pragma once
// The map scene on the test driver: the root running over one profile, a
// small map layout of the test's own (levels 1 to 15 in rows, and level 100
// at the top), the map's texts, and a story whose steps the test decides.

#include <optional>
#include <string>
#include <vector>

#include "core/Main.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "map/Book.h"
#include "map/BookIngredient.h"
#include "map/BookPage.h"
#include "map/DustBurst.h"
#include "map/LevelButton.h"
#include "map/Map.h"
#include "map/MapDialogs.h"
#include "map/StoryScript.h"
#include "scenes/Services.h"
#include "ui/LoadingScreen.h"
#include "ui/UiFixture.h"

namespace game::test {

// A story with one step due while `due` is set: the step opens the map's
// menu dialog as its dialog would, and closing it is the test's business.
class ScriptedStory : public StoryScript {
 public:
  bool due = false;
  int steps = 0;
  bool StartDueStep() override {
    if (!due || !Map::instance || !Map::instance->formMenu) return false;
    due = false;
    ++steps;
    Map::instance->CanShowLapideAnimations = false;
    Dialogs::ShowDialog(*Map::instance->formMenu);
    return true;
  }
};

class MapFixture : public UiFixture {
 public:
  // Map units: rows 200 apart from the bottom, five tombstones a row.
  static constexpr float kLevel1Y = -6030;

 protected:
  void SetUp() override {
    UiFixture::SetUp();
    LoadingScreen::LoadingNow = false;
    LevelButton::ActiveLevelButton = nullptr;
    driver.services().map.story = &story;
    std::string tombs;
    for (int level = 1; level <= 15; ++level) {
      const int row = (level - 1) / 5;
      tombs += (tombs.empty() ? "" : ",") + Tomb(level, -360.0f + 180.0f * static_cast<float>((level - 1) % 5),
                                                 kLevel1Y + 200.0f * static_cast<float>(row));
    }
    tombs += "," + Tomb(100, 0, -775);
    WriteShared("map/layout.json",
                "{\"Width\":1800,\"Height\":6764,\"Pieces\":[],"
                "\"Chapters\":[{\"Chapter\":1,\"X\":0,\"Y\":-6170}],\"Tombstones\":[" +
                    tombs + "]}");
    WriteShared("lang/texts.tsv",
                "Key\tType\tDesc\tEnglish\n"
                "chapter\tText\t\tChapter {0}\n"
                "ingredients\tText\t\tIngredients\n"
                "tutorial_book\tText\t\tOpen the book\n"
                "ingred_02\tText\t\tMarigold petals\n");
  }
  void TearDown() override {
    LoadingScreen::LoadingNow = false;
    UiFixture::TearDown();
  }

  static std::string Tomb(int level, float x, float y) {
    return "{\"Level\":" + std::to_string(level) + ",\"X\":" + std::to_string(x) + ",\"Y\":" + std::to_string(y) + "}";
  }

  // The root over a new profile, changed by `edit` before the map opens.
  template <class Edit>
  void OpenMap(Edit edit) {
    Main& root = StartFree();
    root.SaveData.playerList.clear();
    root.SaveData.playerList.emplace_back("Tester");
    root.SaveData.ActivePlayerIndex = 0;
    edit(profile());
    ASSERT_TRUE(driver.Load("map"));
    driver.RunFrames(1);
    ASSERT_NE(Map::instance, nullptr);
  }
  void OpenMap() {
    OpenMap([](PlayerSaveData&) {});
  }

  // A profile that has won levels 1 .. n - 1 (with `stars` each) and stands on n, already open.
  static void ReachLevel(PlayerSaveData& p, int n, int stars = 1) {
    p.PlayerHelp.Book = true;
    for (BookItem& item : p.BookItems) item.NeedShowAnimation = false;
    for (int level = 1; level < n; ++level) {
      LevelProgress& entry = p.Level(level);
      entry.Locked = false;
      entry.Completed = true;
      entry.Stars = stars;
    }
    p.Level(n).Locked = false;
    p.UnlockedLevel = n;
    p.ActiveLevel = n;
  }

  // Runs until the map's opening block and the story's first wait are over.
  void RunPastOpening() { driver.Run(Map::kLayoutBlock + 0.2); }

  PlayerSaveData& profile() { return Main::main->player()->SaveData; }
  Map& map() { return *Map::instance; }
  Book& book() { return *map().MapBook; }
  LevelButton& Tombstone(int level) {
    eng::GameObject* g = driver.Find("Level" + std::to_string(level));
    EXPECT_NE(g, nullptr) << level;
    return *g->GetComponent<LevelButton>();
  }
  bool GlowShown(int level) { return Tombstone(level).Glow->gameObject().activeInHierarchy(); }
  std::vector<std::string> LitSkulls(int level) {
    LevelButton& b = Tombstone(level);
    std::vector<std::string> out;
    for (eng::Image* skull : {b.Caveira1.get(), b.Caveira2.get(), b.Caveira3.get()})
      out.push_back(skull->gameObject().activeSelf() ? skull->sprite() : "hidden");
    return out;
  }
  bool IsOpen(const char* dialog) {
    eng::GameObject* g = driver.Find(dialog);
    return g && Dialogs::IsOpen(*g->GetComponent<Dialog>());
  }

  eng::RecordingAudioBackend& recorder() {
    return dynamic_cast<eng::RecordingAudioBackend&>(driver.engine().audio().Backend());
  }
  // When the effect last started on the recorder's clock; nullopt if never.
  std::optional<double> StartedAt(const std::string& name) {
    std::optional<double> at;
    for (const auto& e : recorder().Events())
      if (e.kind == eng::RecordingAudioBackend::Event::Kind::PlayEffect && e.name == name) at = e.time;
    return at;
  }

  ScriptedStory story;
};

}  // namespace game::test
