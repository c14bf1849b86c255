// The level selection frmDifficult: three level buttons, a face above each that blinks while its
// level is highlighted, and the background brelloks. A click sets the level and starts the game.
#pragma once

#include <cstdint>
#include <memory>

#include "front/back_brelloks.h"
#include "front/host.h"
#include "platform/form.h"

namespace zanthorp::front {

class LevelSelect final : public FormEvents {
 public:
  // cmdDiff 0 "むずかしい", 1 "ふつう", 2 "かんたん": the index is also the LevelTable row and
  // the face drawn above the button.
  static constexpr int kLevels = 3;
  static constexpr int kNormal = 1;

  explicit LevelSelect(Host& host);
  ~LevelSelect();

  static FormDesign Design();

  // Loads the window; its Load shows it and puts the focus on "ふつう".
  void Show();
  void DrawLevelFrame();

  void Timer() override;
  void ButtonClick(int button) override;
  void ButtonGotFocus(int button) override;
  void ButtonMouseMove(int button) override;
  void FormMouseMove() override;

  // The loaded window, or null once the screen has been unloaded.
  Form* form() { return form_.get(); }

  // ---- form-level state, from load to unload
  BackBrelloks backBrelloks{};
  int16_t SelectedLevel = 0;  // highlighted button, -1 for none
  int16_t BlinkOn = 0;        // blink phase flag, -1 or 0

 private:
  void Load();
  void ChooseLevel(int level);
  void Unload();

  Host& host_;
  std::unique_ptr<Form> form_;
};

}  // namespace zanthorp::front
