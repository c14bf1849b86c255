// Plays a short effect through ALSA's default device, which on a desktop is its sound server
// (PipeWire's or PulseAudio's ALSA plugin). The playing happens on a worker thread of its own,
// so the game's thread never waits for the device; libasound is loaded when the first sound
// plays, and without it, or without a device, the game goes on silent and says nothing.
#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/qt/wav.h"

namespace zanthorp {

class SoundPlayer {
 public:
  SoundPlayer();
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  // Starts the WAV file at path, stopping the sound that plays; returns at once. False when
  // the file is missing or is no short PCM WAV (nothing plays then).
  bool Play(const std::string& path);

  struct Device;  // the loaded library and the open device, the worker's alone

 private:
  void Run();

  // Sounds read so far, by path: the game plays one file again and again.
  std::map<std::string, std::shared_ptr<const PcmSound>> sounds_;

  std::mutex mutex_;
  std::condition_variable wake_;
  std::shared_ptr<const PcmSound> next_;  // the sound the worker is to start
  unsigned requests_ = 0;                 // counts Play calls, so a new one stops the last
  bool quit_ = false;
  std::thread worker_;
};

}  // namespace zanthorp
