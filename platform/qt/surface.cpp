#include "platform/qt/surface.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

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
  Mark(image_.rect());
  Clear();
}

void Surface::Clear() {
  EndText();
  Settle();
  // Whether the window was told all of the frame the surface holds.
  const bool toldWhole = !drawnSinceTaken_ && changedPieces_.empty();
  std::span<const Piece> rest(drawnPieces_);
  std::optional<Standing> standing;
  if (firstSprite_ && !rest.empty() && !drawnSinceTaken_) {
    standing = Standing{firstSprite_, rest.front(), {}};
    rest = rest.subspan(1);
  }
  // Everything outside what was drawn is the background already; of a sprite, only the bands
  // its runs lie in were drawn.
  const QRect covered = BackgroundArea();
  const auto restore = [&](const QRect& r) {
    Restore(r);
    if (!standing) return;
    const QRect over = Meet(r, standing->piece.rect);
    if (!over.isEmpty()) standing->restored.push_back(over);
  };
  // Piece by piece, or the region they make up where they lie over each other much.
  const QRegion drawn = Covered(rest);
  if (PiecesCheaper(rest, drawn, covered)) {
    for (const Piece& piece : rest) piece.ForEachPart(covered, restore);
  } else {
    for (const QRect& r : drawn) restore(r & covered);
  }
  changedPieces_.insert(changedPieces_.end(), rest.begin(), rest.end());
  Bound(changedPieces_);
  shownValid_ = toldWhole;
  shown_.clear();
  if (toldWhole) shown_.swap(drawnPieces_);
  drawnPieces_.clear();
  firstSprite_ = nullptr;
  drawnSinceTaken_ = false;
  standing_ = std::move(standing);
}

void Surface::Settle() {
  if (!standing_) return;
  const Piece piece = standing_->piece;
  standing_.reset();
  piece.ForEachPart(BackgroundArea(), [this](const QRect& r) { Restore(r); });
  changedPieces_.push_back(piece);
  Bound(changedPieces_);
}

QRect Surface::BackgroundArea() const {
  // The background picture lies from the top-left corner; whatever it does not cover stays as
  // it was (the game window's picture is larger than its drawing area).
  return picture_ ? Picture(*picture_).rect() & image_.rect() : image_.rect();
}

void Surface::Restore(const QRect& r) {
  if (picture_) return CopyPixels(Picture(*picture_), r, image_, r.topLeft());
  const QRgb colour = back_.rgb();
  const qsizetype stride = image_.bytesPerLine();
  uchar* bits = image_.bits();
  // A colour of four equal bytes (white) is filled byte by byte, the fastest fill there is.
  const bool byteFill = colour == (colour & 0xFF) * 0x01010101u;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    QRgb* to = reinterpret_cast<QRgb*>(bits + y * stride) + r.left();
    if (byteFill)
      std::memset(to, int(colour & 0xFF), size_t(r.width()) * sizeof(QRgb));
    else
      std::fill_n(to, r.width(), colour);
  }
}

bool Surface::PiecesCheaper(std::span<const Piece> pieces, const QRegion& region,
                            const QRect& within) {
  qint64 inRegion = 0;
  for (const QRect& r : region) {
    const QRect c = r & within;
    inRegion += qint64(c.width()) * c.height();
  }
  qint64 inPieces = 0;
  for (const Piece& piece : pieces) {
    inPieces += piece.Area(within);
    if (inPieces > inRegion) return false;
  }
  return true;
}

// A surface drawn on and cleared time after time with nobody taking its changes keeps its
// pieces to a bound: past it, they are kept as the rectangles they cover, or, should those be
// nearly as many, as the one rectangle around them (outside what was drawn, restoring and
// repainting change nothing).
void Surface::Bound(std::vector<Piece>& pieces) {
  if (pieces.size() < kMostPieces) return;
  const QRegion covered = Covered(pieces);
  pieces.clear();
  if (size_t(covered.rectCount()) >= kMostPieces / 2) {
    pieces.push_back({covered.boundingRect(), {}, nullptr});
    return;
  }
  for (const QRect& r : covered) pieces.push_back({r, {}, nullptr});
}

