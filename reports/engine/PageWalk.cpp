#include "reports/engine/PageWalk.h"

#include "foundation/errors/AppError.h"
#include "foundation/text/WrappedWords.h"
#include "platform/dao/Recordset.h"
#include "common/format/NumberFormat.h"
#include "reports/engine/ItemValues.h"
#include "reports/engine/LineDirection.h"
#include "reports/engine/RecordSource.h"
#include "reports/engine/ReportDefinition.h"
#include "reports/engine/ReportSurface.h"
#include "reports/engine/StyleSheet.h"
#include "reports/engine/TemplateText.h"

#include <QScopeGuard>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

namespace reports {
namespace {

errors::AppError PageWalkSubscriptError() { return errors::AppError(9, QStringLiteral("Subscript out of range")); }

} // namespace

// What lives for one pass of the interpreter over a section.
struct PageWalk::Pass {
    const QStringList &Lines;
    QString TorqueUnit; // set by a torque value item, read by a torque units item
};

PageWalk::PageWalk(ReportDefinition &definition, ReportSurface &surface) : def_(definition), surface_(surface) {}

bool PageWalk::PagesPrint() { return PageHeaderPrint() && DetailsPrint() && PageFooterPrint(); }

bool PageWalk::PageHeaderPrint()
{
    try {
        section_ = DrawnBox::Section::PageHeader;
        sectionOffset_ = 0;
        continuedBelow_.clear(); // a new page
        footerTop_.reset();
        printingHeaderOrFooter_ = true;
        ItemsPrint(def_.Sections.PageHeader);
        printingHeaderOrFooter_ = false;
        return true;
    } catch (const errors::AppError &e) {
        printingHeaderOrFooter_ = false;
        ShowReportError(2612, QString(), e);
        return false;
    }
}

bool PageWalk::DetailsPrint()
{
    try {
        section_ = DrawnBox::Section::Details;
        sectionOffset_ = surface_.CurrentY() - def_.Margins.Top;
        if (!def_.Records)
            return true;
        while (!def_.Records->Eof()) {
            continuedEnd_ = 0;
            ItemsPrint(def_.Sections.Details);
            surface_.RecordEnd();
            // The next record starts below the last line of a text the record continued on further lines.
            if (surface_.CurrentY() < continuedEnd_)
                surface_.SetCurrentY(continuedEnd_);
            def_.Records->MoveNext();
            sectionOffset_ = surface_.CurrentY() - def_.Margins.Top;
        }
        return true;
    } catch (const errors::AppError &e) {
        ShowReportError(2608, QString(), e);
        return false;
    }
}

bool PageWalk::PageFooterPrint()
{
    try {
        section_ = DrawnBox::Section::PageFooter;
        sectionOffset_ = 0;
        surface_.FooterBegin();
        printingHeaderOrFooter_ = true;
        ItemsPrint(def_.Sections.PageFooter);
        printingHeaderOrFooter_ = false;
        return true;
    } catch (const errors::AppError &e) {
        printingHeaderOrFooter_ = false;
        ShowReportError(2609, QString(), e);
        return false;
    }
}

// --- the item interpreter ----------------------------------------------------------------------

int PageWalk::ItemsPrint(const QStringList &lines)
{
    if (lines.isEmpty())
        throw PageWalkSubscriptError();
    Pass pass{lines, {}};
    // A page break prints the footer and the header amid the pass: their slots are theirs.
    const std::array<double, LineSlotCount> outer = std::exchange(continuedSlots_, {});
    const auto restore = qScopeGuard([&] { continuedSlots_ = outer; });
    QString type, value;
    try {
        // The last stored line never starts an item.
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            const ItemLine &line = SplitLine(lines, i);
            type = line.type;
            value = line.value;
            if (ResolveAndPrint(pass, type, value, i) < 0)
                return -1;
        }
    } catch (const errors::AppError &e) {
        ShowReportError(2615, value, e);
    }
    return 0;
}

