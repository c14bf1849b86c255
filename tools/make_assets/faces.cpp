// The six faces of the level selection, one pair per level (usual and alternate), all on the
// same disc so that one mask serves them all.
#include "tools/make_assets/pictures.h"

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace zanthorp::art {
namespace {

const QColor kHard{255, 0, 0};
const QColor kNormal{0, 255, 128};
const QColor kEasy{255, 255, 0};
const QColor kDozing{255, 255, 128};

QPainterPath Disc() {
  const PicInfo& info = Info(Pic::imgDiffMask);
  return Ellipse(info.width / 2.0, info.height / 2.0, 14.3, 14.3);
}

using Features = std::function<void(Canvas&)>;

Pair Face(QColor skin, const Features& features) {
  const PicInfo& info = Info(Pic::imgDiff0);
  Canvas c(info.width, info.height);
  c.Part(Disc(), skin);
  features(c);
  return Finish(c);
}

void Pen(Canvas& c, const std::function<void(QPainter&)>& lines) {
  c.Paint([&](QPainter& p) {
    p.setPen(QPen(kBlack, 1));
    p.setBrush(Qt::NoBrush);
    lines(p);
  });
}

// Round white eyes, each with a small pupil in its middle, under brows raised in the middle.
// Wide eyes are larger and set a little further apart, their brows a pixel higher.
void FrightenedEyes(Canvas& c, bool wide) {
  const double r = wide ? 4.6 : 3.6;
  const double apart = wide ? 6 : 5;  // from the middle of the face to each eye's centre
  const int lift = wide ? 1 : 0;
  for (double side : {-1.0, 1.0}) {
    const double cx = 15 + side * apart;
    c.Part(PixelEllipse(cx, 12, r, r), kWhite);
    c.Paint([&](QPainter& p) { p.fillRect(QRectF(cx - 1, 11, 2, 2), kBlack); });
  }
  // Pixel by pixel, so that the two brows mirror each other exactly.
  const QPainterPath brows = PixelArt(6, 5 - lift, {"....XX", "..XX..", "XX...."})
                                 .united(PixelArt(18, 5 - lift, {"XX....", "..XX..", "....XX"}));
  c.Paint([&](QPainter& p) { p.fillPath(brows, kBlack); });
}

Pair Hard() {
  return Face(kHard, [](Canvas& c) {
    FrightenedEyes(c, false);
    c.Part(Polygon({{12, 18}, {18, 18}, {18, 24}, {12, 24}}), kWhite);  // small square mouth
  });
}

Pair HardAlternate() {
  return Face(kHard, [](Canvas& c) {
    FrightenedEyes(c, true);
    c.Part(Ellipse(15, 22, 3.1, 5), kWhite);  // tall oval mouth
  });
}

Pair Normal(bool blink) {
  return Face(kNormal, [blink](Canvas& c) {
    if (blink) {
      Pen(c, [](QPainter& p) {
        p.drawLine(QPointF(7.5, 12.5), QPointF(12.5, 12.5));
        p.drawLine(QPointF(17.5, 12.5), QPointF(22.5, 12.5));
      });
    } else {
      c.Paint([](QPainter& p) {
        p.fillRect(QRect(9, 10, 3, 3), kBlack);
        p.fillRect(QRect(18, 10, 3, 3), kBlack);
      });
    }
    Pen(c, [](QPainter& p) { p.drawLine(QPointF(11.5, 20.5), QPointF(18.5, 20.5)); });
  });
}

Pair Easy() {
  return Face(kEasy, [](Canvas& c) {
    Pen(c, [](QPainter& p) {
      // Eyes closed in upward arcs, and a wide smile.
      p.drawArc(QRectF(6.5, 10.5, 7, 6), 0, 180 * 16);
      p.drawArc(QRectF(16.5, 10.5, 7, 6), 0, 180 * 16);
      p.drawArc(QRectF(8.5, 13.5, 13, 9), 200 * 16, 140 * 16);
    });
  });
}

Pair Dozing() {
  return Face(kDozing, [](Canvas& c) {
    Pen(c, [](QPainter& p) {
      // Eyes closed in downward arcs.
      p.drawArc(QRectF(6.5, 8.5, 7, 6), 180 * 16, 180 * 16);
      p.drawArc(QRectF(16.5, 8.5, 7, 6), 180 * 16, 180 * 16);
    });
    c.Part(Ellipse(15, 21, 2.1, 2.1), QColor(200, 60, 40));  // a small open mouth
  });
}

}  // namespace

void DrawFaces(Sheet& sheet) {
  const Pair faces[] = {Hard(), Normal(false), Easy(), HardAlternate(), Normal(true), Dozing()};
  for (int i = 0; i < 6; ++i) {
    // Every face must fill exactly the one shared disc.
    if (faces[i].mask != faces[0].mask) {
      std::fprintf(stderr, "make_assets: face %d does not fill the shared disc\n", i);
      std::exit(1);
    }
    sheet.Put(imgDiff(i), faces[i].picture);
  }
  sheet.Put(Pic::imgDiffMask, faces[0].mask);
}

}  // namespace zanthorp::art
