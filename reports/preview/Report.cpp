/*
 * Runs a report template against a printer or preview surface. ReportPrint prints header, details
 * and footer through ItemsPrint, which hands each item line to the method for its type. Vertical
 * position comes from shared state: the slot heights, the current slot and the offset of the
 * section below the top margin. TextLayout may break the page in the middle of the details, which
 * prints footer and header by re-entering ItemsPrint, so that state has to be saved or rebuilt
 * around the break.
 */
#include "reports/preview/Report.h"

#include "common/errors/AppError.h"
#include "common/errors/ErrorReport.h"
#include "common/format/NumberFormat.h"
#include "common/state/AppState.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/printer/PageSurface.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Dialogs.h"
#include "platform/win/WinServices.h"
#include "reports/engine/ItemValues.h"
#include "reports/engine/RecordSource.h"
#include "reports/engine/TemplateText.h"
#include "reports/preview/frmReportPreview.h"

#include <QDateTime>
#include <QFile>
#include <QImage>

#include <cmath>

namespace {

using reports::KeyValue;
using reports::LeadingDecimal;
using reports::SplitKeyValue;
using reports::WholeNumber;

// Sample text whose height stands for the line height of the current font.
const QString kM = QStringLiteral("M");

// Raised for a section without lines and for a line slot outside 0 to LineSlotCount - 1.
AppError SubscriptError() { return AppError(9, QStringLiteral("Subscript out of range")); }


} // namespace

std::shared_ptr<Report> Report::Create() {
    std::shared_ptr<Report> report(new Report);
    // Selecting the preview calls shared_from_this, which works only once a shared_ptr owns the
    // report. That is why this happens here and not in the constructor.
    report->setOutputDevice(0);
    return report;
}

Report::~Report() {
    // The QPointer turns null when the window was deleted elsewhere, so a window already gone is
    // not touched.
    if (preview_) {
        preview_->close();
        preview_->deleteLater();
    }
}

// --- devices -----------------------------------------------------------------------------------

frmReportPreview &Report::Preview() {
    // The window is made on first use and gets a shared pointer to this report.
    if (!preview_) {
        preview_ = new frmReportPreview;
        preview_->setCurrentReport(shared_from_this());
    }
    return *preview_;
}

printing::PageSurface &Report::Surface() {
    // The reference points into printer_ or the preview window. Fetch it again after a device
    // change or after printer_ is reset.
    if (outputDevice_ == 0 || !printer_)
        return Preview().PageSurface();
    return *printer_;
}

void Report::MeasureLineSlots() {
    printing::PageSurface &surface = Surface();
    surface.SetCurrentX(0);
    surface.SetCurrentY(0);
    // Gives each slot the height of one text line in the surface's present font, as a starting
    // value until items set their own.
    lineHeights_.fill(surface.TextHeight(kM));
}

void Report::setOutputDevice(std::int16_t device) {
    outputDevice_ = device;
    try {
        if (device == 0) {
            // Preview() hands over the report only when it creates the window, so an existing
            // window is given it here.
            Preview().setCurrentReport(shared_from_this());
        } else if (device == 1) {
            printer_ = printing::OpenPrinterSurface();
        }
        // With another number and no open printer, Surface() would create a preview window just to
        // measure, so the step is left out.
        if (device == 0 || device == 1 || printer_)
            MeasureLineSlots();
    } catch (const std::exception &) {
        ui::MsgBox(QStringLiteral("An error occurred in OutputDevice Let"), ui::Buttons::OK,
                   settings::ApplicationTitle());
    }
}

// --- the run -----------------------------------------------------------------------------------

void Report::ShowStepError(int textNumber, const QString &extra, const AppError &error) const {
    reports::ShowReportError(textNumber, extra, error);
}

