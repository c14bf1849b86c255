#include "front/level_select.h"

#include <cstddef>
#include <string>

#include "platform/numeric.h"


namespace zanthorp::front {
namespace {

constexpr int32_t kClientWidth = 5535;   // twips: 369 pixels
constexpr int32_t kClientHeight = 3450;  // twips: 230 pixels
constexpr int32_t kFrameMs = 50;
constexpr int16_t kNoLevel = -1;

constexpr int32_t kButtonsTop = 2640;
constexpr int32_t kButtonWidth = 1455;
constexpr int32_t kButtonHeight = 495;
constexpr int32_t kButtonLefts[LevelSelect::kLevels] = {360, 2040, 3720};
constexpr const char* kLevelCaptions[LevelSelect::kLevels] = {"むずかしい", "ふつう", "かんたん"};

constexpr double kFaceLeft = 900;  // the face above button 0; each next one 1650 further right
constexpr double kFaceStep = 1650;
constexpr double kFaceTop = 2000;
constexpr int kAlternateFace = 3;  // imgDiff i + 3 is the alternate picture of face i
constexpr double kHeadingTop = 800;

bool IsLevel(int button) { return button >= 0 && button < LevelSelect::kLevels; }

}  // namespace

LevelSelect::LevelSelect(Host& host) : host_(host) {}
LevelSelect::~LevelSelect() = default;

FormDesign LevelSelect::Design() {
  FormDesign d;
  d.name = "frmDifficult";
  d.caption = "[ ZANTHORP ] 難易度選択";
  d.clientWidth = kClientWidth;
  d.clientHeight = kClientHeight;
  d.backColour = {255, 255, 255};
  d.fontPoints = 0;  // none of its own: the toolkit's default font
  d.timerInterval = kFrameMs;
  for (int i = 0; i < kLevels; ++i)
    d.buttons.push_back({"cmdDiff" + std::to_string(i), kLevelCaptions[i], kButtonLefts[i],
                         kButtonsTop, kButtonWidth, kButtonHeight, i, 0});
  d.sprites = {{Pic::imgBGBrellokMask, Pic::imgBGBrellok},
               {Pic::imgLevelHeadingMask, Pic::imgLevelHeading}};
  for (int k = 0; k < kLevels + kAlternateFace; ++k)
    d.sprites.push_back({Pic::imgDiffMask, imgDiff(k)});
  return d;
}

void LevelSelect::Show() {
  if (form_) {
    form_->Show();
    return;
  }
  backBrelloks = {};
  SelectedLevel = 0;
  BlinkOn = kFalse;
  form_ = host_.services().CreateForm(Design(), *this);
  Load();
}

void LevelSelect::Load() {
  form_->CentreOnScreen();
  SetUpBackBrelloks(backBrelloks, *form_, host_.services());
  SelectedLevel = kNoLevel;
  form_->Show();
  // Without this the focus would rest on "むずかしい", first in the tab order.
  form_->SetFocus(kNormal);
}

void LevelSelect::Timer() {
  BlinkOn = static_cast<int16_t>(~BlinkOn);
  DrawLevelFrame();
}

void LevelSelect::DrawLevelFrame() {
  if (!form_) return;
  Form& w = *form_;
  w.Clear();
  MoveBackBrelloks(backBrelloks, w, host_.services(), kLevelRespawnDepth);
  for (int i = 0; i < kLevels; ++i) {
    const bool blinking = i == SelectedLevel && BlinkOn != kTrue;
    const int k = blinking ? i + kAlternateFace : i;
    w.DrawSprite(Pic::imgDiffMask, imgDiff(k), kFaceLeft + kFaceStep * i, kFaceTop);
  }
  w.DrawSprite(Pic::imgLevelHeadingMask, Pic::imgLevelHeading,
               CentredLeft(w.Width(), Pic::imgLevelHeading), kHeadingTop);
}

void LevelSelect::ButtonGotFocus(int button) {
  if (IsLevel(button)) SelectedLevel = static_cast<int16_t>(button);
}

// The pointer over a button moves the focus there; the highlight follows through GotFocus.
void LevelSelect::ButtonMouseMove(int button) {
  if (form_ && IsLevel(button)) form_->SetFocus(button);
}

// The pointer over the background stops every face but leaves the focus where it is.
void LevelSelect::FormMouseMove() { SelectedLevel = kNoLevel; }

// A run holds one game: once the game window exists, a further click chooses nothing.
void LevelSelect::ButtonClick(int button) {
  if (form_ && IsLevel(button) && !host_.GameStarted()) ChooseLevel(button);
}

// The settings are written before the game window loads; this screen stays loaded, hidden,
// through the game window's whole intro and goes only once that has returned.
void LevelSelect::ChooseLevel(int level) {
  form_->Hide();
  host_.StartGame(LevelTable[static_cast<std::size_t>(level)]);
  Unload();
}

void LevelSelect::Unload() { form_.reset(); }

}  // namespace zanthorp::front