QRegion Surface::Covered(std::span<const Piece> pieces) {
  std::vector<QRect> rects;
  rects.reserve(pieces.size());
  for (const Piece& piece : pieces) rects.push_back(piece.rect);
  return UnionOf(std::move(rects));
}

void Surface::Mark(const QRect& r, const SpriteRuns* sprite, QPoint origin) {
  const QRect inside = r & image_.rect();
  if (inside.isEmpty()) return;
  drawnSinceTaken_ = true;
  // A sprite laid over another at its very place (a burst over a popped brellok) makes one
  // piece of the whole rectangle: fewer rows to restore, if longer ones.
  if (!drawnPieces_.empty() && drawnPieces_.back().rect == inside &&
      drawnPieces_.back().origin == origin) {
    drawnPieces_.back().bands = nullptr;
    drawnPieces_.back().sprite = nullptr;
    if (drawnPieces_.size() == 1) firstSprite_ = nullptr;
    return;
  }
  drawnPieces_.push_back({inside, origin, sprite ? sprite->bands() : nullptr, sprite});
  if (drawnPieces_.size() == 1) firstSprite_ = sprite;
  const size_t pieces = drawnPieces_.size();
  Bound(drawnPieces_);
  if (drawnPieces_.size() < pieces) firstSprite_ = nullptr;  // no longer that sprite alone
}

QRegion Surface::TakeChanged(std::vector<Piece>* pieces) {
  EndText();
  Settle();
  std::vector<QRect> rects;
  const auto tell = [&](const Piece& piece) {
    rects.push_back(piece.rect);
    if (pieces) pieces->push_back(piece);
  };
  if (shownValid_) {
    // A pixel that only pieces the same in both frames lie over is as it was: they lay the
    // same pixels over the same ground in the same order. (What the clear restored is among
    // the pieces of the frame before.)
    const auto same = [](const Piece& a, const Piece& b) {
      return a.sprite && a.sprite == b.sprite && a.origin == b.origin && a.rect == b.rect;
    };
    for (size_t i = 0; i < std::max(shown_.size(), drawnPieces_.size()); ++i) {
      const Piece* was = i < shown_.size() ? &shown_[i] : nullptr;
      const Piece* is = i < drawnPieces_.size() ? &drawnPieces_[i] : nullptr;
      if (was && is && same(*was, *is)) continue;
      if (was) tell(*was);
      if (is) tell(*is);
    }
    shownValid_ = false;
    shown_.clear();
  } else {
    // What clears restored, and what was drawn since the last clear, whole: even the part an
    // earlier call already told of (a frame told in two pieces repaints its first piece twice).
    for (const Piece& piece : changedPieces_) tell(piece);
    if (drawnSinceTaken_)
      for (const Piece& piece : drawnPieces_) tell(piece);
  }
  changedPieces_.clear();
  drawnSinceTaken_ = false;
  return UnionOf(std::move(rects));
}

bool Surface::HasChanged() const {
  return drawnSinceTaken_ || !changedPieces_.empty() || standing_.has_value();
}

