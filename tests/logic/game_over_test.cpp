// The results at game over: banner, panel, the three lines, the wait, the best-score save and
// the end, on the fake game window (outer width 6030 twips); HiScore.dat lives in the fake's files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "fake_platform.h"
#include "fresh_game.h"
#include "game/state.h"

namespace zanthorp {
namespace {

using testing::DrawOp;
using testing::ProgramEnded;

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kRed{255, 0, 0};

// The ratings, with their ideographic blanks and the eighth note spelt out.
const std::string kRatingCalm = "ゆっくりおちついて！！";
const std::string kRatingClose = "おしい！！\u3000がんばって！！";
const std::string kRatingGood = "なかなかやるねぇ\u266A";
const std::string kRatingGenius = "すごい！！\u3000天才！！";
const std::string kRatingPerfect = "すばらしい！！\u3000完璧！！";

const std::string kBestFile = "/prog/HiScore.dat";

// HiScore.dat's content, nullopt while there is none.
std::optional<std::string> Stored(const testing::FakeServices& s) {
  const auto it = s.files.find(kBestFile);
  if (it == s.files.end()) return std::nullopt;
  return it->second;
}

class GameOverTest : public ::testing::Test {
 protected:
  void SetUp() override { game.CreateMainWindow(); }

  testing::FakeForm& Window() { return *svc.forms.back(); }
  void EndGame() { EXPECT_THROW(game.GameOver(), ProgramEnded); }
  std::vector<std::string> Texts() {
    std::vector<std::string> out;
    for (const DrawOp& op : Window().ops)
      if (op.kind == DrawOp::Text) out.push_back(op.text);
    return out;
  }

