// make_assets: draws every picture of the game and its one sound into a folder.
// The drawing is deterministic: the same fonts give the same bytes on every run.
#include "tools/make_assets/pictures.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

namespace {

using zanthorp::kPics;
using zanthorp::art::Sheet;

constexpr int kDotsPerMeter = 3780;  // 96 dots per inch, as the game's screens

bool WritePicture(const QDir& folder, const zanthorp::PicInfo& info, const QImage& image) {
  if (image.width() != info.width || image.height() != info.height) {
    std::fprintf(stderr, "make_assets: %s is %dx%d, wants %dx%d\n", info.file.data(), image.width(),
                 image.height(), info.width, info.height);
    return false;
  }
  // Only the icon keeps an alpha channel; every other picture is plain RGB.
  QImage out = info.pic == zanthorp::Pic::Icon ? image.convertToFormat(QImage::Format_ARGB32)
                                                : image.convertToFormat(QImage::Format_RGB888);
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
