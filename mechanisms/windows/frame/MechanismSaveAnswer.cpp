/*
 * Builds the text that tells the user, after a mechanism's inputs are stored, which figures had no
 * usable unit. UnitFailuresKept gathers conversion errors while the results and the profile are
 * worked out; StoredFiguresWithoutUnit then looks through the stored rows. The caller merges those
 * lines with its windows' own and passes them to SaveAnswer, or takes PartsNotValidAnswer when a
 * part stopped the calculation. The text functions only return strings, so showing the box stays
 * with the caller.
 */
#include "mechanisms/windows/frame/MechanismSaveAnswer.h"

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "common/texts/LanguageStrings.h"
#include "common/units/StoredUnits.h"
#include "common/windows/binding/FamilyUnits.h"
#include "database/Databases.h"

#include <initializer_list>
#include <span>

namespace mechanisms {

namespace {

// The first two texts receive the list of figures through arg() and so need a %1; the third is
// used as it stands.
constexpr int kSavedNotCalculated = 3992; // "The mechanism is saved, but its results are not calculated, ..."
constexpr int kSavedCalculated = 3993;    // "... and its results are calculated, but ..."
constexpr int kSavedPartsNotValid = 2578; // "Data has been saved, but results won't be calculated."

// A figure a later step of the save reads from a stored row: its column, its unit's column, its caption and the
// unit families it may be stored in.
struct StoredFigure {
    const char *value;
    const char *units;
    int caption;
    // Views an array it does not own: that array lives as long as the table entry initialised with
    // it, so a copy of a temporary StoredFigure would dangle.
    std::initializer_list<const char *> families;
    bool zeroUnread; // a figure of 0 is not converted
};

// clang-format off
const StoredFigure kMechanismFigures[] = {
    {"sngLead", "strLeadUnits", 1136, {"Lead"}, true},
};
const StoredFigure kProfileFigures[] = {
    {"NmLTri",   "NmLTriUnits",   2504, {"Linear Speed", "Rotary Speed"}, false},
    {"DispLTri", "DispLTriUnits", 1453, {"Linear Displacement", "Rotary Displacement"}, false},
    {"TmTri",    "TmTriUnits",    1451, {"Time"}, false},
    {"AlTri",    "AlTriUnits",    1450, {"Linear Acceleration", "Rotary Acceleration"}, false},
    {"ALTime",   "ALTimeUnits",   1442, {"Time"}, false},
    {"TDwell",   "TDwellUnits",   1469, {"Time"}, false},
};
// clang-format on

void FaultsOf(const QString &table, std::int32_t mechId, std::span<const StoredFigure> figures,
              const std::function<bool(const QString &)> &shown, QStringList &lines)
{
    // Only the first row found is read, and no row means no lines.
    const auto row = Databases().dbMech->OpenRecordset(QStringLiteral("SELECT * FROM %1 WHERE MechID = ?").arg(table),
                                                       dao::RecordsetType::Snapshot, {mechId});
    if (row->Eof())
        return;
    for (const StoredFigure &figure : figures) {
        const dao::Value value = row->Get(QLatin1String(figure.value));
        if (shown(QLatin1String(figure.units)) || dao::IsNull(value) ||
            (figure.zeroUnread && dao::ToDouble(value) == 0.0))
            continue;
        const dao::Value stored = row->Get(QLatin1String(figure.units));
        // A unit passes when it equals the shown form of a code in one of the families, so NmLTri
        // accepts linear and rotary speeds alike.
        const units::UnitFault fault = units::StoredUnitFault(stored, [&figure](const QString &unit) {
            for (const char *family : figure.families)
                for (const QString &code : binding::FamilyUnits(QLatin1String(family)))
                    if (units::StoredUnitShown(code) == unit)
                        return true;
            return false;
        });
        if (fault == units::UnitFault::None)
            continue;
        const QString line = units::UnitFaultLine(texts::LoadCaptionAsName(figure.caption), stored, fault);
        if (!lines.contains(line))
            lines << line;
    }
}

} // namespace

void UnitFailuresKept::Plainly(const errors::Reported &error)
{
    if (error.number != ErrorNumbers::FromUnitNotFound && error.number != ErrorNumbers::ToUnitNotFound)
        return PresenterInFront::Plainly(error);
    // Text without a blank line is kept whole; a failure met again in a later step is listed once.
    const QString said = error.description.section(QStringLiteral("\n\n"), 0, 0).trimmed();
    if (!kept_.contains(said))
        kept_ << said;
}

QStringList StoredFiguresWithoutUnit(std::int32_t mechId, const std::function<bool(const QString &)> &shown)
{
    QStringList lines;
    FaultsOf(QStringLiteral("LeadScrews"), mechId, kMechanismFigures, shown, lines);
    FaultsOf(QStringLiteral("Profiles"), mechId, kProfileFigures, shown, lines);
    return lines;
}

QString SaveAnswer(bool calculated, const QStringList &figures, const QStringList &conversions,
                   const std::vector<texts::Notice> &profileTold)
{
    // Conversion errors are named only when no figure was found, so the two lists are never mixed.
    const QStringList &named = figures.isEmpty() ? conversions : figures;
    if (named.isEmpty())
        return {};
    QStringList paragraphs{texts::LoadLanguageString(calculated ? kSavedCalculated : kSavedNotCalculated)
                               .arg(named.join(QLatin1Char('\n')))};
    for (const texts::Notice &notice : profileTold)
        paragraphs << notice.text;
    return paragraphs.join(QStringLiteral("\n\n"));
}

QString PartsNotValidAnswer(const std::vector<texts::Notice> &profileTold)
{
    QStringList paragraphs{texts::LoadLanguageString(kSavedPartsNotValid)};
    for (const texts::Notice &notice : profileTold)
        paragraphs << notice.text;
    return paragraphs.join(QStringLiteral("\n\n"));
}

} // namespace mechanisms
