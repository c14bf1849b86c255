#include "front/title_screen.h"

#include <cstdint>
#include <string>

#include "game/state.h"

namespace zanthorp::front {
namespace {

constexpr int32_t kClientWidth = 5430;   // twips: 362 pixels
constexpr int32_t kClientHeight = 4515;  // twips: 301 pixels
constexpr double kFontPoints = 11.25;
constexpr double kButtonFontPoints = 9;
constexpr int32_t kFrameMs = 50;

constexpr double kArtTop = 800;
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kRed{255, 0, 0};

struct TitleText {
  double x, y;
  Rgb colour;
};
constexpr TitleText kSubtitle{1800, 500, kBlue};
constexpr TitleText kKatakanaTitle{1800, 1900, kRed};
constexpr TitleText kBestScore{3000, 4100, kBlack};

// A hand-edited best-score file can hold a score whose points do not fit 32 bits: the line
// shows the true product rather than a wrapped one.
std::string BestScoreLine(int32_t hiScore) {
  return "  ハイスコア : " + std::to_string(int64_t{hiScore} * kPointsPerPop) + " 点";
}

void PrintIn(Form& form, const TitleText& where, const std::string& text) {
  form.SetForeColour(where.colour);
  form.Print(where.x, where.y, text);
}

}  // namespace

TitleScreen::TitleScreen(Game& game) : game_(game) {}
TitleScreen::~TitleScreen() = default;

FormDesign TitleScreen::Design() {
  FormDesign d;
  d.name = "frmTitle";
  d.caption = "[ ZANTHORP ]";
  d.clientWidth = kClientWidth;
  d.clientHeight = kClientHeight;
  d.backColour = kWhite;
  d.foreColour = kBlack;
  d.fontPoints = kFontPoints;
  d.timerInterval = kFrameMs;
  // cmdStart comes first in the tab order although it stands below cmdHowTo.
  d.buttons = {
      {"cmdHowTo", "あそびかた", 1920, 2640, 1815, 495, 1, kButtonFontPoints},
      {"cmdStart", "はじめる", 1920, 3360, 1815, 495, 0, kButtonFontPoints},
  };
  return d;
}

void TitleScreen::Show() {
  if (!form_) {
    backBrelloks_ = {};
    form_ = game_.svc.CreateForm(Design(), *this);
    Load();
  }
  form_->Show();
  form_->SetFocus(cmdStart);
}

void TitleScreen::Load() {
  form_->CentreOnScreen();
  SetUpBackBrelloks(backBrelloks_, *form_, game_.svc);
}

void TitleScreen::Timer() { DrawTitleFrame(); }

void TitleScreen::DrawTitleFrame() {
  if (!form_) return;
  Form& w = *form_;
  w.Clear();
  MoveBackBrelloks(backBrelloks_, w, game_.svc, kTitleRespawnDepth);
  // Centred on half the outer width, fraction kept.
  const double artLeft = w.Width() / 2.0 - PicWidth(Pic::imgTitleArt) / 2.0;
  w.DrawSprite(Pic::imgTitleArtMask, Pic::imgTitleArt, artLeft, kArtTop);
  PrintIn(w, kSubtitle, "タイピング練習ゲーム");
  PrintIn(w, kKatakanaTitle, "  ザンソープ");
  PrintIn(w, kBestScore, BestScoreLine(game_.HiScore));  // leaves the fore colour black
}

void TitleScreen::ButtonClick(int button) {
  if (!form_) return;
  switch (button) {
    case cmdStart:
      StartClick();
      break;
    case cmdHowTo:  // the title stays as it was once the box is closed
      game_.ShowHowToPlay();
      break;
    default:
      break;
  }
}

// The level selection is on screen before the title goes, so a window is open at every moment.
void TitleScreen::StartClick() {
  game_.ShowLevelSelect();
  Unload();
}

void TitleScreen::Unload() {
  form_.reset();
  backBrelloks_ = {};
}

}  // namespace zanthorp::front
