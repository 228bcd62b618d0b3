#pragma once
// What the report setup dialog keeps for the whole run: who prepared a report and for whom, whether
// the user chose Print, the "Preview only" choice, and the search filters of the current mechanism's
// selected system. A report asks the user first (ReportSetupConfirm, ReportSetupWindow.h):
//
//     if (!reports::ReportSetupConfirm(this))
//         return;                                        // cancelled: print nothing
//     const QStringList prepared = reports::PreparedFormulas();   // ten "PreparedByName=..." values
//     for (int i = 0; i < prepared.size(); ++i)
//         report.setFormulas(first + i, prepared[i]);
#include <QString>
#include <QStringList>

namespace reports {

struct ReportSetupState {
    QString PreparedByName;
    QString PreparedByCompany;
    QString PreparedByAddress1;
    QString PreparedByAddress2; // the city line
    QString PreparedByPhone;
    QString PreparedForName;
    QString PreparedForCompany;
    QString PreparedForAddress;
    QString PreparedForAddress2; // the city line
    QString PreparedForPhone;
    bool CancelFlag = false;
    bool GearmotorActive = false;
    bool ShaftSealFilterActive = false;
    bool ResolverActive = false;
    bool BrakeFilterActive = false;

    bool PreviewOnly() const { return previewOnly_; }
    // Showing the printer choice is the opposite of previewing only.
    void setPreviewOnly(bool previewOnly)
    {
        previewOnly_ = previewOnly;
        printerSelectVisible_ = !previewOnly;
    }
    bool PrinterSelectVisible() const { return printerSelectVisible_; }
    void setPrinterSelectVisible(bool visible) { printerSelectVisible_ = visible; }

private:
    bool previewOnly_ = false;
    bool printerSelectVisible_ = false;
};

// The one state of the run.
ReportSetupState &ReportSetup();

// The ten named values for a report: "PreparedByName=", "PreparedByCompany=", "PreparedByAddress=",
// "PreparedByCity=", "PreparedByPhone=", "PreparedForName=", "PreparedForCompany=",
// "PreparedForAddress=", "PreparedForCity=", "PreparedForPhone=", each followed by its text.
QStringList PreparedFormulas();

// Reads, from the current mechanism row, which search filters found its selected system and whether
// that system is a gearmotor. False after a reported failure (the flags set before it stay).
bool SearchCriteriaRetrieve();

} // namespace reports
