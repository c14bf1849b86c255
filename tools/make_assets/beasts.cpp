// The brellok: a brown beast that sits under a blue balloon, its startled falling self, the
// burst of its balloon, and the faded silhouette that drifts behind the front screens.
#include "tools/make_assets/pictures.h"

#include <QTransform>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zanthorp::art {
namespace {

const QColor kFur{181, 90, 0};
const QColor kFurDark{132, 63, 0};     // the far leg, the inner ear
const QColor kFurLight{214, 132, 42};  // ruff, belly, tail tip
const QColor kTongue{255, 166, 166};
const QColor kPad{255, 209, 187};
const QColor kMouth{130, 0, 24};
const QColor kBalloon{0, 0, 255};
const QColor kBalloonLight{0, 128, 255};
const QColor kFlash{255, 255, 0};
const QColor kFlashEdge{255, 150, 0};
const QColor kGhost{192, 192, 192};      // the background brellok
const QColor kGhostEdge{226, 226, 226};  // and the lighter greys along its outline
const QColor kGhostEdgeInner{208, 208, 208};

constexpr double kPi = 3.14159265358979323846;

// Where the balloon sits, and where the string runs down to the beast.
constexpr int kStringColumn = 55;
constexpr int kStringTop = 56;
constexpr int kStringBottom = 68;
constexpr int kBeastTop = 69;

// ---- the balloon ----

void PaintBalloon(Canvas& c) {
  const QPainterPath body = Ellipse(55, 26, 23.6, 26.3);
  const QPainterPath knot = Polygon({{55, 48}, {50.6, 55.9}, {59.5, 55.9}});
  c.Part(knot, kBalloon);
  c.Layer([&](QPainter& p) {
    p.fillPath(body, kBalloonLight);
    p.setClipPath(body);
    // The light falls from the upper left: the deep blue takes the rest.
    p.fillPath(Ellipse(58.5, 29.5, 22.5, 25), kBalloon);
  });
  c.Paint([](QPainter& p) {
    // A long glint on the left, a short one on the right.
    p.fillPath(Polygon({{36.5, 18}, {37.5, 11}, {41, 6.5}, {44.5, 5}, {41.5, 9}, {39.5, 13}, {38.5, 19}}),
               kWhite);
    p.fillRect(QRect(46, 5, 2, 2), kWhite);
    p.fillPath(Polygon({{72.5, 29}, {74.5, 31}, {73.5, 39}, {71.5, 41}}), kWhite);
  });
}

// ---- the beast, facing right ----

struct Mood {
  bool startled;  // popped: eye wide open, mouth gaping with a fang, no tongue
};

void PaintTail(Canvas& c) {
  const std::vector<QPointF> spine{{42, 137}, {38, 140}, {34, 143}, {30, 146}, {26, 148},
                                   {22, 150}, {18, 151}, {14, 151}, {10, 149}, {7, 146},
                                   {4, 142},  {2.5, 138}, {2, 133}};
  const std::vector<double> widths{7, 7.5, 8.5, 9, 9.5, 10, 10, 10, 9.5, 8.5, 7, 5, 0};
  const QPainterPath tail = Plume(spine, widths, 2.6);
  c.Layer([&](QPainter& p) {
    p.fillPath(tail, kFur);
    p.setClipPath(tail);
    p.fillPath(Ellipse(4, 139, 7, 9), kFurLight);  // the pale tip
  });
  c.Paint([](QPainter& p) {
    p.setPen(QPen(kBlack, 1));
    // A few strands of fur along the plume.
    p.drawLine(QPointF(30.5, 146.5), QPointF(22.5, 149.5));
    p.drawLine(QPointF(18.5, 146.5), QPointF(12.5, 145.5));
    p.drawLine(QPointF(24.5, 154.5), QPointF(17.5, 156.5));
  });
}

void PaintFarLeg(Canvas& c) {
  c.Part(Limb({58, 141}, {84, 155}, 14, 8), kFurDark);
  c.Part(Ellipse(89.5, 154.5, 5, 7.5), kFurDark);
  c.Part(Ellipse(89.8, 155.5, 3, 3.6), kPad);
}

void PaintBody(Canvas& c) {
  // Seated upright: a pear-shaped body whose neck runs up into the tipped-back head.
  const QPainterPath body =
      Ellipse(50, 119, 17.5, 24.5).united(Limb({45, 93}, {50, 104}, 16, 22));
  c.Layer([&](QPainter& p) {
    p.fillPath(body, kFur);
    p.setClipPath(body);
    p.fillPath(Ellipse(37, 124, 8, 20), kFurDark);     // the back, away from the light
    p.fillPath(Ellipse(59, 123, 8.5, 13.5), kFurLight);  // the chest and belly
  });
}

void PaintNearLeg(Canvas& c) {
  // Thigh and shin as one shape, stretched out to the lower right.
  c.Part(Limb({60, 133}, {92, 144}, 17, 9).united(Ellipse(58, 134, 13.5, 10.5)), kFur);
  // The sole towards the viewer, with its pads.
  c.Part(Ellipse(100.5, 143, 6.5, 9.5), kFur);
  c.Part(Ellipse(100.5, 146.5, 3.6, 3.1), kPad);
  c.Part(Ellipse(97, 139, 1.8, 2.2), kPad);
  c.Part(Ellipse(100.5, 137.5, 1.8, 2.2), kPad);
  c.Part(Ellipse(104, 139, 1.8, 2.2), kPad);
}

void PaintArm(Canvas& c) {
  // One front paw rests on the pale chest.
  c.Part(Limb({47, 104}, {57, 116}, 8.5, 6.5).united(Ellipse(60, 117, 5, 4)), kFur);
  c.Paint([](QPainter& p) {
    p.setPen(QPen(kBlack, 1));
    p.drawPoint(QPointF(63.5, 115.5));  // the toes of the paw
    p.drawPoint(QPointF(63.5, 117.5));
  });
}

// The head is drawn level, the skull's centre at the origin and the snout pointing right,
// then tipped back about the skull's centre: the snout points up to the right, its nose just
// under the balloon's string.
constexpr double kHeadTilt = 40;  // degrees, anticlockwise
const QPointF kSkull{35, 93.5};

QTransform HeadPose() {
  QTransform t;
  t.translate(kSkull.x(), kSkull.y());
  t.rotate(-kHeadTilt);
  return t;
}

QPainterPath Ruff() {
  // Shaggy fur on the cheek: a patch whose tufts stick out behind and below the head.
  const QPointF centre(-1, 3);
  std::vector<QPointF> points;
  const double tips[] = {15.5, 17.5, 17, 16.5, 14.5};
  const int tufts = static_cast<int>(std::size(tips));
  for (int i = 0; i <= 2 * tufts; ++i) {
    const double angle = (95.0 + 120.0 * i / (2 * tufts)) * kPi / 180.0;
    const double r = (i % 2 == 1) ? tips[i / 2] : 11.0;
    points.emplace_back(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
  }
  for (int i = 4; i >= 0; --i) {  // back along the inside of the cheek
    const double angle = (95.0 + 120.0 * i / 4) * kPi / 180.0;
    points.emplace_back(centre.x() + 5.5 * std::cos(angle), centre.y() + 5.5 * std::sin(angle));
  }
  return HeadPose().map(Polygon(points));
}

void PaintHead(Canvas& c, Mood mood) {
  // Drawn level in the head's own frame, then posed.
  const QTransform pose = HeadPose();
  // The ear lies back, away from the snout.
  c.Layer([&](QPainter& p) {
    p.fillPath(pose.map(Polygon({{-3, -9}, {-21, -10}, {-9, -2}})), kFur);
    p.fillPath(pose.map(Polygon({{-6, -7.5}, {-17, -8.8}, {-9, -4}})), kFurDark);
  });
  // The mouth is open: the lower jaw hangs below the long snout, wide when startled.
  const QPainterPath mouth =
      pose.map(mood.startled ? Polygon({{4, 3}, {30, -1}, {23.5, 12}, {5, 10}})
                             : Polygon({{4, 3}, {30, -0.5}, {25.5, 7.5}, {5, 8}}));
  const QPainterPath lower =
      pose.map(mood.startled ? Polygon({{4, 6}, {11, 6}, {23, 10.5}, {24.5, 13.5}, {11, 15.5}, {3, 12}})
                             : Polygon({{4, 6}, {12, 5}, {25, 6.5}, {26.5, 9}, {14, 13}, {3, 11}}));
  c.Part(mouth, kMouth);
  c.Part(lower, kFur);
  if (mood.startled) {
    // One small fang stands on the lower jaw.
    c.Paint([&](QPainter& p) {
      p.fillPath(pose.map(Polygon({{15.5, 8.5}, {19.5, 10}, {18, 4.5}})), kWhite);
    });
  }
  // Skull and snout in one piece, so that no seam runs between them.
  const QPainterPath snout = Polygon(
      {{2, -11.5}, {15, -9}, {27, -6.5}, {31.5, -4.5}, {32, -1.5}, {29, 0}, {13, 4.5}, {3, 5}});
  c.Part(pose.map(Ellipse(0, 0, 12.5, 12).united(snout)), kFur);
  c.Part(Ruff(), kFurLight);
  c.Paint([&](QPainter& p) {
    p.setPen(QPen(kBlack, 1));
    // Strands of the ruff.
    p.drawLine(pose.map(QLineF(-8, 9, -12, 10)));
    p.drawLine(pose.map(QLineF(-5, 13, -7, 16)));
  });
  c.Part(pose.map(Ellipse(30.5, -3.5, 2.6, 2.2)), kBlack);  // the nose
  const QPointF eye = pose.map(QPointF(8, -5));
  const QPointF at(std::round(eye.x()), std::round(eye.y()));
  if (mood.startled) {
    // Eye wide open with a small pupil.
    c.Part(Ellipse(eye.x(), eye.y(), 5.2, 5.2), kWhite);
    c.Paint([&](QPainter& p) { p.fillRect(QRectF(at.x() - 1, at.y() - 1, 2, 2), kBlack); });
    c.Paint([&](QPainter& p) {
      p.setPen(QPen(kBlack, 1));
      p.drawLine(pose.map(QLineF(3, -10.5, 8, -12)));  // a raised brow
    });
  } else {
    // The eye turned up towards the balloon.
    c.Part(pose.map(Ellipse(8, -5, 4, 3.2)), kWhite);
    c.Paint([&](QPainter& p) { p.fillRect(QRectF(at.x(), at.y() - 2, 2, 2), kBlack); });
    // The tongue hangs out of the open mouth, down over the lower jaw.
    const QPointF root = pose.map(QPointF(15, 3.5));
    const QPointF tip = root + QPointF(3, 11);
    c.Part(Limb(root, tip, 5, 6.5), kTongue);
    c.Paint([&](QPainter& p) {
      p.setPen(QPen(kBlack, 1));
      p.drawLine(root + QPointF(2, 4), tip + QPointF(0.5, -0.5));
    });
  }
}

void PaintBeast(Canvas& c, Mood mood) {
  PaintTail(c);
  PaintFarLeg(c);
  PaintBody(c);
  PaintNearLeg(c);
  PaintHead(c, mood);
  PaintArm(c);
}

// ---- the whole sprites ----

Pair Brellok() {
  Canvas c(Info(Pic::imgBrellok0).width, Info(Pic::imgBrellok0).height);
  PaintBalloon(c);
  PaintBeast(c, Mood{false});
  Pair pair = Finish(c);
  CheckBox("the balloon", pair.mask.copy(0, 0, pair.mask.width(), kStringTop), 0, kStringTop - 1, 31, 78);
  // Between the balloon and the beast there is only the string, and it reaches the beast.
  for (int y = kStringTop; y < kBeastTop; ++y) {
    for (int x = 0; x < pair.mask.width(); ++x) {
      if (qRed(pair.mask.pixel(x, y)) == 0) {
        std::fprintf(stderr, "make_assets: the brellok reaches into row %d at column %d\n", y, x);
        std::exit(1);
      }
    }
  }
  if (qRed(pair.mask.pixel(kStringColumn, kBeastTop)) != 0) {
    std::fprintf(stderr, "make_assets: the string does not reach the beast\n");
    std::exit(1);
  }
  // The string lives in the mask alone, so it shows as a thin white line.
  for (int y = kStringTop; y <= kStringBottom; ++y) pair.mask.setPixel(kStringColumn, y, qRgb(0, 0, 0));
  return pair;
}

Pair Facing(const Pair& right, int firstMirroredRow) {
  const int last = right.picture.height() - 1;
  return {MirrorRows(right.picture, firstMirroredRow, last), MirrorRows(right.mask, firstMirroredRow, last)};
}

Pair DeadBrellok() {
  Canvas c(Info(Pic::imgBrellokDead0).width, Info(Pic::imgBrellokDead0).height);
  PaintBeast(c, Mood{true});
  return Finish(c);
}

// ---- the burst ----

void PaintFlash(Canvas& c) {
  const QPointF centre(56, 32);
  const double outer[] = {29, 22, 27, 24, 29, 21, 26, 28, 22, 27, 23, 29, 21, 25};
  auto star = [&](double scale, double inner) {
    std::vector<QPointF> points;
    const int spikes = static_cast<int>(std::size(outer));
    for (int i = 0; i < 2 * spikes; ++i) {
      const double angle = (i * 180.0 / spikes - 90.0 + (i % 3) * 3.0) * kPi / 180.0;
      const double r = (i % 2 == 0) ? outer[i / 2] * scale : inner * scale + (i % 4 == 1 ? 2 : 0);
      points.emplace_back(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
    }
    return Polygon(points);
  };
  c.Part(star(1.0, 10), kFlash, true, kFlashEdge);
  c.Part(star(0.42, 8), kWhite, false);
}

void PaintShreds(Canvas& c) {
  // Torn pieces of the balloon flying out from the flash.
  struct Shred {
    QPointF at;
    double angle, size;
    bool light;
  };
  const Shred shreds[] = {
      {{28, 12}, 20, 6.5, false}, {{84, 10}, 120, 6, true},  {{86, 38}, 200, 5.5, false},
      {{26, 48}, 300, 6.5, true}, {{80, 60}, 60, 6.5, false}, {{45, 63}, 160, 5, false},
      {{24, 30}, 250, 4.5, false}, {{58, 5}, 10, 5, true},   {{68, 62}, 330, 4, true},
  };
  for (const Shred& s : shreds) {
    const double a = s.angle * kPi / 180.0;
    auto at = [&](double along, double across) {
      return QPointF(s.at.x() + along * std::cos(a) - across * std::sin(a),
                     s.at.y() + along * std::sin(a) + across * std::cos(a));
    };
    // A jagged sliver: longer than wide, one edge torn.
    const QPainterPath piece = Polygon({at(-s.size, -1.5), at(-s.size * 0.2, -3), at(s.size, -1),
                                        at(s.size * 0.5, 2.5), at(0, 1.2), at(-s.size * 0.6, 3)});
    c.Part(piece, s.light ? kBalloonLight : kBalloon);
  }
}

Pair Burst() {
  Canvas c(Info(Pic::imgBurst).width, Info(Pic::imgBurst).height);
  PaintFlash(c);
  PaintShreds(c);
  Pair pair = Finish(c);
  CheckBox("the burst", pair.mask, 2, 66, 20, 93);
  return pair;
}

// ---- the background brellok ----

QPainterPath GhostSilhouette() {
  // The balloon at the upper right; the beast hangs limp below it, its tail sweeping down to
  // the lower left.
  QPainterPath s = Ellipse(82.2, 32, 28.5, 28.3);                    // balloon
  s = s.united(Polygon({{82, 57}, {77.5, 64.5}, {86.5, 64.5}}));     // knot
  s = s.united(Polygon({{81, 63}, {83, 63}, {83, 76}, {81, 76}}));   // string
  s = s.united(Ellipse(80, 86, 11.5, 11));                           // head
  s = s.united(Polygon({{74, 80}, {70, 71}, {63, 69}, {69, 84}}));   // ear
  s = s.united(Polygon({{86, 79}, {101, 84}, {105.5, 86.5}, {104, 89.5}, {88, 94}}));  // snout
  for (int i = 0; i < 4; ++i) {                                      // ruff
    const double y = 86 + i * 3.5;
    s = s.united(Polygon({{72, y}, {63.5 - (i % 2) * 1.5, y + 2.5}, {72, y + 4}}));
  }
  s = s.united(Ellipse(75, 119, 15, 24));                            // body
  s = s.united(Limb({67, 104}, {63, 126}, 7, 6));                    // arms hanging
  s = s.united(Limb({84, 104}, {89, 125}, 7, 6));
  s = s.united(Limb({70, 138}, {68, 160}, 11, 8));                   // legs dangling
  s = s.united(Ellipse(67.5, 163.5, 5.5, 4.6));
  s = s.united(Limb({81, 138}, {85, 158}, 11, 8));
  s = s.united(Ellipse(86, 161.5, 5.5, 4.6));
  const std::vector<QPointF> spine{{66, 134}, {58, 141}, {50, 147}, {42, 152}, {34, 156},
                                   {28.5, 159}, {23, 162}, {19.5, 165}, {17.6, 168.2}};
  const std::vector<double> widths{6, 7.5, 8.5, 9, 9, 8, 6.5, 4, 0};
  return s.united(Plume(spine, widths, 1.8));                        // tail dangling
}

// A flat grey shape, its edge a little lighter: a faded brellok far behind.
Pair BackgroundBrellok() {
  Canvas c(Info(Pic::imgBGBrellok).width, Info(Pic::imgBGBrellok).height);
  c.Part(GhostSilhouette(), kGhost, true, kGhostEdge);
  for (int y = 0; y < c.Image().height(); ++y) {
    for (int x = 0; x < c.Image().width(); ++x) {
      if (!c.Covered(x, y) || c.Image().pixel(x, y) != (kGhostEdge.rgb() | 0xff000000u)) continue;
      // Pixels next to the edge, inside: a second, softer step of the fade.
      const int nx[] = {1, -1, 0, 0}, ny[] = {0, 0, 1, -1};
      for (int k = 0; k < 4; ++k) {
        const int ax = x + nx[k], ay = y + ny[k];
        if (c.Covered(ax, ay) && c.Image().pixel(ax, ay) == (kGhost.rgb() | 0xff000000u) &&
            (ax + ay) % 3 != 0) {
          c.Dot(ax, ay, kGhostEdgeInner);
        }
      }
    }
  }
  Pair pair = Finish(c);
  CheckBox("the background brellok", pair.mask, 4, 168, 15, 110);
  return pair;
}

}  // namespace

void DrawBeasts(Sheet& sheet) {
  const Pair right = Brellok();
  const Pair left = Facing(right, kBeastTop);
  sheet.Put(Pic::imgBrellok0, Pic::imgBrellokMask0, right);
  sheet.Put(Pic::imgBrellok1, Pic::imgBrellokMask1, left);

  const Pair dead = DeadBrellok();
  sheet.Put(Pic::imgBrellokDead0, Pic::imgBrellokDeadMask0, dead);
  sheet.Put(Pic::imgBrellokDead1, Pic::imgBrellokDeadMask1, Facing(dead, 0));

  sheet.Put(Pic::imgBurst, Pic::imgBurstMask, Burst());
  sheet.Put(Pic::imgBGBrellok, Pic::imgBGBrellokMask, BackgroundBrellok());
}

}  // namespace zanthorp::art