PageWalk::ItemLine &PageWalk::SplitLine(const QStringList &lines, qsizetype index)
{
    const QString &line = lines.at(index);
    auto found = itemLines_.find(&line);
    if (found == itemLines_.end()) {
        ItemLine split;
        SplitItemLine(line, &split.type, &split.value);
        found = itemLines_.emplace(&line, std::move(split)).first;
    }
    return found->second;
}

const TextAttributes &PageWalk::Attributes(const QStringList &lines, qsizetype index)
{
    const QString *line = &lines.at(index);
    auto found = attributes_.find(line);
    if (found == attributes_.end())
        found = attributes_.emplace(line, TextAttributes(lines, index)).first;
    return found->second;
}

int PageWalk::ResolveAndPrint(Pass &pass, const QString &type, QString &value, qsizetype index)
{
    const QStringList &lines = pass.Lines;
    const RecordAccess record(def_.Records.get(), &def_.WorkedFields);
    if (type == QLatin1String("Variable")) {
        QString text;
        if (def_.Formulas.Find(value, &text))
            TextPrint(text, lines, index);
    } else if (type == QLatin1String("Equation")) {
        value = EquationText(def_.Formulas, record, value);
        TextPrint(value, lines, index);
    } else if (type == QLatin1String("ReportStyle")) {
        def_.Styles.Add(ReadInlineStyle(lines, index));
    } else if (type == QLatin1String("Text")) {
        ItemLine &line = SplitLine(lines, index);
        if (!line.literal)
            line.literal = LiteralText(value);
        value = *line.literal;
        return TextPrint(value, lines, index);
    } else if (type == QLatin1String("Special")) {
        value = SpecialText(record, value);
        TextPrint(value, lines, index);
    } else if (type == QLatin1String("Graphic Line")) {
        GraphicLinePrint(lines, index);
    } else if (type == QLatin1String("ProfileTorqueValue")) {
        if (surface_.PrintsProfileTorques()) {
            value = ProfileTorqueText(record, &pass.TorqueUnit, WorkedProfileTorque());
            TextPrint(value, lines, index);
        }
    } else if (type == QLatin1String("ProfileTorqueUnits")) {
        if (surface_.PrintsProfileTorques()) {
            value = pass.TorqueUnit;
            TextPrint(value, lines, index);
        }
    } else if (type == QLatin1String("Field")) {
        if (record.HasSource()) {
            std::optional<double> shown;
            value = FieldText(record, value, &shown);
            TextPrint(value, lines, index, shown);
        }
    } else if (type == QLatin1String("Image")) {
        return ImagePrint(lines, index);
    }
    return 0;
}

const ProfileTorque *PageWalk::WorkedProfileTorque() const
{
    const int row = def_.Records ? def_.Records->AbsolutePosition() : -1;
    if (row < 0 || row >= static_cast<int>(def_.ProfileTorques.size()))
        return nullptr;
    return &def_.ProfileTorques[static_cast<std::size_t>(row)];
}

int PageWalk::TextPrint(QString &text, const QStringList &lines, qsizetype index, std::optional<double> shown)
{
    try {
        TextLayout(text, lines, index, shown);
        return 0;
    } catch (const errors::AppError &e) {
        ShowReportError(2616, QStringLiteral("\r\nstrText = ") + text, e);
        return -1;
    }
}

