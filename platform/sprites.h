// The game's pictures: one entry per image control, with the file it is loaded from and its
// natural size in pixels. Plain C++: the logic reads sizes from here, the Qt layer loads files.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanthorp {

enum class Pic : int {
  // game window
  imgBrellok0, imgBrellok1, imgBrellokMask0, imgBrellokMask1,
  imgBrellokDead0, imgBrellokDead1, imgBrellokDeadMask0, imgBrellokDeadMask1,
  imgBurst, imgBurstMask,
  imgHina0, imgHina1, imgHinaMask0, imgHinaMask1,
  imgTree, imgTreeMask,
  imgPinchBall, imgPinchBallMask,
  imgMiss, imgMissMask,
  imgBreakTime, imgBreakTimeMask,
  imgPause, imgPauseMask,
  imgBee, imgBeeMask,
  imgMessage0, imgMessage1, imgMessage2,
  imgMessageMask0, imgMessageMask1, imgMessageMask2,
  frmMainPicture,  // the game window's background picture
  // both front screens
  imgBGBrellok, imgBGBrellokMask,
  // title screen
  imgTitleArt, imgTitleArtMask,
  // level selection
  imgDiff0, imgDiff1, imgDiff2, imgDiff3, imgDiff4, imgDiff5, imgDiffMask,
  imgLevelHeading, imgLevelHeadingMask,
  // the program's icon
  Icon,
  Count
};

struct PicInfo {
  Pic pic;
  std::string_view file;  // under assets/, also the resource name
  int width;              // pixels
  int height;
};

inline constexpr PicInfo kPics[] = {
    {Pic::imgBrellok0, "imgBrellok0.png", 111, 164},
    {Pic::imgBrellok1, "imgBrellok1.png", 111, 164},
    {Pic::imgBrellokMask0, "imgBrellokMask0.png", 111, 164},
    {Pic::imgBrellokMask1, "imgBrellokMask1.png", 111, 164},
    {Pic::imgBrellokDead0, "imgBrellokDead0.png", 111, 164},
    {Pic::imgBrellokDead1, "imgBrellokDead1.png", 111, 164},
    {Pic::imgBrellokDeadMask0, "imgBrellokDeadMask0.png", 111, 164},
    {Pic::imgBrellokDeadMask1, "imgBrellokDeadMask1.png", 111, 164},
    {Pic::imgBurst, "imgBurst.png", 111, 164},
    {Pic::imgBurstMask, "imgBurstMask.png", 111, 164},
    {Pic::imgHina0, "imgHina0.png", 50, 46},
    {Pic::imgHina1, "imgHina1.png", 50, 46},
    {Pic::imgHinaMask0, "imgHinaMask0.png", 50, 46},
    {Pic::imgHinaMask1, "imgHinaMask1.png", 50, 46},
    {Pic::imgTree, "imgTree.png", 368, 66},
    {Pic::imgTreeMask, "imgTreeMask.png", 368, 66},
    {Pic::imgPinchBall, "imgPinchBall.png", 30, 30},
    {Pic::imgPinchBallMask, "imgPinchBallMask.png", 30, 30},
    {Pic::imgMiss, "imgMiss.png", 202, 90},
    {Pic::imgMissMask, "imgMissMask.png", 202, 90},
    {Pic::imgBreakTime, "imgBreakTime.png", 272, 38},
    {Pic::imgBreakTimeMask, "imgBreakTimeMask.png", 272, 38},
    {Pic::imgPause, "imgPause.png", 195, 54},
    {Pic::imgPauseMask, "imgPauseMask.png", 195, 54},
    {Pic::imgBee, "imgBee.png", 33, 34},
    {Pic::imgBeeMask, "imgBeeMask.png", 33, 34},
    {Pic::imgMessage0, "imgMessage0.png", 221, 39},
    {Pic::imgMessage1, "imgMessage1.png", 221, 39},
    {Pic::imgMessage2, "imgMessage2.png", 221, 39},
    {Pic::imgMessageMask0, "imgMessageMask0.png", 221, 39},
    {Pic::imgMessageMask1, "imgMessageMask1.png", 221, 39},
    {Pic::imgMessageMask2, "imgMessageMask2.png", 221, 39},
    {Pic::frmMainPicture, "frmMainPicture.png", 431, 504},
    {Pic::imgBGBrellok, "imgBGBrellok.png", 117, 172},
    {Pic::imgBGBrellokMask, "imgBGBrellokMask.png", 117, 172},
    {Pic::imgTitleArt, "frmTitle_imgTitle.png", 315, 70},
    {Pic::imgTitleArtMask, "frmTitle_imgTitleMask.png", 319, 70},
    {Pic::imgDiff0, "imgDiff0.png", 30, 30},
    {Pic::imgDiff1, "imgDiff1.png", 30, 30},
    {Pic::imgDiff2, "imgDiff2.png", 30, 30},
    {Pic::imgDiff3, "imgDiff3.png", 30, 30},
    {Pic::imgDiff4, "imgDiff4.png", 30, 30},
    {Pic::imgDiff5, "imgDiff5.png", 30, 30},
    {Pic::imgDiffMask, "imgDiffMask.png", 30, 30},
    {Pic::imgLevelHeading, "frmDifficult_imgTitle.png", 282, 34},
    {Pic::imgLevelHeadingMask, "frmDifficult_imgTitleMask.png", 282, 34},
    {Pic::Icon, "Icon.png", 32, 32},
};
static_assert(std::size(kPics) == static_cast<int>(Pic::Count));
// Each row stands at its picture's place, so a picture is found by its number.
constexpr bool RowsInEnumOrder() {
  for (int i = 0; i < static_cast<int>(Pic::Count); ++i)
    if (kPics[i].pic != static_cast<Pic>(i)) return false;
  return true;
}
static_assert(RowsInEnumOrder());

inline constexpr int kTwipsPerPixel = 15;

constexpr const PicInfo& Info(Pic p) { return kPics[static_cast<int>(p)]; }
// An image's Width and Height as the logic reads them: its pixels times 15 twips.
constexpr int32_t PicWidth(Pic p) { return Info(p).width * kTwipsPerPixel; }
constexpr int32_t PicHeight(Pic p) { return Info(p).height * kTwipsPerPixel; }
// The left edge that centres picture p on a window of that outer width, the fraction kept.
constexpr double CentredLeft(int32_t outerWidth, Pic p) { return outerWidth / 2.0 - PicWidth(p) / 2.0; }

// Indexed image controls, by their array index.
constexpr Pic Indexed(Pic first, int index) { return static_cast<Pic>(static_cast<int>(first) + index); }
constexpr Pic imgBrellok(int i) { return Indexed(Pic::imgBrellok0, i); }
constexpr Pic imgBrellokMask(int i) { return Indexed(Pic::imgBrellokMask0, i); }
constexpr Pic imgBrellokDead(int i) { return Indexed(Pic::imgBrellokDead0, i); }
constexpr Pic imgBrellokDeadMask(int i) { return Indexed(Pic::imgBrellokDeadMask0, i); }
constexpr Pic imgHina(int i) { return Indexed(Pic::imgHina0, i); }
constexpr Pic imgHinaMask(int i) { return Indexed(Pic::imgHinaMask0, i); }
constexpr Pic imgMessage(int i) { return Indexed(Pic::imgMessage0, i); }
constexpr Pic imgMessageMask(int i) { return Indexed(Pic::imgMessageMask0, i); }
constexpr Pic imgDiff(int i) { return Indexed(Pic::imgDiff0, i); }

}  // namespace zanthorp
