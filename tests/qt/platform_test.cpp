// The Qt platform layer: the raster rule of DrawSprite, twips to pixels, the outer sizes, the
// key codes, the timer's rules and the buttons' focus events.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <random>
#include <thread>

#include "platform/qt/keys.h"
#include "platform/qt/picture_bank.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/surface.h"
#include "platform/twips.h"

namespace zanthorp {
namespace {

QImage Filled(int w, int h, QRgb c) {
  QImage i(w, h, QImage::Format_RGB32);
  i.fill(c);
  return i;
}

TEST(DrawSprite, MaskWhitensTheShapeAndThePictureColoursIt) {
  FormDesign d;
  d.backColour = {10, 20, 30};
  Surface surface(8, 4, d);
  // A 4 x 2 sprite: its left half is the shape; the picture is red there with a white glint.
  QImage mask = Filled(4, 2, qRgb(255, 255, 255));
  QImage pic = Filled(4, 2, qRgb(255, 255, 255));
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) {
      mask.setPixel(x, y, qRgb(0, 0, 0));
      pic.setPixel(x, y, qRgb(200, 0, 0));
    }
  pic.setPixel(1, 1, qRgb(255, 255, 255));
  surface.DrawSprite(mask, pic, 2 * 15, 1 * 15);
  const QImage& out = surface.image();
  EXPECT_EQ(out.pixel(2, 1), qRgb(200, 0, 0));
  EXPECT_EQ(out.pixel(3, 2), qRgb(255, 255, 255));  // the glint inside the shape stays white
  EXPECT_EQ(out.pixel(4, 1), qRgb(10, 20, 30));     // outside the shape: unchanged
  EXPECT_EQ(out.pixel(5, 2), qRgb(10, 20, 30));
  EXPECT_EQ(out.pixel(1, 1), qRgb(10, 20, 30));
}

TEST(DrawSprite, AMaskWiderThanItsPictureLeavesTheSurfaceUnderItsWhiteColumns) {
  FormDesign d;
  d.backColour = {10, 20, 30};
  Surface surface(6, 1, d);
  QImage mask = Filled(3, 1, qRgb(0, 0, 0));
  mask.setPixel(2, 0, qRgb(255, 255, 255));
  const QImage pic = Filled(2, 1, qRgb(0, 200, 0));
  surface.DrawSprite(mask, pic, 15, 0);
  EXPECT_EQ(surface.image().pixel(1, 0), qRgb(0, 200, 0));
  EXPECT_EQ(surface.image().pixel(2, 0), qRgb(0, 200, 0));
  EXPECT_EQ(surface.image().pixel(3, 0), qRgb(10, 20, 30));
}

// Every pair the game draws is laid from its runs: the result must be the two raster
// operations' to the bit, over a surface of every colour, whole and clipped at each edge.
TEST(DrawSprite, RunsLayEveryPairExactlyAsTheRasterOperations) {
  std::vector<std::pair<Pic, Pic>> pairs;
  for (int i = 0; i < static_cast<int>(Pic::Count); ++i) {
    const std::string_view file = Info(static_cast<Pic>(i)).file;
    const size_t at = file.find("Mask");
    if (at == std::string_view::npos) continue;
    const std::string pictureFile = std::string(file.substr(0, at)) + std::string(file.substr(at + 4));
    for (int j = 0; j < static_cast<int>(Pic::Count); ++j) {
      const std::string other(Info(static_cast<Pic>(j)).file);
      // imgDiffMask serves imgDiff0 to imgDiff5.
      if (other == pictureFile || (pictureFile == "imgDiff.png" && other.rfind("imgDiff", 0) == 0 &&
                                   other != "imgDiffMask.png"))
        pairs.push_back({static_cast<Pic>(i), static_cast<Pic>(j)});
    }
  }
  ASSERT_GE(pairs.size(), 20u);
  int withRuns = 0;
  for (const auto& [mask, picture] : pairs) {
    const std::optional<SpriteRuns> runs = SpriteRuns::Of(Picture(mask), Picture(picture));
    if (!runs) continue;
    ++withRuns;
    const QSize size = Picture(picture).size();
    for (const QPoint at : {QPoint(3, 4), QPoint(-size.width() / 2, -size.height() / 3),
                            QPoint(40 - size.width() / 3, 30 - size.height() / 2)}) {
      FormDesign d;
      Surface bySteps(40, 30, d), byRuns(40, 30, d);
      for (Surface* s : {&bySteps, &byRuns}) {
        QImage& image = const_cast<QImage&>(s->image());
        for (int y = 0; y < image.height(); ++y)
          for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 6 % 256, y * 8 % 256, (x * y) % 256));
      }
      bySteps.DrawSprite(Picture(mask), Picture(picture), at.x() * 15, at.y() * 15);
      byRuns.DrawSprite(*runs, at.x() * 15, at.y() * 15);
      EXPECT_EQ(byRuns.image(), bySteps.image()) << Info(picture).file << " at " << at.x() << "," << at.y();
    }
  }
  EXPECT_EQ(withRuns, int(pairs.size()));  // the title art's wider mask too
}

