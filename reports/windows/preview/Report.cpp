#include "reports/windows/preview/Report.h"

#include "foundation/errors/AppError.h"
#include "foundation/errors/ErrorReport.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Dialogs.h"
#include "platform/windows/printer/PageSurface.h"
#include "reports/engine/ReportSurface.h"
#include "reports/engine/TemplateText.h"
#include "reports/windows/preview/frmReportPreview.h"

#include <QDateTime>
#include <QImage>

#include <cmath>

namespace reports {

namespace {

// Line slots are as high as this text in the current font.
const QString kSlotText = QStringLiteral("M");

} // namespace

// The printer's sheet or the preview's page picture: positions are inches on the area the surface can
// draw on. A drawn text moves the position to the left edge one line down, and so does the footer's
// start; the details keep the position where their last item left it.
class Report::Pages final : public reports::ReportSurface {
public:
    explicit Pages(Report &report) : report_(report) {}

    double CurrentX() const override { return Page().CurrentX(); }
    double CurrentY() const override { return Page().CurrentY(); }
    void SetCurrentX(double x) override { Page().SetCurrentX(x); }
    void SetCurrentY(double y) override { Page().SetCurrentY(y); }

    double PageHeight() const override { return Page().ScaleHeight(); }
    double HiddenLeft() const override
    {
        printing::PageSurface &page = Page();
        return (page.OuterWidth() - page.ScaleWidth()) / 2;
    }
    double PaperWidth() const override { return Page().OuterWidth(); }
    double TextCentreWidth() const override { return Page().ScaleWidth(); }
    double RuleCentreWidth() const override { return Page().ScaleWidth(); }
    double SlotHeight() const override { return Page().TextHeight(kSlotText); }
    double TextWidth(const QString &text) const override { return Page().TextWidth(text); }

    // A text without font attributes keeps the font of the text before it.
    reports::TextItem TextDefaults() const override
    {
        printing::PageSurface &page = Page();
        reports::TextItem item;
        item.FontName = page.FontName();
        item.FontSize = static_cast<std::int16_t>(std::nearbyint(page.FontSize()));
        item.Bold = false;
        return item;
    }
    void SelectFont(const reports::TextItem &item) override { Page().SetFont(item.FontName, item.FontSize, item.Bold); }
    void DrawText(const QString &text) override { Page().Print(text); }

    void FooterBegin() override { Page().Print(QStringLiteral(" ")); }
    void RecordEnd() override {}
    void NewPage() override { report_.NewPage(); }
    bool RuleSetsSlotHeight() const override { return true; }
    void DrawRule(const reports::RuleLine &rule) override
    {
        if (rule.OnPage)
            Page().Line(rule.Start, rule.At + 0.01, rule.Start + rule.Length, rule.At + 0.01);
    }
    // Profile torques are items of the PDF document only.
    bool PrintsProfileTorques() const override { return false; }

    QString PictureFile(const QString &name) const override { return reports::ProgramFilePath(name); }
    // A picture that cannot be read is passed over without a word.
    bool PictureOpen(const QString &file) override
    {
        picture_ = QImage(file);
        return !picture_.isNull();
    }
    void DrawPicture(const reports::PictureItem &picture) override
    {
        printing::PageSurface &page = Page();
        page.SetCurrentX(picture.X + report_.def_.Margins.Left);
        page.SetCurrentY(picture.Y + report_.def_.Margins.Top);
        try {
            page.PaintPicture(picture_, picture.X, picture.Y);
        } catch (const errors::AppError &) {
            // A picture that cannot be drawn leaves its place empty.
        }
    }

private:
    printing::PageSurface &Page() const { return report_.Surface(); }

    Report &report_;
    QImage picture_;
};

Report::Report() : pages_(std::make_unique<Pages>(*this)), walk_(def_, *pages_) {}

// Out of line: the guarded pointer needs the window's whole type.
frmReportPreview *Report::PreviewWindow() const { return preview_; }

std::shared_ptr<Report> Report::Create()
{
    std::shared_ptr<Report> report(new Report);
    report->setOutputDevice(0);
    return report;
}

Report::~Report()
{
    if (preview_) {
        preview_->close();
        preview_->deleteLater();
    }
}

// --- devices -----------------------------------------------------------------------------------

frmReportPreview &Report::Preview()
{
    if (!preview_) {
        preview_ = new frmReportPreview;
        preview_->setCurrentReport(shared_from_this());
    }
    return *preview_;
}

printing::PageSurface &Report::Surface()
{
    if (outputDevice_ == 0 || !printer_)
        return Preview().PageSurface();
    return *printer_;
}

void Report::MeasureLineSlots()
{
    printing::PageSurface &surface = Surface();
    surface.SetCurrentX(0);
    surface.SetCurrentY(0);
    walk_.LineHeightsFill(surface.TextHeight(kSlotText));
}

void Report::setOutputDevice(std::int16_t device)
{
    outputDevice_ = device;
    try {
        if (device == 0) {
            Preview().setCurrentReport(shared_from_this());
        } else if (device == 1) {
            printer_ = printing::OpenPrinterSurface();
        }
        if (device == 0 || device == 1 || printer_)
            MeasureLineSlots();
    } catch (const std::exception &) {
        ui::MsgBox(QStringLiteral("An error occurred in OutputDevice Let"), ui::Buttons::OK,
                   settings::ApplicationTitle());
    }
}

// --- the run -----------------------------------------------------------------------------------

std::int16_t Report::ReportPrint()
{
    pageNumber_ = 1;
    runPageFiles_.clear();
    ui::BusyPointer busy;
    walk_.setLineSlot(-1);
    bool ok = false;
    const bool ran = errors::Guard(QStringLiteral("ReportPrint"), [&] {
        if (!def_.ReadTemplate(false))
            return;
        // A minimum line height is every slot's height at the start of the run.
        if (def_.Margins.MinLineHeight)
            walk_.LineHeightsFill(*def_.Margins.MinLineHeight);
        ok = walk_.PagesPrint();
    });
    busy.Restore();
    if (!ran || !ok)
        return -1;
    if (outputDevice_ != 0) {
        Surface().EndDoc();
        printer_.reset();
        if (preview_)
            preview_->close();
        return 0;
    }
    frmReportPreview &preview = Preview();
    preview.setPageCount(pageNumber_);
    preview.SaveImage(PreviewFileName());
    preview.setCurrentPage(1);
    if (showModal_)
        ui::ShowModal(&preview);
    else
        preview.show();
    return 0;
}

void Report::NewPage()
{
    if (outputDevice_ != 0) {
        ++pageNumber_;
        Surface().NewPage();
        return;
    }
    frmReportPreview &preview = Preview();
    preview.setPageCount(pageNumber_);
    preview.SaveImage(PreviewFileName());
    ++pageNumber_;
    preview.setCurrentPage(pageNumber_);
}

QString Report::PreviewFileName()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QString base = QStringLiteral("pv%1%2").arg(now.date().day()).arg(now.time().second());
    QString name = base + QStringLiteral(".tmp");
    for (int n = 2; runPageFiles_.contains(name); ++n)
        name = base + QStringLiteral("_%1.tmp").arg(n);
    runPageFiles_ << name;
    return reports::ProgramFilePath(name);
}

} // namespace reports
