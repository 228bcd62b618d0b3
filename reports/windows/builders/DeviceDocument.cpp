/*
 * Prints report sections through the printer and preview back end, one fresh Report for each
 * section. The installed factory makes a document for a device number, and that document passes
 * each section's files, criteria and formulas to its Report before running it. No settings carry
 * over from one section to the next.
 */
#include "reports/windows/builders/DeviceDocument.h"

#include "reports/builders/ReportDocument.h"
#include "reports/builders/ReportSection.h"
#include "reports/windows/preview/Report.h"
#include "reports/windows/preview/frmReportPreview.h"

namespace reports {

namespace {

class DeviceDocument final : public ReportDocument {
public:
    explicit DeviceDocument(std::int16_t device) : device_(device) {}

    void Print(const ReportSection &section) override
    {
        std::shared_ptr<Report> report = Report::Create();
        report->setStyleFile(StyleFileName);
        report->setReportFile(section.reportFile);
        report->setDatabaseFileName(section.databaseFile);
        report->setRecordSelectionCriteria(section.criteria);
        for (int i = 0; i < Formulas::Count; ++i)
            report->setFormulas(i, section.formulas.At(i));
        report->setProfileTorques(section.profileTorques);
        report->setShowModal(section.showModal);
        // Opens the printer for 1 or readies the preview for 0 and measures the line slots there,
        // so it has to come before ReportPrint.
        report->setOutputDevice(device_);
        report->ReportPrint(); // -1: the back end has shown why
    }

    // Each section has already run inside Print, so nothing is left to do here.
    bool Finish() override { return true; }

private:
    std::int16_t device_;
};

} // namespace

void DeviceDocumentsInstall()
{
    SetDeviceDocumentFactory([](std::int16_t device) -> std::unique_ptr<ReportDocument> {
        return std::make_unique<DeviceDocument>(device);
    });
}


} // namespace reports