  testing::FakeServices svc;
  Game game{svc};
};

TEST_F(GameOverTest, BannerPumpPanelLinesPumpWaitThenTheEnd) {
  game.Score = 42;
  game.HiScore = 0;
  game.MissCount = 3;
  game.Paused = kTrue;  // neither a pause nor a break holds the results back
  game.BreakTime = kTrue;
  Window().caption = "last frame";
  svc.log.clear();

  EndGame();

  const std::vector<std::string> expected = {
      "Clear",
      "Sprite imgMessage2 1357.5 2000",
      "Pump",
      "Box 500 4000 5530 6200",
      "Text 1000 4500 スコア  : 4200 点 (新記録)",
      "Text 1000 5000 ミス     : 3 回",
      "Text 1000 5500 評価    : " + kRatingClose,
      "Pump",
      "Sleep 5000",
      "Save " + kBestFile,
      "End",
  };
  EXPECT_EQ(svc.log, expected);
  EXPECT_EQ(Stored(svc), " 42 \r\n");
  EXPECT_EQ(Window().caption, "last frame");
  EXPECT_EQ(Window().ops[1].mask, Pic::imgMessageMask2);
}

TEST_F(GameOverTest, PanelIsOutlinedWhiteAndFilledRedAndTheLinesAreBlackAt14Points) {
  EndGame();
  const auto& ops = Window().ops;
  int boxes = 0, texts = 0;
  for (const DrawOp& op : ops) {
    if (op.kind == DrawOp::Box) {
      ++boxes;
      EXPECT_EQ(op.colour, kWhite);
      EXPECT_EQ(op.fill, kRed);
    }
    if (op.kind == DrawOp::Text) {
      ++texts;
      EXPECT_EQ(op.colour, kBlack);
      EXPECT_EQ(op.fontPoints, 14);
    }
  }
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(texts, 3);
  // The window keeps the new look for anything drawn later.
  EXPECT_EQ(Window().foreColour, kBlack);
  EXPECT_EQ(Window().fontPoints, 14);
}

TEST_F(GameOverTest, BannerIsDrawnAlreadyInTheResultsWhiteAndSize) {
  Rgb colour;
  double points = 0;
  svc.onPump = [&] {
    if (svc.pumps != 1) return;
    colour = Window().foreColour;
    points = Window().fontPoints;
  };
  EndGame();
  EXPECT_EQ(colour, kWhite);
  EXPECT_EQ(points, 14);
}

TEST_F(GameOverTest, RatingChangesAtEachBandsUpperBound) {
  struct Case {
    int32_t score;
    std::string points;
    const std::string& rating;
  } cases[] = {
      {-99, "-9900", kRatingCalm},   {0, "0", kRatingCalm},
      {1, "100", kRatingClose},      {100, "10000", kRatingClose},
      {101, "10100", kRatingGood},   {200, "20000", kRatingGood},
      {201, "20100", kRatingGenius}, {300, "30000", kRatingGenius},
      {301, "30100", kRatingPerfect}, {1000000, "100000000", kRatingPerfect},
  };
  for (const Case& c : cases) {
    testing::FreshGame fresh;
    auto& [s, g] = fresh;
    g.Score = c.score;
    g.HiScore = INT32_MAX;  // no record, no file
    EXPECT_THROW(g.GameOver(), ProgramEnded);
    std::vector<std::string> texts;
    for (const DrawOp& op : s.forms.back()->ops)
      if (op.kind == DrawOp::Text) texts.push_back(op.text);
    const std::vector<std::string> expected = {
        "スコア  : " + c.points + " 点",
        "ミス     : 0 回",
        "評価    : " + c.rating,
    };
    EXPECT_EQ(texts, expected) << "score " << c.score;
    EXPECT_EQ(Stored(s), std::nullopt);
  }
}

TEST_F(GameOverTest, BestScoreIsSavedOnlyWhenStrictlyBeaten) {
  struct Case {
    const char* what;
    int32_t score, hiScore;
    const char* before;  // the file's content before, nullptr for none
    const char* marker;
    const char* after;   // nullptr for no file
  } cases[] = {
      {"beaten", 42, 0, nullptr, " 点 (新記録)", " 42 \r\n"},
      {"beaten by one over an old file", 8, 7, " 7 \r\n", " 点 (新記録)", " 8 \r\n"},
      {"a negative best beaten by -5", -5, -7, "-7 \r\n", " 点 (新記録)", "-5 \r\n"},
      {"equalled", 7, 7, " 7 \r\n", " 点", " 7 \r\n"},
      {"0 with no best", 0, 0, nullptr, " 点", nullptr},
      {"1 with no best", 1, 0, nullptr, " 点 (新記録)", " 1 \r\n"},
      {"below", -99, 5, "junk", " 点", "junk"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::FreshGame fresh;
    auto& [s, g] = fresh;
    if (c.before) s.files[kBestFile] = c.before;
    g.Score = c.score;
    g.HiScore = c.hiScore;
    EXPECT_THROW(g.GameOver(), ProgramEnded);
    const auto& ops = s.forms.back()->ops;
    const auto line1 = std::find_if(ops.begin(), ops.end(),
                                    [](const DrawOp& op) { return op.kind == DrawOp::Text; });
    ASSERT_NE(line1, ops.end());
    EXPECT_EQ(line1->text, "スコア  : " + std::to_string(c.score * 100) + c.marker);
    if (c.after)
      EXPECT_EQ(Stored(s), c.after);
    else
      EXPECT_EQ(Stored(s), std::nullopt);
    EXPECT_EQ(s.log.back(), "End");
  }
}

TEST_F(GameOverTest, AFailedSaveStillEndsTheGame) {
  svc.savesFail = true;
  svc.files[kBestFile] = " 3 \r\n";
  game.Score = 10;
  game.HiScore = 3;
  svc.log.clear();
  EndGame();
  EXPECT_EQ(svc.log.back(), "End");
  EXPECT_EQ(svc.log[svc.log.size() - 2], "Save " + kBestFile);
  EXPECT_EQ(Stored(svc), " 3 \r\n");
}

// The results compare with the best read at start; the save compares once more with what the
// file holds by then, which another copy of the game may have raised.
TEST_F(GameOverTest, ABestSavedMeanwhileByAnotherCopyIsKept) {
  struct Case {
    const char* what;
    int32_t score;
    std::optional<std::string> storedNow, after;
  } cases[] = {
      {"raised to 0 meanwhile", -1, " 0 \r\n", " 0 \r\n"},
      {"raised to an equal score", 5, " 5 \r\n", " 5 \r\n"},
      {"still beaten", 7, " 5 \r\n", " 7 \r\n"},
      {"removed meanwhile", -1, std::nullopt, "-1 \r\n"},
      {"no number any more", 1, "junk", " 1 \r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::FreshGame fresh;
    auto& [s, g] = fresh;
    if (c.storedNow) s.files[kBestFile] = *c.storedNow;
    g.Score = c.score;
    g.HiScore = -100;  // what this copy read at its start
    EXPECT_THROW(g.GameOver(), ProgramEnded);
    EXPECT_EQ(Stored(s), c.after);
    EXPECT_NE(s.forms.back()->ops[3].text.find("新記録"), std::string::npos);
  }
}

TEST_F(GameOverTest, WithoutTheProgramsFolderNothingIsSaved) {
  svc.folder = std::nullopt;
  game.Score = 10;
  svc.log.clear();
  EndGame();
  EXPECT_TRUE(svc.files.empty());
  EXPECT_EQ(svc.log[svc.log.size() - 2], "Sleep 5000");
}

// Keys handled in the two pumps act as in play; each use of Score takes its own moment's value.
TEST_F(GameOverTest, ScoreIsReadAfreshForTheRatingTheMarkerAndTheSave) {
  game.Score = 100;
  game.HiScore = 100;
  game.BrellokTable[0] = {300, 1000, 'a', 0, 60, BrellokState::Rising};
  svc.onPump = [&] {
    game.KeyDown('A', 0);  // the first press pops (101), the second is a miss (100)
  };
  EndGame();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"スコア  : 10100 点 (新記録)", "ミス     : 0 回",
                                               "評価    : " + kRatingGood}));
  EXPECT_EQ(game.Score, 100);
  EXPECT_EQ(game.MissCount, 1);  // the miss came after the lines were drawn
  EXPECT_EQ(Stored(svc), std::nullopt);  // 100 no longer beats 100
}

TEST_F(GameOverTest, TheValueSavedIsTheScoreAfterTheResultsPump) {
  game.Score = 3;
  game.HiScore = 5;
  bool savedBeforeTheWait = true;
  svc.onPump = [&] {
    if (svc.pumps != 2) return;
    savedBeforeTheWait = Stored(svc).has_value();
    game.Score = 30;
  };
  EndGame();
  EXPECT_FALSE(savedBeforeTheWait);
  EXPECT_EQ(Texts()[0], "スコア  : 300 点");
  EXPECT_EQ(Stored(svc), " 30 \r\n");
}

TEST_F(GameOverTest, QuitChosenInAPumpRunsTheResultsAgainAndTheProgramEndsInThere) {
  game.Score = 9;
  svc.onPump = [&] {
    if (svc.pumps == 1) game.MenuClick(menGameQuite);
  };
  svc.log.clear();
  EndGame();
  const std::vector<std::string> expected = {
      "Clear",
      "Sprite imgMessage2 1357.5 2000",
      "Pump",  // the quit chosen here starts the second run
      "Clear",
      "Sprite imgMessage2 1357.5 2000",
      "Pump",
      "Box 500 4000 5530 6200",
      "Text 1000 4500 スコア  : 900 点 (新記録)",
      "Text 1000 5000 ミス     : 0 回",
      "Text 1000 5500 評価    : " + kRatingClose,
      "Pump",
      "Sleep 5000",
      "Save " + kBestFile,
      "End",
  };
  EXPECT_EQ(svc.log, expected);
  EXPECT_EQ(Stored(svc), " 9 \r\n");
}

}  // namespace
}  // namespace zanthorp
