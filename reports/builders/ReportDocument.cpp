/*
 * Runs the sections of one PDF report into a single document and installs the back end that serves
 * printer and preview. PdfDocument keeps one owning engine for the file, and each Print runs a
 * fresh engine on the owner's open PDF. Begin must succeed before Finish can write, and one failed
 * section makes later Print calls return at once and Finish answer false.
 */
#include "reports/builders/ReportDocument.h"

#include "foundation/state/AppState.h"
#include "reports/builders/ReportPictures.h"
#include "reports/builders/ReportSection.h"
#include "reports/builders/ReportWindows.h"
#include "reports/engine/HeldPictures.h"
#include "reports/engine/OutputFile.h"
#include "reports/engine/PDFReport.h"
#include "reports/engine/RecordSource.h"

#include <QScopeGuard>

namespace reports {
namespace {

// A function-local static is built at first use, so a factory can be installed during start-up in
// any order.
DeviceDocumentFactory &DeviceFactory()
{
    static DeviceDocumentFactory factory;
    return factory;
}

void Configure(PDFReport &report, const ReportSection &section)
{
    report.setStyleFile(StyleFileName);
    report.setReportFile(section.reportFile);
    report.setDatabaseFileName(section.databaseFile);
    report.setRecordSelectionCriteria(section.criteria);
    for (int i = 0; i < Formulas::Count; ++i)
        report.setFormulas(i, section.formulas.At(i));
    report.setProfileTorques(section.profileTorques);
    report.setOutputDevice(section.outputDevice);
    report.setShowModal(section.showModal);
}

} // namespace

PdfDocument::PdfDocument(ReportWindows &windows, const QString &fileName)
    : windows_(windows), sources_(std::make_unique<SharedRecordSources>()), owner_(std::make_unique<PDFReport>())
{
    owner_->setOutputFilename(fileName);
}

PdfDocument::~PdfDocument()
{
    PicturesDelete(); // the sections' pictures are in the document now (or the document was discarded)
}

bool PdfDocument::Begin()
{
    begun_ = owner_->PDFInitialize(Program().AppFolder + owner_->OutputFilename(), Teller());
    return begun_;
}

// The release guard stands before the failure test, so a passed-over section gives up its held
// picture too.
void PdfDocument::Print(const ReportSection &section)
{
    // A picture held for the section is in the document once the section is printed.
    const auto release = qScopeGuard([] { HeldPicturesRelease(); });
    if (failed_)
        return;
    PDFReport report;
    Configure(report, section);
    report.setCurrentPDF(owner_->CurrentPDF());
    failed_ = report.ReportPrint() != 0; // the engine has shown why
}

bool PdfDocument::Finish()
{
    // The tests short-circuit: PDFClose is not reached for a document that never began or has a
    // failed section.
    if (!begun_ || failed_ || !owner_->PDFClose(Teller()))
        return false;
    owner_->PDFDisplay(Teller());
    return true;
}

texts::Tell PdfDocument::Teller() const
{
    // Captures the windows reference rather than this, so the function depends on the windows'
    // lifetime, not the document's.
    return [&windows = windows_](const texts::Notice &notice) { windows.Tell(notice); };
}

void SetDeviceDocumentFactory(DeviceDocumentFactory factory) { DeviceFactory() = std::move(factory); }

std::unique_ptr<ReportDocument> CreateDeviceDocument(std::int16_t outputDevice)
{
    return DeviceFactory() ? DeviceFactory()(outputDevice) : nullptr;
}

bool OutputFileRelease(ReportWindows &windows, const QString &fileName, const QString &shownName)
{
    const auto refusal = OutputFileRefusal(Program().AppFolder + fileName, shownName);
    if (refusal)
        windows.Tell(*refusal);
    return !refusal;
}

} // namespace reports
