// The level selection: how it opens, how the highlight follows the focus and the pointer, the
// blink of the highlighted face, and what a click on a level sets and starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "fake_platform.h"
#include "front/level_select.h"
#include "game/state.h"

namespace zanthorp::front {
namespace {

using testing::FakeForm;
using testing::FakeServices;

// Drives the level selection on a fake platform whose log, drawings and pump hook record what the
// screen does. The fixture opens the screen; the tests call its event methods directly, one Timer
// call per tick, and read the last frame. The pointer acts through the focus: a button takes the
// focus, and the focus event moves the highlight. The click tests look in from the pump hook,
// since ButtonClick returns only after the game window's whole intro.
constexpr const char* kLevelCaption = "[ ZANTHORP ] 難易度選択";
constexpr const char* kMainCaption = "[ ZANTHORP ] スコア : 0点   ミス : 0回";

class LevelSelectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.ShowLevelSelect();
    level = game.frmDifficult();
    form = svc.FormCaptioned(kLevelCaption);
    ASSERT_NE(form, nullptr);
  }
  // The face pictures the next frame draws, left to right.
  std::vector<std::string> Faces() {
    // Each call runs one tick and so moves the blink on; two calls in a row see two successive
    // frames.
    level->Timer();
    const std::vector<std::string> sprites = FakeForm::Sprites(form->LastFrame());
    // Sprites 0 to 3 are the background brelloks and sprite 7 is the heading. If the number of
    // background brelloks changes, this range must shift with it.
    return {sprites.begin() + 4, sprites.begin() + 7};
  }
  FakeServices svc;
  Game game{svc};
  LevelSelect* level = nullptr;
  FakeForm* form = nullptr;
};

// Face n usually shows picture n and blinks to picture n + 3, so face 1 alternates between
// imgDiff1 and imgDiff4.
const std::vector<std::string> kStill = {"imgDiff0@900,2000", "imgDiff1@2550,2000",
                                         "imgDiff2@4200,2000"};

TEST_F(LevelSelectTest, LoadCentresSetsUpShowsThenFocusesTheNormalLevel) {
  EXPECT_EQ(svc.log, (std::vector<std::string>{"Create [ ZANTHORP ] 難易度選択", "Centre",
                                               "Show [ ZANTHORP ] 難易度選択", "Focus 1"}));
  // Four background brelloks take three numbers each: 4 * 3 = 12.
  EXPECT_EQ(svc.randomDraws, 12);
  EXPECT_EQ(form->focus, 1);
  EXPECT_EQ(level->SelectedLevel, 1);
  EXPECT_EQ(level->BlinkOn, 0);
  EXPECT_TRUE(form->ops.empty());  // nothing drawn until the first tick
  EXPECT_EQ(form->timerInterval, 50);
  EXPECT_EQ(form->Width(), 5625);
  EXPECT_EQ(form->Height(), 3825);
  std::vector<std::string> buttons;
  for (const ButtonDesign& b : form->design.buttons)
    buttons.push_back(b.name + " " + b.caption + " " + std::to_string(b.left) + " " +
                      std::to_string(b.tabIndex));
  EXPECT_EQ(buttons, (std::vector<std::string>{"cmdDiff0 むずかしい 360 0", "cmdDiff1 ふつう 2040 1",
                                               "cmdDiff2 かんたん 3720 2"}));
}

TEST_F(LevelSelectTest, AFrameIsBackgroundThenFacesThenTheHeadingOnTop) {
  level->Timer();
  const auto frame = form->LastFrame();
  ASSERT_EQ(frame.size(), 8u);
  EXPECT_EQ(form->ops.front().kind, testing::DrawOp::Clear);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(frame[i].picture, Pic::imgBGBrellok);
  for (int i = 4; i < 7; ++i) EXPECT_EQ(frame[i].mask, Pic::imgDiffMask);
  EXPECT_EQ(frame[7].mask, Pic::imgLevelHeadingMask);
  // Half the outer width less half the heading's width, fraction kept.
  EXPECT_EQ(FakeForm::Sprites({frame[7]})[0], "frmDifficult_imgTitle@697.5,800");
}

