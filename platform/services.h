// The platform services the game calls besides its windows.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/form.h"

namespace zanthorp {

class Services {
 public:
  virtual ~Services() = default;

  virtual std::unique_ptr<Form> CreateForm(const FormDesign& design, FormEvents& events) = 0;
  // Handles every event already waiting, once, and returns.
  virtual void PumpEvents() = 0;
  // Blocks the thread: no repaint, no input, no timer.
  virtual void Sleep(int32_t ms) = 0;
  // Plays a WAV file asynchronously; a missing file plays the desktop's default sound.
  // Never fails.
  virtual void PlaySound(const std::string& path, int32_t flags) = 0;
  // Modal box with the information icon and one OK button; a CR alone breaks a line.
  virtual void MessageBox(const std::string& text, const std::string& title) = 0;
  // The folder of the executable, without a trailing separator; nullopt when it cannot be
  // found (then the game neither reads nor saves its files).
  virtual std::optional<std::string> ProgramFolder() = 0;
  // The start of a small plain file: empty when it is missing, unreadable or no plain file.
  virtual std::string ReadFile(const std::string& path) = 0;
  // Replaces a file's content safely, when stillWanted agrees with what the file holds at that
  // moment (nullopt: no file yet); another copy of the game may have saved since it was read.
  // Returns whether the file now holds content; otherwise it is as it was.
  using StillWanted = std::function<bool(const std::optional<std::string>& current)>;
  virtual bool ReplaceFile(const std::string& path, const std::string& content,
                           const StillWanted& stillWanted) = 0;
  virtual void SeedRandomFromClock() = 0;
  // A uniform number in [0, 1).
  virtual double Random() = 0;
  // Ends the program at once with status 0; no later event is handled.
  [[noreturn]] virtual void EndProgram() = 0;
};

// The file separator the program's folder is joined with.
inline constexpr char kPathSeparator = '/';

}  // namespace zanthorp
