#include "reports/engine/PDFReport.h"

#include "common/errors/AppError.h"
#include "common/errors/ErrorReport.h"
#include "common/files/ShellDocumentOpen.h"
#include "common/state/AppState.h"
#include "common/format/NumberFormat.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/pdf/PdfWriter.h"
#include "platform/shell/Desktop.h"
#include "platform/ui/Dialogs.h"
#include "platform/win/WinServices.h"
#include "reports/engine/ItemLines.h"
#include "reports/engine/ItemValues.h"
#include "reports/engine/RecordSource.h"

#include <QImageReader>

#include <cmath>

namespace {

using reports::KeyValue;
using reports::LeadingDecimal;
using reports::SplitKeyValue;
using reports::WholeNumber;

AppError SubscriptError() { return AppError(9, QStringLiteral("Subscript out of range")); }


} // namespace

// What lives for one pass of the interpreter over a section.
struct PDFReport::Pass {
    const QStringList &Lines;
    QString TorqueUnit;   // set by a torque value item, read by a torque units item
};

PDFReport::PDFReport() = default;
PDFReport::~PDFReport() = default;

// --- the document ------------------------------------------------------------------------------

pdf::PdfWriter &PDFReport::Document() const {
    if (!pdf_)
        throw AppError(ErrorNumbers::ObjectNotSet,
                       QStringLiteral("Object variable or With block variable not set"));
    return *pdf_;
}

bool PDFReport::PDFInitialize(const QString &path) {
    return mdlErrorHandling::Guard(QStringLiteral("PDFInitialize"), [&] {
        pdf_ = pdf::CreatePdfWriter();
        pdf_->SetScale(pdf::PointsPerInch);
        pdf_->SetPaperSize(pdf::PaperSize::Letter);
        pdf_->SetMargins(0, 0, 0, 0);
        pdf_->SetCompression(true);
        pdf_->BeginDoc(path);
    });
}

bool PDFReport::PDFClose() {
    return mdlErrorHandling::Guard(QStringLiteral("PDFClose"), [&] { Document().EndDoc(); });
}

bool PDFReport::PDFDisplay() {
    // A machine without a PDF viewer is no program fault: the user is told where the document is.
    bool opened = false;
    mdlErrorHandling::Guard(QStringLiteral("PDFDisplay"),
                            [&] { opened = mdlCode::ShellDocumentOpen(outputFilename_, Program().AppFolder); });
    return opened;
}

bool PDFReport::LineHeightsInitialize() {
    return mdlErrorHandling::Guard(QStringLiteral("LineHeightsInitialize"), [&] {
        for (double &height : lineHeights_) {
            Document().SetFont(QStringLiteral("Arial"), 11, pdf::FontStyle::Regular);
            height = Document().TextHeight();
        }
    });
}

// --- the page walk -----------------------------------------------------------------------------

void PDFReport::ShowStepError(int textNumber, const QString &extra, const AppError &error) const {
    reports::ShowReportError(textNumber, extra, error);
}

std::int16_t PDFReport::ReportPrint() {
    if (printed_) {
        mdlErrorHandling::ErrorReport(ErrorNumbers::InvalidProcedureCall,
                                      QStringLiteral("A report object prints its template once."),
                                      QStringLiteral("ReportPrint"));
        return -1;
    }
    printed_ = true;
    ui::BusyPointer busy;
    bool ok = false;
    const bool ran = mdlErrorHandling::Guard(QStringLiteral("ReportPrint"), [&] {
        if (!def_.ReadTemplate(true))
            return;
        Document().BeginPage();
        LineHeightsInitialize();
        ok = PageHeaderPrint() && DetailsPrint() && PageFooterPrint() && ReportFileClose();
    });
    busy.Restore();
    if (!ran || !ok)
        return -1;
    win::DoEvents();
    return 0;
}

