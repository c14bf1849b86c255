// The best-score file on a real file system: only a bounded start of a plain file is read, and
// a save keeps the file the player has (its links, mode, owner and any leftover of a killed
// save), fails without harm where the player may not write, and never loses the better score
// of another copy of the game.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "game/hiscore.h"
#include "platform/qt/files.h"
#include "temp_folder.h"

namespace zanthorp {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

struct stat Stat(const fs::path& p) {
  struct stat st {};
  ::lstat(p.c_str(), &st);
  return st;
}

// Saves score as the game does: only over a worse stored score.
bool Save(const fs::path& p, int32_t score) {
  return files::Replace(p.string(), HiScoreText(score), [score](const auto& current) {
    return !current || score > ParseHiScore(*current);
  });
}

// Runs fn as a player without privileges: as nobody in a child process when the tests run as
// root (root may write anything), else here.
bool AsPlayer(const std::function<bool()>& fn) {
  if (::geteuid() != 0) return fn();
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(2);
    ::_exit(fn() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class BestScoreFile : public testing::TempFolder {
 protected:
  void SetUp() override {
    TempFolder::SetUp();
    ::chmod(dir_.c_str(), 0777);  // a player's own folder, whoever runs the tests
  }
  void TearDown() override {
    ::chmod(dir_.c_str(), 0777);
    TempFolder::TearDown();
  }
  fs::path File() const { return dir_ / "HiScore.dat"; }
  void Put(const fs::path& p, std::string_view bytes) const {
    std::ofstream(p, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
  }
  size_t Entries() const {
    return size_t(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
  }
};

TEST_F(BestScoreFile, OnlyAPlainFileIsReadAndOnlyItsStart) {
  EXPECT_EQ(files::ReadPrefix(File().string()), std::nullopt);  // missing
  Put(File(), " 42 \r\n");
  EXPECT_EQ(files::ReadPrefix(File().string()), " 42 \r\n");

  // A gigabyte of leading blanks (sparse zeros here) costs one bounded read.
  fs::remove(File());
  Put(File(), "");
  fs::resize_file(File(), 1ull << 30);
  EXPECT_EQ(files::ReadPrefix(File().string())->size(), files::kMaxReadBytes);

  // Nothing that is no plain file is read, and nothing blocks: a FIFO nobody writes, a
  // folder, a device.
  fs::remove(File());
  ASSERT_EQ(::mkfifo(File().c_str(), 0666), 0);
  EXPECT_EQ(files::ReadPrefix(File().string()), std::nullopt);
  EXPECT_EQ(files::ReadPrefix(dir_.string()), std::nullopt);
  EXPECT_EQ(files::ReadPrefix("/dev/zero"), std::nullopt);
}

TEST_F(BestScoreFile, ASaveWritesTheExactFormAndLeavesNothingElse) {
  const mode_t mask = ::umask(022);
  for (int32_t score : {-5, 0, 42, 2147483647}) {
    ASSERT_TRUE(Save(File(), score));
    EXPECT_EQ(Slurp(File()), HiScoreText(score));
  }
  ::umask(mask);
  EXPECT_EQ(Stat(File()).st_mode & 07777, 0644u);
  EXPECT_EQ(Entries(), 1u);
}

TEST_F(BestScoreFile, ASaveOnlyReplacesAWorseScore) {
  Put(File(), " 10 \r\n");
  EXPECT_FALSE(Save(File(), 10));
  EXPECT_FALSE(Save(File(), -3));
  EXPECT_EQ(Slurp(File()), " 10 \r\n");
  EXPECT_TRUE(Save(File(), 11));
  EXPECT_EQ(Slurp(File()), " 11 \r\n");
}

TEST_F(BestScoreFile, ALinkIsFollowedAndItsTargetSaved) {
  fs::create_directory(dir_ / "scores");
  Put(dir_ / "scores" / "best.dat", "-7 \r\n");
  fs::create_symlink("scores/link2", File());        // relative, through a second link
  fs::create_symlink("best.dat", dir_ / "scores" / "link2");
  ASSERT_TRUE(Save(File(), -5));
  EXPECT_TRUE(fs::is_symlink(File()));
  EXPECT_TRUE(fs::is_symlink(dir_ / "scores" / "link2"));
  EXPECT_EQ(Slurp(dir_ / "scores" / "best.dat"), "-5 \r\n");

  // A link to nothing yet: the save makes its target.
  fs::remove(File());
  fs::create_symlink(dir_ / "scores" / "new.dat", File());
  ASSERT_TRUE(Save(File(), 3));
  EXPECT_EQ(Slurp(dir_ / "scores" / "new.dat"), " 3 \r\n");

  // A loop of links is no file at all.
  fs::remove(File());
  fs::create_symlink("loop", File());
  fs::create_symlink("HiScore.dat", dir_ / "loop");
  EXPECT_FALSE(Save(File(), 1));
}

TEST_F(BestScoreFile, AHardLinkedFileIsRewrittenInPlace) {
  Put(File(), " 1 \r\n");
  fs::create_hard_link(File(), dir_ / "copy.dat");
  ASSERT_TRUE(Save(File(), 2));
  EXPECT_EQ(Slurp(dir_ / "copy.dat"), " 2 \r\n");
  EXPECT_EQ(Stat(File()).st_ino, Stat(dir_ / "copy.dat").st_ino);
}

TEST_F(BestScoreFile, TheNewFileKeepsTheOldOnesModeAndOwner) {
  Put(File(), " 1 \r\n");
  ::chmod(File().c_str(), 0600);
  ASSERT_TRUE(Save(File(), 2));
  EXPECT_EQ(Stat(File()).st_mode & 07777, 0600u);

  if (::geteuid() == 0) {  // only root may give a file away
    ASSERT_EQ(::chown(File().c_str(), kNobody, kNobody), 0);
    ASSERT_TRUE(Save(File(), 3));
    EXPECT_EQ(Stat(File()).st_uid, kNobody);
    EXPECT_EQ(Stat(File()).st_gid, kNobody);
  }
}

TEST_F(BestScoreFile, NoPlainFileIsEverReplaced) {
  ASSERT_EQ(::mkfifo(File().c_str(), 0666), 0);
  EXPECT_FALSE(Save(File(), 5));
  EXPECT_TRUE(S_ISFIFO(Stat(File()).st_mode));
  fs::remove(File());
  fs::create_directory(File());
  EXPECT_FALSE(Save(File(), 5));
  EXPECT_TRUE(fs::is_directory(File()));
}

TEST_F(BestScoreFile, AFileThePlayerMayNotWriteStaysAsItIs) {
  struct Case {
    const char* what;
    mode_t mode;
    bool rootOwned;
  } cases[] = {
      {"mode 000, the player's own", 0000, false},
      {"read-only, root's", 0444, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(File());
    Put(File(), " 42 \r\n");
    if (::geteuid() == 0 && !c.rootOwned) {
      ASSERT_EQ(::chown(File().c_str(), kNobody, kNobody), 0);
    }
    if (::geteuid() != 0 && c.rootOwned) continue;  // no root here to own it
    ::chmod(File().c_str(), c.mode);
    const struct stat before = Stat(File());
    EXPECT_TRUE(AsPlayer([&] { return !Save(File(), 50); }));
    const struct stat after = Stat(File());
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_uid, before.st_uid);
    ::chmod(File().c_str(), 0644);
    EXPECT_EQ(Slurp(File()), " 42 \r\n");
    EXPECT_EQ(Entries(), 1u);
  }
}

TEST_F(BestScoreFile, AFolderThatTakesNoNewFileStillSavesInPlace) {
  Put(File(), " 1 \r\n");
  ::chmod(File().c_str(), 0666);
  ::chmod(dir_.c_str(), 0555);
  EXPECT_TRUE(AsPlayer([&] { return Save(File(), 2); }));
  ::chmod(dir_.c_str(), 0777);
  EXPECT_EQ(Slurp(File()), " 2 \r\n");
  EXPECT_EQ(Entries(), 1u);
}

TEST_F(BestScoreFile, ALeftoverOfAKilledSaveIsRemovedByTheNext) {
  Put(File(), " 1 \r\n");
  Put(dir_ / "HiScore.dat.new", " 99");  // a save killed halfway
  ASSERT_TRUE(Save(File(), 2));
  EXPECT_EQ(Slurp(File()), " 2 \r\n");
  EXPECT_EQ(Entries(), 1u);

  // A leftover that is a link leads nowhere: what it points at is not touched.
  Put(dir_ / "victim", "keep");
  fs::create_symlink("victim", dir_ / "HiScore.dat.new");
  ASSERT_TRUE(Save(File(), 3));
  EXPECT_EQ(Slurp(dir_ / "victim"), "keep");
  EXPECT_EQ(Slurp(File()), " 3 \r\n");
  EXPECT_EQ(Entries(), 2u);
}

TEST_F(BestScoreFile, AFailedWriteLeavesTheOldBestScore) {
  Put(File(), " 57 \r\n");
  // Writes past three bytes fail, as on a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit tiny = old;
  tiny.rlim_cur = 3;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
  const bool saved = Save(File(), 1234);
  ::setrlimit(RLIMIT_FSIZE, &old);

  EXPECT_FALSE(saved);
  EXPECT_EQ(Slurp(File()), " 57 \r\n");
  EXPECT_EQ(Entries(), 1u);
}

TEST_F(BestScoreFile, AMissingFolderMakesNoFile) {
  EXPECT_FALSE(Save(dir_ / "missing" / "HiScore.dat", 9));
  EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

// Copies of the game ending at once: each saves only over a worse score, so the best one is
// what stays, whatever order they come in.
TEST_F(BestScoreFile, CopiesSavingAtOnceKeepTheBestScore) {
  constexpr int kCopies = 8;
  for (int round = 0; round < 5; ++round) {
    Put(File(), "-100 \r\n");
    std::vector<pid_t> copies;
    for (int i = 0; i < kCopies; ++i) {
      const pid_t pid = ::fork();
      if (pid == 0) {
        // Scores in an order that differs from round to round.
        Save(File(), (i * 5 + round) % kCopies);
        ::_exit(0);
      }
      copies.push_back(pid);
    }
    for (pid_t pid : copies) ::waitpid(pid, nullptr, 0);
    EXPECT_EQ(Slurp(File()), HiScoreText(kCopies - 1)) << "round " << round;
    EXPECT_EQ(Entries(), 1u);
  }
}

}  // namespace
}  // namespace zanthorp
