// Reading and replacing the game's small files on a POSIX file system: only plain files are
// read, only a bounded prefix of them, and a replacement keeps the file the player has (its
// links, mode and owner) or leaves it as it was.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zanthorp::files {

// The most that is read of a file: far more than the one short line the game writes, and
// little enough that even a file of gigabytes in its place costs nothing to look at.
inline constexpr std::size_t kMaxReadBytes = 64 * 1024;

// The first kMaxReadBytes bytes of the plain file at path (links followed); nothing when it
// is missing, cannot be read, or is no plain file (a FIFO, a device, a folder). Never blocks.
std::optional<std::string> ReadPrefix(const std::string& path);

// What the file holds now, when replacing it: nullopt when there is no file yet.
using StillWanted = std::function<bool(const std::optional<std::string>& current)>;

// Replaces the content of the file at path with content, when stillWanted, asked under a lock
// on the file's folder with what the file holds at that moment, agrees. A link is followed and
// its target replaced; the new file keeps the old one's mode and owner. Where no temporary file
// can be made beside the target, the file is rewritten in place. Returns whether the file now
// holds content; on false it is as it was (no plain file, or one that cannot be opened for
// writing, is never replaced).
bool Replace(const std::string& path, std::string_view content, const StillWanted& stillWanted);

// The folder that holds the running program, as the bytes the file system names it by;
// nullopt when it cannot be found.
std::optional<std::string> ProgramFolder();

}  // namespace zanthorp::files
