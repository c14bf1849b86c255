// The platform services on Qt 6.
#pragma once

#include <QSoundEffect>
#include <map>
#include <memory>
#include <string>

#include "platform/random.h"
#include "platform/services.h"

namespace zanthorp {

class QtForm;

class QtServices final : public Services {
 public:
  QtServices();
  ~QtServices() override;

  std::unique_ptr<Form> CreateForm(const FormDesign& design, FormEvents& events) override;
  void PumpEvents() override;
  void Sleep(int32_t ms) override;
  void PlaySound(const std::string& path, int32_t flags) override;
  void MessageBox(const std::string& text, const std::string& title) override;
  std::string ProgramFolder() override;
  void SeedRandomFromClock() override;
  double Random() override;
  [[noreturn]] void EndProgram() override;

  // Forms tell the services when they are shown and when they go, so that a box knows the
  // window that opened it.
  void Shown(QtForm* form) { active_ = form; }
  void Forget(QtForm* form);

 private:
  ClockRandom random_;
  std::map<std::string, std::unique_ptr<QSoundEffect>> sounds_;
  QtForm* active_ = nullptr;
};

}  // namespace zanthorp
