/*
 * Draws hard-edged pixel pictures from vector shapes and turns them into picture and mask pairs.
 * Part and Paint both go through Layer, which paints on a blank image, outlines the shape if asked
 * and copies its opaque pixels onto the canvas, so later calls cover earlier ones. Finish then
 * splits the canvas into a pair of plain images, which can be mirrored, shifted or checked against
 * a box. The path builders only produce shapes and touch no canvas. A failed box check or a
 * missing font ends the program with status 1.
 */
#include "tools/make_assets/canvas.h"

#include <QFontInfo>
#include <QPainterPathStroker>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zanthorp::art {
namespace {

constexpr int kOpaque = 128;  // a layer pixel at least this opaque belongs to the shape

QImage Blank(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  return image;
}

// The painter ends when this returns, so the caller can read the pixels straight away. Both hints
// are off before the callback runs, which keeps edges hard unless it turns them on.
void PaintAliased(QImage& image, const std::function<void(QPainter&)>& paint) {
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  paint(painter);
}

bool Opaque(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)) >= kOpaque; }

// Edge pixels of a layer: painted, with a painted-free neighbour inside the image.
// The image border counts as painted, so shapes cut off by the border stay open there.
void Outline(QImage& layer, QColor colour) {
  const QImage before = layer;
  const int w = layer.width();
  const int h = layer.height();
  auto empty = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < w && y < h && !Opaque(before, x, y);
  };
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (!Opaque(before, x, y)) continue;
      // Only the four direct neighbours count: a 3 by 3 square becomes a ring of eight outline
      // pixels around one that keeps its fill. The line lies inside the shape, so the shape does
      // not grow.
      if (empty(x - 1, y) || empty(x + 1, y) || empty(x, y - 1) || empty(x, y + 1)) {
        layer.setPixel(x, y, colour.rgb() | 0xff000000u);
      }
    }
  }
}

}  // namespace

Canvas::Canvas(int width, int height) : image_(Blank(width, height)) {}

void Canvas::Layer(const std::function<void(QPainter&)>& paint, bool outlined, QColor outline) {
  // A layer of its own lets the outline follow this shape alone; on the shared image, touching
  // shapes would count as one and lose the line between them.
  QImage layer = Blank(image_.width(), image_.height());
  PaintAliased(layer, paint);
  if (outlined) Outline(layer, outline);
  for (int y = 0; y < layer.height(); ++y) {
    for (int x = 0; x < layer.width(); ++x) {
      if (Opaque(layer, x, y)) image_.setPixel(x, y, layer.pixel(x, y) | 0xff000000u);
    }
  }
}

void Canvas::Part(const QPainterPath& shape, const QBrush& fill, bool outlined, QColor outline) {
  Layer([&](QPainter& p) { p.fillPath(shape, fill); }, outlined, outline);
}

void Canvas::Paint(const std::function<void(QPainter&)>& paint) {
  // Through a layer as well, so that a half-transparent pen can never leave a grey fringe.
  Layer(paint, false);
}

void Canvas::Dot(int x, int y, QColor colour) {
  if (x >= 0 && y >= 0 && x < image_.width() && y < image_.height()) {
    image_.setPixel(x, y, colour.rgb() | 0xff000000u);
  }
}

bool Canvas::Covered(int x, int y) const {
  return x >= 0 && y >= 0 && x < image_.width() && y < image_.height() && Opaque(image_, x, y);
}