void PageWalk::TextLayout(QString &text, const QStringList &lines, qsizetype index, std::optional<double> shown)
{
    TextItem item = surface_.TextDefaults();
    const RecordAccess record(def_.Records.get(), &def_.WorkedFields);
    Attributes(lines, index)
        .Apply(
            def_.Styles, lineSlot_, [&record](const QString &name) { return record.Field(name); }, item);
    double number = shown.value_or(0.0);
    const bool figure = (item.Digits != 0 || !item.Format.isEmpty()) && (shown || ReadsAsNumber(text, &number));
    text = FormatItemText(text, item, figure ? std::optional<double>(number) : std::nullopt);
    surface_.SelectFont(item);
    const double slotHeight = surface_.SlotHeight();
    FittedText fitted{item.FontSize, text, {}};
    if (figure && item.Width > 0)
        fitted.first = text = FittedFigure(text, number, item.Width);
    else if (!figure)
        fitted = Fitted(text, item, item.Width > 0 ? Room{item.Width, false} : RoomOnItsLine(item, lines, index),
                        SplitLine(lines, index).type == QLatin1String("Text"));
    surface_.SetCurrentX(AlignedX(item, fitted.first, fitted.size));

    // Down: in the item's line slot below the section's origin, or where its Y puts it. A text continued on
    // further lines makes its slot as high as they are, so that the slots below move down.
    const double below = slotHeight * static_cast<double>(fitted.further.size());
    double y = item.Y;
    double grows = below; // how far the text moves what follows it down
    if (item.PlacedByY) {
        // Moved down by texts continued above it no further than to the footer: a note kept for the page's
        // end stays above it.
        const double moved = MovedDown(y);
        if (moved > 0)
            y += std::clamp(FooterTop() - slotHeight - below - y, 0.0, moved);
    } else {
        if (lineSlot_ < 0 || lineSlot_ >= LineSlotCount)
            throw PageWalkSubscriptError();
        const auto slot = static_cast<size_t>(lineSlot_);
        double &continuedHeight = continuedSlots_[slot];
        lineHeights_[slot] = std::max(slotHeight + below, continuedHeight);
        grows = continuedHeight > 0 ? std::max(slotHeight + below - continuedHeight, 0.0) : below;
        if (below > 0)
            continuedHeight = lineHeights_[slot];
        y = SlotTop(lineSlot_);
        // The page header and footer never break the page: they would break it again and again. A heading
        // whose rows would run onto the next page goes there with them.
        if (!printingHeaderOrFooter_ && (y + below > PageBodyEnd() || y + slotHeight + below > FooterTop() ||
                                         SectionRunsOver(item, lines, index))) {
            PageBreak(item, fitted, slotHeight);
            return;
        }
    }
    if (below > 0)
        continuedEnd_ = std::max(continuedEnd_, y + slotHeight + below);
    if (y > surface_.PageHeight())
        y = surface_.PageHeight() - 2 * slotHeight;
    if (grows > 0)
        continuedBelow_.emplace_back(y + slotHeight, grows);
    surface_.SetCurrentY(y);
    DrawLines(item, fitted, slotHeight);
}

double PageWalk::MovedDown(double y) const
{
    // The footer keeps its place in the bottom margin: the body breaks the page before it reaches it.
    if (section_ == DrawnBox::Section::PageFooter)
        return 0;
    double moved = 0;
    for (const auto &[from, height] : continuedBelow_)
        if (y + moved >= from - 1e-9)
            moved += height;
    return moved;
}

// Where a line of the item's text starts across: by the alignment, from the item's X after the left margin.
// A text aligned on its decimal point gets one where it has none.
double PageWalk::AlignedX(const TextItem &item, QString &text, std::int16_t size) const
{
    const double reference = item.X + def_.Margins.Left - surface_.HiddenLeft();
    const QString &alignment = item.Alignment;
    const auto width = [&](const QString &part) {
        return size == item.FontSize ? surface_.TextWidth(part) : surface_.TextWidth(part) * size / item.FontSize;
    };
    if (alignment == QLatin1String("Right"))
        return reference - width(text);
    if (alignment == QLatin1String("Center"))
        return item.X == 0 ? (surface_.TextCentreWidth() - width(text)) / 2 : reference - width(text) / 2;
    if (alignment == QLatin1String("Decimal")) {
        const QChar separator = format::DecimalSeparator();
        if (!text.contains(separator))
            text += separator;
        return reference - width(text.left(text.indexOf(separator) + 1));
    }
    if (alignment == QLatin1String("Scientific")) {
        const qsizetype e = text.indexOf(QLatin1Char('E'));
        return reference - (e < 0 ? 0.0 : width(text.left(e + 1)));
    }
    if (alignment == QLatin1String("Left"))
        return reference;
    return surface_.CurrentX();
}