std::int16_t Report::ReportPrint() {
    pageNumber_ = 1;
    runPageFiles_.clear();
    ui::BusyPointer busy;
    // -1 is no slot: a text placed by slot while it still stands raises error 9 in TextLayout.
    lineSlot_ = -1;
    bool ok = false;
    const bool ran = mdlErrorHandling::Guard(QStringLiteral("ReportPrint"), [&] {
        // Leaving here keeps ok false, so an unreadable template makes the run return -1.
        if (!def_.ReadTemplate(false))
            return;
        // A minimum line height is every slot's height at the start of the run.
        if (def_.Margins.MinLineHeight)
            lineHeights_.fill(*def_.Margins.MinLineHeight);
        // The first step that fails stops the run. The steps catch an AppError and show it
        // themselves, so only the -1 is left to return.
        ok = PageHeaderPrint() && DetailsPrint() && PageFooterPrint();
    });
    busy.Restore();
    if (!ran || !ok)
        return -1;
    win::DoEvents();
    if (outputDevice_ != 0) {
        // EndDoc must come before the reset, because Surface() finds the printer through printer_.
        // Another printer run needs setOutputDevice(1) again to open a new surface.
        Surface().EndDoc();
        printer_.reset();
        if (preview_)
            preview_->close();
        return 0;
    }
    frmReportPreview &preview = Preview();
    // NewPage saves a page only when the next one begins, so the last page is saved here before
    // the window goes back to page 1.
    preview.setPageCount(pageNumber_);
    preview.SaveImage(PreviewFileName());
    preview.setCurrentPage(1);
    if (showModal_)
        ui::ShowModal(&preview);
    else
        preview.show();
    return 0;
}

bool Report::PageHeaderPrint() {
    try {
        sectionOffset_ = 0;
        // Keeps TextLayout from breaking the page. Footer text lies below the bottom limit and
        // would otherwise start another footer without end. The flag is cleared on the error path
        // as well, or the details after a failed header in a page break would no longer break.
        printingHeaderOrFooter_ = true;
        ItemsPrint(def_.Sections.PageHeader);
        printingHeaderOrFooter_ = false;
        return true;
    } catch (const AppError &e) {
        printingHeaderOrFooter_ = false;
        ShowStepError(2612, QString(), e);
        return false;
    }
}

bool Report::DetailsPrint() {
    try {
        printing::PageSurface &surface = Surface();
        // Slot positions add the top margin again, so it is taken off here: with the cursor at 2.5
        // and a top margin of 1 the offset is 1.5, and slot 0 lands at 0 + 1 + 1.5 = 2.5, where
        // the header ended.
        sectionOffset_ = surface.CurrentY() - def_.Margins.Top;
        // A report without a record source has no details but still succeeds and prints its
        // footer.
        if (!def_.Records)
            return true;
        while (!def_.Records->Eof()) {
            ItemsPrint(def_.Sections.Details);
            def_.Records->MoveNext();
            // Measured after each record so the next one starts below it. The surface may have
            // moved to a new page meanwhile.
            sectionOffset_ = Surface().CurrentY() - def_.Margins.Top;
        }
        return true;
    } catch (const AppError &e) {
        ShowStepError(2608, QString(), e);
        return false;
    }
}

bool Report::PageFooterPrint() {
    try {
        // Also called from TextLayout at a page break, where the result is ignored: a footer error
        // is shown there and the new page still follows.
        sectionOffset_ = 0;
        Surface().Print(QStringLiteral(" "));
        printingHeaderOrFooter_ = true;
        ItemsPrint(def_.Sections.PageFooter);
        printingHeaderOrFooter_ = false;
        return true;
    } catch (const AppError &e) {
        printingHeaderOrFooter_ = false;
        ShowStepError(2609, QString(), e);
        return false;
    }
}

void Report::NewPage() {
    if (outputDevice_ != 0) {
        ++pageNumber_;
        Surface().NewPage();
        return;
    }
    // The finished page is saved under its own number before setCurrentPage moves the window to
    // the next one.
    frmReportPreview &preview = Preview();
    preview.setPageCount(pageNumber_);
    preview.SaveImage(PreviewFileName());
    ++pageNumber_;
    preview.setCurrentPage(pageNumber_);
}

