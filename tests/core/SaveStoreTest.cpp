/*
 * Drives a save store against a real temporary folder with a hand-moved clock, checking when it
 * writes, how backups rotate and how it recovers from damaged files. The usual path is to fill a
 * record, open a store on it, advance the clock by at least a second, save, then decode the file
 * directly or load it into a fresh record. An open store locks the folder, so a test has to close
 * or destroy it before another can open there. The store works on the caller's record, so edits
 * made between calls reach the next save.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "core/SaveCodec.h"
#include "core/SaveStore.h"
#include "engine/base/Log.h"
#include "engine/data/Prefs.h"
#include "support/TestDriver.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes exact for comparisons. A file that can't be opened gives an empty
// string, not an error.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

std::set<std::string> FilesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// A save folder, a settings store and a virtual clock, with stores made on them.
class SaveStoreTest : public ::testing::Test {
 protected:
  // The clock captures the fixture, so moving now moves time for every store built from these
  // options. The fixed stamp makes the names of set-aside files predictable.
  SaveStore::Options Options() {
    SaveStore::Options options;
    options.folder = dir.path();
    options.prefs = &prefs;
    options.clock = [this] { return now; };
    options.stamp = [] { return std::string("20260101-120000"); };
    return options;
  }

  // The profile just added becomes the active one: adding a second sets the index to 1.
  static void AddProfile(SaveData& data, const std::string& name, int gold) {
    data.playerList.emplace_back(name, 1);
    data.playerList.back().SaveData.Gold = gold;
    data.ActivePlayerIndex = static_cast<int32_t>(data.playerList.size() - 1);
  }

  // Loads the folder into a fresh record, as a new start of the game would.
  SaveData LoadFresh(SaveStore::LoadResult* result = nullptr) {
    // Opening fails here if the caller still has a store open on the folder. The local store is
    // destroyed on return, which frees the folder for the next one.
    SaveData fresh;
    SaveStore store(fresh, Options());
    EXPECT_EQ(store.Open(), SaveStore::OpenResult::Ready);
    const auto got = store.Load();
    if (result) *result = got;
    return fresh;
  }

  // The save file as it is on disk, read without the store (which would need the lock).
  SaveData OnDisk(const std::string& name = "save.sav") {
    SaveData read;
    std::string error;
    EXPECT_TRUE(SaveCodec::DecodeOver(ReadText(dir.path() / name), read, &error)) << name << ": " << error;
    return read;
  }

  // Reads the first profile, not the active one; -1 means there are no profiles, which no test
  // uses as a gold value.
  int Gold(const SaveData& data) { return data.playerList.empty() ? -1 : data.playerList[0].SaveData.Gold; }

  test::TempDir dir;
  eng::Prefs prefs;
  double now = 1000;
  eng::LogCapture log;

  void SetUp() override { prefs.SetPath(dir.path() / "settings.json"); }
};

TEST_F(SaveStoreTest, NothingIsWrittenUntilAProfileExists) {
  SaveData data;
  SaveStore store(data, Options());
  ASSERT_EQ(store.Open(), SaveStore::OpenResult::Ready);
  EXPECT_EQ(store.Load(), SaveStore::LoadResult::NoSave);
  EXPECT_TRUE(log.Contains("No Previous Game Found..."));
  // Moving well past the one-second limit leaves the missing profile as the only reason for the
  // refusal.
  now += 5;
  EXPECT_FALSE(store.Save());
  EXPECT_FALSE(fs::exists(store.SavePath()));

  AddProfile(data, "Ana", 10);
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(store.SavePath(), dir.path() / "save.sav");
  EXPECT_TRUE(fs::exists(dir.path() / "save.sav"));
  EXPECT_FALSE(store.Saving());
}

TEST_F(SaveStoreTest, RequestsWithinASecondAreDroppedNotPostponed) {
  SaveData data;
  AddProfile(data, "Ana", 1);
  SaveStore store(data, Options());
  ASSERT_EQ(store.Open(), SaveStore::OpenResult::Ready);

  now += 0.9;  // the first second after start-up
  EXPECT_FALSE(store.Save());
  EXPECT_FALSE(fs::exists(store.SavePath()));
  // This brings the time since start-up to one full second, and the limit lets a save through at
  // exactly that point.
  now += 0.1;
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(store.LastSavingTickCount(), 0);

  data.playerList[0].SaveData.Gold = 2;
  now += 0.5;
  EXPECT_FALSE(store.Save());
  // Now 0.99 seconds after the last successful save, so still refused.
  now += 0.49;
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(Gold(OnDisk()), 1);

  // Nothing was queued: time passing alone writes nothing.
  now += 5;
  EXPECT_EQ(Gold(OnDisk()), 1);
  data.playerList[0].SaveData.Gold = 3;
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(Gold(OnDisk()), 3);
}

TEST_F(SaveStoreTest, SaveWritesNoneForAnIndexPastTheEnd) {
  SaveData data;
  AddProfile(data, "Ana", 1);
  AddProfile(data, "Bea", 2);
  // The index stays at 1 while only entry 0 is left. Saving has to correct it in the live record
  // as well as in the file.
  data.playerList.pop_back();  // Bea deleted while active
  SaveStore store(data, Options());
  ASSERT_EQ(store.Open(), SaveStore::OpenResult::Ready);
  now += 2;
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(data.ActivePlayerIndex, -1);
  EXPECT_EQ(OnDisk().ActivePlayerIndex, -1);
}

TEST_F(SaveStoreTest, ARecordTheLoaderWouldRefuseIsNotWrittenAndTheOldSaveStays) {
  SaveData data;
  AddProfile(data, "Ana", 3);
  SaveStore store(data, Options());
  ASSERT_EQ(store.Open(), SaveStore::OpenResult::Ready);
  now += 2;
  ASSERT_TRUE(store.Save());
  const std::string before = ReadText(dir.path() / "save.sav");

  // Five more profiles on top of Ana make six, one over the limit.
  for (int i = 0; i < 5; ++i) AddProfile(data, "P" + std::to_string(i), 0);
  now += 2;
  EXPECT_FALSE(store.Save());
  EXPECT_TRUE(log.Contains("Error Saving Game : 6 profiles are over the limit of 5"));
  EXPECT_EQ(ReadText(dir.path() / "save.sav"), before);
  // The player is told once, and again only after a save has worked.
  EXPECT_TRUE(store.TakeWriteFailure());
  // Taking the failure clears it. The next failed save in the same run of failures doesn't raise
  // it again; the successful save further down re-arms it, so the failure after that is reported.
  EXPECT_FALSE(store.TakeWriteFailure());
  now += 2;
  EXPECT_FALSE(store.Save());
  EXPECT_FALSE(store.TakeWriteFailure());
  data.playerList.resize(1);
  now += 2;
  EXPECT_TRUE(store.Save());
  EXPECT_FALSE(store.TakeWriteFailure());
  data.playerList.resize(6);
  now += 2;
  EXPECT_FALSE(store.Save());
  EXPECT_TRUE(store.TakeWriteFailure());
  // LoadFresh opens its own store, which needs the lock this one holds.
  store.Close();
  EXPECT_EQ(Gold(LoadFresh()), 3);
}

TEST_F(SaveStoreTest, LoadReadsOverTheRecordAndSaveMirrorsTheSettings) {
  {
    SaveData data;
    AddProfile(data, "Ana", 77);
    data.MusicVolume = 0.25f;
    data.SfxVolume = 0.5f;
    data.GameLanguage = "French";
    SaveStore store(data, Options());
    ASSERT_EQ(store.Open(), SaveStore::OpenResult::Ready);
    now += 2;
    ASSERT_TRUE(store.Save());
  }
  // A separate settings object reads the file from disk, which proves the values were written out
  // and not just set in memory. The 0.7 defaults differ from both saved volumes, so a missing key
  // would show.
  eng::Prefs mirrored;
  ASSERT_TRUE(mirrored.Load(dir.path() / "settings.json"));
  EXPECT_EQ(mirrored.GetFloat("MusicVolume", 0.7f), 0.25f);
  EXPECT_EQ(mirrored.GetFloat("SfxVolume", 0.7f), 0.5f);
  EXPECT_EQ(mirrored.GetString("Language"), "French");

  log.Clear();
  SaveStore::LoadResult result{};
  const SaveData data = LoadFresh(&result);
  EXPECT_EQ(result, SaveStore::LoadResult::Loaded);
  EXPECT_EQ(Gold(data), 77);
  EXPECT_EQ(data.GameLanguage, "French");
  EXPECT_TRUE(log.Contains("Load Game"));
  EXPECT_TRUE(log.Contains("Persistent Data Path = " + dir.path().string()));
  EXPECT_TRUE(log.Contains("Loading Previous Saved Game"));
}

TEST_F(SaveStoreTest, BackupsRotateAtMostOnceAMinute) {
  SaveData data;
  AddProfile(data, "Ana", 0);
  SaveStore store(data, Options());
  ASSERT_EQ(store.Open(), SaveStore::OpenResult::Ready);
  const auto saveWithGold = [&](int gold, double later) {
    now += later;
    data.playerList[0].SaveData.Gold = gold;
    ASSERT_TRUE(store.Save());
  };
  const auto backupGold = [&](int number) { return Gold(OnDisk("save.sav." + std::to_string(number))); };
  saveWithGold(1, 2);  // nothing to back up yet
  EXPECT_FALSE(fs::exists(store.Files().BackupPath(1)));
  saveWithGold(2, 2);  // first rotation of this run: save 1 becomes the backup
  EXPECT_EQ(backupGold(1), 1);
  saveWithGold(3, 2);  // within the minute: no rotation
  EXPECT_EQ(backupGold(1), 1);
  // Gold 2 was overwritten without a rotation, so it never becomes a backup. This save moves 3 to
  // backup 1 and 1 to backup 2; the next leaves 4, 3, 1; the last leaves 5, 4, 3 and drops 1. The
  // last two come exactly 60 seconds after the previous rotation, which is enough.
  saveWithGold(4, 60);
  saveWithGold(5, 60);
  saveWithGold(6, 60);
  EXPECT_EQ(backupGold(1), 5);
  EXPECT_EQ(backupGold(2), 4);
  EXPECT_EQ(backupGold(3), 3);
  EXPECT_FALSE(fs::exists(store.Files().BackupPath(4)));
  EXPECT_EQ(Gold(OnDisk()), 6);
}

// Saves gold 1 (now the backup) and then gold 2 (the save itself).
void SaveTwoGenerations(SaveStoreTest& t, SaveStore::Options options, double& now) {
  // The caller's clock is advanced by reference, and has to be the one the options read, or the
  // saves would be refused as too early. The store is destroyed on return, releasing the folder. A
  // failed ASSERT leaves only this helper, not the calling test.
  SaveData data;
  data.playerList.emplace_back("Ana", 1);
  data.ActivePlayerIndex = 0;
  SaveStore store(data, std::move(options));
  ASSERT_EQ(store.Open(), SaveStore::OpenResult::Ready);
  for (const int gold : {1, 2}) {
    now += 2;
    data.playerList[0].SaveData.Gold = gold;
    ASSERT_TRUE(store.Save());
  }
  (void)t;
}

TEST_F(SaveStoreTest, AnUnreadableSaveIsKeptAsideAndTheBackupLoads) {
  const struct {
    const char* what;
    std::function<std::string(std::string)> damage;
  } cases[] = {
      {"truncated", [](std::string text) { return text.substr(0, text.size() / 2); }},
      {"bit flipped",
       [](std::string text) {
         // Flipping the lowest bit turns the first colon into a semicolon, which breaks the JSON
         // structure.
         text[text.find(':')] ^= 0x01;
         return text;
       }},
      {"NaN field",
       [](std::string text) {
         // The offset 14 is the length of the quoted key with its colon, so the splice replaces
         // just the value up to the next comma. The case below does the same with 12.
         const auto at = text.find("\"MusicVolume\":") + 14;
         return text.substr(0, at) + "NaN" + text.substr(text.find(',', at));
       }},
      {"infinite field",
       [](std::string text) {
         const auto at = text.find("\"SfxVolume\":") + 12;
         return text.substr(0, at) + "-1e999" + text.substr(text.find(',', at));
       }},
      {"empty", [](std::string) { return std::string(); }},
      {"not UTF-8",
       [](std::string text) {
         // Three bytes replace three, so the length is unchanged; 0xff can't occur in valid UTF-8.
         text.replace(text.find("Ana"), 3, "\xff\xfe\xfd");
         return text;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The stamp is the same for each case, so a copy kept from the previous one would push this
    // one to a suffixed name.
    for (const auto& entry : fs::directory_iterator(dir.path())) fs::remove(entry.path());
    SaveTwoGenerations(*this, Options(), now);
    const fs::path save = dir.path() / "save.sav";
    const std::string damaged = c.damage(ReadText(save));
    WriteText(save, damaged);
    log.Clear();

    SaveData data;
    SaveStore store(data, Options());
    ASSERT_EQ(store.Open(), SaveStore::OpenResult::Ready);
    EXPECT_EQ(store.Load(), SaveStore::LoadResult::RestoredFromBackup);
    EXPECT_EQ(Gold(data), 1);
    EXPECT_TRUE(log.Contains("Error Loading Game - "));
    EXPECT_TRUE(log.Contains(" - Load Data = "));
    EXPECT_TRUE(store.TakeRestoredNotice());
    EXPECT_FALSE(store.TakeRestoredNotice());
    const fs::path kept = dir.path() / "save.sav.corrupt-20260101-120000";
    ASSERT_TRUE(fs::exists(kept));
    EXPECT_EQ(ReadText(kept), damaged);
    // The damaged file is moved, not copied, so no save.sav exists until the next save.
    EXPECT_FALSE(fs::exists(save));

    // The next save writes a good file again and leaves the kept copy alone.
    now += 2;
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(Gold(OnDisk()), 1);
    EXPECT_EQ(ReadText(kept), damaged);
  }
}

TEST_F(SaveStoreTest, AnEarlierCorruptCopyIsNeverOverwritten) {
  SaveTwoGenerations(*this, Options(), now);
  WriteText(dir.path() / "save.sav.corrupt-20260101-120000", "first");
  WriteText(dir.path() / "save.sav", "second");
  SaveStore::LoadResult result{};
  // Both damaged files carry the same stamp, so the newer one gets the suffix -2 and the older
  // keeps its name and content.
  EXPECT_EQ(Gold(LoadFresh(&result)), 1);
  EXPECT_EQ(result, SaveStore::LoadResult::RestoredFromBackup);
  EXPECT_EQ(ReadText(dir.path() / "save.sav.corrupt-20260101-120000"), "first");
  EXPECT_EQ(ReadText(dir.path() / "save.sav.corrupt-20260101-120000-2"), "second");
}

TEST_F(SaveStoreTest, WithEveryFileUnreadableTheRecordKeepsItsValues) {
  // The three files fail differently: cut short, not JSON, and a wrong type. The first holds a
  // CardDeck of 2 before it breaks off, which must not leak into the record.
  WriteText(dir.path() / "save.sav", "{\"CardDeck\":2,");
  WriteText(dir.path() / "save.sav.1", "garbage");
  WriteText(dir.path() / "save.sav.2", "{\"CardDeck\":\"two\"}");
  SaveData data;
  data.CardDeck = 3;
  SaveStore store(data, Options());
  ASSERT_EQ(store.Open(), SaveStore::OpenResult::Ready);
  EXPECT_EQ(store.Load(), SaveStore::LoadResult::Unreadable);
  EXPECT_EQ(data.CardDeck, 3);
  EXPECT_FALSE(store.TakeRestoredNotice());
  EXPECT_FALSE(log.Contains("No Previous Game Found..."));
}

TEST_F(SaveStoreTest, AFailedWriteLeavesThePreviousSaveAndNoTemporaryFile) {
  SaveTwoGenerations(*this, Options(), now);
  const std::string before = ReadText(dir.path() / "save.sav");

  // A child process whose files may not grow past the current save: the disk is "full".
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Going over the size limit raises SIGXFSZ, which would kill the process. With it ignored, the
    // write fails with an error the store can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlim_t limit = static_cast<rlim_t>(before.size()) + 16;
    const rlimit cap{limit, limit};
    // The child leaves through _exit throughout, so it runs no destructors and can't delete the
    // temporary folder the parent still needs. Each exit code marks the step that failed.
    if (::setrlimit(RLIMIT_FSIZE, &cap) != 0) ::_exit(10);
    eng::LogCapture childLog;
    SaveData data;
    SaveStore store(data, Options());
    if (store.Open() != SaveStore::OpenResult::Ready || store.Load() != SaveStore::LoadResult::Loaded) ::_exit(11);
    // Sixty level entries make the new save outgrow the 16 spare bytes.
    for (int level = 1; level <= 60; ++level) data.playerList[0].SaveData.Level(level).Completed = true;
    now += 2;
    if (store.Save()) ::_exit(12);
    if (!childLog.Contains("Error Saving Game : ") || store.Saving()) ::_exit(13);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);

  EXPECT_EQ(ReadText(dir.path() / "save.sav"), before);
  EXPECT_EQ(Gold(LoadFresh()), 2);
  // The child's first save rotated the backups; no temporary file may remain.
  EXPECT_EQ(FilesIn(dir.path()), (std::set<std::string>{"save.sav", "save.sav.1", "save.sav.2", "settings.json"}));
}

TEST_F(SaveStoreTest, ASecondCopyLeavesTheFolderAlone) {
  SaveTwoGenerations(*this, Options(), now);
  WriteText(dir.path() / ".save.sav.tmp.999.0", "half a save");
  SaveData first;
  SaveStore running(first, Options());
  ASSERT_EQ(running.Open(), SaveStore::OpenResult::Ready);
  ASSERT_EQ(running.Load(), SaveStore::LoadResult::Loaded);
  // Written after the first store opened, so only the second store's opening could remove it. The
  // unreadable save below would likewise be moved aside if the second store tried to load it.
  WriteText(dir.path() / ".save.sav.tmp.999.1", "the first copy's write in progress");
  WriteText(dir.path() / "save.sav", "not readable");
  const auto files = FilesIn(dir.path());

  SaveData second;
  second.playerList.emplace_back("Intruder", 1);
  SaveStore other(second, Options());
  EXPECT_EQ(other.Open(), SaveStore::OpenResult::Locked);
  EXPECT_TRUE(log.Contains("Another copy of the game is using the save folder"));
  EXPECT_EQ(other.Load(), SaveStore::LoadResult::NotOpen);
  now += 10;
  EXPECT_FALSE(other.Save());
  EXPECT_EQ(FilesIn(dir.path()), files);
  EXPECT_EQ(ReadText(dir.path() / "save.sav"), "not readable");
  EXPECT_EQ(second.playerList.size(), 1u);

  running.Close();
  SaveStore next(second, Options());
  EXPECT_EQ(next.Open(), SaveStore::OpenResult::Ready);
}

TEST_F(SaveStoreTest, OpeningRemovesOnlyOrphanedTemporaryFiles) {
  for (const char* name : {".save.sav.tmp.123.0", ".save.sav.1.tmp.55.3", ".save.sav.3.tmp.1.1"}) {
    WriteText(dir.path() / name, "partial");
  }
  // Near misses that have to stay: a backup number outside 1 to 3, a name without the leading dot,
  // and another file's temporary.
  for (const char* name :
       {"save.sav.corrupt-1", ".save.sav.9.tmp.1.1", "save.sav.tmp.1", ".settings.json.tmp.5.0", "notes.txt"}) {
    WriteText(dir.path() / name, "keep");
  }
  SaveData data;
  SaveStore store(data, Options());
  ASSERT_EQ(store.Open(), SaveStore::OpenResult::Ready);
  EXPECT_EQ(FilesIn(dir.path()), (std::set<std::string>{"save.sav.corrupt-1", ".save.sav.9.tmp.1.1", "save.sav.tmp.1",
                                                        ".settings.json.tmp.5.0", "notes.txt"}));
}

}  // namespace
}  // namespace game