TEST(DrawSprite, OnlyAPureMaskAtLeastAsLargeAsItsPictureGivesRuns) {
  QImage mask = Filled(4, 2, qRgb(255, 255, 255));
  mask.setPixel(1, 1, qRgb(128, 128, 128));
  EXPECT_FALSE(SpriteRuns::Of(mask, Filled(4, 2, qRgb(255, 255, 255))));
  EXPECT_FALSE(SpriteRuns::Of(Filled(5, 2, qRgb(0, 0, 0)), Filled(4, 2, qRgb(0, 0, 0))));
  EXPECT_FALSE(SpriteRuns::Of(Filled(3, 2, qRgb(0, 0, 0)), Filled(4, 2, qRgb(0, 0, 0))));
  QImage wider = Filled(6, 2, qRgb(255, 255, 255));
  wider.setPixel(0, 0, qRgb(0, 0, 0));
  EXPECT_TRUE(SpriteRuns::Of(wider, Filled(4, 2, qRgb(0, 0, 0))));  // white beyond the picture
  EXPECT_TRUE(SpriteRuns::Of(Filled(4, 2, qRgb(0, 0, 0)), Filled(4, 2, qRgb(9, 9, 9))));
}

TEST(DrawSprite, IsClippedAtTheEdges) {
  FormDesign d;
  d.backColour = {0, 0, 255};
  Surface surface(4, 4, d);
  const QImage black = Filled(3, 3, qRgb(0, 0, 0));
  surface.DrawSprite(black, black, -2 * 15, 3 * 15);  // a black shape mostly outside
  EXPECT_EQ(surface.image().pixel(0, 3), qRgb(0, 0, 0));
  EXPECT_EQ(surface.image().pixel(1, 3), qRgb(0, 0, 255));
}

TEST(Surface, AClearRestoresTheWholeBackgroundAndOnlyChangesShowUp) {
  FormDesign d;
  d.picture = Pic::frmMainPicture;
  d.fontPoints = 20.25;
  d.foreColour = {255, 255, 192};
  Surface surface(396, 501, d);
  const QImage background = surface.image().copy();
  surface.TakeChanged();

  surface.DrawSprite(Picture(Pic::imgBrellokMask0), Picture(Pic::imgBrellok0), 3000, -400);
  surface.DrawSprite(Picture(Pic::imgBeeMask), Picture(Pic::imgBee), -100, 7400);
  surface.Print(3680, -250, "K");
  surface.DrawBox(500, 4000, 5530, 6200);
  // Sprites laid from runs, over each other and cut by the edges.
  const std::optional<SpriteRuns> brellok =
      SpriteRuns::Of(Picture(Pic::imgBrellokMask1), Picture(Pic::imgBrellok1));
  const std::optional<SpriteRuns> burst =
      SpriteRuns::Of(Picture(Pic::imgBurstMask), Picture(Pic::imgBurst));
  ASSERT_TRUE(brellok && burst);
  for (const QPoint at : {QPoint(-900, 2000), QPoint(-400, 2600), QPoint(5000, 6500)}) {
    surface.DrawSprite(*brellok, at.x(), at.y());
    surface.DrawSprite(*burst, at.x() + 100, at.y());
  }
  const QRegion changed = surface.TakeChanged();
  EXPECT_TRUE(changed.contains(QRect(200, 0, 111, 138)));  // the brellok, cut by the top edge
  EXPECT_TRUE(changed.contains(QRect(0, 493, 26, 8)));      // the bee, cut by two edges
  EXPECT_FALSE(changed.contains(QPoint(380, 100)));
  EXPECT_NE(surface.image(), background);

  surface.Clear();
  EXPECT_EQ(surface.image(), background);
  EXPECT_EQ(surface.TakeChanged(), changed);  // what the clear restored must reach the screen
}

