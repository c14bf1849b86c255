// The title screen frmTitle: the program's first window, with the title art, the best score,
// the rules button and the start button that leads to the level selection.
#pragma once

#include <memory>

#include "front/back_brelloks.h"
#include "front/host.h"
#include "platform/form.h"

namespace zanthorp::front {

class TitleScreen final : public FormEvents {
 public:
  // Button ids: their places in the design.
  enum Button : int { cmdHowTo = 0, cmdStart = 1 };

  explicit TitleScreen(Host& host);
  ~TitleScreen();

  static FormDesign Design();

  // Loads the window (its Load runs) and shows it with the focus on cmdStart.
  void Show();
  void DrawTitleFrame();

  void Timer() override;
  void ButtonClick(int button) override;

  // The loaded window, or null once the title has been unloaded.
  Form* form() { return form_.get(); }
  const BackBrelloks& backBrelloks() const { return backBrelloks_; }

 private:
  void Load();
  void StartClick();
  void Unload();

  Host& host_;
  std::unique_ptr<Form> form_;
  BackBrelloks backBrelloks_{};
};

}  // namespace zanthorp::front
