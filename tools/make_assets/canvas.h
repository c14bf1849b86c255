// Drawing helpers shared by every picture: a canvas that knows its shape exactly, and the
// few path and font tools the pictures are built from.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <functional>
#include <initializer_list>
#include <vector>

namespace zanthorp::art {

inline const QColor kBlack{0, 0, 0};
inline const QColor kWhite{255, 255, 255};

// A picture in the making: colours on a transparent ground, so that what was painted is the
// sprite's shape and its mask can be read off without guessing. All painting is aliased: every
// pixel is either painted or not.
class Canvas {
 public:
  Canvas(int width, int height);

  // Paints on a fresh layer, then lays the layer over the canvas. With `outlined`, the layer's
  // edge pixels turn black first, so each part of a sprite carries its own outline even where it
  // overlaps another part.
  void Layer(const std::function<void(QPainter&)>& paint, bool outlined = true,
             QColor outline = kBlack);
  // One filled shape on its own layer.
  void Part(const QPainterPath& shape, const QBrush& fill, bool outlined = true,
            QColor outline = kBlack);
  // Paints straight onto the canvas: fine detail such as pupils, lines and glints.
  void Paint(const std::function<void(QPainter&)>& paint);
  void Dot(int x, int y, QColor colour);

  bool Covered(int x, int y) const;
  const QImage& Image() const { return image_; }
  QImage& Image() { return image_; }

 private:
  QImage image_;
};

// A sprite's picture and mask as the game draws them.
struct Pair {
  QImage picture;  // RGB, pure white outside the shape
  QImage mask;     // RGB, pure black over the shape, pure white elsewhere
};

// The shape is every painted pixel: black in the mask; the picture keeps its colours there
// (white included) and is pure white everywhere else.
Pair Finish(const Canvas& canvas);

// Stops the tool when a mask's shape leaves rows top..bottom or columns left..right: the
// places that the game and the other pictures rely on.
void CheckBox(const char* what, const QImage& mask, int top, int bottom, int left, int right);

// Mirror image of rows first..last (both included), left to right; other rows unchanged.
QImage MirrorRows(const QImage& image, int first, int last);
// Rows first..last moved dx pixels to the right, white coming in from the left.
QImage ShiftRows(const QImage& image, int first, int last, int dx);

QPainterPath Ellipse(double cx, double cy, double rx, double ry);
// An ellipse of whole pixels: every pixel whose centre lies inside, row by row. Small aliased
// ellipses come out as polygons with one-pixel nubs at their ends; this one stays round and
// exactly symmetric about its centre.
QPainterPath PixelEllipse(double cx, double cy, double rx, double ry);
// Whole pixels from a little bitmap, any character but '.' painted, its top-left at (left, top).
QPainterPath PixelArt(int left, int top, std::initializer_list<const char*> rows);
QPainterPath Polygon(std::initializer_list<QPointF> points);
QPainterPath Polygon(const std::vector<QPointF>& points);
// A limb or twig: a quadrilateral from a (width wa) to b (width wb) with round ends.
QPainterPath Limb(QPointF a, QPointF b, double wa, double wb);
// A furry plume (a tail, a ruff) along a spine: half-widths per spine point, every other edge
// point pushed out by `jag` so the edge looks shaggy; it ends in a point at the last spine point.
QPainterPath Plume(const std::vector<QPointF>& spine, const std::vector<double>& halfWidths,
                   double jag);
// The path grown by half of `width` on every side: heavy lettering from a regular font.
QPainterPath Bolden(const QPainterPath& path, double width);
QPainterPath Moved(const QPainterPath& path, double dx, double dy);
// The path's points pushed a pixel or so about by slow waves: hand-drawn rather than typeset.
QPainterPath Wobble(const QPainterPath& path, double amplitude, double phase);
// The path scaled and moved so that its bounding box fills `box`.
QPainterPath FitInto(const QPainterPath& path, const QRectF& box);

// A font by family at a pixel size; the tool stops when the family is not installed, so the
// pictures never silently change with the fonts at hand.
QFont RequireFont(const QString& family, int pixelSize, bool bold);
QPainterPath TextPath(const QFont& font, const QString& text);

// Colour between a and b, t from 0 to 1.
QColor Mix(QColor a, QColor b, double t);

}  // namespace zanthorp::art
