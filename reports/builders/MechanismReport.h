#pragma once
// The mechanism report: everything about one mechanism, by its id, in one document, "MechResults.PDF" of the
// program folder, opened in the user's PDF viewer. Its sections, in order: the mechanism's results (for
// linear motors and electric cylinders their single input page), its inputs, its duviri profile and the
// data sheet of the system selected for it. The user confirms the report setup first.
//
// A caller may leave sections out: the profile editor prints its profile alone. While the report runs,
// Flags().ReportPrinting is set and the main window's project tree is disabled; a second report asked
// for meanwhile is ignored. A report that ends early or fails writes no document and shows none.
#include <QString>

#include <cstdint>
#include <optional>

namespace reports {
class ReportWindows;

struct MechanismReportParts {
    bool noResults = false;
    bool noInputs = false;
    bool noProfile = false;
    bool noSystemData = false;
};

// The templates of a mechanism kind, by the mechanism row's MechType (compared exactly with the English
// texts): the results template, and the inputs template (empty for linear motors and electric cylinders,
// whose one input page takes the results' place). Empty for a kind that has none.
struct MechanismTemplates {
    QString first;
    QString second;
};
std::optional<MechanismTemplates> MechanismTemplatesOf(const QString &mechType);

// The "Cof=" value: the friction coefficient with four decimals when the load is bearing supported,
// "N/A" otherwise.
QString CofText(bool bearingSupported, float cof);

// The report of mechanism `mechId`; a mechanism that is gone is told and prints nothing.
void MechanismReportRun(ReportWindows &windows, std::int32_t mechId, const MechanismReportParts &parts = {});

} // namespace reports
