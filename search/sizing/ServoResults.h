#pragma once
// The servo results list: which evaluated catalog rows it shows, in which order, with which margins and
// colours; and what a click on a row makes current. The rows are the search's own results, re-read.
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <optional>
#include <vector>

namespace search {

// The band classes of the results lists: all criteria met; all but the inertia ratio; all but the drive's
// foldback; the requirements met but a filter failed (linear list); all but the travel life (actuator list);
// failing.
enum class ResultClass { Pass, ExceptInertia, ExceptFoldback, ExceptFilters, ExceptLife, Fail };

struct PassFlags {
    bool peakTorque = false, continuousTorque = false, speed = false, inertia = false, foldback = false;
};

// The first rule that holds: all five pass; all but the inertia ratio; torques and speed but not the
// drive's foldback; anything else fails.
ResultClass ClassOf(const PassFlags &flags);
// The band colours (red + 256 green + 65536 blue): green, yellow, magenta, blue, yellow, red.
std::int32_t BandColor(ResultClass c);

// The margin of a ratio (Null as 0) in percent (MarginPercent); empty for a ratio stored before rows with
// margins too large to show were refused, so that the list shows the row without it. The details windows
// show their margins through it too, so a margin that cannot be computed is an empty text everywhere.
std::optional<float> MarginOf(const QVariant &ratio);
std::optional<float> MarginOf(float ratio);
// The margin column of a ratio: MarginOf, whole percent; an empty cell without one.
QString MarginText(const QVariant &ratio);
// The inertia column: the ratio itself, two decimals.
QString InertiaRatioText(const QVariant &ratio);

// Sort choices of the servo list by column key ("CTQ" 0, "PTQ" 1, "MS" 2, "POWER" 3, "MA" 4, "IR" 5); -1
// for another key.
int ServoSortChoice(const QString &columnKey);
// The statement of the list: the search's own statement ordered by the sort choice's column, ascending;
// names compare without regard to letter case.
QString ServoResultsQuery(const QString &searchSql, int sortChoice);

// What the list leaves out, from the sizing window's choices.
struct ResultOptions {
    bool includeObsolete = false;
    bool preferredOnly = true;
    bool dcServoMode = false;
    bool brake = false, feedback = false, shaftSeal = false, voltage = false;
    int feedbackCode = 0;
    bool showAll = false; // failing rows listed
};

struct ResultRow {
    std::int32_t systemId = 0;
    QString name;
    QStringList cells; // CTQ, PTQ, MS, POWER, IR
    ResultClass resultClass = ResultClass::Fail;
};

// Reads the rows of the list's statement that the options keep, in its order (rsSearchResults is closed, not
// opened); motor options are tested on tblMotors (index "MotorID"), whose position is put back.
std::vector<ResultRow> ReadServoResults(const QString &searchSql, int sortChoice, const ResultOptions &options);

// A click on a row (or the refresh of the selected row): positions tblSystems, tblMotors and tblAmps on the
// system, its motor and its drive, for the buttons the row makes usable.
struct RowSelection {
    int message = 0;         // 0, or the text to show (2602 system gone, 2586 motor, 2594 drive missing)
    bool motorSpecs = false; // the specification buttons that apply
    bool ampSpecs = false;
    bool motorSpecsHidden = false; // the motor button is to be hidden (its motor is missing)
    bool ampSpecsHidden = false;
    bool complete = false; // every row was found: the row buttons apply
};
// What the row click of a list tests beyond the rows it seeks.
struct RowRules {
    bool stepTables = false;    // tblStepSystems, tblStepMotors and tblStepAmps instead of the servo tables
    bool customTest = true;     // a custom system type hides both specification buttons
    bool motorOnlyTest = false; // a motor named "WTX..." hides the drive button
};
RowSelection SelectResultRow(std::int32_t systemId, const RowRules &rules);
// The servo list's: the "WTX" test on a click, not on the refresh after another window.
RowSelection SelectResultRow(std::int32_t systemId, bool refresh);

// The system id in a row key "LV123"; -1 when it holds none.
std::int32_t SystemIdOfKey(const QString &key);

} // namespace search

namespace search {

struct SearchFilters;

// The derating the large curve window draws for the servo list's row: a motor-only system ("WTX") takes its
// own brake filter and no feedback derating; the others the servo brake and feedback filters. 0 none,
// 1 holding brake, 2 encoder feedback, 3 both.
int ServoCurveDerating(const QString &rowText, const SearchFilters &filters);

// The search results report's twelve named values: project, mechanism, then the ten "Prepared..." texts.
QStringList SearchSummaryFormulas(const QString &projectName, const QString &mechName, const QStringList &prepared);

// The search results report's records: the systems of the search's condition that the results list shows,
// so the report lists the same systems as the window (none when the list is empty).
QString SearchSummaryCriteria(const QString &whereClause, const std::vector<std::int32_t> &listedSystems);

} // namespace search
