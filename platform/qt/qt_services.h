// The platform services on Qt 6.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/qt/qt_form.h"
#include "platform/qt/sound_player.h"
#include "platform/random.h"
#include "platform/services.h"

namespace zanthorp {

class QtServices : public Services, public FormHost {
 public:
  QtServices();
  ~QtServices() override;

  std::unique_ptr<Form> CreateForm(const FormDesign& design, FormEvents& events) override;
  void PumpEvents() override;
  void Sleep(int32_t ms) override;
  void PlaySound(const std::string& path, int32_t flags) override;
  void MessageBox(const std::string& text, const std::string& title) override;
  std::optional<std::string> ProgramFolder() override;
  std::string ReadFile(const std::string& path) override;
  bool ReplaceFile(const std::string& path, const std::string& content,
                   const StillWanted& stillWanted) override;
  void SeedRandomFromClock() override;
  double Random() override;
  [[noreturn]] void EndProgram() override;

  // Forms tell the services when they are shown and when they go, so that a box knows the
  // window that opened it.
  void Shown(QtForm* form) override {
    active_ = form;
    catchUp_ = true;
  }
  void Forget(QtForm* form) override;
  void WindowSystemBusy() override { catchUp_ = true; }
  [[noreturn]] void PlayerClosed() override { QtServices::EndProgram(); }

 private:
  ClockRandom random_;
  SoundPlayer sound_;
  bool folderLooked_ = false;  // the program's folder is looked up once
  std::optional<std::string> folder_;
  QtForm* active_ = nullptr;
  // A window was shown, a menu or a box closed: the window system has yet to send what that
  // changed, and the next pump waits for it.
  bool catchUp_ = false;
};

}  // namespace zanthorp