// Most frames begin with the branch where it stood, and much of a frame may be the same
// sprites at the same places (the brelloks stand still while the bees sweep): the surface
// leaves the branch standing where nothing passed over it, and tells only what differs from
// the frame it told before. Every frame must still equal the same frame drawn on a fresh
// surface, and every pixel that differs from the frame last told must be in what is told.
TEST(Surface, AFrameBegunAsTheLastOneEqualsTheFrameDrawnAfresh) {
  FormDesign d;
  d.picture = Pic::frmMainPicture;
  d.fontPoints = 20.25;
  d.foreColour = {255, 255, 192};
  const SpriteRuns& branch = *SpriteOf(Pic::imgTreeMask, Pic::imgTree).runs;
  const SpriteRuns& brellok = *SpriteOf(Pic::imgBrellokMask0, Pic::imgBrellok0).runs;
  const SpriteRuns& bee = *SpriteOf(Pic::imgBeeMask, Pic::imgBee).runs;
  constexpr QPoint kNone(-1, -1);
  struct Frame {
    const char* what;
    const char* first;  // "branch", "branch moved", "text", "bee", "branch twice" or "" (none)
    QPoint brellok, bee;  // twips, drawn after the first; kNone: not drawn
    bool letter;          // "K" over the branch
    bool told = true;     // taken once drawn
  };
  const Frame frames[] = {
      {"the branch and a brellok below", "branch", {3000, 5000}, kNone, false},
      {"the brellok rises, the branch stands", "branch", {3000, 4950}, kNone, false},
      {"a brellok over the branch", "branch", {1000, 300}, kNone, false},
      {"which moves over it", "branch", {1045, 255}, kNone, false},
      {"and is gone", "branch", kNone, kNone, false},
      {"a letter over the branch", "branch", kNone, kNone, true},
      {"gone", "branch", kNone, kNone, false},
      {"the branch a pixel on", "branch moved", kNone, kNone, false},
      {"and back", "branch", {1000, 300}, kNone, false},
      {"a bee over the brellok, which stands", "branch", {1000, 300}, {1300, 900}, false},
      {"the bee on", "branch", {1000, 300}, {1150, 1000}, false},
      {"the bee gone", "branch", {1000, 300}, kNone, false},
      {"a text first", "text", kNone, kNone, false},
      {"the branch alone", "branch", kNone, kNone, false},
      {"nothing at all", "", kNone, kNone, false},
      {"the branch, not told", "branch", kNone, kNone, false, false},
      {"the branch, told", "branch", kNone, kNone, false},
      {"the branch again", "branch", {2000, 200}, kNone, false},
      {"drawn twice over itself", "branch twice", kNone, kNone, false},
      {"once", "branch", kNone, kNone, false},
      {"a bee first", "bee", kNone, kNone, false},
      {"the branch first again", "branch", kNone, kNone, true},
      {"a frame not told", "bee", {1000, 300}, kNone, false, false},
      {"the same again, told", "branch", {1000, 300}, kNone, false},
      {"a frame not told over a told one", "branch", kNone, {600, 600}, false, false},
      {"and the next", "branch", kNone, kNone, false},
  };
  const auto draw = [&](Surface& s, const Frame& f) {
    const std::string first = f.first;
    if (first == "text") s.Print(600, 600, "K");
    if (first == "bee") s.DrawSprite(bee, 900, 600);
    if (first == "branch" || first == "text" || first == "bee" || first == "branch twice")
      s.DrawSprite(branch, 500, 500);
    if (first == "branch twice") s.DrawSprite(branch, 500, 500);
    if (first == "branch moved") s.DrawSprite(branch, 515, 500);
    if (f.brellok != kNone) s.DrawSprite(brellok, f.brellok.x(), f.brellok.y());
    if (f.bee != kNone) s.DrawSprite(bee, f.bee.x(), f.bee.y());
    if (f.letter) s.Print(2000, 700, "K");
  };
  Surface surface(396, 501, d);
  QImage shown = surface.image().copy();
  surface.TakeChanged();
  for (const Frame& f : frames) {
    SCOPED_TRACE(f.what);
    surface.Clear();
    draw(surface, f);
    const QImage now = surface.image().copy();
    Surface fresh(396, 501, d);
    draw(fresh, f);
    EXPECT_EQ(now, fresh.image());
    if (!f.told) continue;
    const QRegion told = surface.TakeChanged();
    int untold = 0;
    for (int y = 0; y < now.height(); ++y)
      for (int x = 0; x < now.width(); ++x)
        if (now.pixel(x, y) != shown.pixel(x, y) && !told.contains(QPoint(x, y))) ++untold;
    EXPECT_EQ(untold, 0);
    shown = now;
  }
}

