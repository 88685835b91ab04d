/*
 * Drives an AudioManager frame by frame over a backend that records what it is asked to do, then
 * checks the recorded names, volumes and times. The fixture hands the backend to the manager and
 * keeps a raw pointer to inspect it. Tests pass time by calling Update, which starts delayed
 * sounds, moves fades and goes on to the next track when the backend's music has ended. Sound
 * groups decide which effects can be played, and a scene change drops the groups that are not
 * marked to be kept.
 */
#include "engine/audio/AudioManager.h"

#include <gtest/gtest.h>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/base/Log.h"

namespace eng {
namespace {

using Kind = RecordingAudioBackend::Event::Kind;

// Two groups stand ready: "global", kept across scene changes by its last argument, and "level",
// which a change drops. Each test gets its own manager, so no volume, group or pending sound
// carries over.
class AudioManagerTest : public testing::Test {
 protected:
  AudioManagerTest() {
    auto backend = std::make_unique<RecordingAudioBackend>();
    // The pointer has to be taken before the move empties backend. The manager owns the object
    // from then on, so rec is valid only while the manager keeps this backend.
    rec = backend.get();
    audio = std::make_unique<AudioManager>(std::move(backend));
    audio->AddGroup("global", {"sfx_menu_in", "sfx_miss", "sfx_button"}, true);
    audio->AddGroup("level", {"sfx_dust", "sfx_impact", "sfx_fire"});
  }

  // Runs frames of the given real length for at least the given time.
  void Run(double seconds, float frame = 1.0f / 60) {
    // Adding 0.5 rounds to the nearest whole number of frames, so a quotient just under 12 for 0.2
    // s at 1/60 still gives 12 frames.
    const int frames = static_cast<int>(seconds / frame + 0.5);
    for (int i = 0; i < frames; ++i) audio->Update(frame);
  }

  // Returns copies in recorded order, so a result stays valid while later frames add events or
  // ClearEvents empties the record.
  std::vector<RecordingAudioBackend::Event> EventsOf(Kind kind) const {
    std::vector<RecordingAudioBackend::Event> out;
    for (const auto& e : rec->Events())
      if (e.kind == kind) out.push_back(e);
    return out;
  }