QString Report::PreviewFileName() {
    const QDateTime now = QDateTime::currentDateTime();
    const QString base = QStringLiteral("pv%1%2").arg(now.date().day()).arg(now.time().second());
    QString name = base + QStringLiteral(".tmp");
    // Day 5 and second 7 give "pv57.tmp"; another page saved within the same second gets
    // "pv57_2.tmp". Names are compared only within the current run, as ReportPrint clears the
    // list.
    for (int n = 2; runPageFiles_.contains(name); ++n)
        name = base + QStringLiteral("_%1.tmp").arg(n);
    runPageFiles_ << name;
    return reports::ProgramFilePath(name);
}

// --- items -------------------------------------------------------------------------------------

int Report::ItemsPrint(const QStringList &lines) {
    // Thrown outside the try below, so it reaches the section method, which shows it and fails the
    // run. Errors of single items are caught below and do not.
    if (lines.isEmpty())
        throw SubscriptError();
    const reports::RecordAccess record(def_.Records.get());
    QString type, value;
    try {
        // An item is read together with the lines after it, so the last line cannot start one. The
        // index is not moved over attribute lines: they pass through this loop too, and a type
        // that matches no branch is ignored.
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            reports::SplitItemLine(lines.at(i), &type, &value);
            if (type == QLatin1String("Variable")) {
                QString text;
                // An unknown name prints nothing, and its attributes are not read either, so slot
                // and font stay as they were.
                if (def_.Formulas.Find(value, &text))
                    TextPrint(text, lines, i);
            } else if (type == QLatin1String("Equation")) {
                value = reports::EquationText(def_.Formulas, record, value);
                TextPrint(value, lines, i);
            } else if (type == QLatin1String("ReportStyle")) {
                InlineStyleRead(lines, i);
            } else if (type == QLatin1String("Text")) {
                value = reports::LiteralText(value);
                // A failed Text or Image ends the section. For the other text types the result is
                // ignored and the next item follows.
                if (TextPrint(value, lines, i) < 0)
                    return -1;
            } else if (type == QLatin1String("Special")) {
                value = reports::SpecialText(record, value);
                TextPrint(value, lines, i);
            } else if (type == QLatin1String("Graphic Line")) {
                GraphicLinePrint(lines, i);
            } else if (type == QLatin1String("Field")) {
                if (record.HasSource()) {
                    value = reports::FieldText(record, value);
                    TextPrint(value, lines, i);
                }
            } else if (type == QLatin1String("Image")) {
                if (ImagePrint(lines, i) < 0)
                    return -1;
            }
            // Profile torques are items of the document back end only: passed over here.
        }
    } catch (const AppError &e) {
        // Drops the rest of the section but still returns 0.
        ShowStepError(2615, value, e);
    }
    return 0;
}

int Report::TextPrint(QString &text, const QStringList &lines, qsizetype index) {
    try {
        // TextLayout changes text in place, so the message below shows the formatted text when the
        // failure came after formatting.
        TextLayout(text, lines, index);
        return 0;
    } catch (const AppError &e) {
        ShowStepError(2616, QStringLiteral("\r\nstrText = ") + text, e);
        return -1;
    }
}

double Report::SlotsAbove(int slot) const {
    double sum = 0;
    // Slot 3 gives the heights of slots 0, 1 and 2; slot 0 gives 0. The index is not checked, so
    // callers test the slot first.
    for (int k = 0; k < slot; ++k)
        sum += lineHeights_[static_cast<size_t>(k)];
    return sum;
}

double Report::HiddenMargin() {
    printing::PageSurface &surface = Surface();
    // Margins count from the paper edge, surface positions from the drawable edge. An outer width
    // of 8.5 and a drawable width of 8 give 0.25 on each side.
    return (surface.OuterWidth() - surface.ScaleWidth()) / 2;
}