// The region of many rectangles at once is the one a region made by adding them one by one
// holds, rectangle for rectangle: overlapping, touching, nested, repeated, empty and apart.
TEST(UnionOf, GivesTheRegionOfAddingEachRectangle) {
  std::mt19937 rng(7);
  const auto pick = [&](int n) { return int(rng() % unsigned(n)); };
  std::vector<std::vector<QRect>> cases = {
      {},
      {QRect(3, 4, 0, 5)},
      {QRect(0, 0, 10, 10), QRect(10, 0, 10, 10)},  // side by side: one rectangle
      {QRect(0, 0, 10, 10), QRect(0, 10, 10, 10)},  // one above the other: one rectangle
      {QRect(0, 0, 10, 10), QRect(2, 2, 3, 3), QRect(0, 0, 10, 10)},
      {QRect(0, 0, 5, 5), QRect(20, 20, 5, 5), QRect(0, 40, 5, 5)},
  };
  for (int c = 0; c < 300; ++c) {
    std::vector<QRect> rects(size_t(1 + pick(40)));
    for (QRect& r : rects) r = QRect(pick(60) - 5, pick(60) - 5, pick(25), pick(25));
    cases.push_back(rects);
  }
  for (const std::vector<QRect>& rects : cases) {
    QRegion added;
    for (const QRect& r : rects) added += r;
    const QRegion once = UnionOf(rects);
    ASSERT_EQ(once, added) << rects.size() << " rectangles";
    ASSERT_TRUE((once ^ added).isEmpty());
  }
}

TEST(TwipsToPixels, RoundsHalfToEven) {
  EXPECT_EQ(TwipsToPixels(1357.5), 90);  // 90.5
  EXPECT_EQ(TwipsToPixels(1372.5), 92);  // 91.5
  EXPECT_EQ(TwipsToPixels(-22.5), -2);   // -1.5
  EXPECT_EQ(TwipsToPixels(7), 0);
  EXPECT_EQ(TwipsToPixels(8), 1);
}

TEST(DrawBox, FillsInsideAndOutlinesBothCornersInTheForeColour) {
  FormDesign d;
  d.backColour = {0, 0, 0};
  d.fillColour = {255, 0, 0};
  Surface surface(10, 10, d);
  surface.SetForeColour({255, 255, 255});
  surface.DrawBox(30, 30, 105, 90);  // pixels (2, 2) to (7, 6); 105 / 15 = 7
  const QImage& out = surface.image();
  EXPECT_EQ(out.pixel(2, 2), qRgb(255, 255, 255));
  EXPECT_EQ(out.pixel(7, 6), qRgb(255, 255, 255));
  EXPECT_EQ(out.pixel(4, 4), qRgb(255, 0, 0));
  EXPECT_EQ(out.pixel(8, 4), qRgb(0, 0, 0));
  EXPECT_EQ(out.pixel(4, 7), qRgb(0, 0, 0));
}

