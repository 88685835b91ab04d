#pragma once
// Plays the game's sounds through SDL_mixer. Effects and music are WAV files
// named after the sound in one folder (<share>/sounds/<name>.wav), loaded
// the first time they play and kept. Each playing effect holds a mixer
// channel, so one name may overlap itself and be stopped as a whole.

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace eng::sdl {

class SdlAudioBackend : public AudioBackend {
 public:
  static constexpr int kChannels = 32;

  // Opens the default audio device; null (logged) when there is none.
  static std::unique_ptr<SdlAudioBackend> Open(const std::filesystem::path& soundFolder);
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  bool HasSound(std::string_view name) const override;
  void PlayEffect(std::string_view name, float volume) override;
  void StopEffect(std::string_view name) override;
  bool IsEffectPlaying(std::string_view name) const override;
  void PlayMusic(std::string_view track, float volume, bool loop) override;
  void SetMusicVolume(float volume) override;
  void StopMusic() override;
  bool IsMusicPlaying() const override;

  // The sound names found in the folder, sorted.
  std::vector<std::string> Names() const { return {names_.begin(), names_.end()}; }

 private:
  explicit SdlAudioBackend(std::filesystem::path folder);
  Mix_Chunk* Chunk(std::string_view name);
  std::string FileOf(std::string_view name) const;

  std::filesystem::path folder_;
  std::set<std::string, std::less<>> names_;
  std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
  std::set<std::string, std::less<>> failed_;
  std::vector<std::string> channelSound_;  // the effect each channel plays
  Mix_Music* music_ = nullptr;
  std::string track_;
};

}  // namespace eng::sdl
