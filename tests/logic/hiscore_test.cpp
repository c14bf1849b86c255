// HiScore.dat: what reads as a best score under any locale, the exact written form, and what
// the game asks of the platform to read and save it.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "fake_platform.h"
#include "game/hiscore.h"

namespace zanthorp {
namespace {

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
      {"1e-400", 0},          {"+-1", 0},           {"1.5e1", 15},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseHiScore(c.content), c.expected) << '"' << c.content << '"';
}

// Qt takes the process's locale from the environment; a comma-decimal locale must not change
// what the file says. ./test's set-up makes de_DE.UTF-8 available.
TEST(ParseHiScore, ReadsTheSameUnderACommaDecimalLocale) {
  const std::string before = std::setlocale(LC_ALL, nullptr);
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
      << "the locale de_DE.UTF-8 is missing (scripts/setup makes it)";
  ASSERT_EQ(*std::localeconv()->decimal_point, ',');
  struct Case {
    std::string_view content;
    int32_t expected;
  } cases[] = {{"3.5", 4}, {"2.5", 2}, {"1.5e1", 15}, {"12,7", 12}, {"-7.6", -8}, {"3,5", 3}};
  for (const Case& c : cases) EXPECT_EQ(ParseHiScore(c.content), c.expected) << c.content;
  std::setlocale(LC_ALL, before.c_str());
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

TEST(HiScoreFile, IsReadAndSavedThroughThePlatform) {
  testing::FakeServices svc;
  EXPECT_EQ(ReadHiScore(svc, "/prog/HiScore.dat"), 0);  // no file
  svc.files["/prog/HiScore.dat"] = " 57 \r\n";
  EXPECT_EQ(ReadHiScore(svc, "/prog/HiScore.dat"), 57);

  EXPECT_TRUE(SaveHiScore(svc, "/prog/HiScore.dat", 58));
  EXPECT_FALSE(SaveHiScore(svc, "/prog/HiScore.dat", 58));  // no longer better than the file
  EXPECT_FALSE(SaveHiScore(svc, "/prog/HiScore.dat", -3));
  EXPECT_TRUE(SaveHiScore(svc, "/prog/Other.dat", -3));     // no file yet: any score is saved
  EXPECT_EQ(svc.saves, (std::vector<std::string>{"/prog/HiScore.dat  58 \r\n",
                                                 "/prog/Other.dat -3 \r\n"}));
}

}  // namespace
}  // namespace zanthorp
