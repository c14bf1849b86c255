// Placeholder until the front screens are built.
#include "front/level_select.h"

#include "game/state.h"

namespace zanthorp::front {

LevelSelect::LevelSelect(Game& game) : game_(game) {}
LevelSelect::~LevelSelect() = default;

void LevelSelect::Show() {}

}  // namespace zanthorp::front
