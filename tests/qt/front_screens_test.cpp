// The front screens on real Qt windows: where the focus starts, how Tab, the pointer and the
// keys move it and press the buttons, and what a level click writes and opens.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include "front/level_select.h"
#include "front/title_screen.h"
#include "game/state.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_services.h"

namespace zanthorp {
namespace {

// The cast is unchecked: it holds only while the form really is a QtForm, so these tests must run
// on the Qt services.
QPushButton* Button(Form* form, int i) { return static_cast<QtForm*>(form)->button(i); }
QWidget* Window(Form* form) { return static_cast<QtForm*>(form)->window(); }

// An event's handler may post further events, so one pass might not be enough. The passes don't
// wait for new events, so nothing that needs time to elapse can be relied on here.
void Settle() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

// Sends the move straight to w and returns once it is handled; the real cursor stays where it is.
// The position is in w's own pixels, and no mouse button is held.
void MoveOver(QWidget* w, QPoint at) {
  QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(w, &move);
}

// The real platform, except that the intro's waits pass at once.
class InstantSleepServices final : public QtServices {
 public:
  // Records each wait in order instead of holding the thread, so a test can check the lengths.
  void Sleep(int32_t ms) override { sleeps.push_back(ms); }
  std::vector<int32_t> sleeps;
};

class LevelScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    game.ShowLevelSelect();
    Settle();
    level = game.frmDifficult();
    ASSERT_NE(level->form(), nullptr);
  }
  // Looked up afresh on each call, and null when the focus is on no push button. It needs a loaded
  // form, so it can't be used once the level screen is unloaded.
  QPushButton* Focused() const { return qobject_cast<QPushButton*>(Window(level->form())->focusWidget()); }
  // Must stay declared before game, which is built on it: members are destroyed in reverse order,
  // so svc outlives game.
  InstantSleepServices svc;
  Game game{svc};
  front::LevelSelect* level = nullptr;
};

TEST_F(LevelScreen, OpensWithTheNormalLevelFocusedAndHighlighted) {
  EXPECT_EQ(Focused(), Button(level->form(), 1));
  EXPECT_EQ(level->SelectedLevel, 1);
}

TEST_F(LevelScreen, TabCyclesTheLevelsAndTheHighlightFollows) {
  std::vector<int> seen;
  for (int i = 0; i < 4; ++i) {
    // Each Tab goes to the button focused at that moment. From level 1 the presses give 2, then
    // wrap to 0, then 1 and 2 again.
    QTest::keyClick(Focused(), Qt::Key_Tab);
    Settle();
    seen.push_back(level->SelectedLevel);
    EXPECT_EQ(Focused(), Button(level->form(), level->SelectedLevel));
  }
  EXPECT_EQ(seen, (std::vector<int>{2, 0, 1, 2}));
}

TEST_F(LevelScreen, ThePointerMovesTheFocusOverButtonsAndClearsTheHighlightElsewhere) {
  MoveOver(Button(level->form(), 0), {5, 5});
  Settle();
  EXPECT_EQ(level->SelectedLevel, 0);
  EXPECT_EQ(Focused(), Button(level->form(), 0));

  QWidget* surface = Button(level->form(), 0)->parentWidget();
  MoveOver(surface, {5, 5});  // bare drawing area
  Settle();
  // The highlight and the focus part here: -1 marks no level, while button 0 keeps the focus.
  EXPECT_EQ(level->SelectedLevel, -1);
  EXPECT_EQ(Focused(), Button(level->form(), 0));

  MoveOver(Button(level->form(), 0), {6, 6});  // back onto the button that kept the focus
  Settle();
  // The button already had the focus, so no focus event comes to set the highlight again.
  EXPECT_EQ(level->SelectedLevel, -1);
}

TEST_F(LevelScreen, EnterOnALevelSetsItThenTheGameWindowRunsItsIntro) {
  QTest::keyClick(Focused(), Qt::Key_Tab);  // to "かんたん"
  QTest::keyClick(Focused(), Qt::Key_Return);  // holds the thread through the intro
  EXPECT_EQ(game.MaxBrelloks, 1);
  EXPECT_EQ(game.BaseSpeed, 30);
  EXPECT_EQ(game.PinchBalls, 5);
  ASSERT_TRUE(game.HasMainWindow());
  EXPECT_TRUE(Window(&game.frmMain())->isVisible());
  EXPECT_EQ(level->form(), nullptr);  // unloaded once the intro returned
  // The intro asked for two waits, 3000 and then 1000 ms, which were only recorded.
  EXPECT_EQ(svc.sleeps, (std::vector<int32_t>{3000, 1000}));
}

TEST(TitleScreen, OpensFocusedOnStartWhichEnterAndSpacePress) {
  for (int key : {int(Qt::Key_Return), int(Qt::Key_Space)}) {
    // The press unloads the title screen, so each key needs a game of its own.
    QtServices svc;
    Game game(svc);
    game.ShowTitleScreen();
    Settle();
    Form* title = game.frmTitle()->form();
    ASSERT_NE(title, nullptr);
    QWidget* window = Window(title);
    EXPECT_EQ(window->windowTitle().toStdString(), "[ ZANTHORP ]");
    QPushButton* start = qobject_cast<QPushButton*>(window->focusWidget());
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->text().toStdString(), "はじめる");
    QTest::keyClick(start, Qt::Key(key));
    Settle();
    EXPECT_EQ(game.frmTitle()->form(), nullptr) << key;
    ASSERT_NE(game.frmDifficult()->form(), nullptr) << key;
    EXPECT_TRUE(Window(game.frmDifficult()->form())->isVisible());
  }
}

TEST(TitleScreen, TabMovesTheFocusToTheRulesButtonAndBack) {
  QtServices svc;
  Game game(svc);
  game.ShowTitleScreen();
  Settle();
  QWidget* window = Window(game.frmTitle()->form());
  QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(qobject_cast<QPushButton*>(window->focusWidget())->text().toStdString(), "あそびかた");
  QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
  // The second Tab is back at the first button, so the cycle holds just these two.
  EXPECT_EQ(qobject_cast<QPushButton*>(window->focusWidget())->text().toStdString(), "はじめる");
}

}  // namespace
}  // namespace zanthorp