QRegion UnionOf(std::vector<QRect> rects) {
  std::erase_if(rects, [](const QRect& r) { return r.isEmpty(); });
  if (rects.size() <= 1) return rects.empty() ? QRegion() : QRegion(rects.front());
  std::sort(rects.begin(), rects.end(),
            [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
  // Bands between the rows where a rectangle begins or ends: inside one, the same rectangles
  // cover every row.
  std::vector<int> edges;
  edges.reserve(rects.size() * 2);
  for (const QRect& r : rects) {
    edges.push_back(r.top());
    edges.push_back(r.bottom() + 1);
  }
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  // A region's own layout: bands from top to bottom, each a row of rectangles of its height
  // from left to right, none touching the next; a band like the one just above it joins it.
  std::vector<QRect> out;
  std::vector<std::pair<int, int>> spans, above;  // columns, first and last
  spans.reserve(rects.size());
  above.reserve(rects.size());
  size_t aboveFrom = 0;
  int aboveBottom = 0;
  std::vector<QRect> active;  // the rectangles over the band, by their left edge
  active.reserve(rects.size());
  size_t next = 0;
  for (size_t e = 0; e + 1 < edges.size(); ++e) {
    const int top = edges[e], bottom = edges[e + 1] - 1;
    std::erase_if(active, [&](const QRect& r) { return r.bottom() < top; });
    for (; next < rects.size() && rects[next].top() <= top; ++next) {
      const auto at = std::upper_bound(active.begin(), active.end(), rects[next].left(),
                                       [](int left, const QRect& r) { return left < r.left(); });
      active.insert(at, rects[next]);
    }
    spans.clear();
    for (const QRect& r : active) {
      if (!spans.empty() && r.left() <= spans.back().second + 1)
        spans.back().second = std::max(spans.back().second, r.right());
      else
        spans.emplace_back(r.left(), r.right());
    }
    if (spans.empty()) continue;
    if (!out.empty() && aboveBottom == top - 1 && spans == above) {
      for (size_t i = aboveFrom; i < out.size(); ++i) out[i].setBottom(bottom);
    } else {
      aboveFrom = out.size();
      for (const auto& [left, right] : spans)
        out.emplace_back(QPoint(left, top), QPoint(right, bottom));
      above.swap(spans);
    }
    aboveBottom = bottom;
  }
  QRegion region;
  region.setRects(out.data(), int(out.size()));
  return region;
}

void Surface::EndText() const {
  if (painter_.isActive()) painter_.end();
}

std::optional<SpriteRuns> SpriteRuns::Of(const QImage& mask, const QImage& picture) {
  if (mask.format() != QImage::Format_RGB32 || picture.format() != QImage::Format_RGB32 ||
      mask.width() < picture.width() || mask.height() < picture.height() ||
      picture.width() > UINT16_MAX)
    return std::nullopt;
  constexpr QRgb kBlack = 0xFF000000u, kWhite = 0xFFFFFFFFu;
  // Beyond the picture, a white mask leaves the surface as it is.
  for (int y = 0; y < mask.height(); ++y) {
    const auto* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
    for (int x = y < picture.height() ? picture.width() : 0; x < mask.width(); ++x)
      if (m[x] != kWhite) return std::nullopt;
  }
  SpriteRuns s;
  s.size_ = mask.size();
  s.rowStart_.push_back(0);
  for (int y = 0; y < picture.height(); ++y) {
    const auto* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
    const auto* p = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    const auto kind = [&](int i) { return m[i] == kBlack ? 1 : p[i] == kWhite ? 0 : 2; };
    for (int x = 0; x < picture.width();) {
      if (m[x] != kBlack && m[x] != kWhite) return std::nullopt;
      const int k = kind(x);
      int end = x + 1;
      while (end < picture.width() && (m[end] == kBlack || m[end] == kWhite) && kind(end) == k)
        ++end;
      if (k != 0) {
        s.runs_.push_back({uint16_t(x), uint16_t(end), k == 1, uint32_t(s.pixels_.size())});
        s.pixels_.insert(s.pixels_.end(), p + x, p + end);
      }
      x = end;
    }
    s.rowStart_.push_back(uint32_t(s.runs_.size()));
  }
  // Rows from their first run to their last, banded together while the band grows by a few
  // columns at most on either side: few rectangles, little but the runs inside them.
  constexpr int kSlack = 6;
  auto bands = std::make_shared<std::vector<QRect>>();
  QRect band;
  for (int y = 0; y < s.rows(); ++y) {
    if (s.RowBegin(y) == s.RowEnd(y)) {
      if (!band.isEmpty()) bands->push_back(std::exchange(band, QRect()));
      continue;
    }
    const QRect row(QPoint(s.RowBegin(y)->begin, y), QPoint((s.RowEnd(y) - 1)->end - 1, y));
    if (!band.isEmpty() && std::abs(row.left() - band.left()) <= kSlack &&
        std::abs(row.right() - band.right()) <= kSlack) {
      band |= row;
    } else {
      if (!band.isEmpty()) bands->push_back(band);
      band = row;
    }
  }
  if (!band.isEmpty()) bands->push_back(band);
  s.bands_ = std::move(bands);
  return s;
}

void Surface::DrawSprite(const SpriteRuns& sprite, double x, double y) {
  const QPoint at(TwipsToPixels(x), TwipsToPixels(y));
  if (standing_ && drawnPieces_.empty() && standing_->sprite == &sprite &&
      standing_->piece.origin == at) {
    // Begun with the sprite that stands there: only where the clear restored over it.
    for (const QRect& r : standing_->restored) Lay(sprite, at, r);
    drawnPieces_.push_back(standing_->piece);
    firstSprite_ = &sprite;
    standing_.reset();
    return;
  }
  Settle();
  Lay(sprite, at, image_.rect());
  Mark(QRect(at, sprite.size()), &sprite, at);
}

void Surface::Lay(const SpriteRuns& sprite, QPoint at, const QRect& clip) {
  const int left = at.x(), top = at.y();
  const int y0 = std::max(clip.top(), top), y1 = std::min(clip.bottom() + 1, top + sprite.rows());
  const int c0 = clip.left() - left, c1 = clip.right() + 1 - left;
  uchar* bits = image_.bits();
  const qsizetype stride = image_.bytesPerLine();
  for (int row = y0; row < y1; ++row) {
    auto* line = reinterpret_cast<QRgb*>(bits + row * stride);
    for (const SpriteRuns::Run* r = sprite.RowBegin(row - top); r != sprite.RowEnd(row - top); ++r) {
      const int b = std::max<int>(r->begin, c0), e = std::min<int>(r->end, c1);
      if (b >= e) continue;
      QRgb* __restrict d = line + (left + b);
      const QRgb* __restrict p = sprite.pixels() + r->pixels + (b - r->begin);
      if (r->copy)
        std::memcpy(d, p, size_t(e - b) * sizeof(QRgb));
      else
        for (int i = 0; i < e - b; ++i) d[i] &= p[i];
    }
  }
}

void Surface::DrawSprite(const QImage& mask, const QImage& picture, double x, double y) {
  Settle();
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
  QFont font = GameFont(points);
  if (!families.isEmpty()) font.setFamilies(families);
  if (font == font_) return;
  font_ = font;
  laidOut_.clear();
}

void Surface::Print(double x, double y, const QString& text) {
  // A game prints a few dozen texts in all; anything beyond that is laid out afresh.
  constexpr qsizetype kMostLaidOut = 256;
  if (laidOut_.size() > kMostLaidOut) laidOut_.clear();
  auto it = laidOut_.find(text);
  if (it == laidOut_.end()) {
    const QFontMetrics metrics(font_);
    LaidOut l;
    l.text = QStaticText(text);
    l.bounds = metrics.boundingRect(text).translated(0, metrics.ascent());
    l.text.setTextFormat(Qt::PlainText);
    l.text.prepare(QTransform(), font_);
    it = laidOut_.insert(text, l);
  }
  LaidOut& l = *it;
  Settle();
  const QPoint topLeft(TwipsToPixels(x), TwipsToPixels(y));
  // Glyphs may reach a little past their box where they are smoothed.
  const QRect area = l.bounds.translated(topLeft).adjusted(-2, -2, 2, 2) & image_.rect();
  // A text moved by whole pixels makes the same pixels over the same ground: a balloon's letter
  // rides on its balloon, the title's texts stand still.
  const bool kept = !l.under.isNull() && l.colour == fore_.rgb() && l.under.size() == area.size() &&
                    l.corner == area.topLeft() - topLeft;
  l.colour = fore_.rgb();
  l.corner = area.topLeft() - topLeft;
  if (area.isEmpty()) {
    // Wholly outside the surface (a brellok still below the window): nothing to draw.
    l.under = l.over = QImage();
  } else if (!kept) {
    // What lies under it and what it makes, for the next time.
    l.under = image_.copy(area);
    DrawText(topLeft, l.text, nullptr);
    l.over = image_.copy(area);
  } else {
    // Each pixel of a text depends only on the pixel under it: the columns whose pixels are as
    // they were under it last time are put back as they came out, the others drawn afresh
    // (where a brellok passes behind the text).
    const auto [from, to] = ChangedColumns(area, l.under);
    const int h = area.height();
    if (from > 0) CopyPixels(l.over, QRect(0, 0, from, h), image_, area.topLeft());
    if (to < area.width())
      CopyPixels(l.over, QRect(to, 0, area.width() - to, h), image_, area.topLeft() + QPoint(to, 0));
    if (from < to) {
      const QRect redo(area.left() + from, area.top(), to - from, h);
      CopyPixels(image_, redo, l.under, QPoint(from, 0));
      DrawText(topLeft, l.text, &redo);
      CopyPixels(image_, redo, l.over, QPoint(from, 0));
    }
  }
  Mark(area);
}

// One painter for all the texts of a frame: sprites and clears between them write the
// surface's pixels directly, which a raster painter does not mind.
void Surface::DrawText(const QPoint& topLeft, const QStaticText& text, const QRect* clip) {
  if (!painter_.isActive()) {
    painter_.begin(&image_);
    painter_.setFont(font_);
    painter_.setPen(fore_);
  } else {
    if (painter_.font() != font_) painter_.setFont(font_);
    if (painter_.pen().color() != fore_) painter_.setPen(fore_);
  }
  if (clip) painter_.setClipRect(*clip);
  painter_.drawStaticText(topLeft, text);
  if (clip) painter_.setClipping(false);
}

std::pair<int, int> Surface::ChangedColumns(const QRect& area, const QImage& under) const {
  // Compared in bands a glyph or so wide: finer costs more than it saves.
  constexpr int kBand = 16;
  int from = area.width(), to = 0;
  for (int b = 0; b < area.width(); b += kBand) {
    const int n = std::min(kBand, area.width() - b);
    for (int y = 0; y < area.height(); ++y) {
      const QRgb* now = reinterpret_cast<const QRgb*>(image_.constScanLine(area.top() + y));
      const QRgb* was = reinterpret_cast<const QRgb*>(under.constScanLine(y));
      if (std::memcmp(now + area.left() + b, was + b, size_t(n) * sizeof(QRgb)) != 0) {
        from = std::min(from, b);
        to = b + n;
        break;
      }
    }
  }
  return {std::min(from, to), to};
}

void CopyPixels(const QImage& from, const QRect& rect, QImage& to, QPoint at) {
  if (rect.isEmpty()) return;
  const qsizetype fromStride = from.bytesPerLine(), toStride = to.bytesPerLine();
  const uchar* source = from.constBits() + rect.top() * fromStride + rect.left() * sizeof(QRgb);
  uchar* target = to.bits() + at.y() * toStride + at.x() * sizeof(QRgb);
  for (int y = 0; y < rect.height(); ++y)
    std::memcpy(target + y * toStride, source + y * fromStride, size_t(rect.width()) * sizeof(QRgb));
}

void Surface::DrawBox(double x1, double y1, double x2, double y2) {
  // Both corners belong to the box, as a line drawn from one to the other would.
  const QPoint a(TwipsToPixels(x1), TwipsToPixels(y1));
  const QPoint b(TwipsToPixels(x2), TwipsToPixels(y2));
  const QRect box = QRect(a, b).normalized();
  EndText();
  Settle();
  QPainter p(&image_);
  p.fillRect(box, fill_);
  p.setPen(QPen(fore_, 0));
  p.drawRect(box.adjusted(0, 0, -1, -1));
  Mark(box);
}

}  // namespace zanthorp