bool PDFReport::PageHeaderPrint() {
    try {
        sectionOffset_ = 0;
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

bool PDFReport::DetailsPrint() {
    try {
        sectionOffset_ = y_ - def_.Margins.Top;
        if (!def_.Records)
            return true;
        while (!def_.Records->Eof()) {
            ItemsPrint(def_.Sections.Details);
            y_ += Document().TextHeight();
            def_.Records->MoveNext();
            sectionOffset_ = y_ - def_.Margins.Top;
        }
        return true;
    } catch (const AppError &e) {
        ShowStepError(2608, QString(), e);
        return false;
    }
}

bool PDFReport::PageFooterPrint() {
    try {
        sectionOffset_ = 0;
        y_ = 10.5 - Document().TextHeight();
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

bool PDFReport::ReportFileClose() {
    try {
        Document().EndPage();
        return true;
    } catch (const AppError &e) {
        ShowStepError(2613, QString(), e);
        return false;
    }
}

// --- the item interpreter ----------------------------------------------------------------------

int PDFReport::ItemsPrint(const QStringList &lines) {
    if (lines.isEmpty())
        throw SubscriptError();
    Pass pass{lines, {}};
    QString type, value;
    try {
        // The last stored line never starts an item.
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            reports::SplitItemLine(lines.at(i), &type, &value);
            if (ResolveAndPrint(pass, type, value, i) < 0)
                return -1;
        }
    } catch (const AppError &e) {
        ShowStepError(2615, value, e);
    }
    return 0;
}

int PDFReport::ResolveAndPrint(Pass &pass, const QString &type, QString &value, qsizetype index) {
    const QStringList &lines = pass.Lines;
    const reports::RecordAccess record(def_.Records.get());
    if (type == QLatin1String("Variable")) {
        QString text;
        if (def_.Formulas.Find(value, &text))
            TextPrint(text, lines, index);
    } else if (type == QLatin1String("Equation")) {
        value = reports::EquationText(def_.Formulas, record, value);
        TextPrint(value, lines, index);
    } else if (type == QLatin1String("ReportStyle")) {
        InlineStyleRead(lines, index);
    } else if (type == QLatin1String("Text")) {
        value = reports::LiteralText(value);
        return TextPrint(value, lines, index);
    } else if (type == QLatin1String("Special")) {
        value = reports::SpecialText(record, value);
        TextPrint(value, lines, index);
    } else if (type == QLatin1String("Graphic Line")) {
        GraphicLinePrint(lines, index);
    } else if (type == QLatin1String("ProfileTorqueValue")) {
        value = reports::ProfileTorqueText(record, &pass.TorqueUnit);
        TextPrint(value, lines, index);
    } else if (type == QLatin1String("ProfileTorqueUnits")) {
        value = pass.TorqueUnit;
        TextPrint(value, lines, index);
    } else if (type == QLatin1String("Field")) {
        if (def_.Records) {
            value = reports::FieldText(record, value);
            TextPrint(value, lines, index);
        }
    } else if (type == QLatin1String("Image")) {
        return ImagePrint(lines, index);
    }
    return 0;
}

int PDFReport::TextPrint(QString &text, const QStringList &lines, qsizetype index) {
    try {
        TextLayout(text, lines, index);
        return 0;
    } catch (const AppError &e) {
        ShowStepError(2616, QStringLiteral("\r\nstrText = ") + text, e);
        return -1;
    }
}

void PDFReport::TextLayout(QString &text, const QStringList &lines, qsizetype index) {
    reports::TextItem item;
    const reports::RecordAccess record(def_.Records.get());
    reports::ReadTextAttributes(lines, index, def_.Styles, lineSlot_,
                                [&record](const QString &name) { return record.Field(name); }, item);
    if (item.FontName == QLatin1String("ArialBold")) {
        item.FontName = QStringLiteral("Arial");
        item.Bold = true;
    }

    text = reports::FormatItemText(text, item);

    SelectItemFont(item);
    pdf::PdfWriter &doc = Document();

    // Across: by the alignment, from the item's X after the left margin.
    const double reference = item.X + def_.Margins.Left;
    const QString &alignment = item.Alignment;
    if (alignment == QLatin1String("Left")) {
        x_ = reference;
    } else if (alignment == QLatin1String("Right")) {
        x_ = reference - doc.TextLength(text);
    } else if (alignment == QLatin1String("Center")) {
        x_ = item.X == 0 ? (8.0 - doc.TextLength(text)) / 2 : reference - doc.TextLength(text) / 2;
    } else if (alignment == QLatin1String("Decimal")) {
        const QChar separator = NumberFormat::DecimalSeparator();
        if (!text.contains(separator))
            text += separator;
        x_ = reference - doc.TextLength(text.left(text.indexOf(separator) + 1));
    } else if (alignment == QLatin1String("Scientific")) {
        const qsizetype e = text.indexOf(QLatin1Char('E'));
        x_ = reference - (e < 0 ? 0.0 : doc.TextLength(text.left(e + 1)));
    }

    // Down: in the item's line slot below the section's origin, or where its Y puts it.
    double y = item.Y;
    if (!item.PlacedByY) {
        if (lineSlot_ < 0 || lineSlot_ >= LineSlotCount)
            throw SubscriptError();
        lineHeights_[static_cast<size_t>(lineSlot_)] = doc.TextHeight();
        y = SlotTop(lineSlot_);
        // The page header and footer never break the page: they would break it again and again.
        if (y > PageHeight - def_.Margins.Bottom && !printingHeaderOrFooter_) {
            PageBreak(item, text);
            return;
        }
    }
    if (y > PageHeight)
        y = PageHeight - 2 * doc.TextHeight();
    y_ = y;
    if (item.Print)
        doc.DrawText(x_, y_, text);
}

void PDFReport::PageBreak(const reports::TextItem &item, const QString &text) {
    const double x = x_;
    const std::int16_t slot = lineSlot_;
    PageFooterPrint();
    Document().BeginPage();
    PageHeaderPrint();
    for (int k = 0; k <= slot - 2; ++k)
        lineHeights_[static_cast<size_t>(k)] = 0;
    sectionOffset_ = y_ - def_.Margins.Top;
    lineSlot_ = slot;
    y_ = SlotTop(slot);
    x_ = x;
    SelectItemFont(item);
    if (item.Print)
        Document().DrawText(x_, y_, text);
}

void PDFReport::SelectItemFont(const reports::TextItem &item) {
    Document().SetFont(item.FontName, item.FontSize, item.Bold ? pdf::FontStyle::Bold : pdf::FontStyle::Regular);
}

double PDFReport::SlotTop(int slot) const {
    double y = def_.Margins.Top + sectionOffset_;
    for (int k = 0; k < slot; ++k)
        y += lineHeights_[static_cast<size_t>(k)];
    return y;
}

void PDFReport::GraphicLinePrint(const QStringList &lines, qsizetype index) {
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
        else if (kv.Key == QLatin1String("Line")) {
            y = 0;
            line = WholeNumber(kv.Value);
        } else if (kv.Key == QLatin1String("Alignment"))
            alignment = kv.Value;
        else if (kv.Key == QLatin1String("Length"))
            length = LeadingDecimal(kv.Value);
    }
    if (alignment == QLatin1String("Left"))
        x_ = x + def_.Margins.Left;
    else if (alignment == QLatin1String("Right"))
        x_ = x + def_.Margins.Left - length;
    else if (alignment == QLatin1String("Center"))
        x_ = (PageWidth - length) / 2;

    double visibleAt = def_.Margins.Top + sectionOffset_;
    if (line) {
        if (*line < 0 || *line >= LineSlotCount)
            throw SubscriptError();
        visibleAt = SlotTop(*line + 1);
    } else {
        visibleAt += y;
    }
    if (visibleAt > PageHeight)
        return;
    // An underline of the last text drawn.
    pdf::PdfWriter &doc = Document();
    y_ += 0.1 * doc.TextHeight();
    doc.MoveTo(x_, y_);
    doc.DrawLineTo(x_ + length, y_);
}

int PDFReport::ImagePrint(const QStringList &lines, qsizetype index) {
    QString file;
    double x = 0, y = 0, width = 4, height = 2.5;
    bool placedByY = false;
    int slot = 0;
    try {
        file = reports::ProgramFilePath(reports::UncutItemValue(reports::LineAt(lines, index)) + QStringLiteral(".bmp"));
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
                if (plus >= 0)
                    slot += WholeNumber(kv.Value.mid(plus + 1));
                else
                    slot = WholeNumber(kv.Value);
            } else if (kv.Key == QLatin1String("Width")) {
                width = LeadingDecimal(kv.Value);
            } else if (kv.Key == QLatin1String("Height")) {
                height = LeadingDecimal(kv.Value);
            }
        }
        QImageReader reader(file);
        const QSize size = reader.size();
        if (!reader.canRead() || !size.isValid())
            throw AppError(53, QStringLiteral("File not found: %1").arg(file));
        const double aspect = size.height() != 0 ? double(size.width()) / size.height() : width / height;
        if (!placedByY) {
            if (slot < 0 || slot >= LineSlotCount)
                throw SubscriptError();
            lineHeights_[static_cast<size_t>(slot)] = Document().TextHeight();
            y = 0;
            for (int k = 0; k < slot; ++k)
                y += lineHeights_[static_cast<size_t>(k)];
        }
        x_ = x;
        y_ = y + 0.35;
        try {
            Document().DrawImage(file, x_, y_, height * aspect, height);
        } catch (const AppError &) {
            // A picture that cannot be drawn leaves its place empty; the report goes on.
        }
    } catch (const AppError &e) {
        ShowStepError(2610, QString(), e);
        return -1;
    }
    win::DoEvents();
    return 0;
}

void PDFReport::InlineStyleRead(const QStringList &lines, qsizetype index) {
    def_.Styles.Add(reports::ReadInlineStyle(lines, index));
}
