#include "reports/engine/PDFReport.h"

#include "common/binding/FieldText.h"
#include "common/errors/AppError.h"
#include "common/errors/ErrorReport.h"
#include "common/format/NumberFormat.h"
#include "common/format/SigDigs.h"
#include "common/texts/mdlInternational.h"
#include "common/units/UnitCodes.h"
#include "common/units/ValueConvert.h"
#include "database/Databases.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/pdf/PdfWriter.h"
#include "platform/settings/Settings.h"
#include "platform/shell/Desktop.h"
#include "platform/ui/Dialogs.h"
#include "platform/win/WinServices.h"
#include "reports/engine/RecordCondition.h"
#include "common/state/AppState.h"

#include <QDateTime>
#include <QCursor>
#include <QGuiApplication>
#include <QImageReader>
#include <QLocale>

#include <cmath>

namespace {

using reports::KeyValue;
using reports::LeadingDecimal;
using reports::SplitKeyValue;
using reports::WholeNumber;

constexpr int kTextError = 2566;

AppError SubscriptError() { return AppError(9, QStringLiteral("Subscript out of range")); }

const QString &LineAt(const QStringList &lines, qsizetype index) {
    if (index < 0 || index >= lines.size())
        throw SubscriptError();
    return lines.at(index);
}

// An item line: its type before the first "=", its value after it, cut before a "//" comment.
void SplitItemLine(const QString &line, QString *type, QString *value) {
    const qsizetype at = line.indexOf(QLatin1Char('='));
    if (at < 0) {
        *type = line;
        value->clear();
        return;
    }
    *type = line.left(at);
    *value = line.mid(at + 1);
    const qsizetype comment = value->indexOf(QLatin1String("//"));
    if (comment >= 0)
        value->truncate(comment);
}

QString UncutItemValue(const QString &line) {
    const qsizetype at = line.indexOf(QLatin1Char('='));
    if (at < 0)
        throw AppError(ErrorNumbers::TypeMismatch, QStringLiteral("Type mismatch"));
    return line.mid(at + 1);
}

bool EndsItem(const QString &line, const QLatin1String &marker) {
    return line == marker || line.startsWith(QLatin1String("[~"));
}

// Busy pointer while a report runs.
class BusyPointer {
public:
    BusyPointer() {
        if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~BusyPointer() { Restore(); }
    void Restore() {
        if (active_ && qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            QGuiApplication::restoreOverrideCursor();
        active_ = false;
    }

private:
    bool active_ = true;
};

// Part tables a Field item reaches through a link field of the record.
struct PartTable {
    const char *prefix;
    const char *linkField;
    std::unique_ptr<dao::Recordset> SharedDatabases::*recordset;
};
const PartTable kPartTables[] = {
    {"Reducer1", "Reducer1ID", &SharedDatabases::tblReducer1},
    {"Reducer2", "Reducer2ID", &SharedDatabases::tblReducer2},
    {"Coupling1", "Coupling1ID", &SharedDatabases::tblCoupling1},
    {"Coupling2", "Coupling2ID", &SharedDatabases::tblCoupling2},
    {"DrivenRolls", "DrivenRollsID", &SharedDatabases::tblDrivenRolls},
    {"DriveRolls", "DriveRollsID", &SharedDatabases::tblDriveRolls},
    {"Type1Rolls", "Type1RollsID", &SharedDatabases::tblType1Rolls},
    {"Type2Rolls", "Type2RollsID", &SharedDatabases::tblType2Rolls},
};

dao::Recordset &SharedRecordset(std::unique_ptr<dao::Recordset> &recordset, const QString &name) {
    if (!recordset)
        throw AppError(ErrorNumbers::ObjectNotSet,
                       QStringLiteral("Object variable or With block variable not set (%1)").arg(name));
    return *recordset;
}

bool HasCurrentRow(const dao::Recordset &rs) { return !rs.Eof() && !rs.Bof(); }

QString ValueText(const dao::Value &value) { return binding::ValueText(value, QString(), QString()); }

} // namespace

// The attributes of one text item as they stand after its attribute lines.
struct PDFReport::TextItem {
    QString FontName = QStringLiteral("Arial");
    std::int16_t FontSize = 11;
    bool Bold = false;
    double X = 0;
    bool PlacedByY = false;
    double Y = 0;
    QString Alignment = QStringLiteral("Left");
    QString Format;
    std::int16_t Digits = 0;
    bool Print = true;
};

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
    return mdlErrorHandling::Guard(QStringLiteral("PDFDisplay"), [&] {
        const QString path = Program().AppFolder + outputFilename_;
        if (!desktop::OpenDocument(path))
            throw AppError(ErrorNumbers::PathFileAccess,
                           QStringLiteral("The document %1 could not be opened in a PDF viewer.").arg(path));
    });
}

bool PDFReport::LineHeightsInitialize() {
    return mdlErrorHandling::Guard(QStringLiteral("LineHeightsInitialize"), [&] {
        for (double &height : lineHeights_) {
            Document().SetFont(QStringLiteral("Arial"), 11, pdf::FontStyle::Regular);
            height = Document().TextHeight();
        }
    });
}

void PDFReport::setStyleFile(const QString &name) {
    styleFile_ = name;
    QStringList lines;
    bool read = reports::ReadTextLines(reports::ProgramFilePath(name), &lines);
    if (read) {
        try {
            styles_.ReadFile(lines);
        } catch (const AppError &) {
            read = false;
        }
    }
    if (!read)
        ui::MsgBox(QStringLiteral("Failure to open style definition file: ") + name, ui::Buttons::OK,
                   QStringLiteral("Failed to open file"));
}

// --- the page walk -----------------------------------------------------------------------------

void PDFReport::ShowStepError(int textNumber, const QString &extra, const AppError &error) const {
    ui::MsgBox(mdlInternational::LoadLanguageString(textNumber) + extra + QStringLiteral("\r\n") +
                   QString::number(error.Number()) + QLatin1Char(' ') + error.Description(),
               ui::Buttons::OK, mdlInternational::LoadLanguageString(kTextError));
}

std::int16_t PDFReport::ReportPrint() {
    if (printed_) {
        mdlErrorHandling::ErrorReport(ErrorNumbers::InvalidProcedureCall,
                                      QStringLiteral("A report object prints its template once."),
                                      QStringLiteral("ReportPrint"));
        return -1;
    }
    printed_ = true;
    BusyPointer busy;
    bool ok = false;
    const bool ran = mdlErrorHandling::Guard(QStringLiteral("ReportPrint"), [&] {
        if (!ReportFileOpen() || !DatabaseSetup() || !MarginsGet())
            return;
        template_->ReadPageSections(sections_);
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

bool PDFReport::ReportFileOpen() {
    try {
        QStringList lines;
        if (!reports::ReadTextLines(reports::ProgramFilePath(reportFile_), &lines))
            throw AppError(53, QStringLiteral("File not found: %1").arg(reportFile_));
        template_ = std::make_unique<reports::TemplateReader>(
            std::move(lines), [](const QString &name, QStringList *inserted) {
                return reports::ReadTextLines(reports::ProgramFilePath(name), inserted);
            });
        template_->Open();
        return true;
    } catch (const AppError &e) {
        ShowStepError(2614, QString(), e);
        return false;
    }
}

bool PDFReport::DatabaseSetup() {
    std::optional<reports::DatabaseKeys> keys;
    try {
        keys = template_->ReadDatabaseSection();
    } catch (const AppError &e) {
        ShowStepError(2687, QString(), e);
        return false;
    }
    if (!keys)
        return true;
    if (keys->DatabaseFileName)
        databaseFileName_ = *keys->DatabaseFileName;
    if (keys->SelectString)
        selectString_ = *keys->SelectString;
    if (keys->RecordSelectionCriteria)
        criteria_ = *keys->RecordSelectionCriteria;
    if (keys->RecordSortOrder)
        sortOrder_ = *keys->RecordSortOrder;
    OpenRecordSource();   // its errors end the run (reported by ReportPrint)
    return true;
}

void PDFReport::OpenRecordSource() {
    if (!criteria_.isEmpty())
        selectString_ += QStringLiteral(" WHERE ") + criteria_;
    if (!sortOrder_.isEmpty())
        selectString_ += QStringLiteral(" ORDER BY ") + sortOrder_;
    reportRecordset_.reset();
    reportDatabase_.reset();
    if (databaseFileName_.isEmpty())
        return;
    // Read-only, one statement, outside values bound: a template or a caller's criteria can select
    // records but never change a database.
    reportDatabase_ = dao::Database::Open(reports::ProgramFilePath(databaseFileName_), dao::OpenMode::Shared, true);
    reportRecordset_ = reportDatabase_->OpenRecordset(selectString_, dao::RecordsetType::Snapshot, parameters_);
}

bool PDFReport::MarginsGet() {
    try {
        if (!template_->ReadMargins(margins_))
            return false;
    } catch (const AppError &e) {
        ShowStepError(2611, QString(), e);
        return false;
    }
    if (margins_.MinLineHeight) {
        minLineHeight_ = static_cast<float>(*margins_.MinLineHeight);
        minLineHeightSet_ = true;
    }
    return true;
}

bool PDFReport::PageHeaderPrint() {
    try {
        sectionOffset_ = 0;
        printingHeaderOrFooter_ = true;
        ItemsPrint(sections_.PageHeader);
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
        sectionOffset_ = y_ - margins_.Top;
        if (!reportRecordset_)
            return true;
        while (!reportRecordset_->Eof()) {
            ItemsPrint(sections_.Details);
            y_ += Document().TextHeight();
            reportRecordset_->MoveNext();
            sectionOffset_ = y_ - margins_.Top;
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
        ItemsPrint(sections_.PageFooter);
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
            SplitItemLine(lines.at(i), &type, &value);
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
    if (type == QLatin1String("Variable")) {
        QString text;
        if (formulas_.Find(value, &text))
            TextPrint(text, lines, index);
    } else if (type == QLatin1String("Equation")) {
        value = EquationValue(value);
        TextPrint(value, lines, index);
    } else if (type == QLatin1String("ReportStyle")) {
        InlineStyleRead(lines, index);
    } else if (type == QLatin1String("Text")) {
        double number = 0;
        if (reports::ReadsAsNumber(value, &number)) {
            const double rounded = std::nearbyint(number);
            value = std::fabs(rounded) < 2147483647.0
                        ? mdlInternational::LoadLanguageString(static_cast<std::int32_t>(rounded))
                        : QString();
        }
        return TextPrint(value, lines, index);
    } else if (type == QLatin1String("Special")) {
        value = SpecialValue(value);
        TextPrint(value, lines, index);
    } else if (type == QLatin1String("Graphic Line")) {
        GraphicLinePrint(lines, index);
    } else if (type == QLatin1String("ProfileTorqueValue")) {
        value = ProfileTorqueValue(pass);
        TextPrint(value, lines, index);
    } else if (type == QLatin1String("ProfileTorqueUnits")) {
        value = pass.TorqueUnit;
        TextPrint(value, lines, index);
    } else if (type == QLatin1String("Field")) {
        if (reportRecordset_) {
            value = FieldValue(value);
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
    TextItem item;
    for (qsizetype j = index + 1;; ++j) {
        const QString &line = LineAt(lines, j);
        if (EndsItem(line, QLatin1String("EndText")))
            break;
        const KeyValue kv = SplitKeyValue(line);
        const QString &key = kv.Key;
        if (key == QLatin1String("Style")) {
            if (const reports::StyleRecord *style = styles_.Find(kv.Value)) {
                item.FontName = style->FontName;
                item.Alignment = style->Alignment;
                item.FontSize = style->FontSize;
                item.Format = style->Format;
                item.Digits = style->Digits;
                item.X = style->X;
                item.Bold = style->FontBold;
            }
        } else if (key == QLatin1String("FontName")) {
            item.FontName = kv.Value;
        } else if (key == QLatin1String("FontSize")) {
            item.FontSize = WholeNumber(kv.Value);
        } else if (key == QLatin1String("FontBold")) {
            item.Bold = kv.Value == QLatin1String("True");
        } else if (key == QLatin1String("X")) {
            item.X = LeadingDecimal(kv.Value);
        } else if (key == QLatin1String("Y")) {
            item.PlacedByY = true;
            item.Y = LeadingDecimal(kv.Value);
        } else if (key == QLatin1String("Line")) {
            item.Y = 0;
            const qsizetype plus = kv.Value.indexOf(QLatin1Char('+'));
            if (plus >= 0) {
                const int advanced = lineSlot_ + WholeNumber(kv.Value.mid(plus + 1));
                if (item.Print) {
                    if (advanced < -32768 || advanced > 32767)
                        throw AppError(ErrorNumbers::Overflow, QStringLiteral("Overflow"));
                    lineSlot_ = static_cast<std::int16_t>(advanced);
                }
            } else {
                lineSlot_ = WholeNumber(kv.Value);
            }
        } else if (key == QLatin1String("Alignment")) {
            item.Alignment = kv.Value;
        } else if (key == QLatin1String("Format")) {
            item.Format = kv.Value;
        } else if (key == QLatin1String("Digits")) {
            item.Digits = WholeNumber(kv.Value);
        } else if (key == QLatin1String("Condition")) {
            item.Print = reports::ApplyCondition(reports::ParseCondition(kv.Value), item.Print,
                                                 [this](const QString &name) { return RecordField(name); });
        }
    }
    if (item.FontName == QLatin1String("ArialBold")) {
        item.FontName = QStringLiteral("Arial");
        item.Bold = true;
    }

    // The text's own form.
    if (item.Digits != 0) {
        double number = 0;
        if (!text.trimmed().isEmpty() && !reports::ReadsAsNumber(text, &number))
            throw AppError(ErrorNumbers::TypeMismatch, QStringLiteral("Type mismatch"));
        text = SigDigs::SigDigsFormat(static_cast<float>(number), item.Digits);
    } else if (!item.Format.isEmpty()) {
        double number = 0;
        if (reports::ReadsAsNumber(text, &number))
            text = NumberFormat::Picture(number, item.Format);
    }

    SelectItemFont(item);
    pdf::PdfWriter &doc = Document();

    // Across: by the alignment, from the item's X after the left margin.
    const double reference = item.X + margins_.Left;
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
        if (y > PageHeight - margins_.Bottom && !printingHeaderOrFooter_) {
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

void PDFReport::PageBreak(const TextItem &item, const QString &text) {
    const double x = x_;
    const std::int16_t slot = lineSlot_;
    PageFooterPrint();
    Document().BeginPage();
    PageHeaderPrint();
    for (int k = 0; k <= slot - 2; ++k)
        lineHeights_[static_cast<size_t>(k)] = 0;
    sectionOffset_ = y_ - margins_.Top;
    lineSlot_ = slot;
    y_ = SlotTop(slot);
    x_ = x;
    SelectItemFont(item);
    if (item.Print)
        Document().DrawText(x_, y_, text);
}

void PDFReport::SelectItemFont(const TextItem &item) {
    Document().SetFont(item.FontName, item.FontSize, item.Bold ? pdf::FontStyle::Bold : pdf::FontStyle::Regular);
}

double PDFReport::SlotTop(int slot) const {
    double y = margins_.Top + sectionOffset_;
    for (int k = 0; k < slot; ++k)
        y += lineHeights_[static_cast<size_t>(k)];
    return y;
}

void PDFReport::GraphicLinePrint(const QStringList &lines, qsizetype index) {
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
        else if (kv.Key == QLatin1String("Line")) {
            y = 0;
            line = WholeNumber(kv.Value);
        } else if (kv.Key == QLatin1String("Alignment"))
            alignment = kv.Value;
        else if (kv.Key == QLatin1String("Length"))
            length = LeadingDecimal(kv.Value);
    }
    if (alignment == QLatin1String("Left"))
        x_ = x + margins_.Left;
    else if (alignment == QLatin1String("Right"))
        x_ = x + margins_.Left - length;
    else if (alignment == QLatin1String("Center"))
        x_ = (PageWidth - length) / 2;

    double visibleAt = margins_.Top + sectionOffset_;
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
        file = reports::ProgramFilePath(UncutItemValue(LineAt(lines, index)) + QStringLiteral(".bmp"));
        for (qsizetype j = index + 1;; ++j) {
            const QString &text = LineAt(lines, j);
            if (EndsItem(text, QLatin1String("EndImage")))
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
    reports::StyleRecord style;
    style.Name = reports::StyleBlockName(LineAt(lines, index));
    for (qsizetype j = index + 1;; ++j) {
        const QString &line = LineAt(lines, j);
        if (reports::EndsStyleBlock(line))
            break;
        reports::ApplyStyleLine(style, line);
    }
    styles_.Add(style);
}

// --- values ------------------------------------------------------------------------------------

dao::Value PDFReport::RecordField(const QString &name) const {
    if (!reportRecordset_)
        throw AppError(ErrorNumbers::ObjectNotSet,
                       QStringLiteral("Object variable or With block variable not set (no record source)"));
    return reportRecordset_->Get(name);
}

float PDFReport::EquationOperand(const QString &name) const {
    QString text;
    if (formulas_.Find(name, &text))
        return static_cast<float>(LeadingDecimal(text));
    const dao::Value value = RecordField(name);
    return dao::IsNull(value) ? 0.0f : dao::ToSingle(value);
}

QString PDFReport::EquationValue(const QString &value) const {
    const qsizetype star = value.indexOf(QLatin1Char('*'));
    if (star < 0)
        throw AppError(ErrorNumbers::TypeMismatch, QStringLiteral("Type mismatch"));
    const float product = EquationOperand(value.left(star)) * EquationOperand(value.mid(star + 1));
    return NumberFormat::General(product);
}

QString PDFReport::FieldValue(const QString &value) const {
    QString text;
    QString fieldName = value;
    const qsizetype dot = value.indexOf(QLatin1Char('.'));
    if (dot >= 0) {
        const QString prefix = value.left(dot);
        fieldName = value.mid(dot + 1);
        const PartTable *part = nullptr;
        for (const PartTable &candidate : kPartTables) {
            if (prefix == QLatin1String(candidate.prefix))
                part = &candidate;
        }
        text = part ? PartFieldValue(prefix, fieldName) : ValueText(RecordField(value));
    } else {
        text = ValueText(RecordField(value));
    }
    if (fieldName.contains(QLatin1String("UNITS"), Qt::CaseInsensitive))
        text = Units::DisplayUnits(text).trimmed();
    return text;
}

QString PDFReport::PartFieldValue(const QString &table, const QString &field) const {
    const PartTable *part = nullptr;
    for (const PartTable &candidate : kPartTables) {
        if (table == QLatin1String(candidate.prefix))
            part = &candidate;
    }
    const dao::Value link = RecordField(QLatin1String(part->linkField));
    if (dao::IsNull(link))
        return QString();
    dao::Recordset &rs = SharedRecordset(Databases().*(part->recordset), table);
    std::optional<qint64> position;
    if (HasCurrentRow(rs))
        position = rs.Bookmark();
    QString text;
    try {
        rs.Seek(QStringLiteral("="), {link});
        if (!rs.NoMatch())
            text = ValueText(rs.Get(field));
    } catch (...) {
        if (position)
            rs.SetBookmark(*position);
        throw;
    }
    if (position)
        rs.SetBookmark(*position);
    return text;
}

QString PDFReport::SpecialValue(const QString &value) const {
    const QDateTime now = QDateTime::currentDateTime();
    const QString date = QLocale().toString(now.date(), QLocale::ShortFormat);
    const QString time = now.toString(QStringLiteral("HH:mm"));
    if (value == QLatin1String("Date"))
        return date;
    if (value == QLatin1String("Time"))
        return time;
    if (value == QLatin1String("DateTime"))
        return date + QLatin1Char(' ') + time;
    if (value == QLatin1String("LinkedSystem"))
        return LinkedSystemName(dao::ToLong(RecordField(QStringLiteral("SelectedSystem"))));
    return value;
}

QString PDFReport::LinkedSystemName(std::int32_t systemId) const {
    dao::Recordset &systems = SharedRecordset(Databases().tblSystems, QStringLiteral("tblSystems"));
    const QString index = systems.Index();
    systems.SetIndex(QStringLiteral("Primary"));
    QString name;
    try {
        systems.Seek(QStringLiteral("="), {systemId});
        if (!systems.NoMatch())
            name = ValueText(systems.Get(QStringLiteral("SystemName")));
    } catch (...) {
        if (!index.isEmpty())
            systems.SetIndex(index);
        throw;
    }
    if (!index.isEmpty())
        systems.SetIndex(index);
    return name;
}

QString PDFReport::ProfileTorqueValue(Pass &pass) const {
    if (!reportRecordset_)
        throw AppError(ErrorNumbers::ObjectNotSet,
                       QStringLiteral("Object variable or With block variable not set (no record source)"));
    dao::Recordset &mechanisms = SharedRecordset(Databases().tblLeadScrews, QStringLiteral("tblLeadScrews"));
    const dao::Value kindValue = mechanisms.Get(QStringLiteral("MechType"));
    const QString kind = dao::IsNull(kindValue) ? mdlInternational::LoadLanguageString(3046) : kindValue.toString();
    const bool force = kind == mdlInternational::LoadLanguageString(3048) || kind == QLatin1String("ACTUATOR");
    pass.TorqueUnit = settings::GetSetting(QStringLiteral("Default Units 440"),
                                           force ? QStringLiteral("Force") : QStringLiteral("Torque"));
    const dao::Value torque = RecordField(QStringLiteral("sngTqRequired"));
    const dao::Value stored = RecordField(QStringLiteral("strTqRequiredUnits"));
    const float value = dao::IsNull(torque) ? 0.0f : dao::ToSingle(torque);
    return NumberFormat::General(
        Units::ValueConvert(value, dao::IsNull(stored) ? dao::Value(pass.TorqueUnit) : stored, pass.TorqueUnit));
}
