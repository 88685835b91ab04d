/*
 * Finds the playable names once, by scanning the folder for .wav files, and gates both effects and
 * music on that set minus the names that failed to load. An effect goes from its name through the
 * chunk cache to a free mixer channel, whose slot in a table records the name for later stopping
 * and querying. Music bypasses the cache: one track is held at a time, opened on play and freed on
 * stop. Open must succeed first, since the mixer calls elsewhere need its device.
 */
#include "engine/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <system_error>

#include "engine/base/Log.h"

namespace eng::sdl {
namespace {

int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(const std::filesystem::path& soundFolder) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("No audio: ") + SDL_GetError());
    return nullptr;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    Log::Warning(std::string("No audio device: ") + Mix_GetError());
    // Balances the SDL_InitSubSystem above, as no object exists whose destructor would do it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(soundFolder));
}

SdlAudioBackend::SdlAudioBackend(std::filesystem::path folder) : folder_(std::move(folder)), channelSound_(kChannels) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, ec))
    if (entry.path().extension() == ".wav") names_.insert(entry.path().stem().string());
  if (ec) Log::Warning("Sound folder " + folder_.string() + ": " + ec.message());
}

// Playback halts before the chunks and music are freed, and both are freed before the device
// closes.
SdlAudioBackend::~SdlAudioBackend() {
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudioBackend::FileOf(std::string_view name) const {
  return (folder_ / (std::string(name) + ".wav")).string();
}

bool SdlAudioBackend::HasSound(std::string_view name) const { return names_.contains(name) && !failed_.contains(name); }

Mix_Chunk* SdlAudioBackend::Chunk(std::string_view name) {
  if (auto it = chunks_.find(name); it != chunks_.end()) return it->second;
  if (!HasSound(name)) return nullptr;
  Mix_Chunk* chunk = Mix_LoadWAV(FileOf(name).c_str());
  if (!chunk) {
    Log::Error("Cannot load the sound " + FileOf(name) + ": " + Mix_GetError());
    // Remembered so that HasSound turns false and later plays don't retry the file or log again.
    failed_.emplace(name);
    return nullptr;
  }
  chunks_.emplace(std::string(name), chunk);
  return chunk;
}

void SdlAudioBackend::PlayEffect(std::string_view name, float volume) {
  Mix_Chunk* chunk = Chunk(name);
  if (!chunk) return;
  const int channel = Mix_PlayChannel(-1, chunk, 0);
  if (channel < 0 || channel >= kChannels) return;  // every channel busy: the sound is dropped
  // The channel is known only once playing has begun, and it keeps its previous effect's volume
  // until set.
  Mix_Volume(channel, MixVolume(volume));
  channelSound_[static_cast<size_t>(channel)] = std::string(name);
}

void SdlAudioBackend::StopEffect(std::string_view name) {
  // A slot keeps its name after the effect ends, so the name alone doesn't prove it is still
  // playing.
  for (int c = 0; c < kChannels; ++c)
    if (channelSound_[static_cast<size_t>(c)] == name && Mix_Playing(c)) Mix_HaltChannel(c);
}

bool SdlAudioBackend::IsEffectPlaying(std::string_view name) const {
  for (int c = 0; c < kChannels; ++c)
    if (channelSound_[static_cast<size_t>(c)] == name && Mix_Playing(c)) return true;
  return false;
}

void SdlAudioBackend::PlayMusic(std::string_view track, float volume, bool loop) {
  // Runs before the name check, so an unknown track still silences the current one.
  StopMusic();
  if (!HasSound(track)) return;
  music_ = Mix_LoadMUS(FileOf(track).c_str());
  if (!music_) {
    Log::Error("Cannot load the track " + FileOf(track) + ": " + Mix_GetError());
    failed_.emplace(track);
    return;
  }
  track_ = std::string(track);
  Mix_VolumeMusic(MixVolume(volume));
  // Here the count is total plays, so 1 is once and -1 repeats until stopped; Mix_PlayChannel's 0
  // counts extra repeats.
  Mix_PlayMusic(music_, loop ? -1 : 1);
}

void SdlAudioBackend::SetMusicVolume(float volume) { Mix_VolumeMusic(MixVolume(volume)); }

void SdlAudioBackend::StopMusic() {
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  music_ = nullptr;
  track_.clear();
}

bool SdlAudioBackend::IsMusicPlaying() const { return music_ && Mix_PlayingMusic(); }

}  // namespace eng::sdl
