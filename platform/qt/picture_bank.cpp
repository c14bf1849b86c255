#include "platform/qt/picture_bank.h"

#include <array>
#include <QString>

namespace zanthorp {
namespace {

QImage Load(Pic p) {
  const PicInfo& info = Info(p);
  QImage image(QStringLiteral(":/assets/") + QString::fromUtf8(info.file.data(), info.file.size()));
  if (image.isNull() || image.width() != info.width || image.height() != info.height) {
    image = QImage(info.width, info.height, QImage::Format_RGB32);
    image.fill(Qt::white);
  }
  // The icon keeps its transparency; everything else is drawn with raster operations.
  return p == Pic::Icon ? image.convertToFormat(QImage::Format_ARGB32)
                        : image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

const QImage& Picture(Pic p) {
  static const std::array<QImage, static_cast<size_t>(Pic::Count)> bank = [] {
    std::array<QImage, static_cast<size_t>(Pic::Count)> all;
    for (int i = 0; i < static_cast<int>(Pic::Count); ++i) all[i] = Load(static_cast<Pic>(i));
    return all;
  }();
  return bank[static_cast<size_t>(p)];
}

}  // namespace zanthorp
