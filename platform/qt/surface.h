// A window's persistent drawing surface: everything is drawn here and the window repaints
// itself from it. Places are twips; each is turned into pixels by TwipsToPixels alone.
#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QStaticText>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/form.h"

namespace zanthorp {

// What a sprite's two raster operations do to the surface, worked out once from a pure black
// and white mask and its picture: inside the mask's shape the picture itself lands (a copy),
// outside it the surface is ANDed with the picture, which changes nothing where the picture is
// white. Each row is a list of runs, with the picture's pixels for them; what lies between runs
// stays as it was, so neither the mask nor the rest of the picture is kept.
class SpriteRuns {
 public:
  struct Run {
    uint16_t begin, end;  // columns [begin, end)
    bool copy;            // the picture as it is, else the picture ANDed on the surface
    uint32_t pixels;      // where the run's pixels start in pixels()
  };

  // nullopt when the mask is not pure black and white, or smaller than the picture, or white
  // nowhere but where the picture is (a mask may be larger, white beyond the picture).
  static std::optional<SpriteRuns> Of(const QImage& mask, const QImage& picture);

  const Run* RowBegin(int y) const { return runs_.data() + rowStart_[y]; }
  const Run* RowEnd(int y) const { return runs_.data() + rowStart_[y + 1]; }
  const QRgb* pixels() const { return pixels_.data(); }
  int rows() const { return static_cast<int>(rowStart_.size()) - 1; }
  // What the pair covers: the mask's size.
  QSize size() const { return size_; }
  // A few rectangles, from the top-left corner, that hold every run: the pair touches nothing
  // else (a brellok hanging from its balloon fills two fifths of its rectangle).
  const std::shared_ptr<const std::vector<QRect>>& bands() const { return bands_; }

 private:
  QSize size_;
  std::shared_ptr<const std::vector<QRect>> bands_;
  std::vector<Run> runs_;
  std::vector<QRgb> pixels_;
  std::vector<uint32_t> rowStart_;  // one more than the rows
};

// Where two rectangles meet, empty where they do not: as QRect's & but inline, for a frame
// asks it of every band of every piece it drew.
inline QRect Meet(const QRect& a, const QRect& b) {
  return QRect(QPoint(std::max(a.left(), b.left()), std::max(a.top(), b.top())),
               QPoint(std::min(a.right(), b.right()), std::min(a.bottom(), b.bottom())));
}

class Surface {
 public:
  // widthPx x heightPx drawing area, cleared to the design's picture or back colour.
  Surface(int widthPx, int heightPx, const FormDesign& design);

  // The surface as painted so far (any text painting ended, and a sprite a clear left
  // standing restored, first).
  const QImage& image() {
    EndText();
    Settle();
    return image_;
  }

  void Clear();
  // The mask with MERGEPAINT (NOT mask OR surface), then the picture with SRCAND (picture AND
  // surface): the shape turns white, then takes the picture's colours.
  void DrawSprite(const QImage& mask, const QImage& picture, double x, double y);
  // The same, from the runs worked out for a mask and its picture.
  void DrawSprite(const SpriteRuns& sprite, double x, double y);
  void SetForeColour(Rgb colour);
  void SetFontSize(double points);
  void Print(double x, double y, const QString& text);
  void DrawBox(double x1, double y1, double x2, double y2);

  const QFont& font() const { return font_; }

  // A piece of the surface drawn on: a rectangle inside it and, for a sprite laid from runs,
  // the bands its runs lie in (the rest of the rectangle was not touched).
  struct Piece {
    QRect rect;
    QPoint origin;  // the sprite's top-left corner
    std::shared_ptr<const std::vector<QRect>> bands;  // none: the whole rectangle
    // The sprite that alone drew it, if one did: the same sprite at the same place over the
    // same pixels draws the same pixels.
    const SpriteRuns* sprite = nullptr;
    // The pixels of those rectangles, within.
    qint64 Area(const QRect& within) const {
      qint64 a = 0;
      ForEachPart(within, [&](const QRect& r) { a += qint64(r.width()) * r.height(); });
      return a;
    }
    // Calls f with each rectangle, inside the piece's and within, that the piece touched.
    template <typename F>
    void ForEachPart(const QRect& within, F&& f) const {
      const QRect clip = Meet(rect, within);
      if (clip.isEmpty()) return;
      if (!bands) return f(clip);
      for (const QRect& band : *bands) {
        const QRect part = Meet(band.translated(origin), clip);
        if (!part.isEmpty()) f(part);
      }
    }
  };

