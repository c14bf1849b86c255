// Turning Qt keys into the virtual-key codes the game reads: Esc 27, Enter 13, letters 65-90
// whatever Shift and Caps Lock say, and every other key on a code that is no capital A-Y.
#pragma once

#include <cstdint>

namespace zanthorp {

// qtKey is a Qt::Key; keypad says whether the key lies on the numeric pad.
int16_t VirtualKeyCode(int qtKey, bool keypad);

// The code given to a key that has no code of its own.
inline constexpr int16_t kUnknownKey = 255;

}  // namespace zanthorp
