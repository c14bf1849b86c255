// The best-score reader on any bytes: parsing the content and reading it from a file agree, a
// plain decimal integer reads back as itself, and what the game writes reads back as the score.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/hiscore.h"
#include "platform/qt/files.h"

namespace {

void Require(bool ok, const char* rule, int64_t got, int64_t want) {
  if (ok) return;
  std::fprintf(stderr, "hiscore_fuzz: %s: got %lld, expected %lld\n", rule, (long long)got,
               (long long)want);
  std::abort();
}

struct TempFile {
  TempFile() {
    const char* dir = std::getenv("TMPDIR");
    path = std::string(dir && *dir ? dir : "/tmp") + "/zanthorp-fuzz-" +
           std::to_string(::getpid()) + "-HiScore.dat";
  }
  ~TempFile() { std::remove(path.c_str()); }
  bool Put(std::string_view bytes) const {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return (std::fclose(f) == 0) && ok;
  }
  std::string path;
};

// The value of a first field that is nothing but an optional sign and decimal digits, spaces
// around allowed, when it fits 32 bits; false for any other content.
bool PlainInteger(std::string_view s, int64_t& value) {
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  const size_t first = i;
  int64_t v = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
    v = v * 10 + (s[i++] - '0');
    if (v > int64_t{INT32_MAX} + 1) return false;
  }
  if (i == first) return false;
  while (i < s.size() && s[i] == ' ') ++i;
  // The first field ends at a comma or a line end; whatever follows does not count.
  if (i < s.size() && s[i] != ',' && s[i] != '\r' && s[i] != '\n') return false;
  value = negative ? -v : v;
  return value >= INT32_MIN && value <= INT32_MAX;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const TempFile file;
  const std::string_view content(reinterpret_cast<const char*>(data), size);

  const int32_t parsed = zanthorp::ParseHiScore(content);
  // Only the start of a file is read; any content up to that size reads as it is.
  if (size <= zanthorp::files::kMaxReadBytes && file.Put(content)) {
    const int32_t read =
        zanthorp::ParseHiScore(zanthorp::files::ReadPrefix(file.path).value_or(std::string()));
    Require(read == parsed, "the file and its content read alike", read, parsed);
  }

  int64_t plain = 0;
  // A longer field than a best score ever needs is not read as one.
  if (size <= 64 && PlainInteger(content, plain))
    Require(parsed == plain, "a plain integer reads as itself", parsed, plain);

  const int32_t again = zanthorp::ParseHiScore(zanthorp::HiScoreText(parsed));
  Require(again == parsed, "the written form reads back", again, parsed);
  return 0;
}
