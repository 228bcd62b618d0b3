#include "reports/builders/MechanismReport.h"

#include "foundation/errors/ErrorReport.h"
#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "common/format/NumberFormat.h"
#include "common/texts/LanguageStrings.h"
#include "common/texts/Notice.h"
#include "database/Databases.h"
#include "database/StoredFigures.h"
#include "search/SelectionProfile.h"
#include "catalog_lookups/CatalogLookups.h"
#include "catalog_lookups/SystemPresence.h"
#include "reports/builders/CurvePictures.h"
#include "reports/builders/DataSheets.h"
#include "reports/builders/MechanismKinds.h"
#include "reports/builders/ProfileReport.h"
#include "reports/builders/ReportDocument.h"
#include "reports/builders/ReportPictures.h"
#include "reports/builders/ReportSection.h"
#include "reports/builders/ReportWindows.h"
#include "reports/builders/RowRead.h"
#include "reports/builders/SheetScope.h"
#include "reports/engine/OutputFile.h"
#include "reports/setup/ReportSetup.h"

#include <QScopeGuard>

#include <memory>
#include <optional>

namespace reports {
namespace {

const QString kOutput = QStringLiteral("MechResults.PDF");
constexpr int kMechanismNotFound = 2617; // "The mechanism selected was not found in the database."
constexpr int kMechanismNotFoundTitle = 2566;

struct KindTemplates {
    int englishText; // 0: the literal "ACTUATOR"
    const char *first;
    const char *second;
};

// In the order they are tried; the first kind that matches decides.
const KindTemplates kKinds[] = {
    {3046, "lsoutputpdf.rpt", "lsinput.rpt"},
    {3045, "nroutput.rpt", "nrinput.rpt"},
    {3050, "rooutput.rpt", "roinput.rpt"},
    {3051, "deoutput.rpt", "deinput.rpt"},
    {3049, "rpoutput.rpt", "rpinput.rpt"},
    {3047, "cooutput.rpt", "coinput.rpt"},
    {3052, "spoutput.rpt", "spinput.rpt"},
    {3048, "liinput.rpt", ""},
    {0, "actinput.rpt", ""},
};

// The builders read the mechanism and its profile from the shared tblLeadScrews and tblProfiles rows, which the
// windows the report uses (the profile editor, the curve windows) and any other window may move: the report stands
// them on its own mechanism before each part that reads them. False when the mechanism is gone.
bool MechanismRowOn(std::int32_t mechId)
{
    dao::Recordset &mechanisms = *Databases().tblLeadScrews;
    mechanisms.SetIndex(QStringLiteral("Primary"));
    mechanisms.Seek(QStringLiteral("="), {mechId});
    if (mechanisms.NoMatch())
        return false;
    catalog_lookups::ProfileExists(mechId);
    return true;
}

// The sections go to a PDF document, unless the user sent the report to the printer.
std::unique_ptr<ReportDocument> DocumentBegin(ReportWindows &windows)
{
    if (!ReportSetup().PreviewOnly()) {
        if (std::unique_ptr<ReportDocument> device = CreateDeviceDocument(1))
            return device;
    }
    auto pdf = std::make_unique<PdfDocument>(windows, kOutput);
    if (!pdf->Begin())
        return nullptr;
    return pdf;
}

void SystemDataPrint(ReportWindows &windows, ReportDocument &document)
{
    if (ReportSetup().GearmotorActive)
        reports::SelectedGearmotorSystemDataPrint(windows, document);
    else
        reports::SelectedSystemDataPrint(windows, document);
}

// Where the sheets of a selected system the catalog no longer holds would stand, a page names it as the window
// does (the name the catalog keeps of a system an update dropped).
void GoneSystemPrint(ReportDocument &document, const QString &criteria, std::int32_t systemId, bool stepper)
{
    ReportSection gone(QStringLiteral("systemgone.rpt"), QStringLiteral("mech.mdb"));
    gone.criteria = criteria;
    gone.SetPrepared(0);
    gone.Set(10, QStringLiteral("SystemGone="), catalog_lookups::SelectedSystemGone(systemId, stepper).text);
    document.Print(gone);
}

// The performance curve picture of the selected system (the data sheets draw their own again).
void CurvePictureSave(ReportWindows &windows, const QString &mechType, bool stepper)
{
    if (ReportSetup().GearmotorActive) {
        reports::GearmotorNTCurve(windows);
    } else if (IsForceMechanism(mechType)) {
        reports::LinearNTCurve(windows);
    } else if (stepper) {
        reports::StepperSystemNTCurve(windows);
    } else {
        reports::ServoSystemNTCurve(windows);
    }
}

// Whether the report's results, profile and system pages may print: they stand on the mechanism's results, which
// count only when calculated from the stored figures (Null counts as calculated). A mechanism saved with a part
// not valid, or holding a figure its rule refuses, prints its inputs alone, and the user hears why once.
bool ResultsPrinted(ReportWindows &windows, const MechanismReportParts &parts)
{
    if (database::ResultsUsable(*Databases().tblLeadScrews))
        return true;
    if (!parts.noResults || !parts.noProfile || !parts.noSystemData)
        windows.Tell(texts::TableNotice(3795, 2579));
    return false;
}

// What a profile not valid (stored under a warning, without points, or deleted since a system was selected
// against it) leaves out of the report: its own page, which would have no points to list, and the data sheet
// of a system selected against it, which could not be evaluated. The user hears of both in one message.
constexpr int kProfileAndSheetLeftOut = 3934;
constexpr int kProfileLeftOut = 3935;
constexpr int kSheetLeftOut = 3936;
constexpr int kSheetOfReplacedProfileLeftOut = 3984; // a cylinder selected against the profile its duty cycle replaced
constexpr int kProfileNotPrinted = 3937;             // the profile editor's print, which asks for the profile alone

struct ProfileLeftOut {
    bool page = false;
    bool sheet = false;
};

// The profile's page prints from its points, or from its duty cycle.
bool ProfilePrintable(bool dutyCycle) { return dutyCycle || search::ProfileToSizeAgainst(); }

std::optional<texts::Notice> LeftOutNotice(const ProfileLeftOut &left, const QString &mechName)
{
    if (!left.page && !left.sheet)
        return std::nullopt;
    const int sheetText = search::SelectionProfileReplaced() ? kSheetOfReplacedProfileLeftOut : kSheetLeftOut;
    const int text = left.page && left.sheet ? kProfileAndSheetLeftOut : left.page ? kProfileLeftOut : sheetText;
    return search::ProfileNotValid(text, mechName);
}

// The profile editor's print asks for the profile alone: a profile not valid has nothing to print, and the
// user hears so before the setup is asked or an earlier document is given up.
bool ProfileAloneUnprintable(std::int32_t mechId, const MechanismReportParts &parts)
{
    if (!parts.noResults || !parts.noInputs || !parts.noSystemData || parts.noProfile)
        return false;
    bool unprintable = false;
    errors::Guard(QStringLiteral("MechanismReportsPrint_Click in frmReportSetup"), [&] {
        const dao::Recordset &mechanism = *Databases().tblLeadScrews;
        if (!database::ResultsUsable(mechanism) || row::Flag(mechanism, QStringLiteral("logIgnoreDuviriProfile")) ||
            !catalog_lookups::ProfileExists(mechId))
            return;
        if (ProfilePrintable(row::Flag(*Databases().tblProfiles, QStringLiteral("logDefinedByDutyCycle"))))
            return;
        unprintable = true;
    });
    return unprintable;
}

} // namespace

std::optional<MechanismTemplates> MechanismTemplatesOf(const QString &mechType)
{
    for (const KindTemplates &kind : kKinds) {
        const bool matches = kind.englishText == 0 ? IsActuatorMechanism(mechType)
                                                   : mechType == texts::LoadEnglishString(kind.englishText);
        if (matches)
            return MechanismTemplates{QString::fromLatin1(kind.first), QString::fromLatin1(kind.second)};
    }
    return std::nullopt;
}

QString CofText(bool bearingSupported, float cof)
{
    return bearingSupported ? format::Picture(cof, QStringLiteral("#0.0000")) : QStringLiteral("N/A");
}

void MechanismReportRun(ReportWindows &windows, std::int32_t mechId, const MechanismReportParts &parts)
{
    if (Flags().ReportPrinting)
        return;
    bool found = false;
    errors::Guard(QStringLiteral("MechanismReportsPrint_Click in frmReportSetup"),
                  [&] { found = MechanismRowOn(mechId); });
    if (!found) {
        windows.Tell(texts::TableNotice(kMechanismNotFound, kMechanismNotFoundTitle));
        return;
    }
    if (ProfileAloneUnprintable(mechId, parts)) {
        windows.Tell(search::ProfileNotValid(kProfileNotPrinted,
                                             row::Text(*Databases().tblLeadScrews, QStringLiteral("MechName"))));
        return;
    }
    if (!OutputFileRelease(windows, kOutput, kOutput))
        return;
    if (!windows.SetupConfirm())
        return;

    Flags().ReportPrinting = true;
    SearchCriteriaRetrieve();
    windows.Busy(true);
    // The pictures made for the document go with it, also when it was never begun.
    const auto busyEnd = qScopeGuard([&] {
        PicturesDelete();
        Flags().ReportPrinting = false;
        windows.Busy(false);
    });

    // A nearly full disk fails the report's pictures and the document one after another: the user hears of
    // the first, in a plain message (no fault of the program) saying that the report was not written, and a
    // report whose figures or pictures could not be made is not printed.
    const errors::OneMessageScope oneMessage(
        errors::OneMessageScope::RefusalMessage([&](const errors::WriteRefusal &refusal) {
            windows.Tell(ReportNotWritten(Program().AppFolder + kOutput, refusal));
        }));
    errors::Guard(QStringLiteral("MechanismReportsPrint_Click in frmReportSetup"), [&] {
        // The sections evaluate the selected system again (its catalog row, the profile's torques).
        const PrintWritesNothing unkept;
        if (!MechanismRowOn(mechId))
            return;
        const dao::Recordset &mechanism = *Databases().tblLeadScrews;
        const QString mechType = dao::ToText(mechanism.Get(QStringLiteral("MechType")));
        const bool stepper = row::Flag(mechanism, QStringLiteral("SavedSystemIsStepper"));
        const std::optional<MechanismTemplates> templates = MechanismTemplatesOf(mechType);

        const bool resultsPrinted = ResultsPrinted(windows, parts);
        if (!resultsPrinted && parts.noInputs)
            return;
        const bool profileExists = resultsPrinted && catalog_lookups::ProfileExists(mechId);
        const bool dutyCycle = profileExists &&
                               row::Flag(*Databases().tblProfiles, QStringLiteral("logDefinedByDutyCycle"));
        const bool profilePrintable = profileExists && ProfilePrintable(dutyCycle);
        if (profilePrintable) {
            PictureDelete(ProfilePicture);
            // The profile window made for the picture solves the profile again as it loads it, and stores it
            // when it reads otherwise (a unit shown in another spelling than it is stored, a system gone from
            // the catalog): printing writes nothing to the projects file.
            EvaluatedWithoutStoring(
                [&] { windows.ProfilePictureSave(mechId, dutyCycle, PicturePath(ProfilePicture)); });
            MechanismRowOn(mechId);
        }
        // A system deleted from the catalog since it was selected: the report goes without its pages, and the
        // user hears of it once.
        const std::int32_t systemId = row::Long(mechanism, QStringLiteral("SelectedSystem"), -1);
        const bool systemGone = systemId != -1 && !catalog_lookups::SystemInCatalog(systemId, stepper);
        const bool ignoreProfile = row::Flag(mechanism, QStringLiteral("logIgnoreDuviriProfile"));
        const bool sheetAsked = !dao::IsNull(mechanism.Get(QStringLiteral("SelectedSystem"))) && !parts.noSystemData &&
                                resultsPrinted;
        ProfileLeftOut left;
        left.page = !parts.noProfile && profileExists && !ignoreProfile && !profilePrintable;
        left.sheet = sheetAsked && !systemGone && search::SelectionLacksItsProfile();
        if (const std::optional<texts::Notice> notice = LeftOutNotice(left,
                                                                      row::Text(mechanism, QStringLiteral("MechName"))))
            windows.Tell(*notice);
        if (systemGone && resultsPrinted) {
            windows.Tell(catalog_lookups::SelectedSystemGone(systemId, stepper, true));
            PictureDelete(CurvePicture);
        } else if (left.sheet) {
            PictureDelete(CurvePicture);
        } else if (resultsPrinted) {
            CurvePictureSave(windows, mechType, stepper);
        }
        if (!templates || oneMessage.Failed())
            return;

        std::unique_ptr<ReportDocument> document = DocumentBegin(windows);
        if (!document)
            return;

        const QString criteria = QStringLiteral("MechID=") + QString::number(mechId);
        // A linear motor's and a cylinder's first page holds their inputs: it prints with or without results.
        const bool firstHoldsInputs = templates->second.isEmpty();
        if (!parts.noResults && (resultsPrinted || firstHoldsInputs)) {
            ReportSection results(templates->first, QStringLiteral("mech.mdb"));
            results.criteria = criteria;
            results.SetPrepared(0);
            const bool bearing = row::Flag(mechanism, QStringLiteral("logBearingSupported"));
            results.Set(10, QStringLiteral("LoadBearing="), bearing ? QStringLiteral("Yes") : QStringLiteral("No"));
            results.Set(11, QStringLiteral("Cof="),
                        CofText(bearing, row::Single(mechanism, QStringLiteral("sngCof"), 0)));
            document->Print(results);
        }
        if (!templates->second.isEmpty() && !parts.noInputs) {
            ReportSection inputs(templates->second, QStringLiteral("mech.mdb"));
            inputs.criteria = criteria;
            inputs.SetPrepared(0);
            document->Print(inputs);
        }
        if (!parts.noProfile && profilePrintable && !ignoreProfile) {
            ReportSection profile;
            if (reports::DuviriProfileReportBuild(windows, profile))
                document->Print(profile);
        }
        if (sheetAsked && systemGone)
            GoneSystemPrint(*document, criteria, systemId, stepper);
        else if (sheetAsked && !left.sheet && MechanismRowOn(mechId))
            SystemDataPrint(windows, *document);

        document->Finish();
    });
}

bool SelectedSystemDataPrint(reports::ReportWindows &windows, reports::ReportDocument &document)
{
    bool printed = false;
    errors::Guard(QStringLiteral("SelectedSystemDataPrint"), [&] {
        const dao::Recordset &mechanism = *Databases().tblLeadScrews;
        const QString mechType = reports::row::Text(mechanism, QStringLiteral("MechType"));
        if (reports::IsLinearMechanism(mechType))
            printed = SelectedLinearSystemDataPrint(windows, document);
        else if (reports::IsActuatorMechanism(mechType))
            printed = SelectedActuatorSystemDataPrint(windows, document);
        else if (reports::row::Flag(mechanism, QStringLiteral("SavedSystemIsStepper")))
            printed = SelectedStepperSystemDataPrint(windows, document);
        else
            printed = SelectedServoSystemDataPrint(windows, document);
    });
    return printed;
}

} // namespace reports