void Report::TextLayout(QString &text, const QStringList &lines, qsizetype index) {
    printing::PageSurface &surface = Surface();
    // A text without font attributes keeps the font of the text before it.
    reports::TextItem item;
    item.FontName = surface.FontName();
    item.FontSize = static_cast<std::int16_t>(std::nearbyint(surface.FontSize()));
    // Bold is not carried over from the text before, unlike font name and size.
    item.Bold = false;
    const reports::RecordAccess record(def_.Records.get());
    reports::ReadTextAttributes(lines, index, def_.Styles, lineSlot_,
                                [&record](const QString &name) { return record.Field(name); }, item);
    text = reports::FormatItemText(text, item);
    // Must come before the measuring below: widths and heights depend on the font and on the
    // formatted text.
    surface.SetFont(item.FontName, item.FontSize, item.Bold);

    const double m = HiddenMargin();
    // X 2 with a left margin of 1 and a hidden margin of 0.25 gives 2.75. An alignment that
    // matches no case leaves the cursor's X as it is.
    const double reference = item.X + def_.Margins.Left - m;
    const QString &alignment = item.Alignment;
    if (alignment == QLatin1String("Left")) {
        surface.SetCurrentX(reference);
    } else if (alignment == QLatin1String("Right")) {
        surface.SetCurrentX(reference - surface.TextWidth(text));
    } else if (alignment == QLatin1String("Center")) {
        // X 0 means the middle of the drawable width, whatever the margins; any other X is the
        // point the text is centred on.
        surface.SetCurrentX(item.X == 0 ? (surface.ScaleWidth() - surface.TextWidth(text)) / 2
                                        : reference - surface.TextWidth(text) / 2);
    } else if (alignment == QLatin1String("Decimal")) {
        const QChar separator = NumberFormat::DecimalSeparator();
        // A whole number gets a separator at its end, which is printed too: "12" becomes "12."
        // where the separator is a point. The part up to and including the separator then ends at
        // the reference, so a column lines up on it.
        if (!text.contains(separator))
            text += separator;
        surface.SetCurrentX(reference - surface.TextWidth(text.left(text.indexOf(separator) + 1)));
    } else if (alignment == QLatin1String("Scientific")) {
        const qsizetype e = text.indexOf(QLatin1Char('E'));
        // The part through "E" ends at the reference; a text without "E" starts there.
        surface.SetCurrentX(reference - (e < 0 ? 0.0 : surface.TextWidth(text.left(e + 1))));
    }

    double y = item.Y;
    if (!item.PlacedByY) {
        if (lineSlot_ < 0 || lineSlot_ >= LineSlotCount)
            throw SubscriptError();
        // The last item on a slot decides its height, which moves the slots below but not this
        // one.
        lineHeights_[static_cast<size_t>(lineSlot_)] = surface.TextHeight(kM);
        // Three slots of 0.2 above, a top margin of 1 and an offset of 1.5 give 3.1.
        y = SlotsAbove(lineSlot_) + def_.Margins.Top + sectionOffset_;
        // With a surface height of 11 and a bottom margin of 1, a text starting below 10 breaks
        // the page. Texts placed by Y do not get here.
        if (y > surface.ScaleHeight() - def_.Margins.Bottom && !printingHeaderOrFooter_) {
            // Page break: footer, new page, header, then the text below the new header.
            const double x = surface.CurrentX();
            // Footer and header items run through this same method and change cursor, font and
            // lineSlot_, so position and slot are kept aside and put back afterwards.
            const std::int16_t slot = lineSlot_;
            PageFooterPrint();
            NewPage();
            PageHeaderPrint();
            // Removes the space of the lines already printed on the old page. For slot 5, slots 0
            // to 3 become 0, so the text lands one slot height, that of slot 4, below the header.
            for (int k = 0; k <= slot - 2; ++k)
                lineHeights_[static_cast<size_t>(k)] = 0;
            printing::PageSurface &page = Surface();
            page.SetFont(item.FontName, item.FontSize, item.Bold);
            // PageHeaderPrint leaves the offset at 0, so it is measured again from where the
            // header ended. The record's remaining lines use it too.
            sectionOffset_ = page.CurrentY() - def_.Margins.Top;
            lineSlot_ = slot;
            page.SetCurrentY(SlotsAbove(slot) + def_.Margins.Top + sectionOffset_);
            page.SetCurrentX(x);
            if (item.Print)
                page.Print(text);
            return;
        }
    }
    // A text beyond the lower edge is pulled back onto the page: a height of 11 and an "M" of 0.2
    // give 10.6.
    if (y > surface.ScaleHeight())
        y = surface.ScaleHeight() - 2 * surface.TextHeight(kM);
    surface.SetCurrentY(y);
    // An item that is not printed has still set its slot height and moved the cursor.
    if (item.Print)
        surface.Print(text);
}

