// Lettered pictures: the miss, break and pause banners, the ready, start and game-over banners,
// the title art of the title screen and the heading of the level selection.
#include "tools/make_assets/pictures.h"

#include <QLinearGradient>
#include <QTransform>

#include <cmath>
#include <vector>

namespace zanthorp::art {
namespace {

const QString kLatin = QStringLiteral("DejaVu Sans");
const QString kJapanese = QStringLiteral("IPAPGothic");

const QColor kRed{255, 0, 0};
const QColor kYellow{255, 255, 0};
const QColor kTeal{0, 64, 64};
const QColor kShadowGrey{77, 77, 77};
const QColor kBreakShadow{192, 192, 192};
const QColor kBreakShadowFar{234, 234, 234};
const QColor kNavy{0, 0, 128};

QLinearGradient Vertical(double top, double bottom, std::initializer_list<std::pair<double, QColor>> stops) {
  QLinearGradient g(0, top, 0, bottom);
  for (const auto& [at, colour] : stops) g.setColorAt(at, colour);
  return g;
}

// A word as one path, fitted into a box: heavy capitals of any width from one bold face.
QPainterPath Word(const QString& text, const QRectF& box, double weight) {
  const QFont font = RequireFont(kLatin, 100, true);
  return FitInto(Bolden(FitInto(TextPath(font, text), box.adjusted(weight / 2, weight / 2, -weight / 2, -weight / 2)), weight), box);
}

// ---- the miss banner ----

QPainterPath Bar(QPointF from, QPointF to, double halfWidth) {
  const QPointF d = to - from;
  const double length = std::hypot(d.x(), d.y());
  const QPointF n(-d.y() / length * halfWidth, d.x() / length * halfWidth);
  const QPointF out = d / length * 30.0;  // run the ends past the picture's edges
  return Polygon({from - out + n, to + out + n, to + out - n, from - out - n});
}

Pair Miss() {
  const PicInfo& info = Info(Pic::imgMiss);
  Canvas c(info.width, info.height);
  // Two broad red bars crossed like an X, each with its black edges.
  c.Part(Bar({0, 0}, {202, 90}, 11), kRed);
  c.Part(Bar({202, 0}, {0, 90}, 11), kRed);
  const QFont font = RequireFont(kJapanese, 100, false);
  const QPainterPath glyphs = TextPath(font, QStringLiteral("ミス"));
  const QRectF natural = glyphs.boundingRect();
  const double height = 62;
  const double width = natural.width() * height / natural.height() * 1.1;
  const QRectF box((info.width - width) / 2 - 2, 9, width, height);
  const QPainterPath letters = Bolden(FitInto(glyphs, box), 5);
  // The block shadow: the strokes stepped down and to the right.
  c.Layer([&](QPainter& p) {
    for (int k = 1; k <= 5; ++k) p.fillPath(Moved(letters, k, k), kTeal);
  }, false);
  c.Part(letters, kYellow, false);
  return Finish(c);
}

// ---- break time ----

Pair BreakTime() {
  const PicInfo& info = Info(Pic::imgBreakTime);
  Canvas c(info.width, info.height);
  const QPainterPath word = Word(QStringLiteral("BREAK TIME"), QRectF(7, 1, 263, 30), 2.5);
  // The shadow slants down to the left beneath the letters, paler as it goes.
  c.Layer([&](QPainter& p) {
    for (int k = 6; k >= 1; --k) p.fillPath(Moved(word, -k, k), k > 4 ? kBreakShadowFar : kBreakShadow);
  }, false);
  QLinearGradient rainbow(7, 0, 270, 0);
  rainbow.setColorAt(0.00, QColor(128, 0, 192));
  rainbow.setColorAt(0.10, QColor(230, 0, 200));
  rainbow.setColorAt(0.24, QColor(255, 0, 0));
  rainbow.setColorAt(0.38, QColor(255, 140, 0));
  rainbow.setColorAt(0.50, QColor(255, 230, 0));
  rainbow.setColorAt(0.64, QColor(0, 200, 0));
  rainbow.setColorAt(0.82, QColor(0, 64, 255));
  rainbow.setColorAt(1.00, QColor(150, 0, 230));
  c.Part(word, rainbow, false);
  return Finish(c);
}

// ---- pause ----

Pair Pause() {
  const PicInfo& info = Info(Pic::imgPause);
  Canvas c(info.width, info.height);
  const QFont font = RequireFont(kLatin, 100, true);
  const QString letters = QStringLiteral("PAUSE");
  const double mid = info.width / 2.0;
  const QBrush fill(Vertical(2, 50, {{0, QColor(255, 37, 37)}, {1, QColor(255, 236, 236)}}));
  for (int i = 0; i < letters.size(); ++i) {
    // Along an arch: the middle letter highest, the outer ones lower and tilted outwards.
    const double x = mid + (i - 2) * 37.0;
    const double lift = 10.5 * (i - 2) * (i - 2) / 4.0;
    const double tilt = (i - 2) * 12.0;
    QPainterPath glyph = Bolden(FitInto(TextPath(font, letters.mid(i, 1)), QRectF(-14, -16, 28, 32)), 3);
    QTransform t;
    t.translate(x, 19 + lift);
    t.rotate(tilt);
    c.Part(t.map(glyph), fill);
  }
  return Finish(c);
}

// ---- the ready, start and game-over banners ----

Pair Banner(const QString& text, const QRectF& box, const QBrush& fill) {
  const PicInfo& info = Info(Pic::imgMessage0);
  Canvas c(info.width, info.height);
  const QPainterPath word = Word(text, box, 3);
  c.Part(Moved(word, 3, 3), kShadowGrey, false);
  c.Part(word, fill, false);
  return Finish(c);
}

Pair Ready() {
  return Banner(QStringLiteral("READY..."), QRectF(1, 1, 216, 34),
                Vertical(1, 35, {{0, QColor(170, 170, 170)}, {1, QColor(250, 250, 250)}}));
}

Pair Start() {
  return Banner(QStringLiteral("START!!"), QRectF(4, 1, 211, 34),
                Vertical(1, 35, {{0, QColor(255, 204, 0)},
                                 {0.35, QColor(255, 128, 0)},
                                 {0.7, QColor(226, 24, 10)},
                                 {1, QColor(134, 6, 5)}}));
}

Pair GameOver() {
  return Banner(QStringLiteral("GAME OVER"), QRectF(10, 1, 198, 34),
                Vertical(1, 35, {{0, QColor(254, 252, 13)}, {1, QColor(248, 179, 71)}}));
}

// ---- the title art ----

QPainterPath TitleLetters() {
  const QFont font = RequireFont(kLatin, 100, true);
  const QString title = QStringLiteral("ZANTHORP");
  const double tilts[] = {-4, 3, -2, 4, -3, 2, -4, 3};
  const double lifts[] = {0, -1.5, 1, -1, 1.5, 0, -1.5, 1};
  QPainterPath all;
  for (int i = 0; i < title.size(); ++i) {
    QPainterPath glyph = FitInto(TextPath(font, title.mid(i, 1)), QRectF(-16, -26, 32, 52));
    glyph = Bolden(Wobble(glyph, 0.9, i * 1.3), 3);
    QTransform t;
    t.translate(20.5 + i * 37.5, 35 + lifts[i]);
    t.rotate(tilts[i]);
    all = all.united(t.map(glyph));
  }
  return all;
}

Pair TitleArt() {
  const PicInfo& art = Info(Pic::imgTitleArt);
  const PicInfo& mask = Info(Pic::imgTitleArtMask);
  Canvas c(art.width, art.height);
  const QPainterPath letters = TitleLetters();
  // The navy block shadow behind, up and to the right.
  c.Layer([&](QPainter& p) {
    for (int k = 1; k <= 4; ++k) p.fillPath(Moved(letters, k, -k * 0.75), kNavy);
  }, false);
  c.Part(letters, Vertical(8, 62, {{0, QColor(232, 84, 0)}, {0.5, QColor(250, 150, 70)}, {1, QColor(255, 224, 196)}}),
         true, kNavy);
  Pair pair = Finish(c);
  // The mask is four columns wider; those columns stay white and leave the screen alone.
  QImage wide(mask.width, mask.height, QImage::Format_RGB32);
  wide.fill(kWhite);
  QPainter(&wide).drawImage(0, 0, pair.mask);
  pair.mask = wide;
  return pair;
}

// ---- the level heading ----

Pair LevelHeading() {
  const PicInfo& info = Info(Pic::imgLevelHeading);
  Canvas c(info.width, info.height);
  const QFont font = RequireFont(kJapanese, 28, false);
  const QString heading = QStringLiteral("難易度を選択");
  const double step = 45.5, stretch = 1.45;
  QPainterPath letters;
  for (int i = 0; i < heading.size(); ++i) {
    QTransform t;
    t.translate(3 + i * step, 0);
    t.scale(stretch, 1.0);
    letters = letters.united(t.map(TextPath(font, heading.mid(i, 1))));
  }
  // Bottom of the ink at row 28, leaving room for the shadow below.
  const QRectF ink = letters.boundingRect();
  letters = Bolden(letters.translated(0, 27.5 - ink.bottom()), 2.1);
  c.Part(Moved(letters, 3, 4), kShadowGrey, false);
  const QRectF box = letters.boundingRect();
  c.Part(letters, Vertical(box.top(), box.bottom(), {{0, QColor(213, 173, 146)}, {1, QColor(117, 57, 23)}}), false);
  return Finish(c);
}

}  // namespace

void DrawLettering(Sheet& sheet) {
  sheet.Put(Pic::imgMiss, Pic::imgMissMask, Miss());
  sheet.Put(Pic::imgBreakTime, Pic::imgBreakTimeMask, BreakTime());
  sheet.Put(Pic::imgPause, Pic::imgPauseMask, Pause());
  sheet.Put(Pic::imgMessage0, Pic::imgMessageMask0, Ready());
  sheet.Put(Pic::imgMessage1, Pic::imgMessageMask1, Start());
  sheet.Put(Pic::imgMessage2, Pic::imgMessageMask2, GameOver());
  sheet.Put(Pic::imgTitleArt, Pic::imgTitleArtMask, TitleArt());
  sheet.Put(Pic::imgLevelHeading, Pic::imgLevelHeadingMask, LevelHeading());
}

}  // namespace zanthorp::art
