// The end of every game: the game-over banner, the results panel with score, misses and a
// rating, five seconds to read them, the new best score saved, and the end of the program.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/hiscore.h"
#include "game/state.h"

namespace zanthorp {
namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};
constexpr double kResultsPoints = 14;
constexpr int16_t kGameOverBanner = 2;
constexpr int32_t kResultsMs = 5000;

constexpr double kPanelInset = 500;  // from the window's left and right edges
constexpr double kPanelTop = 4000;
constexpr double kPanelBottom = 6200;
constexpr double kLineLeft = 1000;
constexpr double kScoreLineY = 4500;
constexpr double kMissLineY = 5000;
constexpr double kRatingLineY = 5500;

// The rating for a Score; each band includes its upper bound.
std::string Rating(int32_t score) {
  if (score <= 0) return "ゆっくりおちついて！！";
  if (score <= 100) return "おしい！！\u3000がんばって！！";
  if (score <= 200) return "なかなかやるねぇ\u266A";
  if (score <= 300) return "すごい！！\u3000天才！！";
  return "すばらしい！！\u3000完璧！！";
}

std::string ScoreLine(int32_t score, int32_t hiScore) {
  return "スコア  : " + std::to_string(Points(score)) + (score > hiScore ? " 点 (新記録)" : " 点");
}

std::string MissLine(int32_t misses) { return "ミス     : " + std::to_string(misses) + " 回"; }

std::string RatingLine(const std::string& rating) { return "評価    : " + rating; }

}  // namespace

void Game::GameOver() {
  Form& w = frmMain();
  w.SetForeColour(kWhite);
  w.SetFontSize(kResultsPoints);
  ShowBanner(kGameOverBanner);
  // Keys handled in the banner's pump still count: each use of Score reads it afresh.
  const std::string rating = Rating(Score);

  // Outlined in the fore colour, filled with the window's red fill.
  w.DrawBox(kPanelInset, kPanelTop, w.Width() - kPanelInset, kPanelBottom);
  w.SetForeColour(kBlack);
  w.Print(kLineLeft, kScoreLineY, ScoreLine(Score, HiScore));
  w.Print(kLineLeft, kMissLineY, MissLine(MissCount));
  w.Print(kLineLeft, kRatingLineY, RatingLine(rating));
  svc.PumpEvents();
  Delay(kResultsMs);

  // A save that fails still ends the game; the old best score stays in its file.
  if (const auto file = ProgramFile("HiScore.dat"); file && Score > HiScore)
    SaveHiScore(svc, *file, Score);
  svc.EndProgram();
  std::abort();  // never reached: the program has ended
}

}  // namespace zanthorp
