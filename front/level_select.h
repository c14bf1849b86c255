// The level selection frmDifficult.
#pragma once

#include <memory>

#include "platform/form.h"

namespace zanthorp {
class Game;
namespace front {

class LevelSelect final : public FormEvents {
 public:
  explicit LevelSelect(Game& game);
  ~LevelSelect();
  // Loads the window (its Load runs and shows it).
  void Show();

 private:
  Game& game_;
  std::unique_ptr<Form> form_;
};

}  // namespace front
}  // namespace zanthorp
