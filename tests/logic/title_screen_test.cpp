// The title screen: how it opens, what one frame draws and in which order and colours, and
// where its two buttons lead.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_platform.h"
#include "front/level_select.h"
#include "front/title_screen.h"
#include "game/state.h"

namespace zanthorp::front {
namespace {

using testing::DrawOp;
using testing::FakeForm;
using testing::FakeServices;

// Opens the title screen on a fake platform and checks its design, its frames and its two ways
// out. Each Timer call is one tick that draws a complete frame, so drawing can be read back
// operation by operation. Order matters in several tests, which compare the whole log or the exact
// sequence of a frame. The Game owns the screen object, which outlives its form.
constexpr const char* kTitleCaption = "[ ZANTHORP ]";
constexpr const char* kLevelCaption = "[ ZANTHORP ] 難易度選択";
constexpr Rgb kBlack{0, 0, 0};

class TitleScreenTest : public ::testing::Test {
 protected:
  // Not done in SetUp, because some tests must act first: one goes through Startup instead,
  // another sets HiScore before the window opens.
  void Open() {
    game.ShowTitleScreen();
    title = game.frmTitle();
    form = svc.FormCaptioned(kTitleCaption);
    ASSERT_NE(form, nullptr);
  }
  FakeServices svc;
  Game game{svc};
  TitleScreen* title = nullptr;
  FakeForm* form = nullptr;
};

TEST_F(TitleScreenTest, StartUpOpensTheTitleCentredWithItsBackgroundSetUpAndFocusOnStart) {
  game.Startup();
  // The best score is read and the generator seeded before the window is created, so the first
  // frame can already rely on both.
  EXPECT_EQ(svc.log, (std::vector<std::string>{"Read /prog/HiScore.dat", "Seed",
                                               "Create [ ZANTHORP ]", "Centre",
                                               "Show [ ZANTHORP ]", "Focus 1"}));
  EXPECT_EQ(svc.randomDraws, 12);  // the background, before the window shows
  FakeForm* w = svc.FormCaptioned(kTitleCaption);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->focus, TitleScreen::cmdStart);
  EXPECT_TRUE(w->ops.empty());  // no frame before the first tick
  EXPECT_EQ(w->timerInterval, 50);
  EXPECT_FALSE(game.HasMainWindow());
}

TEST(TitleScreenDesign, SizesFontAndButtonsWithStartFirstInTheTabOrder) {
  FakeServices svc;
  Game game(svc);
  game.ShowTitleScreen();
  const FakeForm& w = *svc.forms.at(0);
  EXPECT_EQ(w.design.name, "frmTitle");
  EXPECT_EQ(w.Width(), 5520);
  EXPECT_EQ(w.Height(), 4890);
  EXPECT_EQ(w.design.fontPoints, 11.25);
  EXPECT_EQ(w.design.backColour, (Rgb{255, 255, 255}));
  EXPECT_EQ(w.design.foreColour, kBlack);
  EXPECT_TRUE(w.design.menus.empty());
  EXPECT_FALSE(w.design.keyPreview);
  struct Expected {
    const char* name;
    const char* caption;
    int top, tab;
  };
  // In the order of the design, where the rules button comes first. The tab order is the reverse:
  // cmdStart has tab 0 and so comes first there.
  const Expected buttons[] = {{"cmdHowTo", "あそびかた", 2640, 1}, {"cmdStart", "はじめる", 3360, 0}};
  ASSERT_EQ(w.design.buttons.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    const ButtonDesign& b = w.design.buttons[i];
    SCOPED_TRACE(b.name);
    EXPECT_EQ(b.name, buttons[i].name);
    EXPECT_EQ(b.caption, buttons[i].caption);
    EXPECT_EQ((std::vector<int>{b.left, b.top, b.width, b.height}),
              (std::vector<int>{1920, buttons[i].top, 1815, 495}));
    EXPECT_EQ(b.tabIndex, buttons[i].tab);
    EXPECT_EQ(b.fontPoints, 9);
  }
}

TEST_F(TitleScreenTest, AFrameClearsThenBackgroundThenArtThenTheThreeTextsInTheirColours) {
  game.HiScore = 57;
  Open();
  title->Timer();
  const std::vector<DrawOp>& ops = form->ops;
  // 1 clear + 4 background brelloks + 1 title art + 3 texts = 9.
  ASSERT_EQ(ops.size(), 9u);
  EXPECT_EQ(ops[0].kind, DrawOp::Clear);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(ops[i].picture, Pic::imgBGBrellok) << i;
  EXPECT_EQ(ops[5].mask, Pic::imgTitleArtMask);
  // The position is compared as text, so rounding 397.5 to a whole number would fail here.
  EXPECT_EQ(FakeForm::Sprites({ops[5]}), (std::vector<std::string>{"frmTitle_imgTitle@397.5,800"}));
  struct Text {
    double x, y;
    Rgb colour;
    std::string text;
  };
  const Text texts[] = {{1800, 500, {0, 0, 255}, "タイピング練習ゲーム"},
                        {1800, 1900, {255, 0, 0}, "  ザンソープ"},
                        {3000, 4100, kBlack, "  ハイスコア : 5700 点"}};
  for (int i = 0; i < 3; ++i) {
    const DrawOp& op = ops[6 + i];
    SCOPED_TRACE(texts[i].text);
    EXPECT_EQ(op.kind, DrawOp::Text);
    EXPECT_EQ(op.x, texts[i].x);
    EXPECT_EQ(op.y, texts[i].y);
    EXPECT_EQ(op.colour, texts[i].colour);
    EXPECT_EQ(op.text, texts[i].text);
    EXPECT_EQ(op.fontPoints, 11.25);
  }
  // The coloured texts must not leave their colour behind: after the frame the form is back at the
  // black of its design.
  EXPECT_EQ(form->foreColour, kBlack);
  EXPECT_EQ(svc.unlistedSprites, std::vector<std::string>{});  // its pictures came with it
}

TEST_F(TitleScreenTest, TheBestScoreLineShowsTheTruePointsOfAnyHiScore) {
  struct Case {
    int32_t hiScore;
    const char* points;
  };
  // The line shows HiScore * 100. 30000000 gives 3000000000, above the 32-bit limit of 2147483647,
  // so the product needs a wider type. 0 must show as a single 0, which rules out simply appending
  // two zeros.
  const Case cases[] = {{0, "0"},
                        {57, "5700"},
                        {-7, "-700"},
                        {30000000, "3000000000"},  // beyond 32 bits
                        {INT32_MIN, "-214748364800"}};
  Open();
  for (const Case& c : cases) {
    game.HiScore = c.hiScore;
    title->Timer();
    EXPECT_EQ(form->LastFrame().back().text, std::string("  ハイスコア : ") + c.points + " 点");
  }
}

TEST_F(TitleScreenTest, BackgroundBrelloksComeBackUpTo10000TwipsBelow) {
  Open();  // every number 0: all four at Y 4890 with speed 20
  // 395 ticks of 20 rise 7900, and 4890 - 7900 = -3010 is the first position above -3000; after
  // 394 ticks Y is still -2990. The brellok comes back on the tick after that.
  for (int frame = 0; frame < 395; ++frame) title->Timer();
  ASSERT_LT(title->backBrelloks()[0].Y, -3000);
  // The three numbers for the first brellok to return. The middle one sets its depth, 0.5 * 10000
  // = 5000 below the form's height of 4890.
  svc.randoms = {0.0, 0.5, 0.0};
  title->Timer();
  EXPECT_EQ(FakeForm::Sprites(form->LastFrame())[0], "imgBGBrellok@0,9890");  // 4890 + 5000
}

TEST_F(TitleScreenTest, StartShowsTheLevelSelectionBeforeTheTitleUnloads) {
  Open();
  svc.log.clear();
  title->ButtonClick(TitleScreen::cmdStart);
  // The new window is shown and has its focus before the old one unloads, so the program is never
  // without a window.
  EXPECT_EQ(svc.log, (std::vector<std::string>{"Create [ ZANTHORP ] 難易度選択", "Centre",
                                               "Show [ ZANTHORP ] 難易度選択", "Focus 1",
                                               "Unload [ ZANTHORP ]"}));
  EXPECT_EQ(title->form(), nullptr);
  EXPECT_EQ(game.frmTitle(), title);  // the screen object lives on in the game
  ASSERT_NE(svc.FormCaptioned(kLevelCaption), nullptr);
  EXPECT_FALSE(game.HasMainWindow());

  title->Timer();  // a late tick of an unloaded title draws nothing anywhere
  EXPECT_EQ(svc.log.back(), "Unload [ ZANTHORP ]");
}

TEST_F(TitleScreenTest, HowToOpensTheRulesAndTheTitleCarriesOn) {
  Open();
  title->ButtonClick(TitleScreen::cmdHowTo);
  ASSERT_EQ(svc.boxes.size(), 1u);
  EXPECT_EQ(svc.boxes[0].title, "あそびかた");
  // The same form as before, so the title was neither unloaded nor opened again.
  EXPECT_EQ(title->form(), form);
  EXPECT_TRUE(form->visible);
  title->Timer();
  EXPECT_EQ(form->ops.size(), 9u);
}

}  // namespace
}  // namespace zanthorp::front
