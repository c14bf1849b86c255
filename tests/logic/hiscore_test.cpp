// HiScore.dat: what reads as a best score, the exact written form, and a save that fails
// without losing the old best score.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>

#include "game/hiscore.h"

namespace zanthorp {
namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class HiScoreFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("zanthorp-hiscore-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Path() const { return (dir_ / "HiScore.dat").string(); }
  void Put(std::string_view bytes) const {
    std::ofstream(Path(), std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
  }
  fs::path dir_;
};

TEST(ParseHiScore, ReadsTheFirstFieldAsTheNearest32BitInteger) {
  struct Case {
    std::string_view content;
    int32_t expected;
  } cases[] = {
      {" 42 \r\n", 42},       {"42", 42},           {" 42 ", 42},          {"42\r\n7\r\n", 42},
      {"12,7", 12},           {"2.5", 2},           {"3.5", 4},            {"-7", -7},
      {"-5 \r\n", -5},        {"+8", 8},            {"  1e2  ", 100},      {".5", 0},
      {"1.5e0", 2},           {"\t9\t", 9},         {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},                   {"2147483647.4", 2147483647},
      {"", 0},                {"\r\n", 0},          {"abc", 0},            {"42abc", 0},
      {"42 abc", 0},          {"4 2", 0},           {"2147483648", 0},     {"-2147483649", 0},
      {"2147483647.5", 0},    {"1e400", 0},         {"nan", 0},            {"inf", 0},
      {"-infinity", 0},       {"0x1A", 0},          {"1e", 0},             {".", 0},
      {"-", 0},               {"\"42\"", 0},        {std::string_view("4\0" "2", 3), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseHiScore(c.content), c.expected) << '"' << c.content << '"';
}

TEST(ParseHiScore, ReadsAHugeFieldSafely) {
  EXPECT_EQ(ParseHiScore(std::string(1'000'000, '9')), 0);
  EXPECT_EQ(ParseHiScore(std::string(100'000, ' ') + "42"), 42);
}

TEST(HiScoreText, IsTheWrittenForm) {
  EXPECT_EQ(HiScoreText(42), " 42 \r\n");
  EXPECT_EQ(HiScoreText(0), " 0 \r\n");
  EXPECT_EQ(HiScoreText(-5), "-5 \r\n");
  EXPECT_EQ(HiScoreText(INT32_MIN), "-2147483648 \r\n");
}

TEST_F(HiScoreFile, AMissingFileReadsAsZeroAndIsNotCreated) {
  EXPECT_EQ(ReadHiScore(Path()), 0);
  EXPECT_FALSE(fs::exists(Path()));
}

TEST_F(HiScoreFile, WhatTheGameWritesReadsBack) {
  for (int32_t score : {42, -5, 0, 2147483647}) {
    ASSERT_TRUE(WriteHiScore(Path(), score));
    EXPECT_EQ(Slurp(Path()), HiScoreText(score));
    EXPECT_EQ(ReadHiScore(Path()), score);
  }
  // Nothing but the file itself is left in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(HiScoreFile, BinaryAndHugeFilesReadAsZero) {
  std::string binary(70'000, '\0');
  for (size_t i = 0; i < binary.size(); ++i) binary[i] = char(i * 37 % 256);
  Put(binary);
  EXPECT_EQ(ReadHiScore(Path()), 0);
  Put(std::string(5'000'000, '7'));
  EXPECT_EQ(ReadHiScore(Path()), 0);
  Put(std::string(5'000'000, ' ') + "42");
  EXPECT_EQ(ReadHiScore(Path()), 42);
}

TEST_F(HiScoreFile, AFailedWriteLeavesTheOldBestScore) {
  Put(" 57 \r\n");
  // Writes past three bytes fail, as on a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit tiny = old;
  tiny.rlim_cur = 3;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
  const bool saved = WriteHiScore(Path(), 1234);
  ::setrlimit(RLIMIT_FSIZE, &old);

  EXPECT_FALSE(saved);
  EXPECT_EQ(Slurp(Path()), " 57 \r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(HiScoreFile, AFolderThatCannotBeWrittenLeavesNoFile) {
  EXPECT_FALSE(WriteHiScore((dir_ / "missing" / "HiScore.dat").string(), 9));
  EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

}  // namespace
}  // namespace zanthorp
