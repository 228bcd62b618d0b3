#pragma once
// Where the caption of a part button stands on its mechanism picture: beside its button, where the caption's text,
// at the size it has in the language shown, covers no drawn pixel of the picture and no other control. The design
// gives each caption a side of its button; a caption that would cover the drawing there moves along its button,
// to the other side, or above or below it, and where a line finds no room, on two lines.
#include <QImage>
#include <QPixmap>
#include <QRect>

#include <memory>
#include <optional>
#include <vector>

namespace mechanisms {

// The pixels of a picture that are drawn: those whose colour differs from the picture's background (the colour
// of its top left pixel) by more than the faint edge a drawing's smoothing leaves. Counted over a rectangle at
// once (a table of running sums), so that many places are tried cheaply.
class DrawnPixels {
public:
    explicit DrawnPixels(const QImage &picture);

    QSize Size() const { return size_; }
    // The drawn pixels inside `area` (the part of it outside the picture counts none).
    int CountIn(const QRect &area) const;

private:
    QSize size_;
    std::vector<int> sums_; // (width + 1) x (height + 1): drawn pixels above and left of each corner
};

// The drawn pixels of a picture shown, counted once for the picture: every window of a kind shows the same one,
// and a window places its captions again at each change of language or of its reducers.
std::shared_ptr<const DrawnPixels> DrawnPixelsOf(const QPixmap &picture);

struct CaptionRequest {
    QRect button;              // the button's place on the picture
    std::vector<QSize> shapes; // the caption's sizes in the language shown: on one line, then on two (if it breaks)
    bool leftFirst = false;    // the design puts the caption left of its button
};

// The design's place of the caption (on one line, on its side, in the button's row) when it covers nothing, as
// CaptionPlace means it (beyond the picture's right or bottom edge too, where the picture is blank); nothing
// otherwise. Captions whose design place is free take it before the others look for theirs.
std::optional<QRect> DesignPlace(const DrawnPixels &drawn, const CaptionRequest &request,
                                 const std::vector<QRect> &taken);

// The caption's place, of one of its shapes: the first place that covers no drawn pixel (with a pixel's margin)
// and no rectangle of `taken`, inside the picture, in this order: beside its button on one line (on the design's
// side, then the other, in the button's row, then moved along the button), beside it on two lines, above or below
// it on one line, then on two. Else the first such place that reaches beyond the picture's right or bottom edge (the
// picture's area grows to take it in); else, when every place covers some drawing, the one that covers the fewest
// drawn pixels.
QRect CaptionPlace(const DrawnPixels &drawn, const CaptionRequest &request, const std::vector<QRect> &taken);

} // namespace mechanisms
