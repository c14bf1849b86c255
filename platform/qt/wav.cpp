/*
 * Loads a WAV file into a PcmSound. ReadWav checks the opened file's kind and size, reads it into
 * memory and passes the bytes to ParseWav, which walks the RIFF chunks until the first data chunk.
 * The format chunk has to come before it, since the sample bytes are cut into frames by its
 * channels and bits.
 */
#include "platform/qt/wav.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace zanthorp {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr int kLowestRate = 1000;
constexpr int kHighestRate = 192000;

// Builds the value from the last byte down, so 44 AC (hex) gives 0xAC44, 44100. The caller checks
// that the bytes lie inside b.
uint32_t Le(std::string_view b, std::size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
  return v;
}

}  // namespace

std::optional<PcmSound> ParseWav(std::string_view b) {
  if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return std::nullopt;
  PcmSound sound;
  bool haveFormat = false;
  // Chunks follow one another, each padded to an even length.
  for (std::size_t at = 12; at + 8 <= b.size();) {
    const std::string_view id = b.substr(at, 4);
    const std::size_t size = Le(b, at + 4, 4);
    const std::size_t body = at + 8;
    const std::size_t available = std::min(size, b.size() - body);
    if (id == "fmt ") {
      if (available < 16) return std::nullopt;
      uint16_t format = static_cast<uint16_t>(Le(b, body, 2));
      // An extensible header names its real format in the first two bytes of its sub-format.
      if (format == kFormatExtensible && available >= 26)
        format = static_cast<uint16_t>(Le(b, body + 24, 2));
      sound.channels = static_cast<int>(Le(b, body + 2, 2));
      // A rate above INT_MAX turns negative here and fails the lower limit below.
      sound.rate = static_cast<int>(Le(b, body + 4, 4));
      sound.bits = static_cast<int>(Le(b, body + 14, 2));
      if (format != kFormatPcm || sound.channels < 1 || sound.channels > 2 ||
          (sound.bits != 8 && sound.bits != 16) || sound.rate < kLowestRate ||
          sound.rate > kHighestRate)
        return std::nullopt;
      haveFormat = true;
    } else if (id == "data") {
      // Without a format FrameBytes() is 0, and Frames() would divide by it.
      if (!haveFormat) return std::nullopt;
      sound.samples.assign(b.substr(body, available));
      // Drops a partial last frame: 10 bytes of 16-bit stereo become 8.
      sound.samples.resize(sound.Frames() * sound.FrameBytes());
      if (sound.samples.empty()) return std::nullopt;
      return sound;
    }
    if (size > b.size() - body) break;
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

std::optional<PcmSound> ReadWav(const std::string& path) {
  // O_NONBLOCK keeps the open from waiting on a FIFO without a writer; fstat then turns it away.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  std::string bytes;
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 0 &&
            static_cast<uint64_t>(st.st_size) <= kMaxSoundBytes;
  if (ok) {
    bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    // The file may have shrunk since fstat, so only the bytes really read are kept.
    bytes.resize(done);
  }
  ::close(fd);
  if (!ok) return std::nullopt;
  return ParseWav(bytes);
}

}  // namespace zanthorp
