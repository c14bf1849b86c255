// The pop of a balloon: a burst of filtered noise that dies within a few hundredths of a second,
// over a low thump that drops in pitch. Fixed-seed noise keeps the file the same on every run.
#include "tools/make_assets/pictures.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace zanthorp::art {
namespace {

constexpr int kRate = 22050;
constexpr double kSeconds = 0.15;
constexpr double kPi = 3.14159265358979323846;
constexpr double kPeak = 0.8;  // of full scale, leaving headroom

// xorshift32: the same noise on every run.
class Noise {
 public:
  double Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 4294967295.0 * 2.0 - 1.0;
  }

 private:
  uint32_t state_ = 0x2545F491u;
};

std::vector<double> PopSamples() {
  const int count = static_cast<int>(kRate * kSeconds);
  std::vector<double> out(count);
  Noise noise;
  double low = 0, lower = 0, phase = 0;
  for (int i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kRate;
    // Noise band-passed by two one-pole filters: a crack rather than a hiss.
    const double n = noise.Next();
    low += 0.55 * (n - low);
    lower += 0.08 * (low - lower);
    const double crack = (low - lower) * std::exp(-t / 0.018) * std::min(1.0, t / 0.0008);
    // The thump: a sine falling from 260 Hz to 70 Hz.
    const double pitch = 70.0 + 190.0 * std::exp(-t / 0.02);
    phase += 2 * kPi * pitch / kRate;
    const double thump = 0.6 * std::sin(phase) * std::exp(-t / 0.035);
    const double fade = std::min(1.0, (kSeconds - t) / 0.01);  // no click at the end
    out[i] = (crack * 1.6 + thump) * fade;
  }
  double peak = 0;
  for (double s : out) peak = std::max(peak, std::abs(s));
  for (double& s : out) s = s / peak * kPeak;
  return out;
}

void PutLE(QByteArray& bytes, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.append(static_cast<char>((value >> (8 * i)) & 0xff));
}

QByteArray Wav(const std::vector<double>& samples) {
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  QByteArray b;
  b.append("RIFF");
  PutLE(b, 36 + dataBytes, 4);
  b.append("WAVEfmt ");
  PutLE(b, 16, 4);            // format chunk size
  PutLE(b, 1, 2);             // PCM
  PutLE(b, 1, 2);             // mono
  PutLE(b, kRate, 4);
  PutLE(b, kRate * 2, 4);     // bytes per second
  PutLE(b, 2, 2);             // bytes per frame
  PutLE(b, 16, 2);            // bits per sample
  b.append("data");
  PutLE(b, dataBytes, 4);
  for (double s : samples) {
    const auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767.0));
    PutLE(b, static_cast<uint16_t>(v), 2);
  }
  return b;
}

}  // namespace

bool WriteHitSound(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const QByteArray bytes = Wav(PopSamples());
  return file.write(bytes) == bytes.size();
}

}  // namespace zanthorp::art
