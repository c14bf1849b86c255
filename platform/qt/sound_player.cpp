#include "platform/qt/sound_player.h"

#include <alsa/asoundlib.h>
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace zanthorp {
namespace {

// What the device may hold ahead of the speaker: short enough that a new pop cuts the last one
// at once, long enough for a busy desktop.
constexpr unsigned kLatencyUs = 50'000;
constexpr int kChunksPerSecond = 100;  // a new sound is looked for between chunks
// A device that is not there is looked for again after this long, not on every pop.
constexpr auto kRetryAfter = std::chrono::seconds(3);

// libasound reports its errors on stderr; the game's sound is not worth a word.
void Silent(const char*, int, const char*, int, const char*, ...) {}

bool Exists(const std::string& path) { return !path.empty() && ::access(path.c_str(), F_OK) == 0; }

std::string InRuntimeDir(const char* name) {
  const char* dir = std::getenv("XDG_RUNTIME_DIR");
  return dir && *dir ? std::string(dir) + '/' + name : std::string();
}

// Whether anything could take a sound at all: a sound card, a PipeWire or PulseAudio server,
// or an ALSA set-up of the player's own. Where none is, libasound is not even loaded.
bool AnyOutput() {
  const char* home = std::getenv("HOME");
  if (std::getenv("PULSE_SERVER") || std::getenv("PIPEWIRE_REMOTE")) return true;
  if (Exists(InRuntimeDir("pulse/native")) || Exists(InRuntimeDir("pipewire-0"))) return true;
  if (Exists("/etc/asound.conf") || (home && Exists(std::string(home) + "/.asoundrc"))) return true;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", error))
    if (entry.path().filename().string().rfind("pcm", 0) == 0) return true;
  return false;
}

}  // namespace

// libasound, loaded by hand so that a machine without it still runs the game.
struct SoundPlayer::Device {
  decltype(&snd_pcm_open) open = nullptr;
  decltype(&snd_pcm_set_params) setParams = nullptr;
  decltype(&snd_pcm_writei) writei = nullptr;
  decltype(&snd_pcm_recover) recover = nullptr;
  decltype(&snd_pcm_drop) drop = nullptr;
  decltype(&snd_pcm_prepare) prepare = nullptr;
  decltype(&snd_pcm_drain) drain = nullptr;
  decltype(&snd_pcm_close) close = nullptr;

  bool loaded = false, tried = false;
  snd_pcm_t* pcm = nullptr;
  std::chrono::steady_clock::time_point failedAt{};
  bool failed = false;
  int channels = 0, rate = 0, bits = 0;

  // The library stays loaded for the whole run: its plugins may keep threads of their own.
  ~Device() {
    if (pcm) close(pcm);
  }

  bool Load() {
    if (tried) return loaded;
    tried = true;
    void* lib = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!lib) return false;
    const auto find = [lib](auto& f, const char* name) {
      f = reinterpret_cast<std::remove_reference_t<decltype(f)>>(::dlsym(lib, name));
      return f != nullptr;
    };
    decltype(&snd_lib_error_set_handler) setErrorHandler = nullptr;
    loaded = find(open, "snd_pcm_open") && find(setParams, "snd_pcm_set_params") &&
             find(writei, "snd_pcm_writei") && find(recover, "snd_pcm_recover") &&
             find(drop, "snd_pcm_drop") && find(prepare, "snd_pcm_prepare") &&
             find(drain, "snd_pcm_drain") && find(close, "snd_pcm_close") &&
             find(setErrorHandler, "snd_lib_error_set_handler");
    if (loaded) setErrorHandler(&Silent);
    return loaded;
  }

  void Close() {
    if (pcm) close(pcm);
    pcm = nullptr;
  }

  // The default device, set up for this sound's format. Tried again a while after it failed,
  // since a device may come (a headset plugged in).
  bool Open(const PcmSound& s) {
    if (pcm && s.channels == channels && s.rate == rate && s.bits == bits) return true;
    Close();
    const auto now = std::chrono::steady_clock::now();
    if (failed && now - failedAt < kRetryAfter) return false;
    if (!loaded && !AnyOutput()) {
      failed = true;
      failedAt = now;
      return false;
    }
    if (!Load()) return false;
    const snd_pcm_format_t format = s.bits == 8 ? SND_PCM_FORMAT_U8 : SND_PCM_FORMAT_S16_LE;
    failed = open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0 ||
             setParams(pcm, format, SND_PCM_ACCESS_RW_INTERLEAVED,
                       static_cast<unsigned>(s.channels), static_cast<unsigned>(s.rate), 1,
                       kLatencyUs) < 0;
    if (failed) {
      if (pcm) Close();
      pcm = nullptr;
      failedAt = now;
      return false;
    }
    channels = s.channels, rate = s.rate, bits = s.bits;
    return true;
  }

  // Plays the sound from its start, stopping whatever still plays; returns early, cutting the
  // sound, once interrupted says a newer one waits.
  void Play(const PcmSound& s, const std::function<bool()>& interrupted) {
    if (!Open(s)) return;
    drop(pcm);
    if (prepare(pcm) < 0) return Close();
    const std::size_t frames = s.Frames(), frameBytes = s.FrameBytes();
    const std::size_t chunk = std::max<std::size_t>(1, static_cast<std::size_t>(s.rate) / kChunksPerSecond);
    for (std::size_t done = 0; done < frames;) {
      if (interrupted()) return;
      const snd_pcm_sframes_t n =
          writei(pcm, s.samples.data() + done * frameBytes, std::min(chunk, frames - done));
      if (n >= 0) {
        done += static_cast<std::size_t>(n);
      } else if (n != -EAGAIN && recover(pcm, static_cast<int>(n), 1) < 0) {
        return Close();  // the device went away: opened afresh for the next sound
      }
    }
    drain(pcm);
  }
};

SoundPlayer::SoundPlayer() = default;

SoundPlayer::~SoundPlayer() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

bool SoundPlayer::Play(const std::string& path) {
  std::shared_ptr<const PcmSound>& sound = sounds_[path];
  if (!sound) {
    std::optional<PcmSound> read = ReadWav(path);
    if (!read) {
      sounds_.erase(path);  // looked for again next time
      return false;
    }
    sound = std::make_shared<const PcmSound>(std::move(*read));
  }
  {
    std::lock_guard lock(mutex_);
    next_ = sound;
    ++requests_;
  }
  if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
  wake_.notify_one();
  return true;
}

void SoundPlayer::Run() {
  Device device;
  unsigned started = 0;
  for (;;) {
    std::shared_ptr<const PcmSound> sound;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return quit_ || requests_ != started; });
      if (quit_) return;
      started = requests_;
      sound = next_;
    }
    device.Play(*sound, [&] {
      std::lock_guard lock(mutex_);
      return quit_ || requests_ != started;
    });
  }
}

}  // namespace zanthorp
