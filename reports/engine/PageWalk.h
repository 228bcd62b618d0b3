#pragma once
// The page walk both report back ends share: the page header, the details once per record and the page
// footer, each a pass over its items (texts, named values, fields, graphic lines, pictures, inline
// styles), the line slots that place items down the page, and the page break. What is drawn, and the
// few places where the back ends keep the height differently, go through a ReportSurface.
//
//   reports::PageWalk walk(definition, surface);    // after definition.ReadTemplate(...)
//   bool ok = walk.PagesPrint();                     // each failed step has been shown to the user
#include "reports/engine/DrawnBoxes.h"
#include "reports/engine/ItemLines.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

class AppError;

namespace reports {

class ReportDefinition;
struct ProfileTorque;
class ReportSurface;

class PageWalk {
public:
    static constexpr int LineSlotCount = 67;

    PageWalk(ReportDefinition &definition, ReportSurface &surface);

    // Header, details and footer of the read template; false after a failed step (shown to the user).
    bool PagesPrint();

    double LineHeight(int slot) const { return lineHeights_.at(static_cast<size_t>(slot)); }
    void LineHeightsFill(double height) { lineHeights_.fill(height); }
    std::int16_t LineSlot() const { return lineSlot_; }
    void setLineSlot(std::int16_t slot) { lineSlot_ = slot; }
    // The template section whose items are being drawn.
    DrawnBox::Section CurrentSection() const { return section_; }

private:
    struct Pass;
    struct ItemLine {
        QString type;
        QString value;
        std::optional<QString> literal; // a text item's text, once looked up
    };

    // An item line split, and a text item's attributes read, at their first use in the walk; the sections'
    // lines stay as they are while it runs, so a line is known by its address.
    ItemLine &SplitLine(const QStringList &lines, qsizetype index);
    const TextAttributes &Attributes(const QStringList &lines, qsizetype index);

    bool PageHeaderPrint();
    bool DetailsPrint();
    bool PageFooterPrint();

    int ItemsPrint(const QStringList &lines);
    int ResolveAndPrint(Pass &pass, const QString &type, QString &value, qsizetype index);
    // The torque a builder worked for the current record, or none: the record's own.
    const ProfileTorque *WorkedProfileTorque() const;
    // `shown`: the number a field's text shows, which a Format or Digits lays out instead of reading the text.
    int TextPrint(QString &text, const QStringList &lines, qsizetype index, std::optional<double> shown = {});
    void TextLayout(QString &text, const QStringList &lines, qsizetype index, std::optional<double> shown);
    // The room a text has across its place: up to `end` inches from its X; a neighbour there keeps a gap
    // before it once the text does not fit whole (0: no bound).
    struct Room {
        double end = 0;
        bool neighbour = false;
    };
    // A text as it prints in its room: in one line or more, at a size.
    struct FittedText {
        std::int16_t size = 0;
        QString first;
        QStringList further; // the lines it continues on, none where it prints in one
    };
    Room RoomOnItsLine(const TextItem &item, const QStringList &lines, qsizetype index);
    FittedText Fitted(const QString &text, const TextItem &item, Room room, bool programsOwn);
    QStringList Wrapped(const QString &text, double room) const;
    double AlignedX(const TextItem &item, QString &text, std::int16_t size) const;
    void DrawLines(const TextItem &item, const FittedText &fitted, double slotHeight);
    void DrawIn(const TextItem &item, std::int16_t size, double slotHeight, const QString &text);
    QString FittedFigure(const QString &formatted, double number, double width) const;
    void PageBreak(const TextItem &item, const FittedText &fitted, double slotHeight);
    double PageBodyEnd() const;
    double FooterTop();
    bool SectionRunsOver(const TextItem &heading, const QStringList &lines, qsizetype index);
    void GraphicLinePrint(const QStringList &lines, qsizetype index);
    int ImagePrint(const QStringList &lines, qsizetype index);

    double SlotTop(int slot) const;    // top margin + section offset + slots 0 to slot - 1
    double SlotsAbove(int slot) const; // slots 0 to slot - 1

    ReportDefinition &def_;
    ReportSurface &surface_;
    double sectionOffset_ = 0;
    std::array<double, LineSlotCount> lineHeights_{};
    // The height of the slots of the pass that a text continued in on further lines (0 for the others).
    std::array<double, LineSlotCount> continuedSlots_{};
    // Where texts of the page continued on further lines, and how far those reach. An item of the header or
    // details placed by its Y below such a place moves down as far, as the slots below it do; the footer's
    // items keep their places.
    std::vector<std::pair<double, double>> continuedBelow_;
    double MovedDown(double y) const; // where texts continued above put an item placed at `y`
    // Where the last line of the texts the current record continued on further lines ends (0: none).
    double continuedEnd_ = 0;
    std::optional<double> footerTop_; // FooterTop() of the page
    std::int16_t lineSlot_ = -1;
    bool printingHeaderOrFooter_ = false;
    DrawnBox::Section section_ = DrawnBox::Section::PageHeader;
    std::unordered_map<const QString *, ItemLine> itemLines_;
    std::unordered_map<const QString *, TextAttributes> attributes_;
};

} // namespace reports
