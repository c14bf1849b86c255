// A fresh game on a fake platform of its own, with its game window created as designed (its
// Load not run): what a table test builds for each of its cases.
#pragma once

#include "fake_platform.h"
#include "game/state.h"

namespace zanthorp::testing {

struct FreshGame {
  FakeServices svc;
  Game game{svc};

  FreshGame() { game.CreateMainWindow(); }
  FakeForm& window() { return *svc.forms.back(); }
};

}  // namespace zanthorp::testing
