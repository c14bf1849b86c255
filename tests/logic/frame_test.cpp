// One frame of play on the fake game window (outer size 6030 x 8175 twips): the exact order of
// sprites and letters, their places, the caption and the two flags the frame reads and writes.
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "fake_platform.h"
#include "game/state.h"

namespace zanthorp {
namespace {

using S = BrellokState;
using Ops = std::vector<std::string>;

// "imgBrellokMask0" belongs to "imgBrellok0", "imgBurstMask" to "imgBurst".
std::string MaskOf(const std::string& picture) {
  // The empty check guards back(), and the cast keeps isdigit defined for negative char values.
  // Just one trailing digit moves behind "Mask".
  const bool indexed = !picture.empty() && std::isdigit(static_cast<unsigned char>(picture.back()));
  return indexed ? picture.substr(0, picture.size() - 1) + "Mask" + picture.back()
                 : picture + "Mask";
}

// The frame as lines: "clear", "imgTree@500,500", "text Q@780,350"; every sprite's mask is checked.
Ops Describe(const std::vector<testing::DrawOp>& ops) {
  Ops out;
  for (const testing::DrawOp& op : ops) {
    std::ostringstream line;
    switch (op.kind) {
      case testing::DrawOp::Clear:
        line << "clear";
        break;
      case testing::DrawOp::Sprite:
        EXPECT_EQ(testing::PicName(op.mask), MaskOf(testing::PicName(op.picture)));
        line << testing::PicName(op.picture) << "@" << op.x << "," << op.y;
        break;
      case testing::DrawOp::Text:
        line << "text " << op.text << "@" << op.x << "," << op.y;
        break;
      default:
        // Boxes and repaints come out as "other", so one that slips into a frame breaks the
        // comparison.
        line << "other";
    }
    out.push_back(line.str());
  }
  return out;
}

Brellok Make(S state, int16_t x, int16_t y, char letter, int16_t facing) {
  return {x, y, static_cast<int16_t>(letter), facing, 55, state};
}

const std::string kBranch = "imgTree@500,500";
const std::string kChick0 = "imgHina0@2640,100";  // 6030 / 2 - 750 / 2
const std::string kChick1 = "imgHina1@2640,100";

class Frame : public ::testing::Test {
 protected:
  void SetUp() override { game.CreateMainWindow(); }
  testing::FakeForm& Window() { return *svc.forms.back(); }
  // Drops what earlier frames recorded, so the result is one frame. Each call also flips
  // HinaFrame, so the expected chick depends on how many frames were drawn before.
  Ops Draw() {
    Window().ops.clear();
    game.DrawFrame();
    return Describe(Window().ops);
  }

