// The sound effect's file: a short PCM WAV, read whole but only when it is small enough to be
// one; anything else counts as no sound file at all.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zanthorp {

// A short effect fits in well under a megabyte; a larger file is not the game's sound.
inline constexpr std::size_t kMaxSoundBytes = 16 * 1024 * 1024;

struct PcmSound {
  int channels = 0;
  int rate = 0;  // frames a second
  int bits = 0;  // 8 (unsigned) or 16 (signed, little-endian)
  std::string samples;  // whole frames, interleaved

  std::size_t FrameBytes() const { return static_cast<std::size_t>(channels * bits / 8); }
  std::size_t Frames() const { return samples.size() / FrameBytes(); }
};

// The sound in a WAV file's bytes: uncompressed PCM, 8 or 16 bits, 1 or 2 channels; nullopt
// for anything else. A data chunk cut short plays what is there.
std::optional<PcmSound> ParseWav(std::string_view bytes);

// Reads and parses the plain file at path, if it is no larger than kMaxSoundBytes.
std::optional<PcmSound> ReadWav(const std::string& path);

}  // namespace zanthorp
