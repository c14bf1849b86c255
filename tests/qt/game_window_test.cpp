// The real game window on Qt: key presses reach the game, and the caption follows the score.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWidget>

#include "game/state.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_services.h"

namespace zanthorp {
namespace {

// Delivers the key directly to the window and returns after it is handled, so the game's state can
// be checked at once.
void Press(QWidget* w, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
}

TEST(GameWindow, KeysInCaptionOut) {
  QtServices svc;
  Game game(svc);
  game.CreateMainWindow();
  auto& form = static_cast<QtForm&>(game.frmMain());
  form.Show();
  QWidget* window = form.window();
  EXPECT_EQ(window->windowTitle().toStdString(), "[ ZANTHORP ] スコア : 0点   ミス : 0回");
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
  // Equal limits leave the player no way to resize the window.
  EXPECT_EQ(window->minimumSize(), window->maximumSize());

  // Two rising brelloks bear k; one bears c.
  game.BrellokTable[0] = {100, 5000, 'k', 0, 0, BrellokState::Rising};
  game.BrellokTable[1] = {900, 6000, 'k', 1, 0, BrellokState::Rising};
  game.BrellokTable[2] = {1900, 6000, 'c', 1, 0, BrellokState::Rising};
  Press(window, Qt::Key_K);
  Press(window, Qt::Key_Z);
  game.DrawFrame();
  // K earns 100 points although two brelloks bear k, and Z, which none bears, counts as the one
  // miss.
  EXPECT_EQ(window->windowTitle().toStdString(), "[ ZANTHORP ] スコア : 100点   ミス : 1回");
  // Neither key touched the brellok with c, which leaves it as the target for the presses below.
  EXPECT_EQ(game.BrellokTable[2].State, BrellokState::Rising);

  Press(window, Qt::Key_Escape);
  EXPECT_EQ(game.Paused, kTrue);
  Press(window, Qt::Key_C);  // ignored while paused
  Press(window, Qt::Key_Escape);
  Press(window, Qt::Key_C);
  game.DrawFrame();
  // Of the two C presses only the one after the second Escape counted: the score went from 100 to
  // 200, and the paused press added no miss.
  EXPECT_EQ(window->windowTitle().toStdString(), "[ ZANTHORP ] スコア : 200点   ミス : 1回");
}

// Qt would take a key that matches a shortcut before the window got it as a key press, and the
// game needs its keys.
TEST(GameWindow, HasItsMenusWithoutShortcuts) {
  QtServices svc;
  Game game(svc);
  game.CreateMainWindow();
  QMenuBar* bar = static_cast<QtForm&>(game.frmMain()).menuBar();
  ASSERT_NE(bar, nullptr);
  QStringList captions;
  for (QAction* menu : bar->actions()) {
    captions << menu->text();
    for (QAction* item : menu->menu()->actions()) {
      captions << item->text();
      EXPECT_TRUE(item->shortcut().isEmpty());
    }
  }
  // The list is flat, each menu's caption followed by those of its items, so the order is checked
  // too.
  EXPECT_EQ(captions, (QStringList{"ゲーム", "ハイスコア", "終了", "ヘルプ", "あそびかた", "アバウト"}));
}

}  // namespace
}  // namespace zanthorp
