/*
 * Decodes a Windows bitmap into as few bytes a pixel as it can without losing a colour.
 * CompactBitmapRead peeks at the headers and hands a plain 24-bit bitmap to Read24Bit, any other
 * to Qt's reader. Read24Bit makes a first pass through IndexedRows and, when the colours do not
 * fit a table, seeks back and makes a second pass into RGB888. The device must therefore allow
 * seeking, and BitmapHeader's pixelsAt must be a position in the device by then.
 */
#include "curves/windows/CompactBitmap.h"

#include <QHash>
#include <QIODevice>
#include <QImageReader>
#include <QtEndian>

#include <cstdlib>
#include <limits>
#include <optional>

namespace curves {
namespace {

constexpr int kFileHeaderBytes = 14;
constexpr int kInfoHeaderBytes = 40;

struct BitmapHeader {
    qint64 pixelsAt = 0;
    int width = 0;
    int height = 0; // rows stored bottom up when the file's height is positive
    bool bottomUp = true;
    int dotsPerMeterX = 0;
    int dotsPerMeterY = 0;
};

// The header of an uncompressed 24-bit bitmap; none for any other.
std::optional<BitmapHeader> Plain24BitHeader(const QByteArray &bytes)
{
    // The length is tested first, since the fixed offsets below reach into both headers and a
    // short file peeks fewer bytes.
    if (bytes.size() < kFileHeaderBytes + kInfoHeaderBytes || !bytes.startsWith("BM"))
        return std::nullopt;
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData());
    const auto u16 = [p](int at) { return qFromLittleEndian<quint16>(p + at); };
    const auto u32 = [p](int at) { return qFromLittleEndian<quint32>(p + at); };
    const auto i32 = [p](int at) { return qFromLittleEndian<qint32>(p + at); };
    const qint32 infoBytes = i32(14);
    const qint32 width = i32(18);
    const qint32 height = i32(22);
    // The smallest qint32 is refused before std::abs, which cannot represent its positive value.
    if (infoBytes < kInfoHeaderBytes || u16(26) != 1 || u16(28) != 24 || u32(30) != 0 || width <= 0 || height == 0 ||
        height == std::numeric_limits<qint32>::min() || width > 32767 || std::abs(height) > 32767)
        return std::nullopt;
    BitmapHeader header;
    // Counted from the bitmap's first byte here; CompactBitmapRead adds the place where the bitmap
    // starts.
    header.pixelsAt = u32(10);
    header.width = width;
    header.height = std::abs(height);
    header.bottomUp = height > 0;
    header.dotsPerMeterX = i32(38);
    header.dotsPerMeterY = i32(42);
    return header;
}

int PictureLine(const BitmapHeader &header, int stored)
{
    return header.bottomUp ? header.height - 1 - stored : stored;
}

// An 8-bit picture filled a stored row at a time, its colour table growing as colours appear.
class IndexedRows {
public:
    explicit IndexedRows(const BitmapHeader &header)
        : header_(header), picture_(header.width, header.height, QImage::Format_Indexed8)
    {}

    bool Made() const { return !picture_.isNull(); }

    // Row `stored` of the file, blue, green and red bytes a pixel; false when it brings a 257th colour.
    bool Add(int stored, const uchar *bgr)
    {
        uchar *out = picture_.scanLine(PictureLine(header_, stored));
        for (int x = 0; x < header_.width; ++x, bgr += 3) {
            const QRgb pixel = qRgb(bgr[2], bgr[1], bgr[0]);
            // A run of one colour needs a single hash lookup, on its first pixel.
            if (pixel != last_) {
                auto found = indices_.constFind(pixel);
                if (found == indices_.cend()) {
                    if (colors_.size() == 256)
                        return false;
                    // The index is the table's size before the append, so hash and table must grow
                    // together; the last one, 255, still fits a uchar.
                    found = indices_.insert(pixel, static_cast<uchar>(colors_.size()));
                    colors_.append(pixel);
                }
                last_ = pixel;
                lastIndex_ = *found;
            }
            out[x] = lastIndex_;
        }
        return true;
    }

    // Moves the picture out, so this is the last call on the object.
    QImage Picture()
    {
        picture_.setColorTable(colors_);
        return std::move(picture_);
    }

private:
    // Held by reference: the header must outlive this object.
    const BitmapHeader &header_;
    QImage picture_;
    QHash<QRgb, uchar> indices_;
    QList<QRgb> colors_;
    QRgb last_ = 0; // no pixel: every pixel is opaque
    uchar lastIndex_ = 0;
};

QImage Read24Bit(QIODevice &device, const BitmapHeader &header)
{
    // Stored rows are padded to a multiple of four bytes: a width of 5 gives 15 bytes, stored as
    // 16.
    const qsizetype storedRow = (qsizetype(header.width) * 3 + 3) & ~qsizetype(3);
    QByteArray row(storedRow, Qt::Uninitialized);
    const auto *bgr = reinterpret_cast<const uchar *>(row.constData());
    const auto readRow = [&] { return device.read(row.data(), storedRow) == storedRow; };

    QImage picture;
    {
        IndexedRows indexed(header);
        if (!indexed.Made())
            return QImage();
        bool fits = true;
        for (int stored = 0; stored < header.height && fits; ++stored) {
            if (!readRow())
                return QImage();
            fits = indexed.Add(stored, bgr);
        }
        if (fits)
            picture = indexed.Picture();
    }                       // an 8-bit picture that did not hold every colour is gone before the 24-bit one is made
    if (picture.isNull()) { // more than 256 colours: every row again, three bytes a pixel
        picture = QImage(header.width, header.height, QImage::Format_RGB888);
        // The first pass has moved the device, so the second starts again at the first stored row.
        if (picture.isNull() || !device.seek(header.pixelsAt))
            return QImage();
        for (int stored = 0; stored < header.height; ++stored) {
            if (!readRow())
                return QImage();
            uchar *out = picture.scanLine(PictureLine(header, stored));
            for (int x = 0; x < header.width; ++x) {
                out[3 * x] = bgr[3 * x + 2];
                out[3 * x + 1] = bgr[3 * x + 1];
                out[3 * x + 2] = bgr[3 * x];
            }
        }
    }
    picture.setDotsPerMeterX(header.dotsPerMeterX);
    picture.setDotsPerMeterY(header.dotsPerMeterY);
    return picture;
}

} // namespace

QImage CompactBitmapRead(QIODevice &device)
{
    const qint64 start = device.pos();
    std::optional<BitmapHeader> header = Plain24BitHeader(device.peek(kFileHeaderBytes + kInfoHeaderBytes));
    if (header && device.seek(start + header->pixelsAt)) {
        header->pixelsAt += start;
        return Read24Bit(device, *header);
    }
    // Back to the bitmap's first byte, as Qt's reader parses the headers itself.
    device.seek(start);
    return QImageReader(&device, "BMP").read();
}

} // namespace curves