namespace {

// The item types that draw a text.
bool DrawsText(const QString &type)
{
    for (const char *text :
         {"Text", "Field", "Variable", "Equation", "Special", "ProfileTorqueValue", "ProfileTorqueUnits"})
        if (type == QLatin1String(text))
            return true;
    return false;
}

// What a text that does not fit whole keeps free before the next text on its line.
constexpr double kGapBeforeNeighbour = 0.1;

// The smallest size a text on a line slot shrinks to, whatever its script: below it a name is hard to read on
// paper, so it rather continues on further lines in its own size. So does a user's text (a field's, a variable's:
// a name, a note), one word or several, a word wider than its room broken between whole characters; and the words
// of the program's own texts that each fit a line.
constexpr std::int16_t kSmallestReadableSize = 8;

// The smallest size any other text shrinks to: one word of the program's own (a heading, a code) or words of which
// one would break inside itself, and a text placed by its Y, below which nothing moves.
constexpr std::int16_t kSmallestWordSize = 6;

} // namespace

// The room a text has across the page: a left-aligned text on a line slot up to the next text of its section
// that the same slot holds to its right (a figure aligned right in a column of its Width: up to the column),
// else, as one placed by its Y, up to the right margin; a text aligned right up to the left margin, a centred
// one as far as it reaches both margins. A figure aligned on its point or exponent has no bound (0).
PageWalk::Room PageWalk::RoomOnItsLine(const TextItem &item, const QStringList &lines, qsizetype index)
{
    const double left = def_.Margins.Left - surface_.HiddenLeft();
    const double right = surface_.PaperWidth() - def_.Margins.Right - surface_.HiddenLeft();
    const double reference = item.X + left;
    const QString &alignment = item.Alignment;
    if (alignment == QLatin1String("Right"))
        return {std::max(reference - left, 0.0), false};
    if (alignment == QLatin1String("Center")) {
        const double centre = item.X == 0 ? surface_.TextCentreWidth() / 2 : reference;
        return {std::max(2 * std::min(centre - left, right - centre), 0.0), false};
    }
    if (alignment != QLatin1String("Left"))
        return {}; // a figure aligned on its point or exponent
    Room room{std::max(right - reference, 0.0), false};
    if (item.PlacedByY)
        return room;
    const RecordAccess record(def_.Records.get(), &def_.WorkedFields);
    const auto field = [&record](const QString &name) { return record.Field(name); };
    for (qsizetype i = index + 1; i + 1 < lines.size(); ++i) {
        if (!DrawsText(SplitLine(lines, i).type))
            continue;
        TextItem next = surface_.TextDefaults();
        std::int16_t slot = lineSlot_;
        try {
            Attributes(lines, i).Apply(def_.Styles, slot, field, next);
        } catch (const errors::AppError &) {
            break; // a faulty item is reported when it is printed
        }
        if (slot != lineSlot_ || next.PlacedByY)
            break;
        if (next.Print && next.X > item.X) {
            // A figure aligned right in a column of its Width begins where its column does.
            const double columnStart = next.Alignment == QLatin1String("Right") ? next.X - next.Width : next.X;
            const double end = (columnStart > item.X ? columnStart : next.X) - item.X;
            if (end < room.end)
                room = {end, true};
            break;
        }
    }
    return room;
}

