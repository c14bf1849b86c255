// The pictures of the game, drawn by concern, collected by control name.
#pragma once

#include "platform/sprites.h"
#include "tools/make_assets/canvas.h"

#include <QImage>
#include <QString>

#include <map>

namespace zanthorp::art {

// Every finished picture by its control.
class Sheet {
 public:
  void Put(Pic pic, const QImage& image) { images_[pic] = image; }
  void Put(Pic picture, Pic mask, const Pair& pair) {
    Put(picture, pair.picture);
    Put(mask, pair.mask);
  }
  const QImage* Find(Pic pic) const {
    auto it = images_.find(pic);
    return it == images_.end() ? nullptr : &it->second;
  }

 private:
  std::map<Pic, QImage> images_;
};

void DrawBeasts(Sheet& sheet);     // brelloks, dead brelloks, burst, background brellok
void DrawScenery(Sheet& sheet);    // chick, branch, pinch ball, bee, background, icon
void DrawLettering(Sheet& sheet);  // banners, title art, level heading
void DrawFaces(Sheet& sheet);      // the six level faces and their mask

// The pop of a balloon: a short mono 16-bit WAV file.
bool WriteHitSound(const QString& path);

}  // namespace zanthorp::art
