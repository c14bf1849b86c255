// The sound file: only a short uncompressed WAV is played; anything else counts as a missing
// file, and playing never fails the game, with or without a sound device.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/qt/sound_player.h"
#include "platform/qt/wav.h"
#include "temp_folder.h"

namespace zanthorp {
namespace {

namespace fs = std::filesystem;

// Puts the low byte first: Le(22050, 2), which is 0x5622, gives the bytes 22 56. Higher bytes are
// dropped, and bytes must not exceed 4, since a shift by 32 or more is undefined.
std::string Le(uint32_t v, int bytes) {
  std::string s;
  for (int i = 0; i < bytes; ++i) s.push_back(char(v >> (8 * i) & 0xFF));
  return s;
}

// A declared size replaces only the size field, so a test can misstate the length while the body
// stays as given. UINT32_MAX means the true size and so cannot itself be declared. The pad byte
// after an odd body is not counted: "abc" is stored as size 3 followed by four bytes.
std::string Chunk(std::string_view id, std::string_view body, uint32_t declared = UINT32_MAX) {
  std::string s(id);
  s += Le(declared == UINT32_MAX ? uint32_t(body.size()) : declared, 4);
  s += body;
  if (body.size() % 2) s.push_back('\0');
  return s;
}

std::string Format(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits) {
  return Le(format, 2) + Le(channels, 2) + Le(rate, 4) + Le(rate * channels * bits / 8, 4) +
         Le(channels * bits / 8, 2) + Le(bits, 2);
}

// The size field covers the WAVE tag and the chunks, hence the 4, but not the first eight bytes.
std::string Riff(const std::string& chunks) { return "RIFF" + Le(uint32_t(chunks.size() + 4), 4) + "WAVE" + chunks; }

TEST(ParseWav, ReadsShortPcmAndRefusesEverythingElse) {
  // Six bytes make three frames of two bytes, but only one whole frame in 16-bit stereo, with two
  // bytes left over. None is zero, because building a string from a literal stops at the first
  // zero.
  const std::string samples = "\x01\x02\x03\x04\x05\x06";
  const std::string pcm16 = Chunk("fmt ", Format(1, 1, 22050, 16));
  // An extensible header whose sub-format is PCM.
  const std::string extensible =
      Chunk("fmt ", Format(0xFFFE, 2, 44100, 16) + Le(22, 2) + Le(16, 2) + Le(3, 4) + Le(1, 2) +
                        std::string(14, '\0'));
  // In the case cut short, the three bytes are followed by their pad byte, so four are there to
  // read and two 16-bit frames are expected, not the 500 that the declared 1000 would give.
  struct Case {
    const char* what;
    std::string bytes;
    size_t frames;  // 0: refused
  } cases[] = {
      {"16-bit mono", Riff(pcm16 + Chunk("data", samples)), 3},
      {"8-bit stereo", Riff(Chunk("fmt ", Format(1, 2, 8000, 8)) + Chunk("data", samples)), 3},
      {"extensible PCM", Riff(extensible + Chunk("data", samples)), 1},
      {"an odd chunk before the data", Riff(pcm16 + Chunk("LIST", "abc") + Chunk("data", samples)), 3},
      {"data cut short", Riff(pcm16 + Chunk("data", "\x01\x02\x03", 1000)), 2},
      {"no RIFF", "RIFX" + Riff(pcm16 + Chunk("data", samples)).substr(4), 0},
      {"floating point", Riff(Chunk("fmt ", Format(3, 1, 22050, 32)) + Chunk("data", samples)), 0},
      {"ADPCM", Riff(Chunk("fmt ", Format(2, 1, 22050, 4)) + Chunk("data", samples)), 0},
      {"no channels", Riff(Chunk("fmt ", Format(1, 0, 22050, 16)) + Chunk("data", samples)), 0},
      {"absurd rate", Riff(Chunk("fmt ", Format(1, 1, 4000000, 16)) + Chunk("data", samples)), 0},
      {"data before the format", Riff(Chunk("data", samples) + pcm16), 0},
      {"no data", Riff(pcm16), 0},
      {"empty data", Riff(pcm16 + Chunk("data", "")), 0},
      {"a chunk claiming 4 GiB", Riff(Chunk("LIST", "ab", 0xFFFFFFF0) + pcm16 + Chunk("data", samples)), 0},
      {"nothing", "", 0},
  };
  for (const Case& c : cases) {
    const std::optional<PcmSound> sound = ParseWav(c.bytes);
    EXPECT_EQ(sound ? sound->Frames() : 0, c.frames) << c.what;
  }
}

using SoundFile = testing::TempFolder;

TEST_F(SoundFile, TheGamesOwnSoundIsAShortPcmWav) {
  const std::optional<PcmSound> hit = ReadWav(ZANTHORP_ASSETS_DIR "/Hit.wav");
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->rate, 22050);
  EXPECT_EQ(hit->bits, 16);
  EXPECT_EQ(hit->channels, 1);
}

TEST_F(SoundFile, AHugeFileOrNoPlainFileIsNoSound) {
  // A valid header in front of more than 16 MiB.
  const fs::path huge = dir_ / "huge.wav";
  const std::string head = Riff(Chunk("fmt ", Format(1, 1, 22050, 16)) + Chunk("data", "", 0x7FFFFFF0));
  // The stream is a temporary, closed at the end of this statement, so the header is on disk
  // before the file is resized.
  std::ofstream(huge, std::ios::binary) << head;
  fs::resize_file(huge, kMaxSoundBytes + 1);
  EXPECT_EQ(ReadWav(huge.string()), std::nullopt);
  // The limit itself is still allowed. The data chunk claims far more than the file holds, so this
  // also expects a cut-short sound to be accepted.
  fs::resize_file(huge, kMaxSoundBytes);
  EXPECT_NE(ReadWav(huge.string()), std::nullopt);

  const fs::path fifo = dir_ / "fifo.wav";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
  EXPECT_EQ(ReadWav(fifo.string()), std::nullopt);  // and no wait for a writer
  EXPECT_EQ(ReadWav((dir_ / "missing.wav").string()), std::nullopt);
}

TEST_F(SoundFile, PlayingNeverFailsTheGame) {
  SoundPlayer player;
  EXPECT_FALSE(player.Play((dir_ / "missing.wav").string()));
  std::ofstream(dir_ / "text.wav") << "not a sound";
  EXPECT_FALSE(player.Play((dir_ / "text.wav").string()));
  // With a device or without one: a pop, then pops that cut it short, then the player goes.
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(player.Play(ZANTHORP_ASSETS_DIR "/Hit.wav"));
}

}  // namespace
}  // namespace zanthorp
