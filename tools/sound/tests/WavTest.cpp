/*
 * Checks the WAV encoder byte by byte, then a write and read through a temporary file, then the
 * inputs that must be refused with an exception. The bad inputs are mostly made by encoding valid
 * audio and damaging one part, so each reaches the decoder with a single thing wrong.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "Wav.h"

namespace sound {
namespace {

TEST(WavTest, EncodesCanonicalPcmHeader) {
  Audio a{2, 44100, {0.0f, 0.5f, -0.5f, 1.0f}};
  const auto bytes = Wav::Encode(a);
  ASSERT_EQ(bytes.size(), 44u + 8u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
  // Fields are little-endian, so the low byte comes first. The size counts what follows the first
  // eight bytes: 36 of header and 8 of samples.
  EXPECT_EQ(bytes[4] | bytes[5] << 8, 36 + 8);
  EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(bytes[20], 1);  // PCM
  EXPECT_EQ(bytes[22], 2);  // channels
  EXPECT_EQ(bytes[24] | bytes[25] << 8 | bytes[26] << 16, 44100);
  EXPECT_EQ(bytes[28] | bytes[29] << 8 | bytes[30] << 16, 44100 * 4);  // byte rate
  EXPECT_EQ(bytes[32], 4);                                             // block align
  EXPECT_EQ(bytes[34], 16);                                            // bits
  EXPECT_EQ(std::string(bytes.begin() + 36, bytes.begin() + 40), "data");
  // Samples start at byte 44, two bytes each, so the second is at 46 and the fourth at 50.
  EXPECT_EQ(bytes[46] | bytes[47] << 8, 16384);  // 0.5 * 32767, rounded
  EXPECT_EQ(bytes[50] | bytes[51] << 8, 32767);
}

TEST(WavTest, RoundTripsThroughAFile) {
  Audio a{1, 44100, {}};
  for (int i = 0; i < 1000; ++i) a.samples.push_back(0.9f * std::sin(i * 0.05f));
  a.samples.push_back(2.0f);  // out of range is clamped, not wrapped
  const auto path = (std::filesystem::temp_directory_path() / "soundgen_wav_test.wav").string();
  Wav::Write(path, a);
  const Audio b = Wav::Read(path);
  // Removed before the checks, so a failed assertion does not leave the file behind.
  std::remove(path.c_str());
  EXPECT_EQ(b.channels, 1);
  EXPECT_EQ(b.rate, 44100);
  ASSERT_EQ(b.samples.size(), a.samples.size());
  // Stops before the last sample, which was clamped and is checked on its own; the tolerance is
  // one 16-bit step.
  for (std::size_t i = 0; i + 1 < a.samples.size(); ++i) EXPECT_NEAR(b.samples[i], a.samples[i], 1.0 / 32767.0);
  EXPECT_FLOAT_EQ(b.samples.back(), 1.0f);
}

TEST(WavTest, RejectsWhatItCannotRead) {
  EXPECT_THROW(Wav::Decode({'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, "x"), std::runtime_error);
  auto eightBit = Wav::Encode(Audio{1, 8000, {0.1f}});
  // Byte 34 is the low byte of the bits-per-sample field, changed here from 16 to 8.
  eightBit[34] = 8;
  EXPECT_THROW(Wav::Decode(eightBit, "x"), std::runtime_error);
  auto truncated = Wav::Encode(Audio{1, 8000, {0.1f, 0.2f}});
  // The header still announces four bytes of samples, but only two remain.
  truncated.resize(truncated.size() - 2);
  EXPECT_THROW(Wav::Decode(truncated, "x"), std::runtime_error);
  EXPECT_THROW(Wav::Read("/nonexistent/x.wav"), std::runtime_error);
}

}  // namespace
}  // namespace sound
