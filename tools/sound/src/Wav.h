#pragma once

#include <string>
#include <vector>

namespace sound {

// Interleaved 16-bit PCM audio as floats in [-1, 1].
struct Audio {
  int channels = 1;
  int rate = 44100;
  std::vector<float> samples;

  std::size_t Frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
};

// Reads and writes canonical RIFF/WAVE files with 16-bit PCM data.
class Wav {
 public:
  // Writes via a temporary file renamed into place; throws std::runtime_error on failure.
  static void Write(const std::string& path, const Audio& audio);
  // Throws std::runtime_error when the file is missing or not 16-bit PCM.
  static Audio Read(const std::string& path);

  static std::vector<unsigned char> Encode(const Audio& audio);
  static Audio Decode(const std::vector<unsigned char>& bytes, const std::string& name);
};

}  // namespace sound
