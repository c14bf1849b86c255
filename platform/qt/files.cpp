#include "platform/qt/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

namespace zanthorp::files {
namespace {

// Links deeper than this are a loop, as the kernel also decides.
constexpr int kMaxLinks = 40;
// Another copy of the game holds the folder's lock only while it writes a few bytes; a lock
// held longer than this belongs to something else, and the save gives up rather than hang.
constexpr auto kLockWait = std::chrono::seconds(2);
constexpr auto kLockPoll = std::chrono::milliseconds(10);

// Closes a descriptor when it goes out of scope.
class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  ~Fd() { Reset(); }
  Fd(Fd&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  Fd& operator=(Fd&&) = delete;
  int get() const { return fd_; }
  bool ok() const { return fd_ >= 0; }
  void Reset(int fd = -1) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
  // Closes now, reporting whether the close succeeded (a write may fail only here).
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return fd < 0 || ::close(fd) == 0;
  }

 private:
  int fd_;
};

std::string DirName(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string BaseName(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Follows the links at path to the name that is no link (which need not exist yet).
std::optional<std::string> ResolveLinks(std::string path) {
  for (int hop = 0; hop <= kMaxLinks; ++hop) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::string target(4096, '\0');
    const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= target.size()) return std::nullopt;
    target.resize(static_cast<std::size_t>(n));
    path = target.front() == '/' ? target : DirName(path) + '/' + target;
  }
  return std::nullopt;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

std::string ReadUpTo(int fd, std::size_t limit) {
  std::string bytes;
  char buffer[4096];
  while (bytes.size() < limit) {
    const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, limit - bytes.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  return bytes;
}

// Opens a plain file for reading without ever blocking (a FIFO would block the open).
Fd OpenPlainForReading(int dirFd, const char* name, int extraFlags) {
  Fd fd(::openat(dirFd, name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | extraFlags));
  struct stat st {};
  if (fd.ok() && (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))) fd.Reset();
  return fd;
}

// Two copies of the game save one after the other. A file system without locks saves as the
// game always did, unlocked.
bool LockFolder(int dirFd) {
  const auto deadline = std::chrono::steady_clock::now() + kLockWait;
  while (::flock(dirFd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kLockPoll);
  }
  return true;
}

// The old way, for a folder that takes no new file: truncate and write the file itself.
bool WriteInPlace(Fd& fd, std::string_view content) {
  const bool ok = ::ftruncate(fd.get(), 0) == 0 && WriteAll(fd.get(), content) &&
                  ::fsync(fd.get()) == 0;
  return fd.Close() && ok;
}

// The new content in a temporary beside the target, renamed over it once it is on disk, so a
// failure at any step leaves the old file. The temporary has one fixed name, reused (and so
// removed) by the next save: a kill during a save leaves at most that one file. False with
// tempMade unset when no temporary could be made at all.
bool WriteByRename(int dirFd, const std::string& base, const struct stat* old,
                   std::string_view content, bool& tempMade) {
  const std::string temp = base + ".new";
  ::unlinkat(dirFd, temp.c_str(), 0);
  Fd fd(::openat(dirFd, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                 old ? 0600 : 0666));
  tempMade = fd.ok();
  if (!fd.ok()) return false;
  bool ok = true;
  if (old) {
    // The player's file keeps its owner, or is not replaced by this one.
    if (old->st_uid != ::geteuid() || old->st_gid != ::getegid())
      ok = ::fchown(fd.get(), old->st_uid, old->st_gid) == 0;
    ok = ok && ::fchmod(fd.get(), old->st_mode & 07777) == 0;
    if (!ok) {
      fd.Close();
      ::unlinkat(dirFd, temp.c_str(), 0);
      tempMade = false;
      return false;
    }
  }
  ok = WriteAll(fd.get(), content) && ::fsync(fd.get()) == 0;
  ok = fd.Close() && ok;
  ok = ok && ::renameat(dirFd, temp.c_str(), dirFd, base.c_str()) == 0;
  if (!ok) {
    ::unlinkat(dirFd, temp.c_str(), 0);
    return false;
  }
  // The rename itself is on disk only once the folder is.
  ::fsync(dirFd);
  return true;
}

}  // namespace

std::optional<std::string> ReadPrefix(const std::string& path) {
  Fd fd = OpenPlainForReading(AT_FDCWD, path.c_str(), 0);
  if (!fd.ok()) return std::nullopt;
  return ReadUpTo(fd.get(), kMaxReadBytes);
}

bool Replace(const std::string& path, std::string_view content, const StillWanted& stillWanted) {
  const std::optional<std::string> target = ResolveLinks(path);
  if (!target) return false;
  const std::string base = BaseName(*target);
  Fd dir(::open(DirName(*target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir.ok() || base.empty() || !LockFolder(dir.get())) return false;

  struct stat st {};
  const bool exists = ::fstatat(dir.get(), base.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
  if (!exists && errno != ENOENT) return false;
  if (exists && !S_ISREG(st.st_mode)) return false;

  std::optional<std::string> current;
  if (exists) {
    Fd in = OpenPlainForReading(dir.get(), base.c_str(), O_NOFOLLOW);
    current = in.ok() ? ReadUpTo(in.get(), kMaxReadBytes) : std::string();
  }
  if (stillWanted && !stillWanted(current)) return false;

  // A file the player may not write stays as it is, as it always did.
  Fd out;
  if (exists) {
    out.Reset(::openat(dir.get(), base.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    if (!out.ok()) return false;
  }
  // A file with further hard links is the same file under other names: rewrite it in place.
  if (!exists || st.st_nlink <= 1) {
    bool tempMade = false;
    const bool saved = WriteByRename(dir.get(), base, exists ? &st : nullptr, content, tempMade);
    if (saved || tempMade) return saved;
  }
  if (!exists) {
    out.Reset(::openat(dir.get(), base.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!out.ok()) return false;
  }
  return WriteInPlace(out, content);
}

std::optional<std::string> ProgramFolder() {
  std::string exe(4096, '\0');
  const ssize_t n = ::readlink("/proc/self/exe", exe.data(), exe.size());
  if (n <= 0 || static_cast<std::size_t>(n) >= exe.size() || exe.front() != '/')
    return std::nullopt;
  exe.resize(static_cast<std::size_t>(n));
  return DirName(exe);
}

}  // namespace zanthorp::files
