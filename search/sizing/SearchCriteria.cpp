/*
 * Moves search filters and the chosen system between the sizing window and the current row of a
 * mechanism recordset, and keeps the product family and brand choices in the user's settings. Row
 * writes go through EditRow, so a group of columns is stored together or not at all. The servo and
 * gearmotor savers write the same twelve columns, and RestoreCriteria reads these and the step
 * columns back. The caller must have the mechanism recordset on the right row before calling.
 */
#include "search/sizing/SearchCriteria.h"

#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "platform/settings/Settings.h"

namespace search {

namespace {

// Edits the current row, runs the writes and updates; a failure cancels the edit and reaches the caller.
template <typename Writes>
void EditRow(dao::Recordset &row, Writes writes)
{
    // Edit stands outside the try block: if it fails, no edit has been opened that would need
    // cancelling.
    row.Edit();
    try {
        writes();
        row.Update();
    } catch (...) {
        row.CancelUpdate();
        throw;
    }
    // Returns to the record just written, so that the caller can go on reading or editing the same
    // mechanism.
    row.SetBookmark(row.LastModified());
}

// A stored value always wins. For Null, emptyIsOff chooses between turning the flag off and
// leaving the caller's value alone.
void RestoreFlag(const dao::Recordset &row, const char *column, bool &value, bool emptyIsOff)
{
    const dao::Value v = row.Get(QLatin1String(column));
    if (!dao::IsNull(v))
        value = dao::ToBool(v);
    else if (emptyIsOff)
        value = false;
}

// The value passes through a long integer before it is cast to the field's own type, so this suits
// whole-number columns only.
template <typename Number>
void RestoreNumber(const dao::Recordset &row, const char *column, Number &value)
{
    const dao::Value v = row.Get(QLatin1String(column));
    if (!dao::IsNull(v))
        value = static_cast<Number>(dao::ToLong(v));
}

void RestoreText(const dao::Recordset &row, const char *column, QString &value)
{
    const dao::Value v = row.Get(QLatin1String(column));
    if (!dao::IsNull(v))
        value = v.toString();
}

const QString FiltersSection = QStringLiteral("Filters");

} // namespace

bool HasSelectedSystem(const dao::Recordset &mechanism)
{
    const dao::Value v = mechanism.Get(QStringLiteral("SelectedSystem"));
    return !dao::IsNull(v) && dao::ToLong(v) != -1;
}

void RestoreCriteria(const dao::Recordset &row, SearchFilters &f)
{
    RestoreFlag(row, "BrakeFilterActive", f.BrakeFilterActive, true);
    RestoreFlag(row, "FeedbackFilterActive", f.FeedbackFilterActive, true);
    RestoreFlag(row, "ResolverActive", f.ResolverActive, true);
    RestoreNumber(row, "SelectedFeedbackFilter", f.SelectedFeedbackFilter);
    // A stored feedback code overrides the ResolverActive column read above: code 1 turns the
    // resolver on even if the column says no, and another code turns it off even if the column
    // says yes. With a Null code the column's own result stands. This must therefore stay after
    // both reads.
    if (!dao::IsNull(row.Get(QStringLiteral("SelectedFeedbackFilter"))))
        f.ResolverActive = f.SelectedFeedbackFilter == 1; // the code's setter decides the resolver
    RestoreFlag(row, "ShaftSealFilterActive", f.ShaftSealFilterActive, true);
    RestoreFlag(row, "BusVoltageFilterActive", f.BusVoltageFilterActive, true);
    RestoreNumber(row, "BusVoltsLimit", f.BusVoltsLimit);
    RestoreFlag(row, "DCServoMode", f.DCServoMode, false);
    RestoreFlag(row, "TempRiseFilterActive", f.TempRiseFilterActive, true);
    RestoreNumber(row, "TempRiseLimit", f.TempRiseLimit);
    RestoreFlag(row, "VoltageFilterActive", f.VoltageFilterActive, true);
    RestoreText(row, "VoltagesToShow", f.VoltagesToShow);
    // The step flags keep the window's value when empty, because the servo and gearmotor savers
    // never write these columns. The text columns have other names than the fields they fill.
    RestoreFlag(row, "StepVoltageFilterActive", f.StepVoltageFilterActive, false);
    RestoreText(row, "StepVoltageFilter", f.StepVoltagesToShow);
    RestoreFlag(row, "NEMAFrameFilterActive", f.NemaFilterActive, false);
    RestoreText(row, "NEMAFrameFilter", f.NEMAFrameToShow);
    RestoreFlag(row, "DriveModeFilterActive", f.DriveModeFilterActive, false);
    RestoreText(row, "DriveModeFilter", f.DriveModesToShow);
}

// The step columns are left untouched, so step filters saved earlier with the mechanism survive a
// servo save.
void SaveServoCriteria(dao::Recordset &row, const SearchFilters &f)
{
    EditRow(row, [&] {
        row.Set(QStringLiteral("BrakeFilterActive"), f.BrakeFilterActive);
        row.Set(QStringLiteral("FeedbackFilterActive"), f.FeedbackFilterActive);
        row.Set(QStringLiteral("ResolverActive"), f.ResolverActive);
        row.Set(QStringLiteral("SelectedFeedbackFilter"), f.SelectedFeedbackFilter);
        row.Set(QStringLiteral("ShaftSealFilterActive"), f.ShaftSealFilterActive);
        row.Set(QStringLiteral("BusVoltageFilterActive"), f.BusVoltageFilterActive);
        row.Set(QStringLiteral("BusVoltsLimit"), f.BusVoltsLimit);
        row.Set(QStringLiteral("DCServoMode"), false);
        row.Set(QStringLiteral("TempRiseFilterActive"), f.TempRiseFilterActive);
        row.Set(QStringLiteral("TempRiseLimit"), f.TempRiseLimit);
        row.Set(QStringLiteral("VoltageFilterActive"), f.VoltageFilterActive);
        row.Set(QStringLiteral("VoltagesToShow"), f.VoltagesToShow);
    });
}

// SaveSelection uses each name both to read the system row and to write the mechanism row, so a
// column added here must exist under the same name in both tables.
const std::vector<const char *> &RotarySelectionColumns()
{
    static const std::vector<const char *> columns = {"sngPeakTorqueRequired",
                                                      "sngContinuousTorqueRequired",
                                                      "sngPeakSpeedRequired",
                                                      "sngContinuousSpeedRequired",
                                                      "sngRatioTc",
                                                      "sngRatioTp",
                                                      "sngRatioN"};
    return columns;
}

const std::vector<const char *> &StepSelectionColumns()
{
    static const std::vector<const char *> columns = {"sngPeakTorqueRequired", "sngPeakSpeedRequired", "sngRatioTc",
                                                      "sngRatioN"};
    return columns;
}

bool SaveSelection(dao::Recordset &mechanism, dao::Recordset &systems, const SelectionWrite &w)
{
    // The seek comes before the edit, so an unknown id leaves the mechanism untouched. It also
    // places systems on the row from which the columns are copied below.
    systems.Seek(QStringLiteral("="), {w.systemId});
    if (systems.NoMatch())
        return false;
    EditRow(mechanism, [&] {
        mechanism.Set(QStringLiteral("SelectedSystem"), w.systemId);
        // An empty optional leaves the column as it was, whereas one holding false writes no. The
        // same goes for the stepper flag below.
        if (w.ignoresProfile)
            mechanism.Set(QStringLiteral("logIgnoreDuviriProfile"), *w.ignoresProfile);
        for (const char *column : w.copied)
            mechanism.Set(QLatin1String(column), systems.Get(QLatin1String(column)));
        mechanism.Set(QStringLiteral("logSelectionUsesProfile"), w.usesProfile);
        if (w.stepper)
            mechanism.Set(QStringLiteral("SavedSystemIsStepper"), *w.stepper);
    });
    return true;
}

bool SaveServoSelection(dao::Recordset &mechanism, dao::Recordset &systems, const ServoSelection &s)
{
    // The values are matched to the members of SelectionWrite by position. complexSearch becomes
    // usesProfile and comes before ignoresProfile; swapping the two would still compile but store
    // the flags the wrong way round.
    return SaveSelection(mechanism, systems,
                         {s.systemId, RotarySelectionColumns(), s.complexSearch, s.ignoresProfile, false});
}

// These are the columns SaveServoCriteria writes, so on one mechanism the later save replaces the
// earlier. Only the brake and feedback choices come from gearmotor fields; the resolver, shaft
// seal, voltage and temperature choices are shared with the servo search.
void SaveGearmotorCriteria(dao::Recordset &row, const SearchFilters &f)
{
    EditRow(row, [&] {
        row.Set(QStringLiteral("BrakeFilterActive"), f.GearmotorBrakeFilter);
        row.Set(QStringLiteral("FeedbackFilterActive"), f.GearmotorFeedbackFilterActive);
        row.Set(QStringLiteral("ResolverActive"), f.ResolverActive);
        row.Set(QStringLiteral("SelectedFeedbackFilter"), static_cast<std::int16_t>(f.GearmotorFeedbackFilter));
        row.Set(QStringLiteral("ShaftSealFilterActive"), f.ShaftSealFilterActive);
        row.Set(QStringLiteral("BusVoltageFilterActive"), f.BusVoltageFilterActive);
        row.Set(QStringLiteral("BusVoltsLimit"), f.BusVoltsLimit);
        row.Set(QStringLiteral("DCServoMode"), false);
        row.Set(QStringLiteral("TempRiseFilterActive"), f.TempRiseFilterActive);
        row.Set(QStringLiteral("TempRiseLimit"), f.TempRiseLimit);
        row.Set(QStringLiteral("VoltageFilterActive"), f.VoltageFilterActive);
        row.Set(QStringLiteral("VoltagesToShow"), f.VoltagesToShow);
    });
}

// Writes just the step columns, so the servo-family criteria in the same row keep their values.
void SaveStepCriteria(dao::Recordset &row, const SearchFilters &f)
{
    EditRow(row, [&] {
        row.Set(QStringLiteral("StepVoltageFilterActive"), f.StepVoltageFilterActive);
        row.Set(QStringLiteral("StepVoltageFilter"), f.StepVoltagesToShow);
        row.Set(QStringLiteral("NEMAFrameFilterActive"), f.NemaFilterActive);
        row.Set(QStringLiteral("NEMAFrameFilter"), f.NEMAFrameToShow);
        row.Set(QStringLiteral("DriveModeFilterActive"), f.DriveModeFilterActive);
        row.Set(QStringLiteral("DriveModeFilter"), f.DriveModesToShow);
    });
}

std::int32_t StoredFamily()
{
    bool ok = false;
    const int code =
        settings::GetSetting(FiltersSection, QStringLiteral("TypeToDisplay"), QStringLiteral("1")).toInt(&ok);
    // Stored text that is not a whole number, an empty one included, falls back to servo. A number
    // is returned without a check that it is a known family.
    return ok ? code : Servo;
}

void SaveFamily(std::int32_t family)
{
    settings::SaveSetting(FiltersSection, QStringLiteral("TypeToDisplay"), QString::number(family));
}

// Only the returned value changes, not the setting: a stored gearmotor family opens as servo while
// obsolete products are hidden, and as gearmotor again once they are shown. Other codes pass
// through unchanged.
std::int32_t OpeningFamily(std::int32_t stored, bool showADProducts, bool showObsolete)
{
    if (stored == AerospaceDefence && !showADProducts)
        return Servo;
    if (stored == Gearmotor && !showObsolete)
        return Servo;
    return stored;
}

void BrandFilterGet(SearchFilters &f)
{
    const QString brackenhof = settings::GetSetting(FiltersSection, QStringLiteral("Brackenhof"));
    const QString tornix = settings::GetSetting(FiltersSection, QStringLiteral("Tornix"));
    const QString voskane = settings::GetSetting(FiltersSection, QStringLiteral("Voskane Duviri"));
    // One missing key discards the other two: with Yes, No and nothing stored, all three brands
    // are on and the stored No has no effect.
    if (brackenhof.isEmpty() || tornix.isEmpty() || voskane.isEmpty()) {
        f.Brackenhof = f.Tornix = f.VoskaneDuviri = true;
        return;
    }
    f.Brackenhof = brackenhof == QLatin1String("Yes");
    f.Tornix = tornix == QLatin1String("Yes");
    f.VoskaneDuviri = voskane == QLatin1String("Yes");
}

// Writes all three keys, since BrandFilterGet ignores an incomplete set. An unticked brand is
// stored as No, because an empty text would count as not stored.
void BrandFilterSave(const SearchFilters &f)
{
    const auto text = [](bool v) { return v ? QStringLiteral("Yes") : QStringLiteral("No"); };
    settings::SaveSetting(FiltersSection, QStringLiteral("Brackenhof"), text(f.Brackenhof));
    settings::SaveSetting(FiltersSection, QStringLiteral("Tornix"), text(f.Tornix));
    settings::SaveSetting(FiltersSection, QStringLiteral("Voskane Duviri"), text(f.VoskaneDuviri));
}

} // namespace search
