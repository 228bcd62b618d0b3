#include "reports/builders/ReportDocument.h"

#include "common/state/AppState.h"
#include "platform/ui/Dialogs.h"
#include "reports/builders/ReportPictures.h"
#include "reports/builders/ReportSection.h"
#include "reports/engine/PDFReport.h"

#include <QFile>

namespace reports {
namespace {

bool RemoveFile(const QString &path)
{
    return !QFile::exists(path) || QFile::remove(path);
}

ScopedFileRemover::Remover &InstalledRemover()
{
    static ScopedFileRemover::Remover remover = RemoveFile;
    return remover;
}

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
    report.setOutputDevice(section.outputDevice);
    report.setShowModal(section.showModal);
}

} // namespace

PdfDocument::PdfDocument(const QString &fileName) : owner_(std::make_unique<PDFReport>())
{
    owner_->setOutputFilename(fileName);
}

PdfDocument::~PdfDocument()
{
    PicturesDelete();   // the sections' pictures are in the document now (or the document was discarded)
}

bool PdfDocument::Begin()
{
    begun_ = owner_->PDFInitialize(Program().AppFolder + owner_->OutputFilename());
    return begun_;
}

void PdfDocument::Print(const ReportSection &section)
{
    PDFReport report;
    Configure(report, section);
    report.setCurrentPDF(owner_->CurrentPDF());
    report.ReportPrint();   // -1: the engine has shown why; the document goes on
}

bool PdfDocument::Finish()
{
    if (!begun_ || !owner_->PDFClose())
        return false;
    owner_->PDFDisplay();
    return true;
}

void SetDeviceDocumentFactory(DeviceDocumentFactory factory)
{
    DeviceFactory() = std::move(factory);
}

std::unique_ptr<ReportDocument> CreateDeviceDocument(std::int16_t outputDevice)
{
    return DeviceFactory() ? DeviceFactory()(outputDevice) : nullptr;
}

bool ProgramFileRemove(const QString &fileName)
{
    return InstalledRemover()(Program().AppFolder + fileName);
}

bool OutputFileRelease(const QString &fileName, const QString &shownName)
{
    if (ProgramFileRemove(fileName))
        return true;
    ui::MsgBox(QStringLiteral("A new report cannot be run until all open reports are closed.\r\n"
                              "Please close the %1 file in your Acrobat Reader.").arg(shownName),
               ui::Buttons::OK, QStringLiteral("Unable to run report"), ui::Icon::Information);
    return false;
}

ScopedFileRemover::ScopedFileRemover(Remover remover) : previous_(std::move(InstalledRemover()))
{
    InstalledRemover() = std::move(remover);
}

ScopedFileRemover::~ScopedFileRemover()
{
    InstalledRemover() = std::move(previous_);
}

} // namespace reports
