// A window's persistent drawing surface: everything is drawn here and the window repaints
// itself from it. Places are twips; each is turned into pixels by TwipsToPixels alone.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRegion>
#include <QString>
#include <optional>

#include "platform/form.h"

namespace zanthorp {

class Surface {
 public:
  // widthPx x heightPx drawing area, cleared to the design's picture or back colour.
  Surface(int widthPx, int heightPx, const FormDesign& design);

  const QImage& image() const { return image_; }

  void Clear();
  // The mask with MERGEPAINT (NOT mask OR surface), then the picture with SRCAND (picture AND
  // surface): the shape turns white, then takes the picture's colours.
  void DrawSprite(const QImage& mask, const QImage& picture, double x, double y);
  void SetForeColour(Rgb colour);
  void SetFontSize(double points);
  void Print(double x, double y, const QString& text);
  void DrawBox(double x1, double y1, double x2, double y2);

  const QFont& font() const { return font_; }

  // What has changed since the last call: the window repaints only that.
  QRegion TakeChanged();

 private:
  void Blit(const QImage* mask, const QImage* picture, int left, int top);
  void Mark(const QRect& r);

  QImage image_;
  // Where the surface differs from its background: a clear restores only this.
  QRegion drawn_;
  QRegion changed_;
  std::optional<Pic> picture_;
  QColor back_, fore_, fill_;
  QFont font_;
};

// The game's Japanese font ("ＭＳ Ｐゴシック", with IPAPGothic as its stand-in) at a point size.
QFont GameFont(double points);

QColor ToQColor(Rgb c);

}  // namespace zanthorp
