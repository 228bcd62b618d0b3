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
#include "reports/engine/Formulas.h"
#include "reports/engine/ItemLines.h"
#include "reports/engine/StyleSheet.h"
#include "reports/engine/TemplateReader.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <array>
#include <cstdint>
#include <memory>

class AppError;
class frmReportPreview;
namespace dao {
class Database;
class Recordset;
} // namespace dao
namespace printing {
class PageSurface;
}

class Report : public std::enable_shared_from_this<Report> {
public:
    static constexpr int LineSlotCount = 67;

    // A new report with the preview device selected.
    static std::shared_ptr<Report> Create();
    ~Report();
    Report(const Report &) = delete;
    Report &operator=(const Report &) = delete;

    // Runs the template on the selected device: 0 success, -1 failure. A preview run ends by showing
    // the preview window on page 1 (modal when ShowModal is set); a printer run ends the printed
    // document and closes the preview window.
    std::int16_t ReportPrint();

    // 0 previews, 1 prints on the default printer; other numbers keep the device. A device that
    // cannot be selected is reported ("An error occurred in OutputDevice Let").
    std::int16_t OutputDevice() const { return outputDevice_; }
    void setOutputDevice(std::int16_t device);
    bool ShowModal() const { return showModal_; }
    void setShowModal(bool modal) { showModal_ = modal; }

    const QString &StyleFile() const { return styleFile_; }
    void setStyleFile(const QString &name);
    const QString &ReportFile() const { return reportFile_; }
    void setReportFile(const QString &name) { reportFile_ = name; }
    const QString &DatabaseFileName() const { return databaseFileName_; }
    void setDatabaseFileName(const QString &name) { databaseFileName_ = name; }
    const QString &SelectString() const { return selectString_; }
    void setSelectString(const QString &sql) { selectString_ = sql; }
    const QString &RecordSelectionCriteria() const { return criteria_; }
    void setRecordSelectionCriteria(const QString &criteria) { criteria_ = criteria; }
    void setRecordSelectionParameters(const QVariantList &values) { parameters_ = values; }
    const QString &RecordSortOrder() const { return sortOrder_; }
    void setRecordSortOrder(const QString &order) { sortOrder_ = order; }
    QString Formulas(int index) const { return formulas_.At(index); }
    void setFormulas(int index, const QString &entry) { formulas_.Set(index, entry); }

    float LeftMargin() const { return static_cast<float>(margins_.Left); }
    float RightMargin() const { return static_cast<float>(margins_.Right); }
    float TopMargin() const { return static_cast<float>(margins_.Top); }
    float BottomMargin() const { return static_cast<float>(margins_.Bottom); }
    float MinLineHeight() const { return minLineHeight_; }
    void setMinLineHeight(float height) { minLineHeight_ = height; }
    bool MinLineHeightSet() const { return minLineHeightSet_; }
    void setMinLineHeightSet(bool set) { minLineHeightSet_ = set; }

    std::int16_t PageNumber() const { return pageNumber_; }
    double LineHeight(int slot) const { return lineHeights_.at(static_cast<size_t>(slot)); }
    // The preview window while the report has one.
    frmReportPreview *PreviewWindow() const { return preview_; }

private:
    Report() = default;

    printing::PageSurface &Surface();
    frmReportPreview &Preview();
    void MeasureLineSlots();

    bool ReportFileOpen();
    bool DatabaseSetup();
    bool MarginsGet();
    bool PageHeaderPrint();
    bool DetailsPrint();
    bool PageFooterPrint();
    void NewPage();
    QString PreviewFileName();

    int ItemsPrint(const QStringList &lines);
    int TextPrint(QString &text, const QStringList &lines, qsizetype index);
    void TextLayout(QString &text, const QStringList &lines, qsizetype index);
    void GraphicLinePrint(const QStringList &lines, qsizetype index);
    int ImagePrint(const QStringList &lines, qsizetype index);
    void InlineStyleRead(const QStringList &lines, qsizetype index);
    double SlotsAbove(int slot) const;   // slots 0 to slot - 1
    double HiddenMargin();               // half the width the surface cannot draw on
    void ShowStepError(int textNumber, const QString &extra, const AppError &error) const;

    std::int16_t outputDevice_ = -1;
    bool showModal_ = false;
    QPointer<frmReportPreview> preview_;
    std::unique_ptr<printing::PageSurface> printer_;

    QString styleFile_;
    QString reportFile_;
    QString databaseFileName_ = QStringLiteral("systems.mdb");
    QString selectString_;
    QString criteria_;
    QVariantList parameters_;
    QString sortOrder_;
    reports::Formulas formulas_;
    float minLineHeight_ = 0;
    bool minLineHeightSet_ = false;

    reports::Margins margins_;
    reports::StyleSheet styles_;
    std::unique_ptr<reports::TemplateReader> template_;
    reports::PageSections sections_;
    std::unique_ptr<dao::Database> reportDatabase_;
    std::unique_ptr<dao::Recordset> reportRecordset_;

    double sectionOffset_ = 0;
    std::array<double, LineSlotCount> lineHeights_{};
    std::int16_t lineSlot_ = -1;
    std::int16_t pageNumber_ = 1;
    QStringList runPageFiles_;
    bool printingHeaderOrFooter_ = false;
};
