#include "platform/qt/surface.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cstring>

#include "platform/qt/picture_bank.h"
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
  drawn_ = image_.rect();
  Clear();
}

void Surface::Clear() {
  // Everything outside what was drawn is the background already.
  for (const QRect& r : drawn_) {
    if (!picture_) {
      for (int y = r.top(); y <= r.bottom(); ++y)
        std::fill_n(reinterpret_cast<QRgb*>(image_.scanLine(y)) + r.left(), r.width(), back_.rgb());
      continue;
    }
    // The background picture from the top-left corner; whatever it does not cover stays as it
    // was (the game window's picture is larger than its drawing area).
    const QImage& back = Picture(*picture_);
    const QRect covered = r & back.rect();
    for (int y = covered.top(); y <= covered.bottom(); ++y)
      std::memcpy(reinterpret_cast<QRgb*>(image_.scanLine(y)) + covered.left(),
                  reinterpret_cast<const QRgb*>(back.constScanLine(y)) + covered.left(),
                  size_t(covered.width()) * sizeof(QRgb));
  }
  changed_ += drawn_;
  drawn_ = QRegion();
}

void Surface::Mark(const QRect& r) {
  const QRect inside = r & image_.rect();
  if (inside.isEmpty()) return;
  drawn_ += inside;
  changed_ += inside;
}

QRegion Surface::TakeChanged() {
  QRegion changed;
  changed.swap(changed_);
  return changed;
}

void Surface::DrawSprite(const QImage& mask, const QImage& picture, double x, double y) {
  const int left = TwipsToPixels(x), top = TwipsToPixels(y);
  if (mask.size() == picture.size()) {
    Blit(&mask, &picture, left, top);  // both raster operations in one pass
  } else {
    Blit(&mask, nullptr, left, top);
    Blit(nullptr, &picture, left, top);
  }
  Mark(QRect(QPoint(left, top), mask.size()) | QRect(QPoint(left, top), picture.size()));
}

// Lays the mask (MERGEPAINT: NOT mask OR surface) and then the picture (SRCAND: picture AND
// surface) into the surface pixel by pixel, clipped at its edges; either may be left out, and
// when both are given they have one size. Qt's own raster operations give the same bits, but
// hand each blit to a thread pool, which costs more than the blit.
void Surface::Blit(const QImage* mask, const QImage* picture, int left, int top) {
  const QSize size = mask ? mask->size() : picture->size();
  const int x0 = std::max(0, left), x1 = std::min(image_.width(), left + size.width());
  const int y0 = std::max(0, top), y1 = std::min(image_.height(), top + size.height());
  const int n = x1 - x0;
  const auto row = [&](const QImage* source, int y) {
    return source ? reinterpret_cast<const QRgb*>(source->constScanLine(y - top)) + (x0 - left)
                  : nullptr;
  };
  for (int y = y0; y < y1 && n > 0; ++y) {
    const QRgb* __restrict m = row(mask, y);
    const QRgb* __restrict p = row(picture, y);
    QRgb* __restrict d = reinterpret_cast<QRgb*>(image_.scanLine(y)) + x0;
    if (m && p)
      for (int i = 0; i < n; ++i) d[i] = ((~m[i] | d[i]) & p[i]) | 0xFF000000u;
    else if (m)
      for (int i = 0; i < n; ++i) d[i] = ~m[i] | d[i] | 0xFF000000u;
    else
      for (int i = 0; i < n; ++i) d[i] = (p[i] & d[i]) | 0xFF000000u;
  }
}

void Surface::SetForeColour(Rgb colour) { fore_ = ToQColor(colour); }

void Surface::SetFontSize(double points) {
  const QStringList families = font_.families();
  font_ = GameFont(points);
  if (!families.isEmpty()) font_.setFamilies(families);
}

void Surface::Print(double x, double y, const QString& text) {
  QPainter p(&image_);
  p.setFont(font_);
  p.setPen(fore_);
  const QFontMetrics metrics(font_);
  const QPoint baseline(TwipsToPixels(x), TwipsToPixels(y) + metrics.ascent());
  p.drawText(baseline, text);
  // Glyphs may reach a little past their box where they are smoothed.
  Mark(metrics.boundingRect(text).translated(baseline).adjusted(-2, -2, 2, 2));
}

void Surface::DrawBox(double x1, double y1, double x2, double y2) {
  // Both corners belong to the box, as a line drawn from one to the other would.
  const QPoint a(TwipsToPixels(x1), TwipsToPixels(y1));
  const QPoint b(TwipsToPixels(x2), TwipsToPixels(y2));
  const QRect box = QRect(a, b).normalized();
  QPainter p(&image_);
  p.fillRect(box, fill_);
  p.setPen(QPen(fore_, 0));
  p.drawRect(box.adjusted(0, 0, -1, -1));
  Mark(box);
}

}  // namespace zanthorp
