// make_assets: draws every picture of the game and its one sound into a folder.
// The drawing is deterministic: the same fonts give the same bytes on every run.
#include "tools/make_assets/pictures.h"

#include <QDir>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

namespace {

using zanthorp::kPics;
using zanthorp::art::Sheet;

constexpr int kDotsPerMeter = 3780;  // 96 dots per inch, as the game's screens

constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kWhite = 0xffffffff;

// The pictures are pixel art with a handful of colours, so they are stored as palette PNGs
// (1 bit for the black and white masks): those decode several times faster than RGB ones,
// and a picture is decoded in the middle of play the first time it is shown. The palette is
// the picture's own colours in ascending order, so every pixel comes back exactly and the
// file is the same on every run.
bool ToPalette(const char* file, const QImage& image, QImage& out) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  std::set<QRgb> seen;
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    seen.insert(row, row + rgb.width());
  }
  if (seen.size() > 256) {
    std::fprintf(stderr, "make_assets: %s has %zu colours, a palette holds 256\n", file,
                 seen.size());
    return false;
  }
  const bool mono = std::ranges::all_of(seen, [](QRgb c) { return c == kBlack || c == kWhite; });
  const QList<QRgb> table =
      mono ? QList<QRgb>{kBlack, kWhite} : QList<QRgb>(seen.begin(), seen.end());
  std::map<QRgb, uint> index;
  for (qsizetype i = 0; i < table.size(); ++i) index[table[i]] = static_cast<uint>(i);

  out = QImage(rgb.size(), mono ? QImage::Format_Mono : QImage::Format_Indexed8);
  out.setColorTable(table);
  out.fill(0);  // a 1-bit row's spare bits are written too: keep them from holding stray memory
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x) out.setPixel(x, y, index[row[x]]);
  }
  return true;
}

bool WritePicture(const QDir& folder, const zanthorp::PicInfo& info, const QImage& image) {
  if (image.width() != info.width || image.height() != info.height) {
    std::fprintf(stderr, "make_assets: %s is %dx%d, wants %dx%d\n", info.file.data(), image.width(),
                 image.height(), info.width, info.height);
    return false;
  }
  // Only the icon keeps an alpha channel; every other picture is flattened to plain RGB first,
  // then stored in a palette.
  QImage out;
  if (info.pic == zanthorp::Pic::Icon) {
    out = image.convertToFormat(QImage::Format_ARGB32);
  } else if (!ToPalette(info.file.data(), image.convertToFormat(QImage::Format_RGB888), out)) {
    return false;
  }
  out.setDotsPerMeterX(kDotsPerMeter);
  out.setDotsPerMeterY(kDotsPerMeter);
  const QString name = QString::fromUtf8(info.file.data(), static_cast<qsizetype>(info.file.size()));
  if (!out.save(folder.filePath(name), "PNG")) {
    std::fprintf(stderr, "make_assets: cannot write %s\n", info.file.data());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_assets <folder>\n");
    return 2;
  }
  QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.mkpath(".")) {
    std::fprintf(stderr, "make_assets: cannot create %s\n", argv[1]);
    return 1;
  }

  Sheet sheet;
  zanthorp::art::DrawBeasts(sheet);
  zanthorp::art::DrawScenery(sheet);
  zanthorp::art::DrawLettering(sheet);
  zanthorp::art::DrawFaces(sheet);

  bool ok = true;
  for (const auto& info : kPics) {
    const QImage* image = sheet.Find(info.pic);
    if (image == nullptr) {
      std::fprintf(stderr, "make_assets: nothing drew %s\n", info.file.data());
      ok = false;
      continue;
    }
    ok = WritePicture(folder, info, *image) && ok;
  }
  if (!zanthorp::art::WriteHitSound(folder.filePath("Hit.wav"))) {
    std::fprintf(stderr, "make_assets: cannot write Hit.wav\n");
    ok = false;
  }
  return ok ? 0 : 1;
}
