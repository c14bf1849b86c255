/*
 * Builds the title window on demand, redraws it whole on every timer tick and passes button clicks
 * to the host. Show creates the form and runs Load only when none exists, so a repeated Show keeps
 * the brelloks where they are. Timer, clicks and drawing all work through form_, which Unload
 * empties once the level selection has been shown.
 */
#include "front/title_screen.h"

#include <cstdint>
#include <string>


namespace zanthorp::front {
namespace {

constexpr int32_t kClientWidth = 5430;   // twips: 362 pixels
constexpr int32_t kClientHeight = 4515;  // twips: 301 pixels
constexpr double kFontPoints = 11.25;
constexpr double kButtonFontPoints = 9;
// Brellok speeds are twips per frame, so this also sets their pace: 60 twips a frame is about 1200
// a second.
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

// Points widens to 64 bits before multiplying, so a huge score can't overflow; a score of 12 reads
// 1200.
std::string BestScoreLine(int32_t hiScore) {
  return "  ハイスコア : " + std::to_string(Points(hiScore)) + " 点";
}

void PrintIn(Form& form, const TitleText& where, const std::string& text) {
  form.SetForeColour(where.colour);
  form.Print(where.x, where.y, text);
}

}  // namespace

TitleScreen::TitleScreen(Host& host) : host_(host) {}
TitleScreen::~TitleScreen() = default;

// ButtonClick gets a button's place in this list, so the order must match the Button enum.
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
  d.sprites = {{Pic::imgBGBrellokMask, Pic::imgBGBrellok},
               {Pic::imgTitleArtMask, Pic::imgTitleArt}};
  return d;
}

void TitleScreen::Show() {
  if (!form_) {
    backBrelloks_ = {};
    // form_ must be set before Load, which dereferences it.
    form_ = host_.services().CreateForm(Design(), *this);
    Load();
  }
  form_->Show();
  form_->SetFocus(cmdStart);
}

void TitleScreen::Load() {
  form_->CentreOnScreen();
  SetUpBackBrelloks(backBrelloks_, *form_, host_.services());
}

void TitleScreen::Timer() { DrawTitleFrame(); }

void TitleScreen::DrawTitleFrame() {
  if (!form_) return;
  Form& w = *form_;
  // Later drawing covers earlier, so the brelloks come first and pass behind the art and text.
  w.Clear();
  MoveBackBrelloks(backBrelloks_, w, host_.services(), kTitleRespawnDepth);
  w.DrawSprite(Pic::imgTitleArtMask, Pic::imgTitleArt, CentredLeft(w.Width(), Pic::imgTitleArt),
               kArtTop);
  PrintIn(w, kSubtitle, "タイピング練習ゲーム");
  PrintIn(w, kKatakanaTitle, "  ザンソープ");
  PrintIn(w, kBestScore, BestScoreLine(host_.BestScore()));  // leaves the fore colour black
}

void TitleScreen::ButtonClick(int button) {
  if (!form_) return;
  switch (button) {
    case cmdStart:
      StartClick();
      break;
    case cmdHowTo:  // the title stays as it was once the box is closed
      host_.ShowHowToPlay();
      break;
    default:
      break;
  }
}

// The level selection is on screen before the title goes, so a window is open at every moment.
void TitleScreen::StartClick() {
  host_.ShowLevelSelect();
  Unload();
}

// Leaves form_ null, so the next Show loads afresh.
void TitleScreen::Unload() {
  form_.reset();
  backBrelloks_ = {};
}

}  // namespace zanthorp::front
