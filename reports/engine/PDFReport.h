#pragma once
// The report engine: one PDFReport interprets one report template into the pages of a PDF document.
//
//   PDFReport report;
//   report.setStyleFile("pdfstyles.rpt");          // read at once
//   report.setReportFile("powersz.rpt");
//   report.setDatabaseFileName("mech.mdb");
//   report.setRecordSelectionCriteria("MechID = ?");
//   report.setRecordSelectionParameters({mechId});  // bound, never pasted into the SQL
//   report.setFormulas(0, "ProjectName=" + name);
//   report.setOutputFilename("PowerSupplySizing.pdf");
//   if (report.PDFInitialize(shell::AppPath() + report.OutputFilename(), texts::ShowNotice)) {
//       report.ReportPrint();          // 0 success, -1 failure (already shown to the user)
//       report.PDFClose(texts::ShowNotice);
//       report.PDFDisplay(texts::ShowNotice);  // a window tells the user
//   }
//
// A second template adds its pages to the same document: setCurrentPDF(first.CurrentPDF()) in place
// of PDFInitialize; only the report that began the document closes and displays it.
//
// Positions are in inches on a US Letter page, from its top-left corner, y growing downwards. Relative
// file names (style file, template, database, inserted files, pictures) lie in the program folder.
#include "common/texts/Notice.h"
#include "reports/engine/PageWalk.h"
#include "reports/engine/ReportConfiguration.h"

#include <QString>
#include <QVariantList>

#include <cstdint>
#include <memory>

namespace pdf {
class PdfWriter;
}

namespace reports {

class PDFReport : public reports::ReportConfiguration {
public:
    static constexpr int LineSlotCount = reports::PageWalk::LineSlotCount;
    static constexpr double PageWidth = 8.5;
    static constexpr double PageHeight = 11.0;

    PDFReport();
    ~PDFReport();
    PDFReport(const PDFReport &) = delete;
    PDFReport &operator=(const PDFReport &) = delete;

    // --- the document ------------------------------------------------------------------------
    // A new document for the file at `path` (begun at once: a file that cannot be created fails here, and
    // so does a machine without the report fonts, told in a plain message). A file the disk or its folder
    // refuses is told through `tell` (reports::ReportNotWritten); any other failure goes to the error report.
    // False after either.
    bool PDFInitialize(const QString &path, const texts::Tell &tell);
    // Ends the document and writes its file whole, in the program folder under OutputFilename; failures
    // as PDFInitialize's, an earlier file of the name kept as it was.
    bool PDFClose(const texts::Tell &tell);
    // Opens the program folder's OutputFilename in the user's PDF viewer; does not wait for it. Why it
    // could not is told through `tell`, and before it, once, the characters the document prints as a mark
    // because no installed font has them (pdf::PdfWriter::MissingCharacters).
    bool PDFDisplay(const texts::Tell &tell);
    // Every line slot gets the text height of Arial 11 pt; the document's font is then Arial 11 pt.
    bool LineHeightsInitialize();
    // Interprets ReportFile into CurrentPDF: 0 when every step succeeded, -1 otherwise (each failure
    // has been shown to the user). One run per object.
    std::int16_t ReportPrint();

    std::shared_ptr<pdf::PdfWriter> CurrentPDF() const { return pdf_; }
    void setCurrentPDF(std::shared_ptr<pdf::PdfWriter> document) { pdf_ = std::move(document); }

    // --- configuration (and the accessors of reports::ReportConfiguration) ----------------------
    const QString &OutputFilename() const { return outputFilename_; }
    void setOutputFilename(const QString &name) { outputFilename_ = name; }
    // Kept and returned; no effect on the PDF.
    std::int16_t OutputDevice() const { return outputDevice_; }
    void setOutputDevice(std::int16_t device) { outputDevice_ = device; }
    bool ShowModal() const { return showModal_; }
    void setShowModal(bool modal) { showModal_ = modal; }

    // --- state -------------------------------------------------------------------------------
    float CurrentX() const { return static_cast<float>(x_); }
    void setCurrentX(float x) { x_ = x; }
    float CurrentY() const { return static_cast<float>(y_); }
    void setCurrentY(float y) { y_ = y; }

    const reports::StyleSheet &Styles() const { return def_.Styles; }
    double LineHeight(int slot) const { return walk_.LineHeight(slot); }
    std::int16_t LineSlot() const { return walk_.LineSlot(); }

private:
    class Surface; // the page walk's drawing on the document

    bool ReportFileClose();
    pdf::PdfWriter &Document() const;

    std::shared_ptr<pdf::PdfWriter> pdf_;
    QString documentPath_; // the file PDFInitialize began
    QString outputFilename_;
    std::int16_t outputDevice_ = 0;
    bool showModal_ = false;

    double x_ = 0;
    double y_ = 0;
    std::unique_ptr<Surface> surface_;
    reports::PageWalk walk_;
    bool printed_ = false;
};

} // namespace reports
