#pragma once
// Plays the game's sounds by name. Sounds are known through named groups
// that scenes register; a group marked to be kept survives scene changes,
// the others go with their scene (and their delayed sounds with them).
// Effects may start after a delay counted in real time; music plays from
// named playlists that loop through their tracks. Master volumes for
// effects and music are 0..1 and multiply each sound's own factor.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace eng {

class AudioManager {
 public:
  // Starts on a silent recording backend until a real one is set.
  AudioManager();
  explicit AudioManager(std::unique_ptr<AudioBackend> backend);
  ~AudioManager();
  AudioManager(const AudioManager&) = delete;
  AudioManager& operator=(const AudioManager&) = delete;

  // Swaps the device; a playing playlist resumes its track on the new one.
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& Backend() { return *backend_; }

  // Registers a group, or adds sounds to an existing one (the keep flag is the latest given).
  void AddGroup(std::string_view name, const std::vector<std::string>& sounds, bool keepOnSceneChange = false);
  void RemoveGroup(std::string_view name);
  bool HasGroup(std::string_view name) const;
  // True when some live group lists the sound.
  bool IsKnown(std::string_view sound) const;
  // With false, the next scene change keeps every group (a level restarting
  // itself keeps its sounds); the flag returns to true after that change.
  void SetRemoveGroupsOnSceneChange(bool remove) { removeGroupsOnSceneChange_ = remove; }
  bool RemoveGroupsOnSceneChange() const { return removeGroupsOnSceneChange_; }
  // Drops the groups not kept, stopping and cancelling their sounds.
  void OnSceneChange();

  // Plays a known sound at volumeFactor x SfxVolume, now or after delaySeconds
  // of real time (the master volume of the moment it starts applies).
  // Unknown names are logged once and ignored (false).
  bool Play(std::string_view name, float volumeFactor = 1, float delaySeconds = 0);
  // Stops the sound and cancels its delayed starts.
  void Stop(std::string_view name);
  void StopAllEffects();
  bool IsPlaying(std::string_view name) const { return backend_->IsEffectPlaying(name); }
  // True while a delayed start of the sound is waiting.
  bool IsScheduled(std::string_view name) const;

  float SfxVolume() const { return sfxVolume_; }
  void SetSfxVolume(float volume);
  float MusicVolume() const { return musicVolume_; }
  // Applies to the playing track at once.
  void SetMusicVolume(float volume);

  void AddPlaylist(std::string_view name, std::vector<std::string> tracks);
  bool HasPlaylist(std::string_view name) const;
  // Starts the playlist's first track; the playlist already playing goes on undisturbed.
  bool PlayPlaylist(std::string_view name);
  void StopMusic();
  // The playlist playing, or "".
  const std::string& CurrentPlaylist() const { return playlist_; }
  // The track playing, or "".
  std::string CurrentTrack() const;
  // Moves the music's fade factor (which multiplies MusicVolume) to target over seconds.
  void FadeMusic(float target, float seconds);
  float MusicFade() const { return fade_; }

  // Called by the engine every frame with the real (unscaled) frame time.
  void Update(float unscaledDeltaTime);
  // Real seconds counted by Update.
  double Clock() const { return clock_; }

 private:
  struct Group {
    std::string name;
    std::set<std::string, std::less<>> sounds;
    bool keep = false;
  };
  struct Delayed {
    std::string name;
    float factor;
    double due;
    uint64_t order;
  };
  struct Playlist {
    std::string name;
    std::vector<std::string> tracks;
  };

  void StartEffect(std::string_view name, float factor);
  // Starts the first playable track from index on, wrapping; stops the music when none is.
  bool StartTrack(size_t index);
  float MusicOutput() const;
  const Playlist* FindPlaylist(std::string_view name) const;
  void ReportOnce(const std::string& what);

  std::unique_ptr<AudioBackend> backend_;
  std::vector<Group> groups_;
  bool removeGroupsOnSceneChange_ = true;
  std::vector<Delayed> delayed_;
  uint64_t nextOrder_ = 0;
  double clock_ = 0;
  float sfxVolume_ = 1;
  float musicVolume_ = 1;

  std::vector<Playlist> playlists_;
  std::string playlist_;
  size_t track_ = 0;
  float fade_ = 1;
  float fadeFrom_ = 1;
  float fadeTo_ = 1;
  float fadeDuration_ = 0;
  float fadeElapsed_ = 0;

  std::set<std::string, std::less<>> reported_;
};

}  // namespace eng
