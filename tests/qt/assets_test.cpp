// The pictures as the game draws them: mask first (MERGEPAINT), then picture (SRCAND). These
// tests hold every file to the rules that make that work, and to the relations between the
// pictures that the game relies on (facing left and right, the chick's sway, the string).
#include "platform/sprites.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QString>

#include <map>
#include <vector>

namespace zanthorp {
namespace {

// Each picture is decoded once and kept for the whole run. References into a std::map survive
// later insertions, so a test may hold a picture and its mask at the same time. A file that fails
// to load is cached as a null image, which everyPictureLoadsAtItsTableSize reports.
const QImage& Load(Pic pic) {
  static std::map<Pic, QImage> cache;
  auto it = cache.find(pic);
  if (it == cache.end()) {
    const PicInfo& info = Info(pic);
    const QString path = QString(ZANTHORP_ASSETS_DIR) + "/" +
                         QString::fromUtf8(info.file.data(), static_cast<qsizetype>(info.file.size()));
    it = cache.emplace(pic, QImage(path)).first;
  }
  return it->second;
}

QString Name(Pic pic) {
  const std::string_view file = Info(pic).file;
  return QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size()));
}

// The mask drops the alpha byte, so only the three colour channels decide.
bool White(QRgb c) { return (c & 0xffffff) == 0xffffff; }
bool Black(QRgb c) { return (c & 0xffffff) == 0; }

// The box around every pixel that is not white.
QRect Ink(const QImage& image) {
  // Starts as a null rectangle, and uniting that with a pixel's box yields just that box. An image
  // that is white throughout therefore returns a null rectangle.
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (!White(image.pixel(x, y))) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

// A picture and the mask painted before it. Masks may be shared: all six imgDiff pictures use
// imgDiffMask.
struct SpritePair {
  Pic picture;
  Pic mask;
};

constexpr SpritePair kPairs[] = {
    {Pic::imgBrellok0, Pic::imgBrellokMask0},
    {Pic::imgBrellok1, Pic::imgBrellokMask1},
    {Pic::imgBrellokDead0, Pic::imgBrellokDeadMask0},
    {Pic::imgBrellokDead1, Pic::imgBrellokDeadMask1},
    {Pic::imgBurst, Pic::imgBurstMask},
    {Pic::imgHina0, Pic::imgHinaMask0},
    {Pic::imgHina1, Pic::imgHinaMask1},
    {Pic::imgTree, Pic::imgTreeMask},
    {Pic::imgPinchBall, Pic::imgPinchBallMask},
    {Pic::imgMiss, Pic::imgMissMask},
    {Pic::imgBreakTime, Pic::imgBreakTimeMask},
    {Pic::imgPause, Pic::imgPauseMask},
    {Pic::imgBee, Pic::imgBeeMask},
    {Pic::imgMessage0, Pic::imgMessageMask0},
    {Pic::imgMessage1, Pic::imgMessageMask1},
    {Pic::imgMessage2, Pic::imgMessageMask2},
    {Pic::imgBGBrellok, Pic::imgBGBrellokMask},
    {Pic::imgTitleArt, Pic::imgTitleArtMask},
    {Pic::imgDiff0, Pic::imgDiffMask},
    {Pic::imgDiff1, Pic::imgDiffMask},
    {Pic::imgDiff2, Pic::imgDiffMask},
    {Pic::imgDiff3, Pic::imgDiffMask},
    {Pic::imgDiff4, Pic::imgDiffMask},
    {Pic::imgDiff5, Pic::imgDiffMask},
    {Pic::imgLevelHeading, Pic::imgLevelHeadingMask},
};

TEST(AssetsTest, everyPictureLoadsAtItsTableSize) {
  for (const PicInfo& info : kPics) {
    const QImage& image = Load(info.pic);
    // Stops the test here, since a null image would only add misleading size mismatches.
    ASSERT_FALSE(image.isNull()) << Name(info.pic).toStdString();
    EXPECT_EQ(image.width(), info.width) << Name(info.pic).toStdString();
    EXPECT_EQ(image.height(), info.height) << Name(info.pic).toStdString();
    // Only the icon is transparent anywhere; the sprites stand on white instead.
    EXPECT_EQ(image.hasAlphaChannel(), info.pic == Pic::Icon) << Name(info.pic).toStdString();
  }
}

TEST(AssetsTest, iconIsTransparentOutsideItsFace) {
  const QImage& icon = Load(Pic::Icon);
  EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(icon.pixel(31, 31)), 0);
  EXPECT_EQ(qAlpha(icon.pixel(16, 16)), 255);
}

