// frmMain as designed: drawing area 396 x 501 pixels over the cypress picture, pale yellow
// letters in a 20.25-point Japanese font, a red fill for the results panel, key preview on,
// the timer stopped, and the menu bar with its two menus.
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
  return d;
}

}  // namespace

void Game::CreateMainWindow() { main_ = svc.CreateForm(MainWindowDesign(), *this); }

void Game::ShowMainWindow() {
  CreateMainWindow();
  Load();
}

}  // namespace zanthorp
