// HiScore.dat: one line holding the best Score (the count, not the points shown).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/services.h"

namespace zanthorp {

// The best score a file's content holds: its first field (leading blanks skipped, ending at
// the first comma or line end) when that reads as a number, rounded half to even to 32 bits;
// 0 for anything else.
int32_t ParseHiScore(std::string_view content);

// Reads the file through the platform; a missing or unreadable file gives 0.
int32_t ReadHiScore(Services& svc, const std::string& path);

// The written form: " 42 \r\n" for 42, "-5 \r\n" for -5.
std::string HiScoreText(int32_t score);

// Saves score in its written form, unless the file holds an equal or better score by now
// (another copy of the game may have saved since this one started). A failure leaves the old
// best score as it was. Returns whether the file now holds score.
bool SaveHiScore(Services& svc, const std::string& path, int32_t score);

}  // namespace zanthorp
