#include "reports/engine/PDFReport.h"

#include "foundation/errors/AppError.h"
#include "foundation/errors/ErrorReport.h"
#include "foundation/errors/ToldError.h"
#include "foundation/state/AppState.h"
#include "platform/pdf/FontFiles.h"
#include "platform/pdf/PdfWriter.h"
#include "platform/ui/Dialogs.h"
#include "common/files/ShellDocumentOpen.h"
#include "common/texts/NamedList.h"
#include "reports/engine/HeldPictures.h"
#include "reports/engine/OutputFile.h"
#include "reports/engine/RecordSource.h"
#include "reports/engine/ReportSurface.h"
#include "reports/engine/TemplateText.h"

#include <QImageReader>
#include <QSize>

#include <algorithm>

namespace reports {
namespace {

constexpr int kFontNotInstalled = 3815;   // "The report cannot be written: the font it prints in is not installed ..."
constexpr int kCharactersReplaced = 3816; // "... no installed font has these characters, so they print as ...: %1"
constexpr int kCharactersReplacedTitle = 3817;
constexpr int kCharactersNamed = 12;

texts::Notice MissingCharactersNotice(const QString &missing)
{
    const QList<uint> characters = missing.toUcs4();
    QStringList named;
    // Each with its code point: the screen may lack a glyph for it as well.
    for (const char32_t character : characters) {
        const QString codePoint = QString::number(character, 16).toUpper().rightJustified(4, QLatin1Char('0'));
        named << QStringLiteral("%1 (U+%2)").arg(QString::fromUcs4(&character, 1), codePoint);
    }
    texts::Notice notice = texts::TableNotice(kCharactersReplaced, kCharactersReplacedTitle, ui::Icon::Information);
    notice.text = notice.text.arg(texts::NamedList(named, kCharactersNamed));
    return notice;
}

} // namespace

// The document's page: positions are inches on the whole Letter page. A drawn text leaves the position
// on its own line; the details move one text height down after each record, and the footer starts half
// an inch above the paper's bottom edge.
class PDFReport::Surface final : public reports::ReportSurface {
public:
    explicit Surface(PDFReport &report) : report_(report) {}

    double CurrentX() const override { return report_.x_; }
    double CurrentY() const override { return report_.y_; }
    void SetCurrentX(double x) override { report_.x_ = x; }
    void SetCurrentY(double y) override { report_.y_ = y; }

    double PageHeight() const override { return PDFReport::PageHeight; }
    double HiddenLeft() const override { return 0; }
    double PaperWidth() const override { return PDFReport::PageWidth; }
    double TextCentreWidth() const override { return 8.0; }
    double RuleCentreWidth() const override { return PDFReport::PageWidth; }
    double SlotHeight() const override { return Document().TextHeight(); }
    double TextWidth(const QString &text) const override { return Document().TextLength(text); }

    reports::TextItem TextDefaults() const override { return {}; }
    void SelectFont(const reports::TextItem &item) override
    {
        // "ArialBold" names the bold face of Arial.
        const bool arialBold = item.FontName == QLatin1String("ArialBold");
        bold_ = item.Bold || arialBold;
        fontSize_ = item.FontSize;
        Document().SetFont(arialBold ? QStringLiteral("Arial") : item.FontName, item.FontSize,
                           bold_ ? pdf::FontStyle::Bold : pdf::FontStyle::Regular);
    }
    void DrawText(const QString &text) override
    {
        Document().DrawText(report_.x_, report_.y_, text);
        if (reports::DrawnBoxesCollected())
            Drawn(reports::DrawnBox::Kind::Text, text, report_.x_, report_.y_, Document().TextLength(text),
                  Document().TextHeight());
    }

    void FooterBegin() override { report_.y_ = 10.5 - Document().TextHeight(); }
    void RecordEnd() override { report_.y_ += Document().TextHeight(); }
    void NewPage() override { Document().BeginPage(); }
    bool RuleSetsSlotHeight() const override { return false; }
    void DrawRule(const reports::RuleLine &rule) override
    {
        report_.x_ = rule.Start;
        if (!rule.OnPage)
            return;
        // An underline of the last text drawn, a tenth of its height below it (texts are placed by their top).
        pdf::PdfWriter &doc = Document();
        report_.y_ += 1.1 * doc.TextHeight();
        doc.MoveTo(report_.x_, report_.y_);
        doc.DrawLineTo(report_.x_ + rule.Length, report_.y_);
        if (reports::DrawnBoxesCollected())
            Drawn(reports::DrawnBox::Kind::Rule, QString(), report_.x_, report_.y_, rule.Length, 0);
    }
    bool PrintsProfileTorques() const override { return true; }

    QString PictureFile(const QString &name) const override
    {
        return reports::ProgramFilePath(name + QStringLiteral(".bmp"));
    }
    bool PictureOpen(const QString &file) override
    {
        held_ = reports::HeldPicture(file);
        if (held_) {
            pictureSize_ = held_->size();
            return true;
        }
        QImageReader reader(file);
        pictureSize_ = reader.size();
        if (!reader.canRead() || !pictureSize_.isValid())
            throw errors::AppError(53, QStringLiteral("File not found: %1").arg(file));
        return true;
    }
    void DrawPicture(const reports::PictureItem &picture) override
    {
        const double aspect = pictureSize_.height() != 0 ? double(pictureSize_.width()) / pictureSize_.height()
                                                         : picture.Width / picture.Height;
        report_.x_ = picture.X;
        report_.y_ = picture.Y + 0.35;
        // As high as the item says, unless that makes it wider than its Width: a wide picture keeps to its
        // area instead of running off the page.
        const double height = std::min(picture.Height, picture.Width / aspect);
        try {
            if (held_)
                Document().DrawPicture(*held_, picture.File, report_.x_, report_.y_, height * aspect, height);
            else
                Document().DrawImage(picture.File, report_.x_, report_.y_, height * aspect, height);
            if (reports::DrawnBoxesCollected())
                Drawn(reports::DrawnBox::Kind::Picture, picture.File, report_.x_, report_.y_, height * aspect, height);
        } catch (const errors::AppError &) {
            // A picture that cannot be drawn leaves its place empty; the report goes on.
        }
    }

private:
    pdf::PdfWriter &Document() const { return report_.Document(); }