Pair Finish(const Canvas& canvas) {
  const QImage& art = canvas.Image();
  Pair pair{QImage(art.size(), QImage::Format_RGB32), QImage(art.size(), QImage::Format_RGB32)};
  for (int y = 0; y < art.height(); ++y) {
    for (int x = 0; x < art.width(); ++x) {
      const bool shape = canvas.Covered(x, y);
      pair.mask.setPixel(x, y, shape ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
      pair.picture.setPixel(x, y, shape ? (art.pixel(x, y) | 0xff000000u) : qRgb(255, 255, 255));
    }
  }
  return pair;
}

void CheckBox(const char* what, const QImage& mask, int top, int bottom, int left, int right) {
  int minX = mask.width(), maxX = -1, minY = mask.height(), maxY = -1;
  for (int y = 0; y < mask.height(); ++y) {
    for (int x = 0; x < mask.width(); ++x) {
      if (qRed(mask.pixel(x, y)) != 0) continue;
      minX = std::min(minX, x), maxX = std::max(maxX, x);
      minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
  }
  if (minY < top || maxY > bottom || minX < left || maxX > right) {
    std::fprintf(stderr, "make_assets: %s spans rows %d-%d, columns %d-%d\n", what, minY, maxY, minX,
                 maxX);
    std::exit(1);
  }
}

QImage MirrorRows(const QImage& image, int first, int last) {
  QImage out = image.copy();
  const int w = image.width();
  for (int y = first; y <= last; ++y) {
    // Reads from the untouched source: in out, the left half is already overwritten when the right
    // half needs it.
    for (int x = 0; x < w; ++x) out.setPixel(x, y, image.pixel(w - 1 - x, y));
  }
  return out;
}

QImage ShiftRows(const QImage& image, int first, int last, int dx) {
  QImage out = image.copy();
  for (int y = first; y <= last; ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // A positive dx moves the rows right: with dx 2, column 4 takes column 2, and columns 0 and
      // 1 turn white, the background of both images in a pair.
      const int from = x - dx;
      const bool inside = from >= 0 && from < image.width();
      out.setPixel(x, y, inside ? image.pixel(from, y) : qRgb(255, 255, 255));
    }
  }
  return out;
}

QPainterPath Ellipse(double cx, double cy, double rx, double ry) {
  QPainterPath path;
  path.addEllipse(QPointF(cx, cy), rx, ry);
  return path;
}

QPainterPath PixelEllipse(double cx, double cy, double rx, double ry) {
  QPainterPath path;
  for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry)); ++y) {
    // Each row is judged at its pixel centres. With centre 5, 5 and both radii 2, row 3 has v =
    // -0.75 and half about 1.32, giving columns 4 to 5. Rows 3 to 6 come out 2, 4, 4 and 2 wide,
    // and row 7 is skipped.
    const double v = (y + 0.5 - cy) / ry;
    if (v * v >= 1) continue;
    const double half = rx * std::sqrt(1 - v * v);
    const int first = static_cast<int>(std::ceil(cx - half - 0.5));
    const int last = static_cast<int>(std::floor(cx + half - 0.5));
    if (last >= first) path.addRect(first, y, last - first + 1, 1);
  }
  return path;
}

QPainterPath PixelArt(int left, int top, std::initializer_list<const char*> rows) {
  QPainterPath path;
  int y = top;
  for (const char* row : rows) {
    for (int x = 0; row[x] != '\0'; ++x) {
      if (row[x] != '.') path.addRect(left + x, y, 1, 1);
    }
    ++y;
  }
  return path;
}

QPainterPath Polygon(const std::vector<QPointF>& points) {
  QPainterPath path;
  if (points.empty()) return path;
  path.moveTo(points.front());
  for (size_t i = 1; i < points.size(); ++i) path.lineTo(points[i]);
  path.closeSubpath();
  return path;
}

QPainterPath Polygon(std::initializer_list<QPointF> points) {
  // The conversion to a vector picks the other overload; passing the list itself would call this
  // one again without end.
  return Polygon(std::vector<QPointF>(points));
}

QPainterPath Limb(QPointF a, QPointF b, double wa, double wb) {
  const QPointF d = b - a;
  const double length = std::hypot(d.x(), d.y());
  // Without a direction there is no normal to divide out, so a disc of width wa is returned and wb
  // is ignored.
  if (length <= 0) return Ellipse(a.x(), a.y(), wa / 2, wa / 2);
  const QPointF n(-d.y() / length, d.x() / length);
  QPainterPath path = Polygon({a + n * (wa / 2), b + n * (wb / 2), b - n * (wb / 2), a - n * (wa / 2)});
  path = path.united(Ellipse(a.x(), a.y(), wa / 2, wa / 2));
  path = path.united(Ellipse(b.x(), b.y(), wb / 2, wb / 2));
  return path;
}

