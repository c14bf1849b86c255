// The game window's scenery: the chick in its nest, the branch it sits on, the pinch ball, the
// bee of the pinch-ball swarm, the cypress background, and the program's chick-face icon.
#include "tools/make_assets/pictures.h"

#include <algorithm>
#include <cmath>

namespace zanthorp::art {
namespace {

constexpr double kPi = 3.14159265358979323846;

const QColor kChick{255, 255, 128};
const QColor kBeak{255, 128, 64};
const QColor kNest{217, 98, 19};
const QColor kNestDark{160, 66, 8};
const QColor kBranch{128, 64, 0};
const QColor kBranchUnder{87, 44, 0};
const QColor kBranchFleck{198, 99, 0};
const QColor kLeaf{0, 128, 0};
const QColor kBallRed{255, 0, 0};
const QColor kBallCrescent{255, 128, 192};
const QColor kYellow{255, 255, 0};
const QColor kBeeHead{239, 106, 7};
const QColor kGrey{128, 128, 128};
const QColor kField{151, 221, 170};
const QColor kCypress{0, 128, 64};
const QColor kCypressRim{0, 226, 113};

// ---- the chick in its nest ----

constexpr int kHeadRows = 22;  // rows 0..21: the part that sways

void PaintChick(Canvas& c) {
  // The body peeks out of the nest, its little wings at its sides; all of the chick is
  // symmetric about column 24.
  c.Part(PixelEllipse(12, 27.5, 3.5, 4.5), kChick);
  c.Part(PixelEllipse(37, 27.5, 3.5, 4.5), kChick);
  c.Part(PixelEllipse(24.5, 31.5, 13.5, 9.6), kChick);
  // The ball-shaped head, rows 1..21: clear of the top edge so that its outline closes, and
  // ending in row 21 so that it can sway by itself.
  c.Part(PixelEllipse(24.5, 11.5, 10.5, 10.5), kChick);
  c.Paint([](QPainter& p) {
    p.fillRect(QRect(19, 9, 2, 2), kBlack);  // square eyes
    p.fillRect(QRect(28, 9, 2, 2), kBlack);
  });
  c.Part(Polygon({{21.5, 13}, {27.5, 13}, {24.5, 18.6}}), kBeak);
}

constexpr int kNestTop = 27;
constexpr int kNestBottom = 44;

void PaintNest(Canvas& c) {
  // A wide bowl of twigs, rows 27..44, its rim sagging a little in front of the chick.
  QPainterPath bowl;
  bowl.moveTo(1, kNestTop);
  bowl.lineTo(7, kNestTop);
  bowl.cubicTo(15, 31, 34, 31, 42, kNestTop);
  bowl.lineTo(48, kNestTop);
  bowl.cubicTo(48.5, 50.6, 0.5, 50.6, 1, kNestTop);
  c.Part(bowl, kNest);
  // Twigs woven round the bowl, following its curve; two ends stick out at the sides.
  c.Paint([&](QPainter& p) {
    p.setPen(QPen(kBlack, 1));
    p.setClipPath(bowl);
    const double rows[] = {33.5, 37.5, 41.5};
    for (int r = 0; r < 3; ++r) {
      for (int k = 0; k < 4; ++k) {
        const double x0 = 3.5 + k * 11.5 + (r % 2) * 5.5;
        QPainterPath twig;
        twig.moveTo(x0, rows[r] - 1.5);
        twig.quadTo(x0 + 4.5, rows[r] + 1.5, x0 + 9.5, rows[r] - 0.5);
        p.drawPath(twig);
      }
    }
  });
  c.Paint([](QPainter& p) {
    p.setPen(QPen(kBlack, 1));
    const QLineF ends[] = {{5.5, 31.5, 0.5, 33.5}, {44.5, 31.5, 49.5, 33.5}};
    for (const QLineF& e : ends) p.drawLine(e);
  });
}

Pair Chick() {
  Canvas c(Info(Pic::imgHina0).width, Info(Pic::imgHina0).height);
  PaintChick(c);
  PaintNest(c);
  Pair pair = Finish(c);
  // Nothing above the head's outline, nothing below the nest.
  CheckBox("the chick", pair.mask, 1, kNestBottom, 0, pair.mask.width() - 1);
  return pair;
}

// ---- the branch ----

QPainterPath BranchShape() {
  // Thick at the right edge, tapering towards the upper left.
  QPainterPath b;
  b.moveTo(8, 4);
  b.cubicTo(90, 4, 200, 10, 370, 13);
  b.lineTo(370, 59);
  b.cubicTo(300, 50, 200, 30, 110, 19);
  b.cubicTo(60, 13, 20, 9.5, 8, 9);
  b.quadTo(4, 6.5, 8, 4);
  b.closeSubpath();
  return b;
}

QPainterPath TwigShape() {
  // Forks off below the branch and runs down to the left.
  QPainterPath t;
  t.moveTo(250, 34);
  t.cubicTo(210, 40, 170, 52, 120, 57);
  t.lineTo(98, 59);
  t.lineTo(120, 61.5);
  t.cubicTo(175, 59, 220, 50, 268, 40);
  t.closeSubpath();
  return t;
}

QPainterPath Leaf(QPointF stem, double angle, double length, double width) {
  // An almond leaf from its stem outwards.
  const double a = angle * kPi / 180.0;
  const QPointF along(std::cos(a), std::sin(a));
  const QPointF across(-along.y(), along.x());
  QPainterPath leaf;
  leaf.moveTo(stem);
  leaf.cubicTo(stem + along * (length * 0.3) + across * width, stem + along * (length * 0.75) + across * width,
               stem + along * length);
  leaf.cubicTo(stem + along * (length * 0.75) - across * width, stem + along * (length * 0.3) - across * width,
               stem);
  return leaf;
}

void PaintVeins(Canvas& c, QPointF stem, double angle, double length) {
  const double a = angle * kPi / 180.0;
  const QPointF along(std::cos(a), std::sin(a));
  const QPointF across(-along.y(), along.x());
  c.Paint([&](QPainter& p) {
    p.setPen(QPen(kWhite, 1));
    p.drawLine(stem + along * 3, stem + along * (length - 3));
    for (double f : {0.35, 0.55, 0.75}) {
      const QPointF at = stem + along * (length * f);
      p.drawLine(at, at + along * 3.5 + across * 3.5);
      p.drawLine(at, at + along * 3.5 - across * 3.5);
    }
  });
}

void PaintLeaf(Canvas& c, QPointF stem, double angle, double length, double width) {
  c.Part(Leaf(stem, angle, length, width), kLeaf);
  PaintVeins(c, stem, angle, length);
}

void PaintBranch(Canvas& c) {
  const QPainterPath branch = BranchShape();
  c.Part(TwigShape(), kBranch);
  c.Layer([&](QPainter& p) {
    p.fillPath(branch, kBranch);
    p.setClipPath(branch);
    // The underside in shadow.
    QPainterPath under;
    under.moveTo(-2, 8);
    under.cubicTo(60, 10, 200, 24, 370, 42);
    under.lineTo(370, 70);
    under.lineTo(-2, 70);
    under.closeSubpath();
    p.fillPath(under, kBranchUnder);
    // Light flecks of bark along the top.
    const QRectF flecks[] = {{30, 5, 6, 1},   {62, 6, 4, 1},   {95, 8, 7, 1},   {128, 10, 5, 1},
                             {160, 12, 8, 1}, {196, 14, 5, 1}, {214, 18, 4, 1}, {236, 15, 9, 1},
                             {262, 17, 5, 1}, {281, 22, 6, 1}, {300, 17, 8, 1}, {318, 25, 4, 1},
                             {330, 19, 7, 1}, {349, 23, 9, 1}, {356, 30, 5, 1}, {270, 27, 4, 1},
                             {176, 16, 3, 1}, {340, 34, 5, 1}};
    for (const QRectF& f : flecks) p.fillRect(f, kBranchFleck);
  });
  // A knot in the bark near the thick end.
  c.Part(Ellipse(322, 38, 5, 3), kBranchUnder);
  PaintLeaf(c, {10, 8}, 102, 24, 7.5);   // at the branch's left tip
  PaintLeaf(c, {158, 53}, -58, 19, 6);   // two on the twig
  PaintLeaf(c, {102, 59}, 185, 30, 8);
}

Pair Branch() {
  Canvas c(Info(Pic::imgTree).width, Info(Pic::imgTree).height);
  PaintBranch(c);
  return Finish(c);
}

// ---- the pinch ball ----

Pair PinchBall() {
  Canvas c(Info(Pic::imgPinchBall).width, Info(Pic::imgPinchBall).height);
  // Clear of the edges, so that the outline closes all round.
  const QPainterPath ball = PixelEllipse(15, 15, 14.4, 14.4);
  c.Layer([&](QPainter& p) {
    p.fillPath(ball, kBallRed);
    // A crescent of pink on the left side, from the outline inwards.
    p.fillPath(ball.subtracted(PixelEllipse(18.5, 14.5, 13, 14)), kBallCrescent);
  });
  // A bold P, drawn pixel by pixel: three-pixel strokes once outlined, a round bowl.
  const QPainterPath letter = PixelArt(9, 6, {
      "XXXXXXXXXXX..",
      "XXXXXXXXXXXX.",
      "XXXXXXXXXXXXX",
      "XXXXXXXXXXXXX",
      "XXXXXXXXXXXXX",
      "XXXXX...XXXXX",
      "XXXXX...XXXXX",
      "XXXXX...XXXXX",
      "XXXXXXXXXXXXX",
      "XXXXXXXXXXXXX",
      "XXXXXXXXXXXXX",
      "XXXXXXXXXXXX.",
      "XXXXXXXXXXX..",
      "XXXXX........",
      "XXXXX........",
      "XXXXX........",
      "XXXXX........",
      "XXXXX........",
  });
  c.Part(letter, kYellow);
  return Finish(c);
}

// ---- the bee ----

void PaintWings(Canvas& c) {
  c.Part(Ellipse(20, 6.5, 6, 6).united(Polygon({{15, 12}, {19, 2}, {24, 5}})), kWhite);
  c.Part(Ellipse(27.5, 9, 5, 5.5).united(Polygon({{20, 14}, {26, 4}, {31, 8}})), kWhite);
}

void PaintBeeBody(Canvas& c) {
  // The abdomen points to the lower right, striped.
  const QPainterPath abdomen = Ellipse(0, 0, 10, 7);
  QTransform t;
  t.translate(23, 22.5);
  t.rotate(38);
  const QPainterPath body = t.map(abdomen);
  c.Layer([&](QPainter& p) {
    p.fillPath(body, kYellow);
    p.setClipPath(body);
    p.setTransform(t);
    for (double x : {-3.0, 2.5, 7.5}) p.fillRect(QRectF(x, -8, 2.5, 16), kGrey);
  });
  c.Part(Polygon({{29, 29}, {31.8, 32.8}, {27.5, 30.5}}), kBlack);  // the sting
  c.Part(Ellipse(14, 16, 6, 5.5), kGrey);                           // thorax
}

void PaintBeeHead(Canvas& c) {
  c.Paint([](QPainter& p) {
    p.setPen(QPen(kBlack, 1));
    // Thin legs below.
    p.drawLine(QPointF(10.5, 20.5), QPointF(8.5, 25.5));
    p.drawLine(QPointF(13.5, 21.5), QPointF(12.5, 27.5));
    p.drawLine(QPointF(16.5, 21.5), QPointF(17.5, 27.5));
    p.drawLine(QPointF(8.5, 25.5), QPointF(7.5, 25.5));
    p.drawLine(QPointF(12.5, 27.5), QPointF(11.5, 27.5));
    // A small antenna.
    p.drawLine(QPointF(5.5, 8.5), QPointF(3.5, 3.5));
    p.drawLine(QPointF(3.5, 3.5), QPointF(1.5, 2.5));
  });
  c.Part(Ellipse(6.5, 13.5, 5.6, 5.6), kBeeHead);
  c.Paint([](QPainter& p) {
    p.fillRect(QRect(4, 10, 3, 3), kWhite);  // the eye
    p.fillRect(QRect(4, 11, 1, 1), kBlack);
  });
}

Pair Bee() {
  Canvas c(Info(Pic::imgBee).width, Info(Pic::imgBee).height);
  PaintWings(c);
  PaintBeeBody(c);
  PaintBeeHead(c);
  return Finish(c);
}

// ---- the cypress background ----

struct Oval {
  double cx, cy, rx, ry;
  // Signed distance in pixels from the oval's edge, negative inside (a first-order estimate).
  double Distance(double x, double y) const {
    const double u = (x - cx) / rx, v = (y - cy) / ry;
    const double f = std::sqrt(u * u + v * v);
    if (f == 0) return -std::min(rx, ry);
    const double gx = u / (rx * f), gy = v / (ry * f);
    return (f - 1) / std::sqrt(gx * gx + gy * gy);
  }
};

// One column of four ovals, growing downwards; its top-left at (left, top).
std::vector<Oval> Cypress(double left, double top) {
  const double widths[] = {75, 97, 111, 123};
  const double heights[] = {85, 90, 108, 190};
  const double overlap = 8;
  const double centre = left + widths[3] / 2;
  std::vector<Oval> column;
  double y = top;
  for (int i = 0; i < 4; ++i) {
    column.push_back({centre, y + heights[i] / 2, widths[i] / 2, heights[i] / 2});
    y += heights[i] - overlap;
  }
  return column;
}

constexpr int kRim = 5;    // the rim fades into the dark green within this many pixels
constexpr int kHalo = 4;   // the faint shadow on the field around an oval

QColor CypressColour(double depth) {  // depth inside the edge, in pixels
  return depth >= kRim ? kCypress : Mix(kCypressRim, kCypress, depth / kRim);
}

QImage Background() {
  const PicInfo& info = Info(Pic::frmMainPicture);
  std::vector<Oval> ovals;
  for (const auto& column : {Cypress(-68, 158), Cypress(128, 95), Cypress(303, 125)}) {
    ovals.insert(ovals.end(), column.begin(), column.end());
  }
  const QColor halo = Mix(kField, kCypress, 0.18);
  QImage image(info.width, info.height, QImage::Format_RGB32);
  for (int y = 0; y < info.height; ++y) {
    for (int x = 0; x < info.width; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      QColor colour = kField;
      double nearest = 1e9;
      bool inside = false;
      for (const Oval& o : ovals) {  // lower ovals lie over the ones above them
        const double d = o.Distance(px, py);
        if (d < 0) {
          colour = CypressColour(-d);
          inside = true;
        }
        nearest = std::min(nearest, d);
      }
      if (!inside && nearest < kHalo) colour = Mix(halo, kField, nearest / kHalo);
      image.setPixel(x, y, colour.rgb());
    }
  }
  return image;
}

// ---- the icon ----

QImage Icon() {
  const PicInfo& info = Info(Pic::Icon);
  Canvas c(info.width, info.height);
  c.Part(PixelEllipse(16, 16, 15.4, 15.4), kYellow);  // clear of the edges: a closed outline
  c.Paint([](QPainter& p) {
    p.fillRect(QRect(10, 10, 3, 3), kBlack);
    p.fillRect(QRect(19, 10, 3, 3), kBlack);
  });
  c.Part(Polygon({{12.5, 16}, {19.5, 16}, {16, 23.5}}), kGrey);
  // Transparent outside the face: the icon keeps its alpha.
  QImage icon(info.width, info.height, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  for (int y = 0; y < info.height; ++y) {
    for (int x = 0; x < info.width; ++x) {
      if (c.Covered(x, y)) icon.setPixel(x, y, c.Image().pixel(x, y) | 0xff000000u);
    }
  }
  return icon;
}

}  // namespace

void DrawScenery(Sheet& sheet) {
  const Pair chick = Chick();
  sheet.Put(Pic::imgHina0, Pic::imgHinaMask0, chick);
  // The head sways two pixels to the right; the nest stays.
  sheet.Put(Pic::imgHina1, Pic::imgHinaMask1,
            Pair{ShiftRows(chick.picture, 0, kHeadRows - 1, 2), ShiftRows(chick.mask, 0, kHeadRows - 1, 2)});
  sheet.Put(Pic::imgTree, Pic::imgTreeMask, Branch());
  sheet.Put(Pic::imgPinchBall, Pic::imgPinchBallMask, PinchBall());
  sheet.Put(Pic::imgBee, Pic::imgBeeMask, Bee());
  sheet.Put(Pic::frmMainPicture, Background());
  sheet.Put(Pic::Icon, Icon());
}

}  // namespace zanthorp::art
