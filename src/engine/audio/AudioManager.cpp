/*
 * Plays named effects and one playlist at a time through a replaceable backend. An effect must
 * belong to a registered group and be known to the backend; delayed ones wait in a queue. Update
 * has to run every frame: it advances the clock, starts due effects, steps the music fade and
 * moves to the next track. An empty `playlist_` means no music is wanted, and the music code tests
 * it before touching the backend.
 */
#include "engine/audio/AudioManager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/base/Log.h"

namespace eng {
namespace {

// Delays are met when the clock is this close, so sums of frame times that
// land a hair short of the delay still start the sound on that frame.
constexpr double kDueSlack = 1e-6;

// NaN is tested first because std::clamp would let it through to the backend.
float Unit(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

}  // namespace

AudioManager::AudioManager() : AudioManager(nullptr) {}

AudioManager::AudioManager(std::unique_ptr<AudioBackend> backend) { SetBackend(std::move(backend)); }

AudioManager::~AudioManager() = default;

void AudioManager::SetBackend(std::unique_ptr<AudioBackend> backend) {
  // Null falls back to the recording backend, so `backend_` is never null after construction and
  // the other methods use it unchecked.
  backend_ = backend ? std::move(backend) : std::make_unique<RecordingAudioBackend>();
  // A new device knows nothing of the current music, so the track is started again on it.
  if (!playlist_.empty()) StartTrack(track_);
}

void AudioManager::AddGroup(std::string_view name, const std::vector<std::string>& sounds, bool keepOnSceneChange) {
  auto it = std::find_if(groups_.begin(), groups_.end(), [&](const Group& g) { return g.name == name; });
  if (it == groups_.end()) {
    groups_.push_back({std::string(name), {}, keepOnSceneChange});
    // push_back may move the vector's storage, so the iterator is taken again.
    it = std::prev(groups_.end());
  }
  it->keep = keepOnSceneChange;
  it->sounds.insert(sounds.begin(), sounds.end());
}

void AudioManager::RemoveGroup(std::string_view name) {
  auto it = std::find_if(groups_.begin(), groups_.end(), [&](const Group& g) { return g.name == name; });
  if (it == groups_.end()) return;
  // The group leaves the list before its sounds are checked; otherwise IsKnown would still find
  // them in it and nothing would be stopped. Sounds shared with another group play on.
  const Group removed = std::move(*it);
  groups_.erase(it);
  for (const auto& sound : removed.sounds)
    if (!IsKnown(sound)) Stop(sound);
}

bool AudioManager::HasGroup(std::string_view name) const {
  return std::any_of(groups_.begin(), groups_.end(), [&](const Group& g) { return g.name == name; });
}

bool AudioManager::IsKnown(std::string_view sound) const {
  return std::any_of(groups_.begin(), groups_.end(), [&](const Group& g) { return g.sounds.contains(sound); });
}

void AudioManager::OnSceneChange() {
  if (removeGroupsOnSceneChange_) {
    // Names are copied first because RemoveGroup erases from `groups_`, which would break the loop
    // and any view into a removed group.
    std::vector<std::string> dropped;
    for (const auto& g : groups_)
      if (!g.keep) dropped.push_back(g.name);
    for (const auto& name : dropped) RemoveGroup(name);
  }
  // Turning removal off therefore lasts for a single scene change.
  removeGroupsOnSceneChange_ = true;
}

bool AudioManager::Play(std::string_view name, float volumeFactor, float delaySeconds) {
  if (!IsKnown(name) || !backend_->HasSound(name)) {
    ReportOnce("AudioManager: unknown sound '" + std::string(name) + "'");
    return false;
  }
  // Written as a negation so that a NaN delay also starts the sound at once.
  if (!(delaySeconds > 0)) {
    StartEffect(name, volumeFactor);
    return true;
  }
  // The factor is stored, not the final volume, so a master volume changed during the delay still
  // counts.
  delayed_.push_back({std::string(name), volumeFactor, clock_ + delaySeconds, nextOrder_++});
  return true;
}

void AudioManager::StartEffect(std::string_view name, float factor) {
  // The product is clamped, not the factor: a factor of 2 gives 0.8 at master 0.4, but 1 at master
  // 0.8.
  backend_->PlayEffect(name, Unit(factor * sfxVolume_));
}

void AudioManager::Stop(std::string_view name) {
  // Waiting starts are dropped too, or the sound would return after being stopped.
  std::erase_if(delayed_, [&](const Delayed& d) { return d.name == name; });
  if (backend_->IsEffectPlaying(name)) backend_->StopEffect(name);
}

void AudioManager::StopAllEffects() {
  delayed_.clear();
  for (const auto& g : groups_)
    for (const auto& sound : g.sounds)
      if (backend_->IsEffectPlaying(sound)) backend_->StopEffect(sound);
}

bool AudioManager::IsScheduled(std::string_view name) const {
  return std::any_of(delayed_.begin(), delayed_.end(), [&](const Delayed& d) { return d.name == name; });
}

void AudioManager::SetSfxVolume(float volume) { sfxVolume_ = Unit(volume); }

void AudioManager::SetMusicVolume(float volume) {
  musicVolume_ = Unit(volume);
  if (!playlist_.empty()) backend_->SetMusicVolume(MusicOutput());
}

float AudioManager::MusicOutput() const { return Unit(musicVolume_ * fade_); }

void AudioManager::AddPlaylist(std::string_view name, std::vector<std::string> tracks) {
  auto it = std::find_if(playlists_.begin(), playlists_.end(), [&](const Playlist& p) { return p.name == name; });
  if (it != playlists_.end())
    it->tracks = std::move(tracks);
  else
    playlists_.push_back({std::string(name), std::move(tracks)});
}

// The pointer is into `playlists_`, so adding a playlist can invalidate it.
const AudioManager::Playlist* AudioManager::FindPlaylist(std::string_view name) const {
  auto it = std::find_if(playlists_.begin(), playlists_.end(), [&](const Playlist& p) { return p.name == name; });
  return it == playlists_.end() ? nullptr : &*it;
}

bool AudioManager::HasPlaylist(std::string_view name) const { return FindPlaylist(name) != nullptr; }

bool AudioManager::PlayPlaylist(std::string_view name) {
  if (!FindPlaylist(name)) {
    ReportOnce("AudioManager: unknown playlist '" + std::string(name) + "'");
    return false;
  }
  // Asking again for the playlist already playing leaves it running instead of restarting it.
  if (playlist_ == name && backend_->IsMusicPlaying()) return true;
  playlist_ = name;
  return StartTrack(0);
}

// Tries each track at most once, wrapping round: with three tracks, index 3 starts track 0, and an
// unplayable track 2 also leads to track 0.
bool AudioManager::StartTrack(size_t index) {
  const Playlist* list = FindPlaylist(playlist_);
  const size_t count = list ? list->tracks.size() : 0;
  for (size_t tried = 0; tried < count; ++tried) {
    const size_t i = (index + tried) % count;
    const std::string& track = list->tracks[i];
    if (!backend_->HasSound(track)) {
      ReportOnce("AudioManager: unknown track '" + track + "'");
      continue;
    }
    track_ = i;
    // Only a single-track list loops; longer ones must end so that Update can move on.
    backend_->PlayMusic(track, MusicOutput(), count == 1);
    return true;
  }
  // Clearing the playlist keeps Update from retrying an unplayable list every frame.
  StopMusic();
  return false;
}

void AudioManager::StopMusic() {
  if (backend_->IsMusicPlaying()) backend_->StopMusic();
  playlist_.clear();
  track_ = 0;
}

std::string AudioManager::CurrentTrack() const {
  const Playlist* list = FindPlaylist(playlist_);
  if (!list || track_ >= list->tracks.size()) return {};
  return list->tracks[track_];
}

void AudioManager::FadeMusic(float target, float seconds) {
  // Starting from the present level lets a new fade interrupt another without a jump.
  fadeFrom_ = fade_;
  fadeTo_ = Unit(target);
  fadeElapsed_ = 0;
  fadeDuration_ = seconds > 0 ? seconds : 0;
  if (fadeDuration_ == 0) {
    fade_ = fadeTo_;
    if (!playlist_.empty()) backend_->SetMusicVolume(MusicOutput());
  }
}

void AudioManager::Update(float unscaledDeltaTime) {
  const float dt = unscaledDeltaTime > 0 ? unscaledDeltaTime : 0.0f;
  backend_->Update(dt);
  clock_ += dt;

  std::vector<Delayed> due;
  for (auto it = delayed_.begin(); it != delayed_.end();) {
    if (it->due <= clock_ + kDueSlack) {
      due.push_back(std::move(*it));
      it = delayed_.erase(it);
    } else {
      ++it;
    }
  }
  // Effects due in the same frame start in order of due time; equal times keep the order of the
  // Play calls.
  std::stable_sort(due.begin(), due.end(), [](const Delayed& a, const Delayed& b) { return a.due < b.due; });
  for (const auto& d : due) StartEffect(d.name, d.factor);

  if (fadeDuration_ > 0) {
    fadeElapsed_ = std::min(fadeElapsed_ + dt, fadeDuration_);
    // Fading from 1 to 0 over 2 seconds gives 0.75 after 0.5 seconds.
    fade_ = fadeFrom_ + (fadeTo_ - fadeFrom_) * (fadeElapsed_ / fadeDuration_);
    if (fadeElapsed_ >= fadeDuration_) fadeDuration_ = 0;
    if (!playlist_.empty()) backend_->SetMusicVolume(MusicOutput());
  }

  if (!playlist_.empty() && !backend_->IsMusicPlaying()) StartTrack(track_ + 1);
}

void AudioManager::ReportOnce(const std::string& what) {
  // The insert succeeds only the first time, so a sound requested every frame logs one warning.
  if (reported_.insert(what).second) Log::Warning(what);
}

}  // namespace eng