// MERGEPAINT ORs the inverted mask into the window: black turns the spot white and white leaves it
// alone. A grey of 0x80 would OR in 0x7f and leave a half-bleached background around the sprite.
TEST(AssetsTest, masksArePureBlackOnPureWhite) {
  for (const SpritePair& pair : kPairs) {
    const QImage& mask = Load(pair.mask);
    bool any = false;
    for (int y = 0; y < mask.height(); ++y) {
      for (int x = 0; x < mask.width(); ++x) {
        const QRgb c = mask.pixel(x, y);
        ASSERT_TRUE(White(c) || Black(c)) << Name(pair.mask).toStdString() << " at " << x << "," << y;
        // Without this an entirely white mask would pass the colour check, though it would clear
        // no room for its picture.
        any = any || Black(c);
      }
    }
    EXPECT_TRUE(any) << Name(pair.mask).toStdString() << " has no shape";
  }
}

// Where the mask is white the background survives the first step, and SRCAND then ANDs the picture
// over it. White keeps the background bits; any other colour would clear some of them and leave a
// stain outside the shape.
TEST(AssetsTest, picturesArePureWhiteWhereTheirMaskIsWhite) {
  for (const SpritePair& pair : kPairs) {
    const QImage& picture = Load(pair.picture);
    const QImage& mask = Load(pair.mask);
    // Only the heights must agree, as a mask may be wider than its picture. The loop runs over the
    // picture's columns, so the mask must be at least that wide.
    ASSERT_EQ(picture.height(), mask.height()) << Name(pair.picture).toStdString();
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        if (!White(mask.pixel(x, y))) continue;
        ASSERT_TRUE(White(picture.pixel(x, y))) << Name(pair.picture).toStdString() << " at " << x << "," << y;
      }
    }
  }
}

// Pictures whose mask is exactly their silhouette: black where, and only where, the picture is
// not white. The title art's mask is wider, its extra columns white.
TEST(AssetsTest, silhouetteMasksMatchTheirPicturesExactly) {
  const SpritePair exact[] = {{Pic::imgBGBrellok, Pic::imgBGBrellokMask},
                              {Pic::imgTitleArt, Pic::imgTitleArtMask},
                              {Pic::imgLevelHeading, Pic::imgLevelHeadingMask}};
  for (const SpritePair& pair : exact) {
    const QImage& picture = Load(pair.picture);
    const QImage& mask = Load(pair.mask);
    for (int y = 0; y < mask.height(); ++y) {
      for (int x = 0; x < mask.width(); ++x) {
        // The width test comes first: it keeps the read inside the picture and makes the mask's
        // extra columns count as no ink, so they must be white.
        const bool ink = x < picture.width() && !White(picture.pixel(x, y));
        ASSERT_EQ(Black(mask.pixel(x, y)), ink) << Name(pair.mask).toStdString() << " at " << x << "," << y;
      }
    }
  }
  EXPECT_EQ(Load(Pic::imgTitleArtMask).width(), Load(Pic::imgTitleArt).width() + 4);
}

// Black in the mask but white in the picture makes the string come out white: the mask step
// whitens the column, and ANDing with white leaves it so. A string drawn into the picture as well
// would change its colour.
TEST(AssetsTest, balloonStringExistsOnlyInTheBrellokMasks) {
  // These 13 rows lie between the balloon, whose ink ends at row 55, and row 69, where the
  // mirrored part of the brellok begins.
  constexpr int kColumn = 55, kTop = 56, kBottom = 68;
  for (int facing = 0; facing < 2; ++facing) {
    const QImage& picture = Load(imgBrellok(facing));
    const QImage& mask = Load(imgBrellokMask(facing));
    for (int y = kTop; y <= kBottom; ++y) {
      for (int x = 0; x < mask.width(); ++x) {
        EXPECT_EQ(Black(mask.pixel(x, y)), x == kColumn) << "mask " << facing << " at " << x << "," << y;
        EXPECT_TRUE(White(picture.pixel(x, y))) << "picture " << facing << " at " << x << "," << y;
      }
    }
  }
}

TEST(AssetsTest, spritesStayWithinTheirPlaces) {
  struct Place {
    Pic pic;
    // A QRect made from two points includes both corners, so (20, 2) to (93, 66) is 74 pixels wide
    // and 65 high.
    QRect within;  // the ink may not leave this box
    bool exact;    // and must fill it to every edge
  };
  const Place places[] = {
      {Pic::imgBurst, QRect(QPoint(20, 2), QPoint(93, 66)), false},
      {Pic::imgBGBrellok, QRect(QPoint(15, 4), QPoint(110, 168)), true},
      {Pic::imgBrellokDead0, QRect(QPoint(0, 69), QPoint(110, 163)), false},  // no balloon
  };
  for (const Place& place : places) {
    const QRect ink = Ink(Load(place.pic));
    // contains() is false for a null rectangle, so a blank picture fails here too.
    EXPECT_TRUE(place.within.contains(ink)) << Name(place.pic).toStdString();
    if (place.exact) {
      EXPECT_EQ(ink, place.within) << Name(place.pic).toStdString();
    }
  }
  // The balloon, where the letter is written, fills the top of the brellok.
  const QImage balloon = Load(Pic::imgBrellok0).copy(0, 0, 111, 56);
  EXPECT_EQ(Ink(balloon), QRect(QPoint(31, 0), QPoint(78, 55)));
}