  // What has changed since the last call: the window repaints only that; with pieces, the
  // pieces it is made of (which may overlap) are added to them. A frame taken once, after a
  // frame that was taken whole, is told only where it differs: by the pieces that are not the
  // same sprite at the same place as the piece of that frame in the same turn.
  QRegion TakeChanged(std::vector<Piece>* pieces = nullptr);
  // Whether copying the pieces one by one, within a rectangle, moves fewer pixels than copying
  // the region they make up (pieces may lie over each other).
  static bool PiecesCheaper(std::span<const Piece> pieces, const QRegion& region,
                            const QRect& within);
  // A frame's pieces are a few dozen; past this many, they are kept as their region.
  static constexpr size_t kMostPieces = 1024;
  bool HasChanged() const;

 private:
  void Blit(const QImage* mask, const QImage* picture, int left, int top);
  // Lays a sprite's runs with its top-left corner at at, inside clip (within the surface).
  void Lay(const SpriteRuns& sprite, QPoint at, const QRect& clip);
  void Mark(const QRect& r, const SpriteRuns* sprite = nullptr, QPoint origin = {});
  static void Bound(std::vector<Piece>& pieces);
  static QRegion Covered(std::span<const Piece> pieces);
  // Where the background lies (the picture's size, else the whole surface), and putting it back.
  QRect BackgroundArea() const;
  void Restore(const QRect& r);
  // Restores a sprite a clear left standing, now that something else is drawn or read first.
  void Settle();
  // Ends the frame's text painter, before anything else paints or reads the surface.
  void EndText() const;

  QImage image_;
  mutable QPainter painter_;
  // Where the surface differs from its background (a clear restores only this), and what
  // clears restored since the changes were last taken.
  std::vector<Piece> drawnPieces_, changedPieces_;
  // Most frames begin with the same sprite at the same place (the game's branch). A clear
  // leaves the first sprite drawn since the last one standing, restoring only what was drawn
  // over it; a frame that begins with it again draws it only there, and anything else drawn
  // or read first restores it whole.
  struct Standing {
    const SpriteRuns* sprite;
    Piece piece;
    std::vector<QRect> restored;  // the parts of it the clear restored
  };
  std::optional<Standing> standing_;
  const SpriteRuns* firstSprite_ = nullptr;  // drawnPieces_'s first piece is that sprite alone
  // The pieces of the frame the window was last told whole, while the frame since its clear
  // is still to be told for the first time.
  std::vector<Piece> shown_;
  bool shownValid_ = false;
  bool drawnSinceTaken_ = false;
  // Texts laid out once in the current font: the same few texts come back frame after frame.
  struct LaidOut {
    QStaticText text;
    QRect bounds;  // around the glyphs, from the top-left corner
    // A text is mostly drawn over the same pixels as the last time, to the same pixels: what
    // lay under it then and what it made, in its colour, with where its area's corner was.
    QRgb colour = 0;
    QPoint corner;
    QImage under, over;
  };
  void DrawText(const QPoint& topLeft, const QStaticText& text, const QRect* clip);
  // The columns [first, last) of area, in whole bands, where the surface differs from under
  // (area's size); first == last where it does not.
  std::pair<int, int> ChangedColumns(const QRect& area, const QImage& under) const;
  QHash<QString, LaidOut> laidOut_;
  std::optional<Pic> picture_;
  QColor back_, fore_, fill_;
  QFont font_;
};

// The region the rectangles cover, worked out in one pass: adding them to a region one by one
// costs more the more it holds, and a frame has a few dozen.
QRegion UnionOf(std::vector<QRect> rects);

// Copies the pixels inside rect of one 32-bit image into another, its top-left corner at at;
// both must hold what is copied.
void CopyPixels(const QImage& from, const QRect& rect, QImage& to, QPoint at);

// The game's Japanese font ("ＭＳ Ｐゴシック", with IPAPGothic as its stand-in) at a point size.
QFont GameFont(double points);

QColor ToQColor(Rgb c);

}  // namespace zanthorp