// Texts are laid out once and drawn again from that layout, and a text drawn again at its place
// over the same pixels is put back as it came out the last time: the glyphs must be those that
// drawing the text afresh would paint, in every font and colour the game prints in, and over
// whatever changed under them.
TEST(Print, DrawsTheSameGlyphsAsDrawingTheTextAfresh) {
  const QString texts[] = {"A", "K", "Y", QString::fromUtf8("スコア  : 4200 点 (新記録)"),
                           QString::fromUtf8("評価    : すばらしい！！\u3000完璧！！"),
                           QString::fromUtf8("  ハイスコア : 5700 点"),
                           QString::fromUtf8("タイピング練習ゲーム")};
  for (double points : {20.25, 14.0, 11.25}) {
    FormDesign d;
    d.backColour = {40, 90, 160};
    d.foreColour = {255, 255, 192};
    d.fontPoints = points;
    Surface surface(420, 60, d);
    for (const QString& text : texts) {
      // The text at a place, over a box at another (none when its column is negative).
      struct Frame {
        QPoint text, box;
      };
      const auto afresh = [&](const Frame& f) {
        QImage expected(420, 60, QImage::Format_RGB32);
        expected.fill(QColor(40, 90, 160));
        QPainter p(&expected);
        if (f.box.x() >= 0) p.fillRect(QRect(f.box, QSize(30, 12)), QColor(255, 0, 0));
        p.setFont(GameFont(points));
        p.setPen(QColor(255, 255, 192));
        p.drawText(f.text + QPoint(0, QFontMetrics(GameFont(points)).ascent()), text);
        return expected;
      };
      // Where the text is cut off by k pixels at either edge, its glyphs' box grown by the
      // two pixels that smoothing may reach.
      const QFontMetrics metrics(GameFont(points));
      const QRect box = metrics.boundingRect(text).translated(0, metrics.ascent()).adjusted(-2, -2, 2, 2);
      const auto cutLeft = [&](int k) { return QPoint(-box.left() - k, 7); };
      const auto cutRight = [&](int k) { return QPoint(420 - box.right() - 1 + k, 7); };
      const auto cutTop = [&](int k) { return QPoint(5, -box.top() - k); };
      const auto cutBottom = [&](int k) { return QPoint(5, 60 - box.bottom() - 1 + k); };
      const Frame frames[] = {
          // Laid out; drawn from the layout; put back as it came out.
          {{5, 7}, {-1, 0}}, {{5, 7}, {-1, 0}}, {{5, 7}, {-1, 0}},
          // Something else under part of it, moving across it and standing, then gone.
          {{5, 7}, {6, 8}}, {{5, 7}, {6, 8}}, {{5, 7}, {40, 8}}, {{5, 7}, {41, 8}},
          {{5, 7}, {200, 8}}, {{5, 7}, {200, 8}}, {{5, 7}, {-1, 0}}, {{5, 7}, {120, 8}},
          {{5, 7}, {-1, 0}},
          // Moving with what is under it, as a balloon's letter; moving alone.
          {{30, 7}, {31, 8}}, {{33, 9}, {34, 10}}, {{50, 20}, {51, 21}}, {{60, 30}, {-1, 0}},
          {{61, 30}, {-1, 0}}, {{61, 31}, {-1, 0}},
          // Cut off by as much at one edge as at the other.
          {cutLeft(3), {-1, 0}}, {cutRight(3), {-1, 0}}, {cutLeft(3), {-1, 0}},
          {cutTop(2), {-1, 0}}, {cutBottom(2), {-1, 0}}, {cutTop(2), {-1, 0}},
          // Wholly outside, and back.
          {{5, 200}, {-1, 0}}, {{5, 7}, {-1, 0}},
      };
      for (const Frame& f : frames) {
        surface.Clear();
        if (f.box.x() >= 0)
          surface.DrawSprite(Filled(30, 12, qRgb(0, 0, 0)), Filled(30, 12, qRgb(255, 0, 0)),
                             f.box.x() * 15, f.box.y() * 15);
        surface.Print(f.text.x() * 15, f.text.y() * 15, text);
        EXPECT_EQ(surface.image(), afresh(f))
            << text.toStdString() << " at " << points << " points, at " << f.text.x() << ", "
            << f.text.y() << " over a box at " << f.box.x() << ", " << f.box.y();
      }
    }
  }
}