// The left-facing brelloks are the right-facing ones seen in a mirror; the balloon of a rising
// brellok is not mirrored.
TEST(AssetsTest, leftFacingBrelloksMirrorTheRightFacingOnes) {
  struct Mirror {
    Pic right, left;
    // Rows above this one must be equal in both pictures. It is 69 for the rising brelloks, whose
    // balloon and string keep their place, and 0 for the dead ones, which are mirrored whole.
    int firstMirroredRow;
  };
  const Mirror mirrors[] = {
      {Pic::imgBrellok0, Pic::imgBrellok1, 69},         {Pic::imgBrellokMask0, Pic::imgBrellokMask1, 69},
      {Pic::imgBrellokDead0, Pic::imgBrellokDead1, 0}, {Pic::imgBrellokDeadMask0, Pic::imgBrellokDeadMask1, 0},
  };
  for (const Mirror& m : mirrors) {
    const QImage& right = Load(m.right);
    const QImage& left = Load(m.left);
    const int w = right.width();
    for (int y = 0; y < right.height(); ++y) {
      for (int x = 0; x < w; ++x) {
        // In a picture 111 pixels wide, column 0 of a mirrored row must equal column 110 of the
        // right-facing one.
        const QRgb expected = y < m.firstMirroredRow ? right.pixel(x, y) : right.pixel(w - 1 - x, y);
        ASSERT_EQ(left.pixel(x, y), expected) << Name(m.left).toStdString() << " at " << x << "," << y;
      }
    }
  }
  // Mirroring alone would also hold for two identical symmetric pictures, so the facings must
  // differ as well.
  EXPECT_NE(Load(Pic::imgBrellok0), Load(Pic::imgBrellok1));
}

TEST(AssetsTest, chickHeadSwaysTwoPixelsRight) {
  constexpr int kHeadRows = 22, kSway = 2;
  const std::pair<Pic, Pic> frames[] = {{Pic::imgHina0, Pic::imgHina1}, {Pic::imgHinaMask0, Pic::imgHinaMask1}};
  for (const auto& [first, second] : frames) {
    const QImage& a = Load(first);
    const QImage& b = Load(second);
    for (int y = 0; y < a.height(); ++y) {
      for (int x = 0; x < a.width(); ++x) {
        QRgb expected = a.pixel(x, y);
        // In the top 22 rows each pixel comes from two columns further left, so column 5 shows
        // what column 3 held, and the two columns laid open at the left are white. Lower rows stay
        // as they were.
        if (y < kHeadRows) expected = x < kSway ? qRgb(255, 255, 255) : a.pixel(x - kSway, y);
        ASSERT_EQ(b.pixel(x, y), expected) << Name(second).toStdString() << " at " << x << "," << y;
      }
      // Nothing of the head is pushed off the right edge.
      if (y < kHeadRows) {
        // The shift drops the last two columns of the first frame, so they must be white already.
        for (int x = a.width() - kSway; x < a.width(); ++x) ASSERT_TRUE(White(a.pixel(x, y)));
      }
    }
  }
}

TEST(AssetsTest, noTwoPicturesOfTheGameWindowAreTheSame) {
  std::vector<Pic> pictures{Pic::frmMainPicture};
  for (const SpritePair& pair : kPairs) {
    // Relies on the order of the Pic enumeration: pictures of the game window come before
    // frmMainPicture, those of the title and level screens after it. A new picture has to be
    // placed on the right side of it.
    if (pair.picture < Pic::frmMainPicture) pictures.push_back(pair.picture);  // the game window's
  }
  // The window's own picture and the 16 sprites chosen above. The count catches a change in the
  // enumeration's order or in kPairs that would quietly shrink the comparison.
  ASSERT_EQ(pictures.size(), 17u);
  for (size_t i = 0; i < pictures.size(); ++i) {
    // Starting at i + 1 compares each pair once and no picture with itself.
    for (size_t j = i + 1; j < pictures.size(); ++j) {
      EXPECT_NE(Load(pictures[i]), Load(pictures[j]))
          << Name(pictures[i]).toStdString() << " and " << Name(pictures[j]).toStdString();
    }
  }
}

}  // namespace
}  // namespace zanthorp
