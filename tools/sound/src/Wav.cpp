/*
 * Converts between float samples and the bytes of a 16-bit PCM WAV file. Encode and Decode work
 * purely in memory, while Write and Read add the file access around them. The small helpers fix
 * the byte order as little-endian, whatever the machine uses. Decode walks the chunks in file
 * order, needs the format before the data and returns at the first data chunk, so whatever follows
 * is ignored.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace sound {

namespace {

void Put16(std::vector<unsigned char>& out, std::uint32_t v) {
  out.push_back(static_cast<unsigned char>(v & 0xff));
  out.push_back(static_cast<unsigned char>((v >> 8) & 0xff));
}

void Put32(std::vector<unsigned char>& out, std::uint32_t v) {
  Put16(out, v & 0xffff);
  Put16(out, v >> 16);
}

void PutTag(std::vector<unsigned char>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(tag[i]));
}

// Starts at the highest byte, so 0x34 0x12 becomes 0x1234. The caller must have checked that the
// range lies inside the buffer.
std::uint32_t Get(const std::vector<unsigned char>& in, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | in[at + static_cast<std::size_t>(i)];
  return v;
}

}  // namespace

std::vector<unsigned char> Wav::Encode(const Audio& audio) {
  const auto dataBytes = static_cast<std::uint32_t>(audio.samples.size() * 2);
  const auto blockAlign = static_cast<std::uint32_t>(audio.channels * 2);
  std::vector<unsigned char> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field: 44 header bytes minus 8 is 36.
  Put32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);
  Put16(out, static_cast<std::uint32_t>(audio.channels));
  Put32(out, static_cast<std::uint32_t>(audio.rate));
  Put32(out, static_cast<std::uint32_t>(audio.rate) * blockAlign);
  Put16(out, blockAlign);
  Put16(out, 16);
  PutTag(out, "data");
  Put32(out, dataBytes);
  for (float s : audio.samples) {
    // Scaling by 32767 maps -1 to -32767, so both signs are symmetric. Decode divides by the same
    // number, so these values survive a round trip.
    const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    Put16(out, static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(v))));
  }
  return out;
}

Audio Wav::Decode(const std::vector<unsigned char>& bytes, const std::string& name) {
  auto fail = [&](const std::string& what) { return std::runtime_error(name + ": " + what); };
  if (bytes.size() < 12 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF" ||
      std::string(bytes.begin() + 8, bytes.begin() + 12) != "WAVE") {
    throw fail("not a RIFF/WAVE file");
  }
  Audio audio;
  bool haveFormat = false;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::string tag(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at + 4));
    const std::size_t size = Get(bytes, at + 4, 4);
    const std::size_t body = at + 8;
    // The chunk reads below rely on this check to stay within the buffer.
    if (body + size > bytes.size()) throw fail("chunk '" + tag + "' runs past the end of the file");
    if (tag == "fmt ") {
      // The size test comes first, so a short chunk fails before its fields are read.
      if (size < 16 || Get(bytes, body, 2) != 1 || Get(bytes, body + 14, 2) != 16) throw fail("not 16-bit PCM");
      audio.channels = static_cast<int>(Get(bytes, body + 2, 2));
      audio.rate = static_cast<int>(Get(bytes, body + 4, 4));
      if (audio.channels < 1) throw fail("no channels");
      haveFormat = true;
    } else if (tag == "data") {
      if (!haveFormat) throw fail("data before format");
      // An odd trailing byte is dropped by the division.
      audio.samples.resize(size / 2);
      for (std::size_t i = 0; i < audio.samples.size(); ++i) {
        const auto v = static_cast<std::int16_t>(Get(bytes, body + 2 * i, 2));
        audio.samples[i] = static_cast<float>(v) / 32767.0f;
      }
      return audio;
    }
    // Chunks are padded to an even length: a size of 5 advances by 6, or the next tag would be
    // read one byte early.
    at = body + size + (size & 1);
  }
  throw fail("no data chunk");
}

void Wav::Write(const std::string& path, const Audio& audio) {
  const std::vector<unsigned char> bytes = Encode(audio);
  const std::string temp = path + ".tmp";
  {
    // The inner scope closes the stream before the rename, and the flush makes write errors show
    // up in the check while the old file is still in place.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) throw std::runtime_error(temp + ": cannot write");
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) throw std::runtime_error(path + ": cannot replace");
}

Audio Wav::Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path + ": cannot open");
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return Decode(bytes, path);
}

}  // namespace sound