TEST_F(LevelSelectTest, TheHighlightedFaceAlternatesFromTheSecondTickOnAndTheOthersStandStill) {
  const std::vector<std::string> blink = {"imgDiff0@900,2000", "imgDiff4@2550,2000",
                                          "imgDiff2@4200,2000"};
  // Odd ticks show the usual picture and even ticks the alternate. These four ticks leave the next
  // one, tick 5, on the usual picture.
  EXPECT_EQ(Faces(), kStill);
  EXPECT_EQ(Faces(), blink);
  EXPECT_EQ(Faces(), kStill);
  EXPECT_EQ(Faces(), blink);

  // The phase runs on when the highlight moves: the next tick shows usual pictures.
  level->ButtonMouseMove(0);
  EXPECT_EQ(Faces(), kStill);
  // Tick 6 is even, so face 0 shows picture 0 + 3; ticks 7 and 8 below do the same for face 2 and
  // picture 5.
  EXPECT_EQ(Faces()[0], "imgDiff3@900,2000");
  level->ButtonMouseMove(2);
  EXPECT_EQ(Faces(), kStill);
  EXPECT_EQ(Faces()[2], "imgDiff5@4200,2000");
  EXPECT_EQ(svc.unlistedSprites, std::vector<std::string>{});  // its pictures came with it
}

TEST_F(LevelSelectTest, PointerOverTheBackgroundStopsEveryFaceButLeavesTheFocus) {
  level->FormMouseMove();
  // -1 means that no face is highlighted. The focus stays on button 1, so highlight and focus can
  // differ.
  EXPECT_EQ(level->SelectedLevel, -1);
  EXPECT_EQ(form->focus, 1);
  EXPECT_EQ(Faces(), kStill);
  EXPECT_EQ(Faces(), kStill);

  // Back onto the button that kept the focus: no focus event, so nothing blinks.
  level->ButtonMouseMove(1);
  EXPECT_EQ(level->SelectedLevel, -1);
  EXPECT_EQ(Faces(), kStill);
  EXPECT_EQ(Faces(), kStill);

  // Onto another button: it takes the focus and the highlight.
  level->ButtonMouseMove(2);
  EXPECT_EQ(form->focus, 2);
  EXPECT_EQ(level->SelectedLevel, 2);
}

TEST_F(LevelSelectTest, FocusByTheKeyboardMovesTheHighlight) {
  for (int button : {2, 0, 1}) {
    level->ButtonGotFocus(button);
    EXPECT_EQ(level->SelectedLevel, button);
  }
}

TEST_F(LevelSelectTest, BackgroundBrelloksComeBackUpTo5000TwipsBelow) {
  level->backBrelloks[0].Y = -3001;
  // The three numbers a returning brellok takes. The middle one sets its depth: 0.5 * 5000 = 2500
  // below the form's height.
  svc.randoms = {0.0, 0.5, 0.0};
  level->Timer();
  EXPECT_EQ(FakeForm::Sprites(form->LastFrame())[0], "imgBGBrellok@0,6325");  // 3825 + 2500
}

TEST_F(LevelSelectTest, ButtonIdsOutsideTheThreeLevelsDoNothing) {
  for (int bad : {-1, 3, 100}) {
    level->ButtonMouseMove(bad);
    level->ButtonGotFocus(bad);
    level->ButtonClick(bad);
  }
  EXPECT_EQ(form->focus, 1);
  EXPECT_EQ(level->SelectedLevel, 1);
  EXPECT_FALSE(game.HasMainWindow());
  EXPECT_EQ(game.MaxBrelloks, 0);
}

