// The drawn pixels of a mechanism picture, which the captions of its part buttons keep clear of: a pixel is drawn
// when one of its channels differs from the background's by more than a faint edge, and a picture whose pixels
// change is counted again.
#include "mechanisms/windows/frame/CaptionPlaces.h"

#include <QColor>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

constexpr QRgb kBackground = qRgba(100, 150, 200, 200);

// A 4 x 3 picture of the background with one pixel at (2, 1).
QImage WithOnePixel(QRgb pixel)
{
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(kBackground);
    image.setPixel(2, 1, pixel);
    return image;
}

TEST(DrawnPixels, APixelIsDrawnWhenOneChannelDiffersByMoreThanAFaintEdge)
{
    struct Case {
        const char *what;
        QRgb pixel;
        bool drawn;
    };
    const Case cases[] = {
        {"the background", kBackground, false},
        {"red 8 more", qRgba(108, 150, 200, 200), false},
        {"red 9 more", qRgba(109, 150, 200, 200), true},
        {"red 9 less", qRgba(91, 150, 200, 200), true},
        {"green 8 less", qRgba(100, 142, 200, 200), false},
        {"green 9 more", qRgba(100, 159, 200, 200), true},
        {"blue 8 more", qRgba(100, 150, 208, 200), false},
        {"blue 9 less", qRgba(100, 150, 191, 200), true},
        {"alpha 8 less", qRgba(100, 150, 200, 192), false},
        {"alpha 9 more", qRgba(100, 150, 200, 209), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const mechanisms::DrawnPixels drawn(WithOnePixel(c.pixel));
        EXPECT_EQ(drawn.Size(), QSize(4, 3));
        EXPECT_EQ(drawn.CountIn(QRect(0, 0, 4, 3)), c.drawn ? 1 : 0);
        EXPECT_EQ(drawn.CountIn(QRect(2, 1, 1, 1)), c.drawn ? 1 : 0);
        EXPECT_EQ(drawn.CountIn(QRect(-5, -5, 7, 9)), 0) << "left of the pixel, and beyond the picture";
        EXPECT_EQ(drawn.CountIn(QRect(0, 2, 10, 10)), 0) << "below the pixel";
    }
}

TEST(DrawnPixels, APictureIsCountedAgainOnceItsPixelsChange)
{
    QPixmap picture = QPixmap::fromImage(WithOnePixel(kBackground));
    EXPECT_EQ(mechanisms::DrawnPixelsOf(picture)->CountIn(QRect(0, 0, 4, 3)), 0);
    const QPixmap shownElsewhere = picture;
    EXPECT_EQ(mechanisms::DrawnPixelsOf(shownElsewhere), mechanisms::DrawnPixelsOf(picture)) << "counted once";

    picture.convertFromImage(WithOnePixel(qRgba(0, 0, 0, 255)));
    EXPECT_EQ(mechanisms::DrawnPixelsOf(picture)->CountIn(QRect(0, 0, 4, 3)), 1);
    EXPECT_EQ(mechanisms::DrawnPixelsOf(shownElsewhere)->CountIn(QRect(0, 0, 4, 3)), 0);
}

} // namespace
