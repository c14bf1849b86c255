// The faded background brelloks of the front screens: where they start, how they rise, when
// and where they come back from below, and the order they are drawn in.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fake_platform.h"
#include "front/back_brelloks.h"
#include "front/level_select.h"
#include "front/title_screen.h"

namespace zanthorp::front {
namespace {

using testing::FakeForm;
using testing::FakeServices;

struct NoEvents : FormEvents {};

// A bare window of a front screen's design, with its own table.
class BackBrelloksTest : public ::testing::Test {
 protected:
  FakeForm& Screen(const FormDesign& design) {
    form_ = svc.CreateForm(design, events_);
    return static_cast<FakeForm&>(*form_);
  }
  FakeForm& Title() { return Screen(TitleScreen::Design()); }  // 5520 x 4890 outside
  FakeForm& Level() { return Screen(LevelSelect::Design()); }  // 5625 x 3825 outside

  FakeServices svc;
  BackBrelloks table{};

 private:
  NoEvents events_;
  std::unique_ptr<Form> form_;
};

constexpr int32_t kPicWidth = 1755;

TEST_F(BackBrelloksTest, SetUpDrawsThreeNumbersPerEntryAndStartsEveryOneBelowTheWindow) {
  FakeForm& w = Title();
  const double across = w.Width() - kPicWidth;  // 3765
  // Entry 0 takes the lowest values, entry 1 the highest, entries 2 and 3 values in between.
  svc.randoms = {0.0, 0.0, 0.0,
                 (across - 1) / across, 999.0 / 1000, 129.0 / 130,
                 0.5, 0.25, 0.5,
                 0.125, 0.5, 0.75};
  SetUpBackBrelloks(table, w, svc);
  EXPECT_EQ(svc.randomDraws, 12);
  EXPECT_TRUE(w.ops.empty());  // set-up draws nothing
  const std::vector<std::vector<int>> got = {
      {table[0].X, table[0].Y, table[0].Speed}, {table[1].X, table[1].Y, table[1].Speed},
      {table[2].X, table[2].Y, table[2].Speed}, {table[3].X, table[3].Y, table[3].Speed}};
  const std::vector<std::vector<int>> expected = {
      {0, 4890, 20}, {3764, 4890 + 999, 149},
      {1882, 4890 + 250, 20 + 65},   // 1882.5 goes to the even neighbour
      {471, 4890 + 500, 20 + 98}};  // 97.5 too
  EXPECT_EQ(got, expected);
}

TEST_F(BackBrelloksTest, FirstFrameMovesEveryEntryUpByItsSpeedAndDrawsThemInIndexOrder) {
  FakeForm& w = Level();
  svc.randoms = {0.1, 0.0, 0.0, 0.2, 0.1, 0.1, 0.3, 0.2, 0.2, 0.4, 0.3, 0.3};
  SetUpBackBrelloks(table, w, svc);
  const BackBrelloks before = table;
  MoveBackBrelloks(table, w, svc, kLevelRespawnDepth);
  EXPECT_EQ(svc.randomDraws, 12);  // nobody is placed anew
  std::vector<std::string> expected;
  for (int i = 0; i < kBackBrelloks; ++i) {
    EXPECT_EQ(table[i].Y, before[i].Y - before[i].Speed) << i;
    EXPECT_EQ(table[i].X, before[i].X) << i;
    expected.push_back("imgBGBrellok@" + std::to_string(before[i].X) + "," +
                       std::to_string(before[i].Y - before[i].Speed));
  }
  EXPECT_EQ(FakeForm::Sprites(w.ops), expected);
  for (const auto& op : w.ops) EXPECT_EQ(op.mask, Pic::imgBGBrellokMask);
}

TEST_F(BackBrelloksTest, OnlyAHeightAboveMinus3000LeftByTheLastFrameBringsABrellokBack) {
  FakeForm& w = Title();
  table[0] = {100, -3000, 90};   // on the line: rises
  table[1] = {200, -3001, 90};   // above it: placed anew, not moved, drawn at the new place
  table[2] = {300, -2950, 90};   // crosses the line this frame: drawn once more out of sight
  table[3] = {400, 100, 90};
  svc.randoms = {0.0, 0.5, 0.5};
  MoveBackBrelloks(table, w, svc, kTitleRespawnDepth);
  EXPECT_EQ(svc.randomDraws, 3);
  EXPECT_EQ(FakeForm::Sprites(w.ops),
            (std::vector<std::string>{"imgBGBrellok@100,-3090", "imgBGBrellok@0,9890",
                                      "imgBGBrellok@300,-3040", "imgBGBrellok@400,10"}));
  EXPECT_EQ(table[1].Speed, 100);  // 50 + 50

  // Next frame: entries 0 and 2 now lie above the line and come back; entry 1 rises.
  w.ops.clear();
  MoveBackBrelloks(table, w, svc, kTitleRespawnDepth);
  EXPECT_EQ(svc.randomDraws, 9);
  EXPECT_EQ(FakeForm::Sprites(w.ops)[1], "imgBGBrellok@0,9790");
}

// A brellok placed anew: X across the outer width less the picture, Y from the outer height to
// that plus the depth less one, speed 50 to 149.
struct RespawnCase {
  bool title;
  double rX, rY, rSpeed;
  int x, y, speed;
};

TEST_F(BackBrelloksTest, PlacedAnewWithinItsScreensRanges) {
  const RespawnCase cases[] = {
      {true, 0.0, 0.0, 0.0, 0, 4890, 50},
      {true, 3764 / 3765.0, 9999 / 10000.0, 99 / 100.0, 3764, 4890 + 9999, 149},
      {true, 0.5, 0.5, 0.5, 1882, 4890 + 5000, 100},
      {false, 0.0, 0.0, 0.0, 0, 3825, 50},
      {false, 3869 / 3870.0, 4999 / 5000.0, 99 / 100.0, 3869, 3825 + 4999, 149},
      {false, 0.5, 0.5, 0.5, 1935, 3825 + 2500, 100},
  };
  for (const RespawnCase& c : cases) {
    SCOPED_TRACE(std::string(c.title ? "title" : "level") + " rY=" + std::to_string(c.rY));
    FakeForm& w = c.title ? Title() : Level();
    table = {};
    table[0] = {500, -3001, 60};
    svc.randoms = {c.rX, c.rY, c.rSpeed};
    MoveBackBrelloks(table, w, svc, c.title ? kTitleRespawnDepth : kLevelRespawnDepth);
    EXPECT_EQ(table[0].X, c.x);
    EXPECT_EQ(table[0].Y, c.y);
    EXPECT_EQ(table[0].Speed, c.speed);
  }
}

}  // namespace
}  // namespace zanthorp::front
