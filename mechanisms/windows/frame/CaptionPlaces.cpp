#include "mechanisms/windows/frame/CaptionPlaces.h"

#include <QColor>

#include <algorithm>
#include <cstddef>
#include <deque>
#include <limits>
#include <optional>
#include <utility>

namespace mechanisms {
namespace {

// A channel differing from the background by more than this is drawing (a faint dotted line among it), not what a
// picture's compression leaves in a plain background.
constexpr int kFaint = 8;
// Between a button and its caption, and between a caption and what it must not cover.
constexpr int kGap = 4;
constexpr int kMargin = 1;
// A caption moved along its button still meets this much of the button's height.
constexpr int kMeets = 8;

// The places of a caption of that size beside the button, in the order they are tried: on the design's side, then
// the other, in the button's row; then moved along the button, nearest first, the design's side first.
void PlacesAlongside(const CaptionRequest &request, const QSize &caption, std::vector<QRect> &places)
{
    const QRect &button = request.button;
    const int right = button.right() + 1 + kGap;
    const int left = button.left() - kGap - caption.width();
    const int sides[] = {request.leftFirst ? left : right, request.leftFirst ? right : left};
    const int row = button.top() + kGap;
    const int highest = button.top() - caption.height() + kMeets;
    const int lowest = button.bottom() + 1 - kMeets;
    for (const int x : sides)
        places.emplace_back(QPoint(x, row), caption);
    for (int shift = 1; row - shift >= highest || row + shift <= lowest; ++shift)
        for (const int x : sides)
            for (const int y : {row + shift, row - shift})
                if (y >= highest && y <= lowest)
                    places.emplace_back(QPoint(x, y), caption);
}

// The places of a caption of that size above and below the button, flush with its left or right edge or centred
// on it, nearest first, up to two captions' heights farther away.
void PlacesAboveAndBelow(const CaptionRequest &request, const QSize &caption, std::vector<QRect> &places)
{
    const QRect &button = request.button;
    const int alignments[] = {button.left(), button.right() + 1 - caption.width(),
                              button.center().x() - caption.width() / 2};
    for (int farther = 0; farther <= 2 * caption.height(); ++farther)
        for (const int y : {button.top() - kGap - caption.height() - farther, button.bottom() + 1 + kGap + farther})
            for (const int x : alignments)
                places.emplace_back(QPoint(x, y), caption);
}

// Every place of the caption, in the order they are tried: beside the button on one line, then on two; above or
// below it on one line, then on two.
std::vector<QRect> PlacesOf(const CaptionRequest &request)
{
    std::vector<QRect> places;
    for (const QSize &shape : request.shapes)
        PlacesAlongside(request, shape, places);
    for (const QSize &shape : request.shapes)
        PlacesAboveAndBelow(request, shape, places);
    return places;
}

QRect WithMargin(const QRect &place) { return place.adjusted(-kMargin, -kMargin, kMargin, kMargin); }

// Whether the place lies below and right of the picture's top left corner and covers no rectangle of `taken`.
bool Allowed(const std::vector<QRect> &taken, const QRect &place)
{
    return place.left() >= 0 && place.top() >= 0 &&
           std::none_of(taken.begin(), taken.end(), [&](const QRect &t) { return t.intersects(WithMargin(place)); });
}

// Allowed, and covering no drawn pixel, with a pixel's margin.
bool Free(const DrawnPixels &drawn, const std::vector<QRect> &taken, const QRect &place)
{
    return Allowed(taken, place) && drawn.CountIn(WithMargin(place)) == 0;
}

} // namespace

DrawnPixels::DrawnPixels(const QImage &picture) : size_(picture.size())
{
    const int width = size_.width();
    const int stride = width + 1;
    sums_.assign(static_cast<std::size_t>(stride * (size_.height() + 1)), 0);
    if (picture.isNull())
        return;
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb background = image.pixel(0, 0);
    const int backgroundChannels[] = {qRed(background), qGreen(background), qBlue(background), qAlpha(background)};
    // No call per pixel: a window counts its picture as it opens, and a build without optimisation pays for each.
    for (int y = 0; y < size_.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        const int *above = sums_.data() + static_cast<std::ptrdiff_t>(y) * stride + 1;
        int *sums = sums_.data() + static_cast<std::ptrdiff_t>(y + 1) * stride + 1;
        int inRow = 0;
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = line[x];
            const int red = int((pixel >> 16) & 0xff) - backgroundChannels[0];
            const int green = int((pixel >> 8) & 0xff) - backgroundChannels[1];
            const int blue = int(pixel & 0xff) - backgroundChannels[2];
            const int alpha = int(pixel >> 24) - backgroundChannels[3];
            const bool drawn = red > kFaint || red < -kFaint || green > kFaint || green < -kFaint || blue > kFaint ||
                               blue < -kFaint || alpha > kFaint || alpha < -kFaint;
            inRow += drawn ? 1 : 0;
            sums[x] = above[x] + inRow;
        }
    }
}

int DrawnPixels::CountIn(const QRect &area) const
{
    const QRect inside = area.intersected(QRect(QPoint(0, 0), size_));
    if (inside.isEmpty())
        return 0;
    const int stride = size_.width() + 1;
    const auto at = [&](int x, int y) { return sums_[static_cast<std::size_t>(y * stride + x)]; };
    const int x0 = inside.left(), y0 = inside.top(), x1 = inside.right() + 1, y1 = inside.bottom() + 1;
    return at(x1, y1) - at(x0, y1) - at(x1, y0) + at(x0, y0);
}

std::shared_ptr<const DrawnPixels> DrawnPixelsOf(const QPixmap &picture)
{
    // By the picture's cache key, which changes with its pixels; the last few pictures, the most recent first.
    constexpr std::size_t kKept = 8;
    static std::deque<std::pair<qint64, std::shared_ptr<const DrawnPixels>>> counted;
    const qint64 key = picture.cacheKey();
    const auto found = std::find_if(counted.begin(), counted.end(),
                                    [key](const auto &entry) { return entry.first == key; });
    if (found != counted.end()) {
        auto entry = *found;
        counted.erase(found);
        counted.push_front(entry);
        return entry.second;
    }
    auto drawn = std::make_shared<const DrawnPixels>(picture.toImage());
    counted.emplace_front(key, drawn);
    if (counted.size() > kKept)
        counted.pop_back();
    return drawn;
}

std::optional<QRect> DesignPlace(const DrawnPixels &drawn, const CaptionRequest &request,
                                 const std::vector<QRect> &taken)
{
    if (request.shapes.empty())
        return std::nullopt;
    std::vector<QRect> places;
    PlacesAlongside(request, request.shapes.front(), places);
    if (Free(drawn, taken, places.front()))
        return places.front();
    return std::nullopt;
}

QRect CaptionPlace(const DrawnPixels &drawn, const CaptionRequest &request, const std::vector<QRect> &taken)
{
    const std::vector<QRect> places = PlacesOf(request);
    if (places.empty())
        return QRect(request.button.topRight() + QPoint(1 + kGap, kGap), QSize());
    const QRect picture(QPoint(0, 0), drawn.Size());
    for (const QRect &place : places)
        if (picture.contains(place) && Free(drawn, taken, place))
            return place;
    for (const QRect &place : places)
        if (Free(drawn, taken, place))
            return place;
    QRect best = places.front();
    int fewest = std::numeric_limits<int>::max();
    for (const QRect &place : places) {
        if (!Allowed(taken, place))
            continue;
        if (const int count = drawn.CountIn(place); count < fewest) {
            fewest = count;
            best = place;
        }
    }
    return best;
}

} // namespace mechanisms