    void Drawn(reports::DrawnBox::Kind kind, const QString &text, double x, double y, double width, double height)
    {
        reports::DrawnBox box;
        box.kind = kind;
        box.section = report_.walk_.CurrentSection();
        box.document = &Document();
        box.run = run_;
        box.page = Document().PageCount();
        box.text = text;
        box.x = x;
        box.y = y;
        box.width = width;
        box.height = height;
        box.bold = bold_;
        box.size = fontSize_;
        reports::DrawnBoxAdd(std::move(box));
    }

    PDFReport &report_;
    QSize pictureSize_;
    const QImage *held_ = nullptr; // the picture last opened, when it is held in memory
    int run_ = reports::DrawnBoxesNextRun();
    bool bold_ = false;
    double fontSize_ = 0;
};

PDFReport::PDFReport() : surface_(std::make_unique<Surface>(*this)), walk_(def_, *surface_) {}
PDFReport::~PDFReport() = default;

// --- the document ------------------------------------------------------------------------------

pdf::PdfWriter &PDFReport::Document() const
{
    if (!pdf_)
        throw errors::AppError(ErrorNumbers::ObjectNotSet,
                               QStringLiteral("Object variable or With block variable not set"));
    return *pdf_;
}

namespace {

// Runs a step that writes the document's file. A write the disk or its folder refuses is no fault of the
// program: one plain message in the user's language names the report and says that nothing was lost.
bool DocumentWrite(const QString &proc, const QString &path, const texts::Tell &tell,
                   const std::function<void()> &write)
{
    return errors::Guard(proc, [&] {
        try {
            write();
        } catch (const errors::ToldError &) {
            throw;
        } catch (const errors::AppError &e) {
            if (!errors::IsWriteRefusal(e))
                throw;
            tell(ReportNotWritten(path, errors::RefusalOf(e)));
            throw errors::ToldError(e);
        }
    });
}

} // namespace

bool PDFReport::PDFInitialize(const QString &path, const texts::Tell &tell)
{
    documentPath_ = path;
    return DocumentWrite(QStringLiteral("PDFInitialize"), path, tell, [&] {
        pdf_ = pdf::CreatePdfWriter();
        pdf_->SetScale(pdf::PointsPerInch);
        pdf_->SetPaperSize(pdf::PaperSize::Letter);
        pdf_->SetMargins(0, 0, 0, 0);
        pdf_->SetCompression(true);
        try {
            pdf_->BeginDoc(path);
        } catch (const pdf::MissingFont &missing) {
            // A machine without the report fonts is no fault of the program: one plain message that says what
            // to install.
            ShowReportError(kFontNotInstalled, QString(), missing);
            throw errors::ToldError(missing);
        }
    });
}

bool PDFReport::PDFClose(const texts::Tell &tell)
{
    return DocumentWrite(QStringLiteral("PDFClose"), documentPath_, tell, [&] { Document().EndDoc(); });
}

bool PDFReport::PDFDisplay(const texts::Tell &tell)
{
    if (pdf_ && !pdf_->MissingCharacters().isEmpty())
        tell(MissingCharactersNotice(pdf_->MissingCharacters()));
    // A machine without a PDF viewer is no program fault: the user is told where the document is.
    bool opened = false;
    errors::Guard(QStringLiteral("PDFDisplay"),
                  [&] { opened = common_files::ShellDocumentOpen(outputFilename_, Program().AppFolder, tell); });
    return opened;
}

bool PDFReport::LineHeightsInitialize()
{
    return errors::Guard(QStringLiteral("LineHeightsInitialize"), [&] {
        Document().SetFont(QStringLiteral("Arial"), 11, pdf::FontStyle::Regular);
        walk_.LineHeightsFill(Document().TextHeight());
    });
}

// --- the page walk -----------------------------------------------------------------------------

std::int16_t PDFReport::ReportPrint()
{
    if (printed_) {
        errors::ErrorReport(ErrorNumbers::InvalidProcedureCall,
                            QStringLiteral("A report object prints its template once."), QStringLiteral("ReportPrint"));
        return -1;
    }
    printed_ = true;
    ui::BusyPointer busy;
    bool ok = false;
    const bool ran = errors::Guard(QStringLiteral("ReportPrint"), [&] {
        if (!def_.ReadTemplate(true))
            return;
        Document().BeginPage();
        LineHeightsInitialize();
        ok = walk_.PagesPrint() && ReportFileClose();
    });
    busy.Restore();
    if (!ran || !ok)
        return -1;
    return 0;
}

bool PDFReport::ReportFileClose()
{
    try {
        Document().EndPage();
        return true;
    } catch (const errors::AppError &e) {
        reports::ShowReportError(2613, QString(), e);
        return false;
    }
}

} // namespace reports