// The text in its room: whole in the item's own size where it fits (blanks that pad its end take no room),
// else in the largest whole point size down to a readable one that fits (8 pt on a line slot for a user's text,
// `programsOwn` false, and for words of the program's own that each fit a line, which rather continue on further
// lines; 6 pt for any other text), else in the item's size on as many lines as it needs, broken between words,
// and inside a word longer than a line between whole characters. A text is never cut: cut short, a name or a
// note would read as another one. Leaves the item's font selected.
PageWalk::FittedText PageWalk::Fitted(const QString &text, const TextItem &item, Room room, bool programsOwn)
{
    QString shown = text;
    while (!shown.isEmpty() && shown.back().isSpace())
        shown.chop(1);
    const double width = surface_.TextWidth(shown);
    if (room.end <= 0 || width <= room.end)
        return {item.FontSize, text, {}};
    const double space = room.neighbour && room.end > 2 * kGapBeforeNeighbour ? room.end - kGapBeforeNeighbour
                                                                              : room.end;
    // A text on a line slot continues on further lines rather than shrink below a readable size, as what follows
    // moves down: a user's text always, the program's own where each word fits a line whole in the text's own
    // size (else a word of its own would break inside itself). A text placed by its Y has nothing below it that
    // moves.
    bool continues = !item.PlacedByY;
    if (continues && programsOwn) {
        const QStringList words = shown.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        continues = words.size() > 1 && std::all_of(words.begin(), words.end(), [&](const QString &word) {
                        return surface_.TextWidth(word) <= space;
                    });
    }
    const std::int16_t smallest = std::min(item.FontSize, continues ? kSmallestReadableSize : kSmallestWordSize);
    TextItem smaller = item;
    smaller.FontSize = static_cast<std::int16_t>(
        std::clamp(std::floor(item.FontSize * space / width), double(smallest), double(item.FontSize)));
    surface_.SelectFont(smaller);
    while (smaller.FontSize > smallest && surface_.TextWidth(shown) > space) {
        --smaller.FontSize;
        surface_.SelectFont(smaller);
    }
    const bool fits = surface_.TextWidth(shown) <= space;
    surface_.SelectFont(item);
    if (fits)
        return {smaller.FontSize, text, {}};
    QStringList lines = InTheTextsDirection(shown, Wrapped(shown, space));
    const QString first = lines.takeFirst();
    return {item.FontSize, first, lines};
}

// The text in lines no wider than `room` in the selected font: as many words as fit on each, and a word
// wider than the room in pieces that fill the lines.
QStringList PageWalk::Wrapped(const QString &text, double room) const
{
    return text::WrappedWords(text, [&](const QString &part) { return surface_.TextWidth(part) <= room; });
}

// Draws the fitted text from the current position, each further line a slot height below the one before.
void PageWalk::DrawLines(const TextItem &item, const FittedText &fitted, double slotHeight)
{
    const double top = surface_.CurrentY();
    DrawIn(item, fitted.size, slotHeight, fitted.first);
    for (qsizetype k = 0; k < fitted.further.size(); ++k) {
        QString line = fitted.further.at(k);
        surface_.SetCurrentX(AlignedX(item, line, fitted.size));
        surface_.SetCurrentY(top + slotHeight * static_cast<double>(k + 1));
        DrawIn(item, fitted.size, slotHeight, line);
    }
}

// Draws the text at the current position in the item's font at `size`, on the baseline the item's own size
// would have: the faces' ascent is about four fifths of their line box. The item's font stays selected, so
// that what follows measures and moves as with the item's size.
void PageWalk::DrawIn(const TextItem &item, std::int16_t size, double slotHeight, const QString &text)
{
    if (!item.Print)
        return;
    if (size == item.FontSize) {
        surface_.DrawText(text);
        return;
    }
    TextItem drawn = item;
    drawn.FontSize = size;
    surface_.SelectFont(drawn);
    const double drawnHeight = surface_.SlotHeight();
    const double top = surface_.CurrentY();
    constexpr double kAscentShare = 0.8;
    surface_.SetCurrentY(top + kAscentShare * (slotHeight - drawnHeight));
    surface_.DrawText(text);
    // A surface that moves down after a text moves as far as after one of the item's size.
    const double advance = surface_.CurrentY() - top - kAscentShare * (slotHeight - drawnHeight);
    surface_.SetCurrentY(top + (drawnHeight > 0 ? advance * slotHeight / drawnHeight : advance));
    surface_.SelectFont(item);
}

// A figure as far as it fits into `width`: as formatted, else in exponent form with fewer and fewer digits,
// else "-". Cut short it would be another number; too wide it would print over its neighbour.
QString PageWalk::FittedFigure(const QString &formatted, double number, double width) const
{
    if (surface_.TextWidth(formatted) <= width)
        return formatted;
    for (const char *picture : {"0.0##E+00", "0.0E+00", "0E+00"}) {
        const QString shorter = format::Picture(number, QLatin1String(picture));
        if (surface_.TextWidth(shorter) <= width)
            return shorter;
    }
    return QStringLiteral("-");
}

