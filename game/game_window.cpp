// frmMain as designed: drawing area 396 x 501 pixels over the cypress picture, pale yellow
// letters in a 20.25-point Japanese font, a red fill for the results panel, key preview on,
// the timer stopped, the menu bar with its two menus, and the sixteen sprites it draws.
#include "game/state.h"

namespace zanthorp {
namespace {

constexpr int32_t kMainClientWidth = 5940;   // twips
constexpr int32_t kMainClientHeight = 7515;  // twips

FormDesign MainWindowDesign() {
  FormDesign d;
  d.name = "frmMain";
  d.caption = "[ ZANTHORP ] スコア : 0点   ミス : 0回";
  d.clientWidth = kMainClientWidth;
  d.clientHeight = kMainClientHeight;
  d.picture = Pic::frmMainPicture;
  d.foreColour = {255, 255, 192};
  d.fillColour = {255, 0, 0};
  d.fontPoints = 20.25;
  d.keyPreview = true;
  d.timerInterval = 0;
  d.menus = {
      {"ゲーム", {"ハイスコア", "終了"}},      // menGameHiScore, menGameQuite
      {"ヘルプ", {"あそびかた", "アバウト"}},  // menHelpPlay, menHelpAbout
  };
  for (int i = 0; i < 2; ++i)
    d.sprites.insert(d.sprites.end(), {{imgBrellokMask(i), imgBrellok(i)},
                                       {imgBrellokDeadMask(i), imgBrellokDead(i)},
                                       {imgHinaMask(i), imgHina(i)}});
  for (int i = 0; i < 3; ++i) d.sprites.push_back({imgMessageMask(i), imgMessage(i)});
  d.sprites.insert(d.sprites.end(), {{Pic::imgBurstMask, Pic::imgBurst},
                                     {Pic::imgTreeMask, Pic::imgTree},
                                     {Pic::imgPinchBallMask, Pic::imgPinchBall},
                                     {Pic::imgMissMask, Pic::imgMiss},
                                     {Pic::imgBreakTimeMask, Pic::imgBreakTime},
                                     {Pic::imgPauseMask, Pic::imgPause},
                                     {Pic::imgBeeMask, Pic::imgBee}});
  return d;
}

}  // namespace

void Game::CreateMainWindow() { main_ = svc.CreateForm(MainWindowDesign(), *this); }

void Game::ShowMainWindow() {
  CreateMainWindow();
  Load();
}

}  // namespace zanthorp
