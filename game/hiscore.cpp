#include "game/hiscore.h"

#include <charconv>
#include <cmath>
#include <limits>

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
  // from_chars reads a decimal point whatever the locale says (strtod follows the locale Qt
  // takes from the environment, where "3.5" may read as 3); it takes no blanks and no plus.
  size_t begin = 0, end = field.size();
  while (IsBlank(field[begin])) ++begin;
  while (IsBlank(field[end - 1])) --end;
  if (field[begin] == '+') ++begin;
  double value = 0;
  const auto [rest, error] = std::from_chars(field.data() + begin, field.data() + end, value);
  if (error != std::errc() || rest != field.data() + end || !std::isfinite(value)) return 0;
  const double rounded = std::nearbyint(value);
  if (rounded < std::numeric_limits<int32_t>::min() ||
      rounded > std::numeric_limits<int32_t>::max())
    return 0;
  return static_cast<int32_t>(rounded);
}

int32_t ReadHiScore(Services& svc, const std::string& path) {
  return ParseHiScore(svc.ReadFile(path));
}

std::string HiScoreText(int32_t score) {
  std::string digits = std::to_string(score);
  return (score >= 0 ? " " : "") + digits + " \r\n";
}

bool SaveHiScore(Services& svc, const std::string& path, int32_t score) {
  return svc.ReplaceFile(path, HiScoreText(score), [score](const std::optional<std::string>& current) {
    return !current || score > ParseHiScore(*current);
  });
}

}  // namespace zanthorp