// Footer, new page, header, then the text below the new header in the slot it asked for.
void PageWalk::PageBreak(const TextItem &item, const FittedText &fitted, double slotHeight)
{
    const double x = surface_.CurrentX();
    const std::int16_t slot = lineSlot_;
    const DrawnBox::Section section = section_;
    PageFooterPrint();
    surface_.NewPage();
    PageHeaderPrint();
    section_ = section;
    for (int k = 0; k <= slot - 2; ++k)
        lineHeights_[static_cast<size_t>(k)] = 0;
    sectionOffset_ = surface_.CurrentY() - def_.Margins.Top;
    lineSlot_ = slot;
    surface_.SelectFont(item);
    const double top = SlotTop(slot);
    surface_.SetCurrentY(top);
    surface_.SetCurrentX(x);
    DrawLines(item, fitted, slotHeight);
    continuedEnd_ = 0; // the record goes on on this page
    if (!fitted.further.isEmpty()) {
        const double below = slotHeight * static_cast<double>(fitted.further.size());
        continuedBelow_.emplace_back(top + slotHeight, below);
        continuedEnd_ = top + slotHeight + below;
    }
}

double PageWalk::PageBodyEnd() const { return surface_.PageHeight() - def_.Margins.Bottom; }

// The top of the highest text of the page footer that is placed by its Y (the page's height when there is
// none): a body text that would reach it goes to the next page. Worked once a page, for the page's record.
double PageWalk::FooterTop()
{
    if (footerTop_)
        return *footerTop_;
    double top = surface_.PageHeight();
    const QStringList &lines = def_.Sections.PageFooter;
    const RecordAccess record(def_.Records.get(), &def_.WorkedFields);
    const auto field = [&record](const QString &name) { return record.Field(name); };
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        if (!DrawsText(SplitLine(lines, i).type))
            continue;
        TextItem item = surface_.TextDefaults();
        std::int16_t slot = 0;
        try {
            Attributes(lines, i).Apply(def_.Styles, slot, field, item);
        } catch (const errors::AppError &) {
            continue; // a faulty item is reported when it is printed
        }
        if (item.PlacedByY && item.Print)
            top = std::min(top, item.Y);
    }
    footerTop_ = top;
    return top;
}

// A heading is a bold text of the details in a line slot (a title's 16 pt aside). Its section is every text
// after it up to the next bold text on a later line; the rows the current record prints are counted.
bool PageWalk::SectionRunsOver(const TextItem &heading, const QStringList &lines, qsizetype index)
{
    if (section_ != DrawnBox::Section::Details || !heading.Bold || !heading.Print || heading.FontSize >= 16)
        return false;
    const RecordAccess record(def_.Records.get(), &def_.WorkedFields);
    const auto field = [&record](const QString &name) { return record.Field(name); };
    const std::int16_t headingSlot = lineSlot_;
    std::int16_t slot = lineSlot_;
    std::int16_t lastSlot = lineSlot_;
    for (qsizetype i = index + 1; i + 1 < lines.size(); ++i) {
        const QString &type = SplitLine(lines, i).type;
        if (type != QLatin1String("Text") && type != QLatin1String("Field") && type != QLatin1String("Variable") &&
            type != QLatin1String("Equation") && type != QLatin1String("Special"))
            continue;
        TextItem row = surface_.TextDefaults();
        try {
            Attributes(lines, i).Apply(def_.Styles, slot, field, row);
        } catch (const errors::AppError &) {
            break; // a faulty item is reported when it is printed
        }
        if (row.PlacedByY || !row.Print)
            continue;
        if (row.Bold && slot > headingSlot)
            break; // the next section's heading
        lastSlot = std::max(lastSlot, slot);
    }
    if (lastSlot == headingSlot || lastSlot >= LineSlotCount)
        return false;
    const double bottom = SlotTop(lastSlot) + surface_.SlotHeight();
    const double height = bottom - SlotTop(headingSlot);
    // A section taller than half a page breaks where it must, so no page is left nearly empty.
    return bottom > std::min(PageBodyEnd(), FooterTop()) && height < (PageBodyEnd() - def_.Margins.Top) / 2;
}

double PageWalk::SlotTop(int slot) const
{
    double y = def_.Margins.Top + sectionOffset_;
    for (int k = 0; k < slot; ++k)
        y += lineHeights_[static_cast<size_t>(k)];
    return y;
}

