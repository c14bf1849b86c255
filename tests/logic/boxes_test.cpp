// The message boxes: the rules, the best score and the about text, and the game window's menu
// that opens them or ends the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "fake_platform.h"
#include "front/title_screen.h"
#include "game/state.h"

namespace zanthorp {
namespace {

using testing::FakeServices;
using testing::ProgramEnded;

// Counts characters by skipping UTF-8 continuation bytes, those of the form 10xxxxxx. A "─" is
// three bytes of which just the first is counted, so a run of 29 gives 29, not 87.
size_t CodePoints(const std::string& utf8) {
  return static_cast<size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// The text cut at every run of CRs: each line with the number of CRs that follow it.
std::vector<std::pair<std::string, int>> Lines(const std::string& text) {
  std::vector<std::pair<std::string, int>> lines;
  size_t at = 0;
  while (at < text.size()) {
    // Both searches return npos when nothing is left, so they are clamped to the size, which also
    // ends the loop. "a\r\rb" gives {"a", 2} and {"b", 0}.
    const size_t cr = std::min(text.find('\r', at), text.size());
    const size_t next = std::min(text.find_first_not_of('\r', cr), text.size());
    lines.emplace_back(text.substr(at, cr - at), static_cast<int>(next - cr));
    at = next;
  }
  return lines;
}

class BoxesTest : public ::testing::Test {
 protected:
  void SetUp() override { game.CreateMainWindow(); }
  // Exactly one box is expected since the list was last cleared. The count check lets the test go
  // on, but at(0) throws on an empty list instead of reading past it.
  const FakeServices::Box& OnlyBox() {
    EXPECT_EQ(svc.boxes.size(), 1u);
    return svc.boxes.at(0);
  }
  // Declared before the game, which is built on it: members are constructed in this order and
  // destroyed in reverse.
  FakeServices svc;
  Game game{svc};
};

TEST_F(BoxesTest, RulesAreFifteenLinesWithTheirCarriageReturns) {
  const std::vector<std::pair<std::string, int>> expected = {
      {"● ルール ─────────────────────────────", 2},
      {"    風船でのぼってくるオオカミたちからヒナを守ってください。", 1},
      {"    オオカミがヒナのところまで到達してしまうとゲームオーバーです。", 3},
      {"● オオカミの倒し方 ─────────────────────────", 2},
      {"    風船に描かれた「Ａ」～「Ｚ」のキーを押して風船を割ります。", 1},
      {"    ミスするとオオカミのスピードが速くなってしまうぞ！！", 3},
      {"● ピンチボールの使い方 ───────────────────────", 2},
      {"    ピンチになったら「Enter」キーを押してください。", 1},
      {"    ピンチボールの数だけ使えます。 (ただし、得点にはなりません。)", 3},
      {"● スコアについて ──────────────────────────", 2},
      {"    オオカミを１匹倒すとプラス１００点。ミスするとマイナス１００点です。", 1},
      {"    ミスに注意して高得点を目指しましょう。", 3},
      {"● ブレイクタイムとゲームの一時中断について ───────────────", 2},
      {"    ブレイクタイムではオオカミは襲ってきません。パニクった頭と目を休憩させましょう。", 1},
      {"    ゲームを一時中断したいときは「ESC」キーを押します。再度押すと再開します。", 2},
  };
  game.MenuClick(menHelpPlay);
  const FakeServices::Box& box = OnlyBox();
  EXPECT_EQ(box.title, "あそびかた");
  EXPECT_EQ(Lines(box.text), expected);
  // The total includes the 29 carriage returns, which are the sum of the second column above.
  EXPECT_EQ(CodePoints(box.text), 553u);
  EXPECT_EQ(std::count(box.text.begin(), box.text.end(), '\r'), 29);
  EXPECT_EQ(box.text.find('\n'), std::string::npos);
  EXPECT_EQ(box.text.find("\u3000"), std::string::npos);  // every blank is half-width
}

TEST_F(BoxesTest, RulesHeadingsCarryTheirRunsOfBoxDrawingLines) {
  game.ShowHowToPlay();
  const auto lines = Lines(OnlyBox().text);
  const std::pair<const char*, size_t> headings[] = {{"ルール", 29},
                                                     {"オオカミの倒し方", 25},
                                                     {"ピンチボールの使い方", 23},
                                                     {"スコアについて", 26},
                                                     {"ブレイクタイムとゲームの一時中断について", 15}};
  for (int s = 0; s < 5; ++s) {
    std::string heading = std::string("● ") + headings[s].first + " ";
    for (size_t i = 0; i < headings[s].second; ++i) heading += "─";
    EXPECT_EQ(lines.at(3 * s).first, heading);
    // Searching backwards from position 0 can match at the very start alone, which makes this a
    // prefix test.
    for (int body = 1; body <= 2; ++body) EXPECT_EQ(lines.at(3 * s + body).first.rfind("    ", 0), 0u);
  }
}

TEST_F(BoxesTest, TitleScreenAndMenuShowTheSameRules) {
  front::TitleScreen title(game);
  title.Show();
  title.ButtonClick(front::TitleScreen::cmdHowTo);
  game.MenuClick(menHelpPlay);
  // Box 0 comes from the title screen's button and box 1 from the menu. The assertion stops the
  // test here if either is missing, since both are indexed below.
  ASSERT_EQ(svc.boxes.size(), 2u);
  EXPECT_EQ(svc.boxes[0].text, svc.boxes[1].text);
  EXPECT_EQ(svc.boxes[0].title, svc.boxes[1].title);
}

TEST_F(BoxesTest, BestScoreBoxShowsTheTruePointsOfTheScoreReadAtStartUp) {
  // The score is kept in hundreds, so 57 shows as 5700, while 0 stays a single digit. The last
  // case needs 3000000000, above the 32-bit limit of 2147483647, so the points cannot be formed in
  // an int32_t.
  const std::pair<int32_t, std::string> cases[] = {
      {0, "0"}, {7, "700"}, {57, "5700"}, {-5, "-500"}, {30000000, "3000000000"}};
  game.Score = 99999;  // the running game's score never shows
  for (const auto& [hiScore, points] : cases) {
    // OnlyBox needs the previous case's box gone.
    svc.boxes.clear();
    game.HiScore = hiScore;
    game.MenuClick(menGameHiScore);
    const FakeServices::Box& box = OnlyBox();
    EXPECT_EQ(box.title, "ハイスコア");
    EXPECT_EQ(box.text, "ハイスコア : " + points + " 点\r\r新記録に挑戦！！ がんばって！！");
  }
}

TEST_F(BoxesTest, AboutBoxIsTheTitleLineAndTwoMoreLinesTwoCarriageReturnsApart) {
  game.MenuClick(menHelpAbout);
  const FakeServices::Box& box = OnlyBox();
  EXPECT_EQ(box.title, "アバウト");
  EXPECT_EQ(box.text,
            "[ ZANTHORP (ザンソープ) ] Ver1.0\r\r"
            "Copyright (C) 2026 ZANTHORP 開発チーム\r\r"
            "ご意見・ご感想は、同梱の README をご覧ください。");
  const auto lines = Lines(box.text);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].second, 2);
  EXPECT_EQ(lines[1].second, 2);
  EXPECT_EQ(lines[2].second, 0);
}

TEST_F(BoxesTest, BoxesNeitherPauseTheGameNorChangeItsState) {
  // The values differ from each other, so a field that was reset or mixed up with another shows in
  // the comparison below.
  game.Score = 12;
  game.TickCount = 34;
  game.BreakTime = kTrue;
  game.BaseSpeed = 50;
  game.PinchBalls = 2;
  svc.log.clear();
  for (int item : {menGameHiScore, menHelpPlay, menHelpAbout}) game.MenuClick(item);
  EXPECT_EQ(svc.log, (std::vector<std::string>{"MessageBox ハイスコア", "MessageBox あそびかた",
                                               "MessageBox アバウト"}));
  EXPECT_EQ(game.Paused, kFalse);
  EXPECT_EQ((std::vector<int>{game.Score, game.TickCount, game.BreakTime, game.BaseSpeed,
                              game.PinchBalls}),
            (std::vector<int>{12, 34, kTrue, 50, 2}));
}

TEST_F(BoxesTest, QuitEndsTheGameEvenWhilePaused) {
  game.Paused = kTrue;
  // The fake platform ends the program by throwing, so the test regains control and can still read
  // the log.
  EXPECT_THROW(game.MenuClick(menGameQuite), ProgramEnded);
  EXPECT_EQ(svc.log.back(), "End");
}

TEST_F(BoxesTest, AnUnknownMenuItemDoesNothing) {
  svc.log.clear();
  game.MenuClick(4);
  game.MenuClick(-1);
  EXPECT_TRUE(svc.log.empty());
}

}  // namespace
}  // namespace zanthorp
