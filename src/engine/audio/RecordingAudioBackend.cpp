/*
 * Stamps every play, stop and volume call with the backend's own clock and appends it to one event
 * list, while a separate table of end times simulates what is still sounding. Update moves the
 * clock and drops whatever has reached its end. Lengths are read when a sound starts, so they must
 * be set before it. Natural ends leave no event, and the query methods filter the list.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <algorithm>
#include <limits>

namespace eng {

void RecordingAudioBackend::SetKnownSounds(std::vector<std::string> names) {
  // Even an empty list restricts: HasSound is then false for every name. Playing does not consult
  // the list, so callers must ask first.
  restricted_ = true;
  known_ = std::set<std::string, std::less<>>(names.begin(), names.end());
}

void RecordingAudioBackend::SetLength(std::string_view name, double seconds) {
  lengths_.insert_or_assign(std::string(name), seconds);
}

// A length of 2 started at time 3.5 ends at 5.5. Without a length the end is infinity, so only
// StopEffect or Finish ends the sound.
double RecordingAudioBackend::EndTime(std::string_view name) const {
  auto it = lengths_.find(name);
  return it == lengths_.end() ? std::numeric_limits<double>::infinity() : time_ + it->second;
}

bool RecordingAudioBackend::HasSound(std::string_view name) const { return !restricted_ || known_.contains(name); }

void RecordingAudioBackend::PlayEffect(std::string_view name, float volume) {
  events_.push_back({Event::Kind::PlayEffect, std::string(name), volume, time_, false});
  auto it = playing_.find(name);
  // Overlapping plays of one name share an entry, with one end time per instance.
  if (it == playing_.end()) it = playing_.emplace(std::string(name), std::vector<double>{}).first;
  it->second.push_back(EndTime(name));
}

void RecordingAudioBackend::StopEffect(std::string_view name) {
  events_.push_back({Event::Kind::StopEffect, std::string(name), 0, time_, false});
  Finish(name);
}

bool RecordingAudioBackend::IsEffectPlaying(std::string_view name) const {
  auto it = playing_.find(name);
  return it != playing_.end() && !it->second.empty();
}

void RecordingAudioBackend::PlayMusic(std::string_view track, float volume, bool loop) {
  events_.push_back({Event::Kind::PlayMusic, std::string(track), volume, time_, loop});
  track_ = track;
  musicPlaying_ = true;
  musicVolume_ = volume;
  // A looping track ignores its length and never ends through Update.
  musicEnd_ = loop ? std::numeric_limits<double>::infinity() : EndTime(track);
}

void RecordingAudioBackend::SetMusicVolume(float volume) {
  events_.push_back({Event::Kind::MusicVolume, {}, volume, time_, false});
  musicVolume_ = volume;
}

void RecordingAudioBackend::StopMusic() {
  events_.push_back({Event::Kind::StopMusic, {}, 0, time_, false});
  FinishMusic();
}

bool RecordingAudioBackend::IsMusicPlaying() const { return musicPlaying_; }

void RecordingAudioBackend::Update(float unscaledDeltaTime) {
  time_ += unscaledDeltaTime;
  for (auto it = playing_.begin(); it != playing_.end();) {
    auto& ends = it->second;
    // An end equal to the clock counts as reached, so a zero-length sound lasts until the next
    // Update.
    ends.erase(std::remove_if(ends.begin(), ends.end(), [this](double end) { return end <= time_; }), ends.end());
    it = ends.empty() ? playing_.erase(it) : std::next(it);
  }
  if (musicPlaying_ && musicEnd_ <= time_) FinishMusic();
}

void RecordingAudioBackend::Finish(std::string_view name) {
  auto it = playing_.find(name);
  if (it != playing_.end()) playing_.erase(it);
}

void RecordingAudioBackend::FinishMusic() {
  musicPlaying_ = false;
  track_.clear();
}

std::vector<std::string> RecordingAudioBackend::EffectsPlayed() const {
  std::vector<std::string> names;
  for (const auto& e : events_)
    if (e.kind == Event::Kind::PlayEffect) names.push_back(e.name);
  return names;
}

std::vector<std::string> RecordingAudioBackend::TracksPlayed() const {
  std::vector<std::string> names;
  for (const auto& e : events_)
    if (e.kind == Event::Kind::PlayMusic) names.push_back(e.name);
  return names;
}

int RecordingAudioBackend::PlayCount(std::string_view name) const {
  int n = 0;
  for (const auto& e : events_)
    if (e.kind == Event::Kind::PlayEffect && e.name == name) ++n;
  return n;
}

}  // namespace eng
