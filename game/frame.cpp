// One frame of play, built from nothing on every call: the branch, the chick, every occupied
// slot, the pinch balls left, the caption with points and misses, and the two banners. What is
// drawn later covers what was drawn earlier, so the order below is the picture.
#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/numeric.h"
#include "game/state.h"

namespace zanthorp {
namespace {

constexpr double kBranchX = 500, kBranchY = 500;
constexpr double kChickY = 100;
constexpr int32_t kLetterDX = 680, kLetterDY = 150;  // the letter stands on the balloon
constexpr int32_t kPinchBallRight = 5800, kPinchBallStep = 480;
constexpr double kPinchBallY = 100;
constexpr double kBreakBannerY = 3000;

// The upper-case form of the balloon's letter; a code outside plain ASCII shows nothing.
std::string LetterText(int16_t code) {
  if (code <= 0 || code > 127) return {};
  return std::string(1, static_cast<char>(CapitalOf(code)));
}

int FacingIndex(int16_t facing) { return facing == 0 ? 0 : 1; }

void DrawBrellok(Form& w, const Brellok& b) {
  const int i = FacingIndex(b.Facing);
  switch (b.State) {
    case BrellokState::Rising:
      w.DrawSprite(imgBrellokMask(i), imgBrellok(i), b.X, b.Y);
      w.Print(Saturate16(b.X + kLetterDX), Saturate16(b.Y + kLetterDY), LetterText(b.Letter));
      break;
    case BrellokState::Popped:  // shown once with the burst, before it starts to fall
      w.DrawSprite(imgBrellokDeadMask(i), imgBrellokDead(i), b.X, b.Y);
      w.DrawSprite(Pic::imgBurstMask, Pic::imgBurst, b.X, b.Y);
      break;
    case BrellokState::Falling:
      w.DrawSprite(imgBrellokDeadMask(i), imgBrellokDead(i), b.X, b.Y);
      break;
    case BrellokState::Free:
      break;
  }
}

// Centred by the outer size, fractions kept.
double CentredY(const Form& w, Pic p) { return w.Height() / 2.0 - PicHeight(p) / 2.0; }

void DrawPinchBalls(Form& w, int16_t balls) {
  for (int32_t i = 1; i <= balls; ++i)
    w.DrawSprite(Pic::imgPinchBallMask, Pic::imgPinchBall,
                 Saturate16(kPinchBallRight - kPinchBallStep * i), kPinchBallY);
}

std::string FrameCaption(int32_t score, int32_t misses) {
  return "[ ZANTHORP ] スコア : " + std::to_string(Points(score)) + "点   ミス : " +
         std::to_string(misses) + "回";
}

}  // namespace

void Game::DrawFrame() {
  Form& w = frmMain();
  w.Clear();
  w.DrawSprite(Pic::imgTreeMask, Pic::imgTree, kBranchX, kBranchY);

  // The chick sways with the frames, not with time.
  HinaFrame = static_cast<int16_t>(~HinaFrame);
  const int hina = HinaFrame == kTrue ? 0 : 1;
  w.DrawSprite(imgHinaMask(hina), imgHina(hina), CentredLeft(w.Width(), Pic::imgHina0), kChickY);

  for (const Brellok& b : BrellokTable) DrawBrellok(w, b);

  DrawPinchBalls(w, PinchBalls);
  w.SetCaption(FrameCaption(Score, MissCount));

  if (MissFlash) {  // any number of misses since the last frame shows one banner
    MissFlash = kFalse;
    w.DrawSprite(Pic::imgMissMask, Pic::imgMiss, CentredLeft(w.Width(), Pic::imgMiss),
                 CentredY(w, Pic::imgMiss));
  }
  if (BreakTime)
    w.DrawSprite(Pic::imgBreakTimeMask, Pic::imgBreakTime, CentredLeft(w.Width(), Pic::imgBreakTime),
                 kBreakBannerY);
}

}  // namespace zanthorp
