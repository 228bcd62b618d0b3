#pragma once
// What a report back end draws on for the page walk (reports/engine/PageWalk.h): the PDF document, or the
// printer and preview page pictures. The walk decides what goes where; a surface draws it, keeps its
// current position and answers the measures it is asked for.
//
// Positions are in inches from the top-left corner of the area the surface draws on. The back ends do
// not keep the height in the same way (the PDF stays on the line it drew, the page pictures move one line
// down after each text): those places are the named hooks below, so that each back end's pages stay
// exactly as they were.
#include "reports/engine/ItemLines.h"

#include <QString>

namespace reports {

// A graphic line item, placed by the walk.
struct RuleLine {
    double Start = 0; // left end
    double Length = 0;
    double At = 0;      // the height the item names: its Y, or below its line slot
    bool OnPage = true; // false when At lies below the page: nothing is drawn
};

// A picture item, placed by the walk.
struct PictureItem {
    QString File;
    double X = 0;
    double Y = 0; // its Y, or the height of the line slots above its own
    double Width = 4;
    double Height = 2.5;
};

class ReportSurface {
public:
    virtual ~ReportSurface() = default;

    virtual double CurrentX() const = 0;
    virtual double CurrentY() const = 0;
    virtual void SetCurrentX(double x) = 0;
    virtual void SetCurrentY(double y) = 0;

    // The page's height: a text below it is pulled back onto the page, a page breaks at it less the
    // bottom margin, a graphic line below it is left out.
    virtual double PageHeight() const = 0;
    // The width at the left edge the surface cannot draw on; margins are measured from the paper's edge.
    virtual double HiddenLeft() const = 0;
    // The paper's width: the right margin is measured from its right edge.
    virtual double PaperWidth() const = 0;
    // The width a text item at X 0 with centre alignment is centred across.
    virtual double TextCentreWidth() const = 0;
    // The width a centred graphic line is centred across.
    virtual double RuleCentreWidth() const = 0;
    // The height a line slot takes with the current font.
    virtual double SlotHeight() const = 0;
    virtual double TextWidth(const QString &text) const = 0;

    // The font attributes of a text item that names none.
    virtual TextItem TextDefaults() const = 0;
    virtual void SelectFont(const TextItem &item) = 0;
    // Draws the text at the current position.
    virtual void DrawText(const QString &text) = 0;

    // Hook: before the page footer's items.
    virtual void FooterBegin() = 0;
    // Hook: after the details items of each record.
    virtual void RecordEnd() = 0;
    // Hook: the page breaks (the footer is printed; the header follows).
    virtual void NewPage() = 0;
    // Hook: whether a graphic line on a line slot gives that slot the height of the current font.
    virtual bool RuleSetsSlotHeight() const = 0;
    virtual void DrawRule(const RuleLine &rule) = 0;
    // Hook: whether profile torque items print (they are passed over otherwise).
    virtual bool PrintsProfileTorques() const = 0;

    // The file of a picture item's name.
    virtual QString PictureFile(const QString &name) const = 0;
    // Reads the picture before it is placed: false to pass the item over without a word; a surface that
    // reports a picture it cannot read raises instead.
    virtual bool PictureOpen(const QString &file) = 0;
    // Draws the picture last opened; one that cannot be drawn leaves its place empty.
    virtual void DrawPicture(const PictureItem &picture) = 0;
};

} // namespace reports