// A level click, seen from inside the game window's intro and after it.
class LevelClick : public LevelSelectTest {
 protected:
  struct Seen {
    LevelSettings settings{};
    bool levelHidden = false;
    bool levelLoaded = false;
  };
  Seen Click(int button) {
    Seen seen;
    bool first = true;
    svc.onPump = [&] {
      // The intro pumps once for each of its two banners; exchange lets only the first pump
      // through, so the second cannot overwrite the snapshot.
      if (!std::exchange(first, false)) return;
      seen.settings = {game.MaxBrelloks, game.BaseSpeed, game.PinchBalls};
      seen.levelHidden = !form->visible;
      seen.levelLoaded = level->form() != nullptr;
      level->Timer();  // a tick in the intro's pumping draws on the hidden surface
    };
    svc.log.clear();
    level->ButtonClick(button);
    // The hook refers to seen and first, which are locals of this method, so it must be gone
    // before they are.
    svc.onPump = nullptr;
    return seen;
  }
};

TEST(LevelClickRows, EachButtonWritesItsRowBeforeTheGameWindowLoads) {
  const LevelSettings expected[] = {{5, 80, 1}, {3, 50, 3}, {1, 30, 5}};
  for (int button = 0; button < 3; ++button) {
    SCOPED_TRACE(button);
    FakeServices s;
    Game g(s);
    g.ShowLevelSelect();
    FakeForm* w = s.FormCaptioned(kLevelCaption);
    LevelSettings atCreate{};
    bool first = true;
    // Runs at the first banner's pump, so it shows that the row was in place before the intro's
    // first sleep.
    s.onPump = [&] {
      if (!std::exchange(first, false)) return;
      atCreate = {g.MaxBrelloks, g.BaseSpeed, g.PinchBalls};
      EXPECT_FALSE(w->visible);
    };
    g.frmDifficult()->ButtonClick(button);
    s.onPump = nullptr;
    EXPECT_EQ((std::vector<int>{atCreate.MaxBrelloks, atCreate.BaseSpeed, atCreate.PinchBalls}),
              (std::vector<int>{expected[button].MaxBrelloks, expected[button].BaseSpeed,
                                expected[button].PinchBalls}));
    EXPECT_EQ(g.MaxBrelloks, expected[button].MaxBrelloks);
  }
}

TEST_F(LevelClick, HidesThenRunsTheWholeIntroThenUnloads) {
  level->SelectedLevel = 2;  // the clicked button counts, not the highlight
  const Seen seen = Click(0);
  EXPECT_EQ(seen.settings.MaxBrelloks, 5);
  EXPECT_TRUE(seen.levelHidden);
  EXPECT_TRUE(seen.levelLoaded);

  // Gives the position of the line's first entry, or the size of the log if there is none.
  const auto at = [&](const std::string& line) {
    return std::find(svc.log.begin(), svc.log.end(), line) - svc.log.begin();
  };
  const auto hide = at("Hide [ ZANTHORP ] 難易度選択");
  const auto create = at(std::string("Create ") + kMainCaption);
  const auto ticking = at("Timer 100");
  const auto unload = at("Unload [ ZANTHORP ] 難易度選択");
  // unload is the last link of the strict order checked below, so if it lies inside the log, the
  // other three lines were found too.
  ASSERT_LT(unload, static_cast<long>(svc.log.size()));
  EXPECT_EQ(hide, 0);
  EXPECT_LT(hide, create);
  EXPECT_LT(create, ticking);
  EXPECT_LT(ticking, unload);
  EXPECT_EQ(level->form(), nullptr);
  EXPECT_EQ(game.frmDifficult(), level);
  EXPECT_TRUE(game.HasMainWindow());
}

TEST_F(LevelClick, AClickArrivingDuringTheIntroStartsNoSecondGame) {
  svc.onPump = [&] { level->ButtonClick(2); };  // on each banner's pump
  level->ButtonClick(0);
  svc.onPump = nullptr;
  // Both banners' pumps click level 2 while level 0's intro runs. One Create, and a MaxBrelloks of
  // 5 rather than 1, show that neither click took effect.
  EXPECT_EQ(std::count(svc.created.begin(), svc.created.end(), kMainCaption), 1);
  EXPECT_EQ(game.MaxBrelloks, 5);
}

}  // namespace
}  // namespace zanthorp::front