TEST(Print, PaintsGlyphsOnlyBelowAndRightOfItsTopLeftCorner) {
  FormDesign d;
  d.backColour = {0, 0, 255};
  d.fontPoints = 20.25;
  Surface surface(120, 60, d);
  EXPECT_EQ(surface.font().pixelSize(), 27);
  surface.SetForeColour({255, 255, 192});
  surface.Print(20 * 15, 10 * 15, "A");
  int changed = 0, top = 999, left = 999;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 120; ++x)
      if (surface.image().pixel(x, y) != qRgb(0, 0, 255)) {
        ++changed;
        top = std::min(top, y);
        left = std::min(left, x);
      }
  EXPECT_GT(changed, 20);
  EXPECT_GE(top, 10);
  EXPECT_LE(top, 20);
  EXPECT_GE(left, 20);
  EXPECT_LE(left, 24);
  EXPECT_EQ(surface.image().pixel(21, 40), qRgb(0, 0, 255));  // no background box
}

TEST(VirtualKeyCode, MapsQtKeysOntoTheGamesCodes) {
  struct Case {
    int key;
    bool keypad;
    int16_t vk;
  } cases[] = {
      {Qt::Key_Escape, false, 27}, {Qt::Key_Return, false, 13}, {Qt::Key_Enter, true, 13},
      {Qt::Key_A, false, 65},      {Qt::Key_Y, false, 89},      {Qt::Key_Z, false, 90},
      {Qt::Key_0, false, 48},      {Qt::Key_9, false, 57},      {Qt::Key_1, true, 97},
      {Qt::Key_9, true, 105},      {Qt::Key_F1, false, 112},    {Qt::Key_F12, false, 123},
      {Qt::Key_Shift, false, 16},  {Qt::Key_Control, false, 17}, {Qt::Key_Space, false, 32},
      {Qt::Key_Left, false, 37},   {Qt::Key_Down, false, 40},   {Qt::Key_Tab, false, 9},
      {Qt::Key_CapsLock, false, 20}, {Qt::Key_Minus, true, 109}, {Qt::Key_Minus, false, 189},
      {Qt::Key_Eacute, false, kUnknownKey}, {0, false, kUnknownKey},
      {Qt::Key_unknown, false, kUnknownKey},
  };
  for (const Case& c : cases) EXPECT_EQ(VirtualKeyCode(c.key, c.keypad), c.vk) << c.key;
}

TEST(VirtualKeyCode, NoKeyButTheLettersReadsAsACapitalAToY) {
  for (int key = 0; key < 0x01200000; key += (key < 0x10000 ? 1 : 0x100)) {
    const int16_t vk = VirtualKeyCode(key, false);
    if (vk >= 65 && vk <= 89) {
      ASSERT_TRUE(key >= Qt::Key_A && key <= Qt::Key_Y) << key;
    }
  }
}

