#pragma once
// A silent audio backend that records every start and stop with its time on
// its own clock (advanced by Update). Used headless and by tests, which can
// end a sound on demand or give sounds a length.

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace eng {

class RecordingAudioBackend : public AudioBackend {
 public:
  struct Event {
    enum class Kind { PlayEffect, StopEffect, PlayMusic, StopMusic, MusicVolume };
    Kind kind;
    std::string name;  // the effect or track; empty for StopMusic and MusicVolume
    float volume = 0;
    double time = 0;
    bool loop = false;
  };

  // Without a list every name is known; with one, only the names in it.
  void SetKnownSounds(std::vector<std::string> names);
  // Sounds with a length end on their own that many seconds after they start.
  void SetLength(std::string_view name, double seconds);

  bool HasSound(std::string_view name) const override;
  void PlayEffect(std::string_view name, float volume) override;
  void StopEffect(std::string_view name) override;
  bool IsEffectPlaying(std::string_view name) const override;
  void PlayMusic(std::string_view track, float volume, bool loop) override;
  void SetMusicVolume(float volume) override;
  void StopMusic() override;
  bool IsMusicPlaying() const override;
  void Update(float unscaledDeltaTime) override;

  // Ends every playing instance of an effect as if it had played out (no event).
  void Finish(std::string_view name);
  // Ends the current track as if it had played out (no event).
  void FinishMusic();

  double Time() const { return time_; }
  const std::vector<Event>& Events() const { return events_; }
  // Names of the effects started, in order.
  std::vector<std::string> EffectsPlayed() const;
  // Tracks started, in order.
  std::vector<std::string> TracksPlayed() const;
  int PlayCount(std::string_view name) const;
  const std::string& CurrentTrack() const { return track_; }
  float MusicVolume() const { return musicVolume_; }
  void ClearEvents() { events_.clear(); }

 private:
  double EndTime(std::string_view name) const;

  double time_ = 0;
  std::vector<Event> events_;
  bool restricted_ = false;
  std::set<std::string, std::less<>> known_;
  std::map<std::string, double, std::less<>> lengths_;
  std::map<std::string, std::vector<double>, std::less<>> playing_;  // end times of live instances
  std::string track_;
  bool musicPlaying_ = false;
  double musicEnd_ = 0;
  float musicVolume_ = 0;
};

}  // namespace eng
