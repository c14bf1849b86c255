// The title screen frmTitle: the program's first window.
#pragma once

#include <memory>

#include "platform/form.h"

namespace zanthorp {
class Game;
namespace front {

class TitleScreen final : public FormEvents {
 public:
  explicit TitleScreen(Game& game);
  ~TitleScreen();
  // Loads the window (its Load runs) and shows it.
  void Show();

 private:
  Game& game_;
  std::unique_ptr<Form> form_;
};

}  // namespace front
}  // namespace zanthorp