  RecordingAudioBackend* rec = nullptr;
  std::unique_ptr<AudioManager> audio;
};

TEST_F(AudioManagerTest, EffectVolumeIsFactorTimesMasterClampedToOne) {
  struct Case {
    float master, factor, expected;
  };
  // The master volume is limited before it is multiplied, and the product again after. 0.5 x 3 =
  // 1.5 is cut to 1, while a master of 2 counts as 1 and gives 0.5 with a factor of 0.5, not 1.
  const Case cases[] = {{1, 1, 1}, {0.5f, 0.8f, 0.4f}, {0.7f, 1, 0.7f}, {0.5f, 3, 1}, {0, 1, 0}, {2, 0.5f, 0.5f}};
  for (const Case& c : cases) {
    rec->ClearEvents();
    audio->SetSfxVolume(c.master);
    ASSERT_TRUE(audio->Play("sfx_miss", c.factor));
    const auto plays = EventsOf(Kind::PlayEffect);
    // A master volume of 0 still starts the sound, at volume 0, so that case has its event too.
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_FLOAT_EQ(plays[0].volume, c.expected) << c.master << " x " << c.factor;
  }
  // The last case asked for 2, and the limited value is what reads back.
  EXPECT_EQ(audio->SfxVolume(), 1.0f);
  EXPECT_TRUE(audio->IsPlaying("sfx_miss"));
}

TEST_F(AudioManagerTest, DelayedSoundsStartOnTheFrameTheirDelayIsReached) {
  audio->Play("sfx_dust", 1, 0.8f);
  audio->Play("sfx_impact", 0.5f, 2.1f);
  EXPECT_TRUE(audio->IsScheduled("sfx_dust"));
  EXPECT_TRUE(rec->EffectsPlayed().empty());

  // 45 frames stop short of 0.8 s; the next 120 carry the time to 2.75 s, past both delays.
  Run(0.75);
  EXPECT_TRUE(rec->EffectsPlayed().empty());
  Run(2.0);
  const auto plays = EventsOf(Kind::PlayEffect);
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(plays[0].name, "sfx_dust");
  // A start may come up to one frame after its delay but not before it. The 1e-6 absorbs the
  // rounding of the added frame times.
  EXPECT_GE(plays[0].time, 0.8 - 1e-6);
  EXPECT_LT(plays[0].time, 0.8 + 1.0 / 60);
  EXPECT_EQ(plays[1].name, "sfx_impact");
  EXPECT_GE(plays[1].time, 2.1 - 1e-6);
  EXPECT_LT(plays[1].time, 2.1 + 1.0 / 60);
  EXPECT_FLOAT_EQ(plays[1].volume, 0.5f);
  EXPECT_FALSE(audio->IsScheduled("sfx_dust"));
}

TEST_F(AudioManagerTest, DelayEqualToASumOfFramesStartsOnThatFrame) {
  // 0.3f lies above three frames of 0.1f added up; the sound still starts on the third frame.
  audio->Play("sfx_dust", 1, 0.3f);
  audio->Update(0.1f);
  audio->Update(0.1f);
  EXPECT_TRUE(rec->EffectsPlayed().empty());
  // The due check therefore needs a small tolerance; a plain comparison would start the sound one
  // frame late.
  audio->Update(0.1f);
  EXPECT_EQ(rec->EffectsPlayed(), std::vector<std::string>{"sfx_dust"});
}

TEST_F(AudioManagerTest, SoundsDueInOneFrameStartInTheOrderOfTheirDelays) {
  audio->Play("sfx_impact", 1, 0.5f);
  audio->Play("sfx_dust", 1, 0.4f);
  audio->Play("sfx_miss", 1, 0.4f);
  // One long frame makes all three due together. They start by delay, and equal delays keep the
  // order of the Play calls, so sfx_dust comes before sfx_miss and the first request comes last.
  audio->Update(1.0f);
  EXPECT_EQ(rec->EffectsPlayed(), (std::vector<std::string>{"sfx_dust", "sfx_miss", "sfx_impact"}));
}

TEST_F(AudioManagerTest, DelayedSoundTakesTheMasterVolumeOfItsStart) {
  audio->Play("sfx_dust", 0.5f, 1);
  // The factor is kept from the Play call, but the master is read when the sound starts: 0.5 x 0.2
  // = 0.1.
  audio->SetSfxVolume(0.2f);
  Run(1.1);
  const auto plays = EventsOf(Kind::PlayEffect);
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_FLOAT_EQ(plays[0].volume, 0.1f);
}

TEST_F(AudioManagerTest, StopEndsTheSoundAndCancelsItsDelayedStarts) {
  audio->Play("sfx_fire");
  audio->Play("sfx_fire", 1, 0.5f);
  audio->Play("sfx_dust", 1, 0.5f);
  // One sfx_fire is sounding and another still waits, so Stop has both to deal with. The waiting
  // sfx_dust must not be touched.
  Run(0.2);
  audio->Stop("sfx_fire");
  EXPECT_FALSE(audio->IsPlaying("sfx_fire"));
  EXPECT_FALSE(audio->IsScheduled("sfx_fire"));
  Run(1.0);
  EXPECT_EQ(rec->EffectsPlayed(), (std::vector<std::string>{"sfx_fire", "sfx_dust"}));
  const auto stops = EventsOf(Kind::StopEffect);
  // Just the sounding effect needs a stop; the cancelled start had never reached the backend.
  ASSERT_EQ(stops.size(), 1u);
  EXPECT_EQ(stops[0].name, "sfx_fire");

  // Stopping a sound that is not playing sends nothing to the backend.
  audio->Stop("sfx_miss");
  EXPECT_EQ(EventsOf(Kind::StopEffect).size(), 1u);
}

TEST_F(AudioManagerTest, PlayingStateFollowsTheBackend) {
  // With a length set, the backend ends the sound by itself at 0.5 s. sfx_button has none and
  // plays until Finish.
  rec->SetLength("sfx_menu_in", 0.5);
  audio->Play("sfx_menu_in");
  audio->Play("sfx_button");
  Run(0.4);
  EXPECT_TRUE(audio->IsPlaying("sfx_menu_in"));
  Run(0.2);
  EXPECT_FALSE(audio->IsPlaying("sfx_menu_in"));
  EXPECT_TRUE(audio->IsPlaying("sfx_button"));
  rec->Finish("sfx_button");
  EXPECT_FALSE(audio->IsPlaying("sfx_button"));
}

TEST_F(AudioManagerTest, UnknownSoundsAreLoggedOnceAndIgnored) {
  // sfx_fire is left out here, so it is listed in a group but missing from the backend, while
  // sfx_nothing is in no group at all. Both kinds must be refused.
  rec->SetKnownSounds({"sfx_menu_in", "sfx_miss", "sfx_button", "sfx_dust", "sfx_impact"});
  // The capture has to stand before the first Play, because a name is logged at its first failure
  // only.
  LogCapture log;
  EXPECT_FALSE(audio->Play("sfx_nothing"));
  // A delayed play is refused when asked for, not when it falls due, so nothing gets scheduled.
  EXPECT_FALSE(audio->Play("sfx_nothing", 1, 2));
  EXPECT_FALSE(audio->Play("sfx_fire"));
  EXPECT_FALSE(audio->IsScheduled("sfx_nothing"));
  Run(3);
  EXPECT_TRUE(rec->Events().empty());
  EXPECT_EQ(log.Count("sfx_nothing"), 1);
  EXPECT_EQ(log.Count("sfx_fire"), 1);
}

TEST_F(AudioManagerTest, SceneChangeDropsGroupsNotKeptWithTheirSounds) {
  // sfx_fire is sounding and sfx_impact waiting, both from the dropped group; sfx_miss waits in
  // the kept one.
  audio->Play("sfx_fire");
  audio->Play("sfx_impact", 1, 1);
  audio->Play("sfx_miss", 1, 1);
  audio->OnSceneChange();

  EXPECT_FALSE(audio->HasGroup("level"));
  EXPECT_TRUE(audio->HasGroup("global"));
  EXPECT_FALSE(audio->IsPlaying("sfx_fire"));
  EXPECT_FALSE(audio->IsScheduled("sfx_impact"));
  EXPECT_TRUE(audio->IsScheduled("sfx_miss"));
  Run(1.5);
  // The sfx_fire entry dates from before the change. Of the two waiting sounds only sfx_miss got
  // to start.
  EXPECT_EQ(rec->EffectsPlayed(), (std::vector<std::string>{"sfx_fire", "sfx_miss"}));
  {
    LogCapture log;
    EXPECT_FALSE(audio->Play("sfx_dust"));
  }
  EXPECT_TRUE(audio->Play("sfx_button"));
}

TEST_F(AudioManagerTest, KeepingGroupsAppliesToTheNextSceneChangeOnly) {
  // The switch holds for one scene change, which sets it back to true.
  audio->SetRemoveGroupsOnSceneChange(false);
  audio->Play("sfx_impact", 1, 1);
  audio->OnSceneChange();
  EXPECT_TRUE(audio->HasGroup("level"));
  EXPECT_TRUE(audio->IsScheduled("sfx_impact"));
  EXPECT_TRUE(audio->RemoveGroupsOnSceneChange());

  audio->AddGroup("level", {"sfx_dust"});
  // Now the switch is back at true, so the group goes and no start of sfx_impact is left pending.
  audio->OnSceneChange();
  EXPECT_FALSE(audio->HasGroup("level"));
  EXPECT_FALSE(audio->IsScheduled("sfx_impact"));
}

TEST_F(AudioManagerTest, SoundListedByAnotherGroupOutlivesARemovedGroup) {
  // sfx_dust is now listed in "level" and in the kept "map". Dropping "level" must forget only the
  // sounds that no remaining group lists.
  audio->AddGroup("map", {"sfx_dust"}, true);
  audio->Play("sfx_dust", 1, 0.5f);
  audio->OnSceneChange();
  EXPECT_TRUE(audio->IsScheduled("sfx_dust"));
  EXPECT_FALSE(audio->IsKnown("sfx_fire"));
  EXPECT_TRUE(audio->IsKnown("sfx_dust"));
}

// Adds a playlist of three tracks and one of a single track. The base constructor has run by then,
// so the manager exists. Playlists and groups have separate names: "level" is both.
class AudioPlaylistTest : public AudioManagerTest {
 protected:
  AudioPlaylistTest() {
    audio->AddPlaylist("map", {"music_map1", "music_map2", "music_map3"});
    audio->AddPlaylist("level", {"music_level"});
  }
};

TEST_F(AudioPlaylistTest, PlaylistAdvancesWhenATrackEndsAndWraps) {
  rec->SetLength("music_map1", 30);
  rec->SetLength("music_map2", 20);
  ASSERT_TRUE(audio->PlayPlaylist("map"));
  EXPECT_EQ(audio->CurrentPlaylist(), "map");
  EXPECT_EQ(audio->CurrentTrack(), "music_map1");
  // A track among several must not loop in the backend, or it would never end and the list could
  // not advance.
  EXPECT_FALSE(EventsOf(Kind::PlayMusic).back().loop);

  Run(29.9, 0.1f);
  EXPECT_EQ(audio->CurrentTrack(), "music_map1");
  Run(0.2, 0.1f);
  EXPECT_EQ(audio->CurrentTrack(), "music_map2");
  Run(20, 0.1f);
  EXPECT_EQ(audio->CurrentTrack(), "music_map3");
  // No length was set for the third track, so it ends only when told to.
  rec->FinishMusic();
  audio->Update(0.1f);
  EXPECT_EQ(audio->CurrentTrack(), "music_map1");
  EXPECT_EQ(rec->TracksPlayed(), (std::vector<std::string>{"music_map1", "music_map2", "music_map3", "music_map1"}));
  const auto plays = EventsOf(Kind::PlayMusic);
  ASSERT_EQ(plays.size(), 4u);
  // The end of a track is noticed in an Update, so the next one may start up to one 0.1 s frame
  // late; the rest of the tolerance is for rounding.
  EXPECT_NEAR(plays[1].time, 30, 0.11);
  EXPECT_NEAR(plays[2].time, 50, 0.11);
}

TEST_F(AudioPlaylistTest, SingleTrackPlaylistLoopsInTheBackend) {
  ASSERT_TRUE(audio->PlayPlaylist("level"));
  const auto plays = EventsOf(Kind::PlayMusic);
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_TRUE(plays[0].loop);
  // Ten minutes bring no second PlayMusic, since the backend repeats the track without the
  // manager's help.
  Run(600, 1.0f);
  EXPECT_EQ(EventsOf(Kind::PlayMusic).size(), 1u);
}

TEST_F(AudioPlaylistTest, MusicVolumeChangesApplyAtOnce) {
  audio->SetMusicVolume(0.7f);
  audio->PlayPlaylist("map");
  EXPECT_FLOAT_EQ(EventsOf(Kind::PlayMusic).back().volume, 0.7f);
  // The change reaches the music already playing, and the next track starts with it too.
  audio->SetMusicVolume(0.3f);
  EXPECT_FLOAT_EQ(rec->MusicVolume(), 0.3f);
  rec->FinishMusic();
  audio->Update(0.1f);
  EXPECT_FLOAT_EQ(EventsOf(Kind::PlayMusic).back().volume, 0.3f);
  audio->SetMusicVolume(-1);
  EXPECT_EQ(audio->MusicVolume(), 0.0f);
  EXPECT_EQ(rec->MusicVolume(), 0.0f);
}

TEST_F(AudioPlaylistTest, StopEndsTheMusicForGood) {
  audio->PlayPlaylist("map");
  audio->StopMusic();
  EXPECT_EQ(EventsOf(Kind::StopMusic).size(), 1u);
  EXPECT_EQ(audio->CurrentTrack(), "");
  EXPECT_EQ(audio->CurrentPlaylist(), "");
  // Updates after a stop must not take the silence for a finished track and start the next one.
  Run(5);
  EXPECT_EQ(EventsOf(Kind::PlayMusic).size(), 1u);
}

TEST_F(AudioPlaylistTest, PlayingThePlaylistAlreadyPlayingDoesNotRestartIt) {
  // The short first track puts the list on its second by 1.5 s, so a restart would show up as
  // music_map1 again.
  rec->SetLength("music_map1", 1);
  audio->PlayPlaylist("map");
  Run(1.5);
  EXPECT_EQ(audio->CurrentTrack(), "music_map2");
  audio->PlayPlaylist("map");
  EXPECT_EQ(audio->CurrentTrack(), "music_map2");
  audio->PlayPlaylist("level");
  EXPECT_EQ(audio->CurrentTrack(), "music_level");
  EXPECT_EQ(rec->TracksPlayed(), (std::vector<std::string>{"music_map1", "music_map2", "music_level"}));
}

TEST_F(AudioPlaylistTest, MissingTracksAreSkippedAndUnknownPlaylistsIgnored) {
  rec->SetKnownSounds({"music_map2"});
  LogCapture log;
  ASSERT_TRUE(audio->PlayPlaylist("map"));
  EXPECT_EQ(audio->CurrentTrack(), "music_map2");
  EXPECT_EQ(log.Count("music_map1"), 1);
  EXPECT_FALSE(audio->PlayPlaylist("credits"));
  EXPECT_EQ(audio->CurrentTrack(), "music_map2");
  EXPECT_EQ(log.Count("credits"), 1);

  // This playlist exists but its only track is missing. Unlike an unknown name, which leaves the
  // music alone, it ends the current playlist.
  EXPECT_FALSE(audio->PlayPlaylist("level"));
  EXPECT_EQ(audio->CurrentPlaylist(), "");
}

TEST_F(AudioPlaylistTest, FadeMovesTheMusicVolumeOverTime) {
  audio->SetMusicVolume(0.8f);
  audio->PlayPlaylist("map");
  // The fade is a factor on top of the music volume: halfway from 1 to 0 the backend gets 0.5 x
  // 0.8 = 0.4.
  audio->FadeMusic(0, 0.5f);
  Run(0.25, 0.05f);
  EXPECT_NEAR(rec->MusicVolume(), 0.4f, 1e-4f);
  Run(0.5, 0.05f);
  EXPECT_EQ(rec->MusicVolume(), 0.0f);
  EXPECT_EQ(audio->MusicFade(), 0.0f);
  audio->FadeMusic(1, 0.5f);
  Run(0.5, 0.05f);
  EXPECT_NEAR(rec->MusicVolume(), 0.8f, 1e-5f);
  // With the factor back at 1, a new volume passes through unchanged.
  audio->SetMusicVolume(0.5f);
  EXPECT_NEAR(rec->MusicVolume(), 0.5f, 1e-5f);
}

TEST_F(AudioPlaylistTest, NewBackendResumesTheCurrentTrack) {
  audio->PlayPlaylist("map");
  auto next = std::make_unique<RecordingAudioBackend>();
  RecordingAudioBackend* second = next.get();
  // This replaces the backend that rec points to, so the test looks only at second from here on.
  audio->SetBackend(std::move(next));
  EXPECT_EQ(second->TracksPlayed(), std::vector<std::string>{"music_map1"});
  EXPECT_EQ(&audio->Backend(), second);
}

}  // namespace
}  // namespace eng