// Records the events a window delivers.
struct Recorder : FormEvents {
  void Timer() override {
    ++ticks;
    if (!nest) return;
    QCoreApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    QCoreApplication::processEvents();
  }
  void KeyDown(int16_t key, int16_t) override { keys.push_back(key); }
  void ButtonGotFocus(int b) override { focus.push_back(b); }
  void ButtonClick(int b) override { clicks.push_back(b); }
  void MenuClick(int item) override {
    menu.push_back(item);
    const int before = ticks;
    Pump(60);  // as the results do, between their pumps and their wait
    ticksInMenu += ticks - before;
  }
  static void Pump(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  int ticks = 0, ticksInMenu = 0;
  std::vector<int> menu;
  bool nest = false;
  std::vector<int> keys, focus, clicks;
};

void Wait(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

FormDesign Design(int32_t w, int32_t h, bool menu) {
  FormDesign d;
  d.clientWidth = w;
  d.clientHeight = h;
  if (menu) d.menus = {{"ゲーム", {"終了"}}};
  return d;
}

TEST(QtForm, ReportsOuterSizesFromTheFixedFrameMetrics) {
  QtServices svc;
  Recorder r;
  EXPECT_EQ(QtForm(svc, Design(5940, 7515, true), r).Width(), 6030);
  EXPECT_EQ(QtForm(svc, Design(5940, 7515, true), r).Height(), 8175);
  EXPECT_EQ(QtForm(svc, Design(5430, 4515, false), r).Width(), 5520);
  EXPECT_EQ(QtForm(svc, Design(5430, 4515, false), r).Height(), 4890);
  EXPECT_EQ(QtForm(svc, Design(5535, 3450, false), r).Width(), 5625);
  EXPECT_EQ(QtForm(svc, Design(5535, 3450, false), r).Height(), 3825);
  QtForm game(svc, Design(5940, 7515, true), r);
  EXPECT_EQ(game.surfaceImage().size(), QSize(396, 501));
}

TEST(QtForm, ATimerOfIntervalZeroNeverTicks) {
  QtServices svc;
  Recorder r;
  QtForm form(svc, Design(600, 600, false), r);
  form.SetTimerInterval(0);
  Wait(60);
  EXPECT_EQ(r.ticks, 0);
  form.SetTimerInterval(10);
  Wait(60);
  EXPECT_GT(r.ticks, 2);
  form.SetTimerInterval(0);
  const int ticks = r.ticks;
  Wait(40);
  EXPECT_EQ(r.ticks, ticks);
}

TEST(QtForm, ATickNeverRunsInsideATick) {
  QtServices svc;
  Recorder r;
  r.nest = true;  // each tick pumps events while it runs for 30 ms, three 5 ms timeouts long
  QtForm form(svc, Design(600, 600, false), r);
  form.SetTimerInterval(5);
  Wait(100);
  EXPECT_GE(r.ticks, 1);
  EXPECT_LE(r.ticks, 4);
}

TEST(QtForm, AMenuCommandRunsOnceItsMenuHasClosedAndNoTickRunsInsideIt) {
  QtServices svc;
  Recorder r;
  QtForm form(svc, Design(600, 600, true), r);
  form.SetTimerInterval(5);
  QAction* quit = form.menuBar()->actions().at(0)->menu()->actions().at(0);
  quit->trigger();
  EXPECT_TRUE(r.menu.empty());  // not inside the menu's own event
  Wait(100);
  EXPECT_EQ(r.menu, (std::vector<int>{0}));
  EXPECT_EQ(r.ticksInMenu, 0);
  EXPECT_GT(r.ticks, 2);  // ticks run again afterwards
}

TEST(QtForm, KeyPreviewDeliversEveryKeyTabIncluded) {
  QtServices svc;
  Recorder r;
  FormDesign d = Design(600, 600, true);
  d.keyPreview = true;
  QtForm form(svc, d, r);
  form.Show();
  for (int key : {int(Qt::Key_A), int(Qt::Key_Tab), int(Qt::Key_Escape), int(Qt::Key_Return)}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(form.window(), &press);
  }
  QKeyEvent pad(QEvent::KeyPress, Qt::Key_5, Qt::KeypadModifier);
  QApplication::sendEvent(form.window(), &pad);
  EXPECT_EQ(r.keys, (std::vector<int>{65, 9, 27, 13, 101}));
}

// Counts the paint events a widget gets.
class PaintCounter final : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
  int paints = 0;
};

// The window shows exactly the surface below its menu bar, frame after frame, wherever the
// sprites go (the edges included), and shows a frame as soon as it is told.
TEST(QtForm, TheWindowShowsTheSurfaceBelowItsMenuBar) {
  QtServices svc;
  Recorder r;
  QtForm form(svc, Design(3000, 1500, true), r);
  form.Show();
  Wait(30);
  QWidget& window = *form.window();
  const int menuHeight = form.menuBar()->height();
  // Alone, and passing over a branch that begins every frame where it stood.
  for (const bool branch : {false, true})
  for (const QPoint at : {QPoint(10, 10), QPoint(12, 11), QPoint(-20, 80), QPoint(190, -5),
                          QPoint(100, 50), QPoint(104, 45), QPoint(60, 20), QPoint(63, 21),
                          QPoint(67, 23)}) {
    form.Clear();
    if (branch) form.DrawSprite(Pic::imgTreeMask, Pic::imgTree, 500, 500);
    form.DrawSprite(Pic::imgBeeMask, Pic::imgBee, at.x() * 15, at.y() * 15);
    form.DrawSprite(Pic::imgBeeMask, Pic::imgBee, (at.x() + 40) * 15, (at.y() + 9) * 15);
    form.DrawSprite(Pic::imgBrellokMask0, Pic::imgBrellok0, (at.x() - 30) * 15, at.y() * 15);
    form.Print((at.x() + 15) * 15, at.y() * 15, "K");
    const QImage& surface = form.surfaceImage();
    const auto below = [&](const QImage& shown) {
      return shown.copy(QRect(QPoint(0, menuHeight), surface.size()))
          .convertToFormat(QImage::Format_RGB32);
    };
    // Told when the events are next handled, or forced (as the bees' sweep); either way it is
    // painted at once, before any event has run.
    if (at.x() % 2 == 0) {
      QtForm::FlushAll();
      EXPECT_EQ(below(window.screen()->grabWindow(window.winId()).toImage()), surface)
          << "told, bees at " << at.x() << ", " << at.y();
      Wait(30);
    } else {
      form.ForceRepaint();
    }
    const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
    EXPECT_EQ(shown.copy(QRect(QPoint(0, menuHeight), surface.size()))
                  .convertToFormat(QImage::Format_RGB32),
              surface)
        << "bees at " << at.x() << ", " << at.y() << (branch ? " over the branch" : "");
  }
}

// A styled button is repainted where what shows through its rounded corners changes, and
// left alone when a frame draws the same pixels there again or changes only what it covers;
// either way the window shows what painting everything afresh would.
TEST(QtForm, AButtonIsRepaintedOnlyWhereWhatShowsThroughItChanges) {
  QtServices svc;
  Recorder r;
  FormDesign d = Design(3000, 1500, false);
  d.buttons = {{"b0", "0", 600, 300, 900, 450, 0, 0}};  // 40, 20 to 99, 49 in pixels
  QtForm form(svc, d, r);
  form.Show();
  Wait(30);
  PaintCounter counter;
  form.button(0)->installEventFilter(&counter);
  QWidget& window = *form.window();
  const auto shown = [&] { return window.screen()->grabWindow(window.winId()).toImage(); };
  struct Frame {
    int x, y;  // the bee's top-left corner, in pixels
    bool repainted;
    const char* what;
  };
  const Frame frames[] = {
      {30, 12, true, "over the top-left corner"},
      {30, 12, false, "the same pixels again"},
      {31, 12, true, "a pixel on, over the corner"},
      {53, 28, true, "gone from the corner"},
      {54, 28, false, "moving under the middle and out below it"},
      {55, 29, false, "and on"},
      {-40, 0, false, "away, outside the button"},
  };
  const auto draw = [&](int x, int y) {
    form.Clear();
    form.DrawSprite(Pic::imgBeeMask, Pic::imgBee, x * 15, y * 15);
    QtForm::FlushAll();
    Wait(30);
  };
  const auto matchesAFreshPaint = [&] {
    const QImage now = shown();
    window.update();
    form.button(0)->update();
    Wait(30);
    return now == shown();
  };
  for (const Frame& f : frames) {
    const int before = counter.paints;
    draw(f.x, f.y);
    EXPECT_EQ(counter.paints > before, f.repainted) << f.what;
    EXPECT_TRUE(matchesAFreshPaint()) << f.what;
  }
  // The bee's edge sweeping through the corners, a pixel at a time.
  for (int x = 3; x <= 12; ++x) {
    draw(x, 12 + x % 3);
    EXPECT_TRUE(matchesAFreshPaint()) << "the bee's right edge in the top-left corner, at " << x;
    draw(95 + x - 7, 40 - x % 3);
    EXPECT_TRUE(matchesAFreshPaint()) << "its left edge in the bottom-right corner, at " << x;
  }
}

TEST(QtForm, GotFocusComesOnlyWhenAnotherButtonTakesTheFocus) {
  QtServices svc;
  Recorder r;
  FormDesign d = Design(3000, 1500, false);
  d.buttons = {{"b0", "0", 0, 0, 900, 450, 0, 0}, {"b1", "1", 1000, 0, 900, 450, 1, 0}};
  QtForm form(svc, d, r);
  form.Show();
  Wait(20);
  r.focus.clear();
  form.SetFocus(1);
  form.SetFocus(1);
  form.SetFocus(0);
  Wait(20);
  EXPECT_EQ(r.focus, (std::vector<int>{1, 0}));
  // A focused button is pressed by Enter and by Space.
  QTest::keyClick(form.button(0), Qt::Key_Return);
  QTest::keyClick(form.button(0), Qt::Key_Space);
  EXPECT_EQ(r.clicks, (std::vector<int>{0, 0}));
}

}  // namespace
}  // namespace zanthorp
