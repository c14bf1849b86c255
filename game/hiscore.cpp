#include "game/hiscore.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <limits>
#include <unistd.h>

namespace zanthorp {
namespace {

// More than any number of ours needs; a longer first field is not read as a best score.
constexpr size_t kMaxField = 4096;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view FirstField(std::string_view content) {
  size_t begin = 0;
  while (begin < content.size() && IsBlank(content[begin])) ++begin;
  size_t end = begin;
  while (end < content.size() && content[end] != ',' && content[end] != '\r' &&
         content[end] != '\n')
    ++end;
  return content.substr(begin, end - begin);
}

// Decimal digits with an optional sign, decimal point and exponent, blanks around allowed.
// Nothing else (no hexadecimal, "inf" or "nan", no trailing text) is a number.
bool IsDecimalNumber(std::string_view s) {
  size_t i = 0, n = s.size();
  while (i < n && IsBlank(s[i])) ++i;
  if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0;
  while (i < n && IsDigit(s[i])) ++i, ++digits;
  if (i < n && s[i] == '.') {
    ++i;
    while (i < n && IsDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    size_t expDigits = 0;
    while (i < n && IsDigit(s[i])) ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  while (i < n && IsBlank(s[i])) ++i;
  return i == n;
}

}  // namespace

int32_t ParseHiScore(std::string_view content) {
  const std::string_view field = FirstField(content);
  if (field.empty() || field.size() > kMaxField || !IsDecimalNumber(field)) return 0;
  const std::string text(field);
  errno = 0;
  const double value = std::strtod(text.c_str(), nullptr);
  if (!std::isfinite(value)) return 0;
  const double rounded = std::nearbyint(value);
  if (rounded < std::numeric_limits<int32_t>::min() ||
      rounded > std::numeric_limits<int32_t>::max())
    return 0;
  return static_cast<int32_t>(rounded);
}

int32_t ReadHiScore(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return 0;
  // Only the first field matters: skip the blanks before it, then keep at most one character
  // more than a field may hold, so any file, however large, is read in bounded memory.
  std::string field;
  int c = std::fgetc(file);
  while (c == ' ' || c == '\t') c = std::fgetc(file);
  while (c != EOF && c != ',' && c != '\r' && c != '\n' && field.size() <= kMaxField) {
    field.push_back(static_cast<char>(c));
    c = std::fgetc(file);
  }
  std::fclose(file);
  return ParseHiScore(field);
}

std::string HiScoreText(int32_t score) {
  std::string digits = std::to_string(score);
  return (score >= 0 ? " " : "") + digits + " \r\n";
}

bool WriteHiScore(const std::string& path, int32_t score) {
  const std::string text = HiScoreText(score);
  std::string temp = path + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;
  // mkstemp makes the file private; give it the mode a plain new file would have.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  bool ok = ::fchmod(fd, 0666 & ~mask) == 0;
  size_t done = 0;
  while (ok && done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ok = false;
    else done += static_cast<size_t>(n);
  }
  ok = ok && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

}  // namespace zanthorp
