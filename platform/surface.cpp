/*
 * Paints one window's contents into an off-screen image. Callers place things in twips, and each
 * drawing call rounds them to whole pixels through TwipsToPixels. Colours and font are state: the
 * constructor takes them from the design, and Print and DrawBox use what is set when they are
 * called. Later changes do not touch what is already drawn.
 */
#include "platform/surface.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

#include "platform/picture_bank.h"
#include "platform/twips.h"

namespace zanthorp {

QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

QFont GameFont(double points) {
  QFont font;
  // fontconfig maps the Windows name to nothing Japanese: name the stand-ins explicitly, with
  // other Japanese faces after them so text never turns into boxes.
  font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                    QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
                    QStringLiteral("Noto Sans CJK JP"), QStringLiteral("VL PGothic"),
                    QStringLiteral("TakaoPGothic")});
  font.setPixelSize(PointsToPixels(points));
  font.setWeight(QFont::Normal);
  return font;
}

Surface::Surface(int widthPx, int heightPx, const FormDesign& design)
    : image_(widthPx, heightPx, QImage::Format_RGB32),
      picture_(design.picture),
      back_(ToQColor(design.backColour)),
      fore_(ToQColor(design.foreColour)),
      fill_(ToQColor(design.fillColour)),
      font_(design.fontPoints > 0 ? GameFont(design.fontPoints) : QFont()) {
  // The image's pixels start uninitialised, so they must be filled before a sprite is combined
  // with them.
  Clear();
}

void Surface::Clear() {
  if (picture_) {
    QPainter p(&image_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, Picture(*picture_));
  } else {
    image_.fill(back_);
  }
}

void Surface::DrawSprite(const QImage& mask, const QImage& picture, double x, double y) {
  const QPoint at(TwipsToPixels(x), TwipsToPixels(y));
  QPainter p(&image_);
  // Black mask pixels turn the target white and white ones leave it alone; ANDing the picture then
  // fills the white hole, and where the picture is white the background stays.
  p.setCompositionMode(QPainter::RasterOp_NotSourceOrDestination);
  p.drawImage(at, mask);
  p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
  p.drawImage(at, picture);
}

void Surface::SetForeColour(Rgb colour) { fore_ = ToQColor(colour); }

void Surface::SetFontSize(double points) {
  // GameFont brings its own family list, so the current one is carried over.
  const QStringList families = font_.families();
  font_ = GameFont(points);
  if (!families.isEmpty()) font_.setFamilies(families);
}

void Surface::Print(double x, double y, const QString& text) {
  QPainter p(&image_);
  p.setFont(font_);
  p.setPen(fore_);
  const QFontMetrics metrics(font_);
  // drawText wants the baseline; adding the ascent makes y the top of the text.
  p.drawText(QPoint(TwipsToPixels(x), TwipsToPixels(y) + metrics.ascent()), text);
}

void Surface::DrawBox(double x1, double y1, double x2, double y2) {
  // Both corners belong to the box, as a line drawn from one to the other would.
  const QPoint a(TwipsToPixels(x1), TwipsToPixels(y1));
  const QPoint b(TwipsToPixels(x2), TwipsToPixels(y2));
  const QRect box = QRect(a, b).normalized();
  QPainter p(&image_);
  p.fillRect(box, fill_);
  p.setPen(QPen(fore_, 0));
  // drawRect outlines one pixel more than the size it gets: a box over pixels 2 to 5 is 4 wide, so
  // 3 is passed.
  p.drawRect(box.adjusted(0, 0, -1, -1));
}

}  // namespace zanthorp