double PageWalk::SlotsAbove(int slot) const
{
    double sum = 0;
    for (int k = 0; k < slot; ++k)
        sum += lineHeights_[static_cast<size_t>(k)];
    return sum;
}

void PageWalk::GraphicLinePrint(const QStringList &lines, qsizetype index)
{
    double x = 0, y = 0, length = 0;
    std::optional<std::int16_t> line;
    QString alignment = QStringLiteral("Left");
    for (qsizetype j = index + 1;; ++j) {
        const QString &text = LineAt(lines, j);
        if (EndsItem(text, QLatin1String("EndGraphic")))
            break;
        const KeyValue kv = SplitKeyValue(text);
        if (kv.Key == QLatin1String("X"))
            x = LeadingDecimal(kv.Value);
        else if (kv.Key == QLatin1String("Y"))
            y = LeadingDecimal(kv.Value);
        else if (kv.Key == QLatin1String("Line"))
            line = WholeNumber(kv.Value);
        else if (kv.Key == QLatin1String("Alignment"))
            alignment = kv.Value;
        else if (kv.Key == QLatin1String("Length"))
            length = LeadingDecimal(kv.Value);
    }
    RuleLine rule;
    rule.Length = length;
    rule.Start = surface_.CurrentX();
    if (alignment == QLatin1String("Left"))
        rule.Start = x + def_.Margins.Left - surface_.HiddenLeft();
    else if (alignment == QLatin1String("Right"))
        rule.Start = x + def_.Margins.Left - length - surface_.HiddenLeft();
    else if (alignment == QLatin1String("Center"))
        rule.Start = (surface_.RuleCentreWidth() - length) / 2;

    if (line) {
        if (*line < 0 || *line >= LineSlotCount)
            throw PageWalkSubscriptError();
        if (surface_.RuleSetsSlotHeight())
            lineHeights_[static_cast<size_t>(*line)] = surface_.SlotHeight();
        rule.At = SlotTop(*line + 1);
    } else {
        rule.At = def_.Margins.Top + sectionOffset_ + y;
        rule.At += MovedDown(rule.At);
    }
    rule.OnPage = !(rule.At > surface_.PageHeight());
    surface_.DrawRule(rule);
}

int PageWalk::ImagePrint(const QStringList &lines, qsizetype index)
{
    PictureItem picture;
    bool placedByY = false;
    int slot = 0;
    try {
        picture.File = surface_.PictureFile(UncutItemValue(LineAt(lines, index)));
        for (qsizetype j = index + 1;; ++j) {
            const QString &text = LineAt(lines, j);
            if (EndsItem(text, QLatin1String("EndImage")))
                break;
            const KeyValue kv = SplitKeyValue(text);
            if (kv.Key == QLatin1String("X")) {
                picture.X = LeadingDecimal(kv.Value);
            } else if (kv.Key == QLatin1String("Y")) {
                placedByY = true;
                picture.Y = LeadingDecimal(kv.Value);
            } else if (kv.Key == QLatin1String("Line")) {
                picture.Y = 0;
                const qsizetype plus = kv.Value.indexOf(QLatin1Char('+'));
                slot = plus >= 0 ? slot + WholeNumber(kv.Value.mid(plus + 1)) : WholeNumber(kv.Value);
            } else if (kv.Key == QLatin1String("Width")) {
                picture.Width = LeadingDecimal(kv.Value);
            } else if (kv.Key == QLatin1String("Height")) {
                picture.Height = LeadingDecimal(kv.Value);
            }
        }
        if (!surface_.PictureOpen(picture.File))
            return 0;
        if (placedByY)
            picture.Y += MovedDown(picture.Y);
        if (!placedByY) {
            if (slot < 0 || slot >= LineSlotCount)
                throw PageWalkSubscriptError();
            lineHeights_[static_cast<size_t>(slot)] = surface_.SlotHeight();
            picture.Y = SlotsAbove(slot);
        }
    } catch (const errors::AppError &e) {
        ShowReportError(2610, QString(), e);
        return -1;
    }
    surface_.DrawPicture(picture);
    return 0;
}

} // namespace reports