void Report::GraphicLinePrint(const QStringList &lines, qsizetype index) {
    double x = 0, y = 0, length = 0;
    std::optional<std::int16_t> line;
    QString alignment = QStringLiteral("Left");
    for (qsizetype j = index + 1;; ++j) {
        const QString &text = reports::LineAt(lines, j);
        if (reports::EndsItem(text, QLatin1String("EndGraphic")))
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
    printing::PageSurface &surface = Surface();
    const double m = HiddenMargin();
    double start = surface.CurrentX();
    if (alignment == QLatin1String("Left"))
        start = x + def_.Margins.Left - m;
    else if (alignment == QLatin1String("Right"))
        start = x + def_.Margins.Left - length - m;
    else if (alignment == QLatin1String("Center"))
        start = (surface.ScaleWidth() - length) / 2;
    double height = y;
    if (line) {
        if (*line < 0 || *line >= LineSlotCount)
            throw SubscriptError();
        lineHeights_[static_cast<size_t>(*line)] = surface.TextHeight(kM);
        // Includes the slot's own height, so the rule lies under the text of that line. For the
        // last slot this sums the whole array and stays inside it. A Line key takes precedence
        // over Y.
        height = SlotsAbove(*line + 1);
    }
    const double at = height + def_.Margins.Top + sectionOffset_;
    // A rule beyond the lower edge is left out; it does not break the page as text does.
    if (at > surface.ScaleHeight())
        return;
    surface.Line(start, at + 0.01, start + length, at + 0.01);
}

int Report::ImagePrint(const QStringList &lines, qsizetype index) {
    double x = 0, y = 0;
    bool placedByY = false;
    int slot = 0;
    QString file;
    try {
        file = reports::ProgramFilePath(reports::UncutItemValue(reports::LineAt(lines, index)));
        for (qsizetype j = index + 1;; ++j) {
            const QString &text = reports::LineAt(lines, j);
            if (reports::EndsItem(text, QLatin1String("EndImage")))
                break;
            const KeyValue kv = SplitKeyValue(text);
            if (kv.Key == QLatin1String("X")) {
                x = LeadingDecimal(kv.Value);
            } else if (kv.Key == QLatin1String("Y")) {
                placedByY = true;
                y = LeadingDecimal(kv.Value);
            } else if (kv.Key == QLatin1String("Line")) {
                y = 0;
                const qsizetype plus = kv.Value.indexOf(QLatin1Char('+'));
                // "Line=5" sets the slot; "Line=+2" adds 2 to the slot so far, which starts at 0
                // for each image.
                slot = plus >= 0 ? slot + WholeNumber(kv.Value.mid(plus + 1)) : WholeNumber(kv.Value);
            }
        }
    } catch (const AppError &e) {
        // Caught here so that a bad attribute is shown as an image error, and the -1 makes
        // ItemsPrint end the section.
        ShowStepError(2610, QString(), e);
        return -1;
    }
    const QImage picture(file);
    if (picture.isNull())
        return 0;   // nothing drawn, nothing reported
    printing::PageSurface &surface = Surface();
    if (!placedByY) {
        if (slot < 0 || slot >= LineSlotCount) {
            ShowStepError(2610, QString(), SubscriptError());
            return -1;
        }
        lineHeights_[static_cast<size_t>(slot)] = surface.TextHeight(kM);
        y = SlotsAbove(slot);
    }
    surface.SetCurrentX(x + def_.Margins.Left);
    surface.SetCurrentY(y + def_.Margins.Top);
    try {
        surface.PaintPicture(picture, x, y);
    } catch (const AppError &) {
        // A picture that cannot be drawn leaves its place empty.
    }
    win::DoEvents();
    return 0;
}

void Report::InlineStyleRead(const QStringList &lines, qsizetype index) {
    // The style is known only to items after this line. Each pass over the section appends it
    // again, which changes no lookup, because the first style of a name wins.
    def_.Styles.Add(reports::ReadInlineStyle(lines, index));
}
