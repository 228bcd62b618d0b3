// The drive specification sheets ("ampspecs.rpt", "stepampspecs.rpt"): the values as the drive window
// shows them, its outline as "amp.bmp", held for the PDF engine without a file.
#include "common/texts/Isolated.h"
#include "common/texts/LanguageStrings.h"
#include "database/Databases.h"
#include "reports/builders/CatalogSheets.h"
#include "reports/builders/ReportPictures.h"
#include "reports/builders/ReportSection.h"
#include "reports/builders/ReportWindows.h"
#include "reports/builders/RowRead.h"

namespace reports {
namespace {

// Both sheets share this routine; step picks the table, template, criteria and window. Nothing is
// sought here: the sheet is for the drive row the recordset stands on, so the caller must have
// placed it first.
void DriveSheetPrint(ReportWindows &windows, ReportDocument *document, bool step)
{
    const dao::Recordset &drive = step ? *Databases().tblStepAmps : *Databases().tblAmps;
    const std::int32_t id = row::Long(drive, QStringLiteral("lngAmpID"), -1);
    ReportSection section(step ? QStringLiteral("stepampspecs.rpt") : QStringLiteral("ampspecs.rpt"),
                          QStringLiteral("systems.mdb"));
    section.criteria = (step ? QStringLiteral("StepAmps.lngAmpID = ") : QStringLiteral("Amps.lngAmpID = ")) +
                       QString::number(id);
    {
        // Every value is read before a window loaded for the sheet goes again.
        const auto window = windows.RecordWindowUse(
            step ? QStringLiteral("frmStepAmpSpecs") : QStringLiteral("frmAmpSpecs"), {{RecordWindowId, id}});
        // The outline has one fixed name for both kinds of drive, so the one held for an earlier
        // sheet goes before this window's is held.
        PictureDelete(AmpPicture);
        PictureHold(window->Picture(QStringLiteral("imgAmpSize")), AmpPicture);
        section.showModal = step;
        int index = 0;
        for (const char *name : {"sngDh", "sngDw", "sngDd", "sngWAm"}) {
            // Two formulas go out for each name, and index / 2 is taken before index moves on. For
            // "sngDw" index is 2, so element 1 fills slot 2 "sngDw=" from txtAmpSize(1) and slot 3
            // "strDwUnits=" from cmbUnits(1).
            const int element = index / 2;
            const QString field = QString::fromLatin1(name);
            section.Set(index++, field + QLatin1Char('='), window->Text(QStringLiteral("txtAmpSize(%1)").arg(element)));
            section.Set(index++, QStringLiteral("str%1Units=").arg(field.mid(3)),
                        window->Text(QStringLiteral("cmbUnits(%1)").arg(element)));
        }
        // The loop has used slots 0 to 7, four names with two slots each; another name there would
        // push this and the slots after it.
        section.Set(8, QStringLiteral("AmpHeading="),
                    texts::Isolated(row::Text(drive, QStringLiteral("strAmpName"))) + QLatin1Char(' ') +
                        texts::LoadLanguageString(1289));
        // Caption and value hang on the same test, so the figure can't print under the other
        // rating's label. A step sheet leaves slots 9 and 10 unset.
        if (!step) {
            const bool thirtyMinutes = window->Shown(QStringLiteral("txtI30Min"));
            section.Set(9, QStringLiteral("IContCaption="),
                        window->Text(thirtyMinutes ? QStringLiteral("lblI30Min") : QStringLiteral("lblDC")));
            section.Set(10, QStringLiteral("IContValue="),
                        window->Text(thirtyMinutes ? QStringLiteral("txtI30Min") : QStringLiteral("txtDc")));
        }
    }
    CatalogSheetPrint(windows, section, document);
}

} // namespace
void AmpSpecsPrint(reports::ReportWindows &windows, reports::ReportDocument *document)
{
    reports::DriveSheetPrint(windows, document, false);
}

void StepAmpSpecsPrint(reports::ReportWindows &windows, reports::ReportDocument *document)
{
    reports::DriveSheetPrint(windows, document, true);
}

} // namespace reports
