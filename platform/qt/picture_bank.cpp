#include "platform/qt/picture_bank.h"

#include <QString>
#include <array>
#include <map>
#include <utility>

namespace zanthorp {
namespace {

constexpr size_t kPictures = static_cast<size_t>(Pic::Count);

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

// Only what a screen holds is ever decoded: the title screen needs a tenth of the pictures.
std::array<std::optional<QImage>, kPictures>& Bank() {
  static std::array<std::optional<QImage>, kPictures> bank;
  return bank;
}

}  // namespace

const QImage& Picture(Pic p) {
  std::optional<QImage>& slot = Bank()[static_cast<size_t>(p)];
  if (!slot) slot = Load(p);
  return *slot;
}

const Sprite& SpriteOf(Pic mask, Pic picture) {
  static std::map<std::pair<Pic, Pic>, Sprite> sprites;
  const auto key = std::make_pair(mask, picture);
  auto it = sprites.find(key);
  if (it == sprites.end()) {
    // Decoded for the runs alone, unless something has asked for the pictures themselves.
    const auto decoded = [](Pic p) {
      const std::optional<QImage>& kept = Bank()[static_cast<size_t>(p)];
      return kept ? *kept : Load(p);
    };
    Sprite s;
    s.runs = SpriteRuns::Of(decoded(mask), decoded(picture));
    if (!s.runs) {
      s.mask = &Picture(mask);
      s.picture = &Picture(picture);
    }
    it = sprites.emplace(key, std::move(s)).first;
  }
  return it->second;
}

}  // namespace zanthorp