// The last spine point becomes the sharp tip and its width is not read; every other point needs
// one. The spine must not be empty, and the points on either side of a spine point must differ, or
// its normal is undefined.
QPainterPath Plume(const std::vector<QPointF>& spine, const std::vector<double>& halfWidths,
                   double jag) {
  std::vector<QPointF> left, right;
  const size_t n = spine.size();
  for (size_t i = 0; i + 1 < n; ++i) {
    const QPointF d = spine[i + 1] - spine[i == 0 ? 0 : i - 1];
    const double length = std::hypot(d.x(), d.y());
    const QPointF normal(-d.y() / length, d.x() / length);
    // Odd points are pushed out by jag on both sides: half widths 7 and 7.5 with jag 2.6 become 7
    // and 10.1.
    const double w = halfWidths[i] + ((i % 2 == 1) ? jag : 0.0);
    left.push_back(spine[i] + normal * w);
    right.push_back(spine[i] - normal * w);
  }
  std::vector<QPointF> outline(left);
  outline.push_back(spine.back());
  // The right side is added backwards, so the outline runs up one side, round the tip and back
  // down the other.
  outline.insert(outline.end(), right.rbegin(), right.rend());
  return Polygon(outline);
}

QPainterPath Bolden(const QPainterPath& path, double width) {
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  stroker.setJoinStyle(Qt::RoundJoin);
  stroker.setCapStyle(Qt::RoundCap);
  return path.united(stroker.createStroke(path)).simplified();
}

QPainterPath Moved(const QPainterPath& path, double dx, double dy) { return path.translated(dx, dy); }

// The shift depends only on a point's position, the amplitude and the phase, so equal points move
// together, closed outlines stay closed and the result is repeatable.
QPainterPath Wobble(const QPainterPath& path, double amplitude, double phase) {
  QPainterPath out = path;
  for (int i = 0; i < out.elementCount(); ++i) {
    const QPainterPath::Element e = out.elementAt(i);
    const double dx = amplitude * std::sin(e.y * 0.23 + phase) * std::cos(e.x * 0.11 + 1.7 * phase);
    const double dy = amplitude * std::sin(e.x * 0.19 + 2.3 * phase);
    out.setElementPositionAt(i, e.x + dx, e.y + dy);
  }
  return out;
}

QPainterPath FitInto(const QPainterPath& path, const QRectF& box) {
  const QRectF from = path.boundingRect();
  QTransform t;
  // A point meets these steps in reverse order. For a path spanning x 5 to 25 and a box 40 wide
  // starting at 10, x 15 moves to 10, scales to 20 and lands at 30. The path needs a width and
  // height above zero.
  t.translate(box.left(), box.top());
  t.scale(box.width() / from.width(), box.height() / from.height());
  t.translate(-from.left(), -from.top());
  return t.map(path);
}

QFont RequireFont(const QString& family, int pixelSize, bool bold) {
  QFont font(family);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setStyleStrategy(QFont::NoFontMerging);
  // Qt quietly substitutes another font for a missing family, so the family it really resolved is
  // compared with the one asked for.
  if (QFontInfo(font).family() != family) {
    std::fprintf(stderr, "make_assets: font \"%s\" is not installed\n", family.toUtf8().constData());
    std::exit(1);
  }
  return font;
}

QPainterPath TextPath(const QFont& font, const QString& text) {
  QPainterPath path;
  path.addText(QPointF(0, 0), font, text);
  return path;
}

QColor Mix(QColor a, QColor b, double t) {
  // Rounds to the nearest level, where a bare cast would cut off the fraction: 100 to 200 at 0.25
  // gives 125. Keep t within 0 to 1, as it is not clamped.
  auto lerp = [t](int u, int v) { return static_cast<int>(std::lround(u + (v - u) * t)); };
  return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()));
}

}  // namespace zanthorp::art
