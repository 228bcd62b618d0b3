#pragma once
// The printer and preview back end of the report engine: it interprets the same templates, style files,
// items and named values as PDFReport, but draws every page on the default printer or into page
// pictures that the preview window (frmReportPreview) shows, and from which the user can print.
//
//   auto report = Report::Create();            // previews by default
//   report->setStyleFile("pdfstyles.rpt");
//   report->setReportFile("powersz.rpt");
//   report->setOutputDevice(1);                // 1: straight to the default printer
//   report->ReportPrint();                     // 0 success, -1 failure (already shown to the user)
//
// A report and its open preview window keep each other alive until the window closes.
#include "reports/engine/PageWalk.h"
#include "reports/engine/ReportConfiguration.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <cstdint>
#include <memory>

namespace printing {
class PageSurface;
}

namespace reports {

class frmReportPreview;

class Report : public reports::ReportConfiguration, public std::enable_shared_from_this<Report> {
public:
    static constexpr int LineSlotCount = reports::PageWalk::LineSlotCount;

    // A new report with the preview device selected.
    static std::shared_ptr<Report> Create();
    ~Report();
    Report(const Report &) = delete;
    Report &operator=(const Report &) = delete;

    // Runs the template on the selected device: 0 success, -1 failure. A preview run ends by showing
    // the preview window on page 1 (modal when ShowModal is set); a printer run ends the printed
    // document and closes the preview window.
    std::int16_t ReportPrint();

    // The template, its record source and named values are set through reports::ReportConfiguration.
    // 0 previews, 1 prints on the default printer; other numbers keep the device. A device that
    // cannot be selected is reported ("An error occurred in OutputDevice Let").
    std::int16_t OutputDevice() const { return outputDevice_; }
    void setOutputDevice(std::int16_t device);
    bool ShowModal() const { return showModal_; }
    void setShowModal(bool modal) { showModal_ = modal; }

    std::int16_t PageNumber() const { return pageNumber_; }
    double LineHeight(int slot) const { return walk_.LineHeight(slot); }
    // The preview window while the report has one.
    frmReportPreview *PreviewWindow() const;

private:
    class Pages; // the page walk's drawing on the printer or the preview's page

    Report();

    printing::PageSurface &Surface();
    frmReportPreview &Preview();
    void MeasureLineSlots();
    void NewPage();
    QString PreviewFileName();

    std::int16_t outputDevice_ = -1;
    bool showModal_ = false;
    QPointer<frmReportPreview> preview_;
    std::unique_ptr<printing::PageSurface> printer_;

    std::unique_ptr<Pages> pages_;
    reports::PageWalk walk_;

    std::int16_t pageNumber_ = 1;
    QStringList runPageFiles_;
};

} // namespace reports
