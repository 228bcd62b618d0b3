#include "curves/windows/CompactBitmap.h"

#include <QBuffer>
#include <QImageWriter>

#include <gtest/gtest.h>

namespace {

QByteArray Bitmap(const QImage &picture)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(QImageWriter(&buffer, "BMP").write(picture));
    return buffer.data();
}

QImage Read(const QByteArray &bitmap)
{
    QBuffer buffer;
    buffer.setData(bitmap);
    buffer.open(QIODevice::ReadOnly);
    return curves::CompactBitmapRead(buffer);
}

// A chart-like picture: white, with `colors` shades in bands, rows not a multiple of four bytes long.
QImage Bands(int colors, int width = 601, int height = 120)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    int shade = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((x + y) % 3 != 0) {
                picture.setPixel(x, y, qRgb(shade % 256, 40, 200 - shade / 256));
                shade = (shade + 1) % colors;
            }
    picture.setDotsPerMeterX(3780);
    picture.setDotsPerMeterY(3780);
    return picture;
}

} // namespace

// The 24-bit bitmap the chart writes comes back with every pixel as it was, in 8 bits with at most 256
// colours and in 24 bits beyond, whichever row brings the 257th colour.
TEST(CompactBitmap, HoldsEveryPixelInTheFewestBytes)
{
    struct Case {
        int colors;
        int width;
        QImage::Format format;
    };
    const Case cases[] = {
        {1, 601, QImage::Format_Indexed8},   // white and one shade
        {255, 601, QImage::Format_Indexed8}, // with white 256 colours
        {256, 601, QImage::Format_RGB888},   // 257: in the first row
        {300, 9, QImage::Format_RGB888},     // 301: in a later row
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.colors);
        const QImage drawn = Bands(c.colors, c.width);
        const QImage read = Read(Bitmap(drawn));
        ASSERT_FALSE(read.isNull());
        EXPECT_EQ(read.format(), c.format);
        EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), drawn);
        EXPECT_EQ(read.dotsPerMeterX(), 3780);
    }
}

TEST(CompactBitmap, OtherBitmapsAsQtReadsThemAndACutBitmapIsNull)
{
    const QImage gray = Bands(20).convertToFormat(QImage::Format_Indexed8);
    const QByteArray indexed = Bitmap(gray);
    EXPECT_EQ(Read(indexed), QImage::fromData(indexed, "BMP"));

    const QByteArray whole = Bitmap(Bands(20));
    EXPECT_TRUE(Read(whole.left(whole.size() - 10)).isNull());
    EXPECT_TRUE(Read(whole.left(30)).isNull());
    EXPECT_TRUE(Read(QByteArray("not a picture")).isNull());
}