  // Declared before game, which takes it in its initialiser, and therefore destroyed after it.
  testing::FakeServices svc;
  Game game{svc};
};

TEST_F(Frame, EmptyGameShowsBranchAndChickAndRewritesTheCaption) {
  Window().caption = "stale";
  EXPECT_EQ(Draw(), (Ops{"clear", kBranch, kChick0}));
  EXPECT_EQ(Window().caption, "[ ZANTHORP ] スコア : 0点   ミス : 0回");
  EXPECT_EQ(Window().caption, Window().design.caption);
  // The frame is drawn without pumping events, so no onPump callback can change the table halfway
  // through.
  EXPECT_EQ(svc.pumps, 0);
}

// A rising slot gets its letter in upper case, 680 right of and 150 below the sprite's place:
// 100,200 gives 780,350 and 900,-1000 gives 1580,-850. A popped slot adds a burst at its own
// place, a falling one has just its sprite, and the free slot 3 draws nothing.
TEST_F(Frame, SlotsAreDrawnInOrderEachLetterRightAfterItsOwnSprite) {
  game.BrellokTable[0] = Make(S::Rising, 100, 200, 'q', 0);
  game.BrellokTable[1] = Make(S::Popped, 300, 400, 'b', 1);
  game.BrellokTable[2] = Make(S::Falling, 500, 600, 'c', 0);
  game.BrellokTable[3] = Make(S::Free, 700, 800, 'd', 0);
  game.BrellokTable[4] = Make(S::Rising, 900, -1000, 'y', 7);  // any facing but 0 is mirrored
  game.BrellokTable[19] = Make(S::Falling, -2000, 9000, 'e', 1);  // outside: drawn and clipped
  EXPECT_EQ(Draw(), (Ops{"clear", kBranch, kChick0,
                         "imgBrellok0@100,200", "text Q@780,350",
                         "imgBrellokDead1@300,400", "imgBurst@300,400",
                         "imgBrellokDead0@500,600",
                         "imgBrellok1@900,-1000", "text Y@1580,-850",
                         "imgBrellokDead1@-2000,9000"}));
}

// Adding the letter's offsets to 32700 gives 33380 across and 32850 down, both above the 16-bit
// maximum, so both must stop at 32767 rather than wrap to a negative place.
TEST_F(Frame, LetterTakesTheWindowsCurrentLookAndItsPlaceStopsAtTheSixteenBitLimit) {
  Window().SetForeColour({255, 255, 255});
  Window().SetFontSize(14);
  game.BrellokTable[0] = Make(S::Rising, 32700, 32700, 'a', 0);
  Draw();
  const testing::DrawOp& letter = Window().ops.back();
  ASSERT_EQ(letter.kind, testing::DrawOp::Text);
  EXPECT_EQ(letter.text, "A");
  EXPECT_EQ(letter.x, 32767);
  EXPECT_EQ(letter.y, 32767);
  EXPECT_EQ(letter.colour, (Rgb{255, 255, 255}));
  EXPECT_EQ(letter.fontPoints, 14);
}

// The first icon is at 5320 and each further one 480 to the left, so the fifth is at 5320 - 4 *
// 480 = 3400. A negative count draws none.
TEST_F(Frame, OneIconPerPinchBallLeftStepsToTheLeft) {
  struct Case {
    int16_t balls;
    Ops icons;
  } cases[] = {
      {1, {"imgPinchBall@5320,100"}},
      {5, {"imgPinchBall@5320,100", "imgPinchBall@4840,100", "imgPinchBall@4360,100",
           "imgPinchBall@3880,100", "imgPinchBall@3400,100"}},
      {-3, {}},
  };
  for (const Case& c : cases) {
    game.PinchBalls = c.balls;
    // Read before Draw(), which flips HinaFrame: the flag picks the picture of the coming frame.
    Ops expected{"clear", kBranch, game.HinaFrame ? kChick1 : kChick0};
    expected.insert(expected.end(), c.icons.begin(), c.icons.end());
    EXPECT_EQ(Draw(), expected) << c.balls << " balls";
  }
}

TEST_F(Frame, MissBannerShowsOnceAndTheBreakBannerCoversIt) {
  game.PinchBalls = 1;
  game.MissFlash = kTrue;
  game.BreakTime = kTrue;
  const std::string miss = "imgMiss@1500,3412.5";  // 6030/2 - 3030/2, 8175/2 - 1350/2
  const std::string brk = "imgBreakTime@975,3000";  // 6030/2 - 4080/2
  EXPECT_EQ(Draw(), (Ops{"clear", kBranch, kChick0, "imgPinchBall@5320,100", miss, brk}));
  EXPECT_EQ(game.MissFlash, kFalse);
  // The first frame cleared MissFlash but not BreakTime, so the second keeps just the break
  // banner, and the chick has moved on to its other picture.
  EXPECT_EQ(Draw(), (Ops{"clear", kBranch, kChick1, "imgPinchBall@5320,100", brk}));
}

// The caption shows Score times 100. 21474837 * 100 = 2147483700 is 53 above the 32-bit maximum,
// so the product has to be formed in a wider type.
TEST_F(Frame, CaptionShowsPointsAndMissesInPlainDecimal) {
  struct Case {
    int32_t score, misses;
    const char* caption;
  } cases[] = {
      {-1, 1, "[ ZANTHORP ] スコア : -100点   ミス : 1回"},
      {42, 99999, "[ ZANTHORP ] スコア : 4200点   ミス : 99999回"},
      // beyond 32 bits the true points still show, never a wrapped number
      {21474837, 0, "[ ZANTHORP ] スコア : 2147483700点   ミス : 0回"},
      {INT32_MIN, 0, "[ ZANTHORP ] スコア : -214748364800点   ミス : 0回"},
  };
  for (const Case& c : cases) {
    game.Score = c.score;
    game.MissCount = c.misses;
    game.DrawFrame();
    EXPECT_EQ(Window().caption, c.caption);
  }
}

TEST_F(Frame, ChickAlternatesWithEveryCall) {
  const std::string expected[] = {kChick0, kChick1, kChick0, kChick1};
  const int16_t flags[] = {kTrue, kFalse, kTrue, kFalse};
  for (int call = 0; call < 4; ++call) {
    // Index 2 is the chick, after the clear and the branch. HinaFrame, read after the draw, is
    // already set for the next frame.
    EXPECT_EQ(Draw().at(2), expected[call]) << "call " << call;
    EXPECT_EQ(game.HinaFrame, flags[call]) << "call " << call;
  }
}

}  // namespace
}  // namespace zanthorp
