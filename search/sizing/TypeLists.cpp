/*
 * Builds the type lists the sizing window offers from the catalog's type tables. Rows are read in
 * display order, sorted into family lists by their flags and motor type, and filtered by status
 * and, for most families, by the search filters. Selections survive a rebuild because the ids
 * picked in the previous lists are remembered as text and looked up for each new item.
 */
#include "search/sizing/TypeLists.h"

#include "foundation/errors/AppError.h"
#include "platform/dao/Recordset.h"
#include "database/Databases.h"
#include "engineering/RowValues.h"

#include <algorithm>

namespace search {

// Picks one language out of a text that holds several, each after its offset in brackets. With
// offset 100, "(0)Motor(100)Moteur" gives "Moteur". The part ends at the next opening bracket, so
// a name that contains one is cut there; a text without the marker is returned whole.
QString DisplayName(const QString &text, std::int32_t languageOffset)
{
    const QString marker = QLatin1Char('(') + QString::number(languageOffset) + QLatin1Char(')');
    const int at = text.indexOf(marker);
    if (at < 0)
        return text;
    const int start = at + marker.size();
    const int end = text.indexOf(QLatin1Char('('), start);
    return end < 0 ? text.mid(start) : text.mid(start, end - start);
}

bool StatusShown(const TypeRow &t, bool preferredOnly, bool includeQTV, bool includeObsolete)
{
    // Once the next test has passed, this is true for every qtv row, so such a row is shown
    // whatever its other flags say. For other rows it is false, and each return of it below hides
    // the row.
    const bool unreleasedShown = includeQTV && t.qtv;
    if (t.qtv && !includeQTV)
        return false;
    if (!t.push && !t.active && !t.legacy && !t.obsolete)
        return unreleasedShown;
    if (preferredOnly && !t.push && !t.active)
        return unreleasedShown;
    if (t.obsolete && !includeObsolete)
        return unreleasedShown;
    // Catches rows that are also push or active: under preferredOnly an active row marked legacy
    // is still hidden, and so is an obsolete one even with includeObsolete.
    if (preferredOnly && (t.legacy || t.obsolete))
        return unreleasedShown;
    return true;
}

bool AnySelected(const TypeList &list)
{
    return std::any_of(list.begin(), list.end(), [](const TypeItem &item) { return item.selected; });
}

QString RememberedSelection(const TypeList &list)
{
    // Each id stands between bars, as in "|3|17|", and no selection gives "|".
    QString text = QStringLiteral("|");
    for (const TypeItem &item : list)
        if (item.selected)
            text += QString::number(item.id) + QLatin1Char('|');
    return text;
}

namespace {

void Add(TypeList &list, const QString &remembered, const TypeRow &type, std::int32_t offset)
{
    // The bars on both sides keep id 7 from matching inside "|17|".
    const bool selected = remembered.contains(QLatin1Char('|') + QString::number(type.id) + QLatin1Char('|'));
    list.push_back({DisplayName(type.name, offset), type.id, selected});
}

} // namespace

TypeLists BuildTypeLists(const std::vector<TypeRow> &systemTypes, const std::vector<TypeRow> &stepTypes,
                         const SearchFilters &f, const FamilyState &fam, std::int32_t offset, const TypeLists &previous)
{
    // One text per family, so an id picked in one list does not select the same id in another.
    const QString wasSystems = RememberedSelection(previous.systems);
    const QString wasLinear = RememberedSelection(previous.linear);
    const QString wasQtw = RememberedSelection(previous.qtw);
    const QString wasGearmotors = RememberedSelection(previous.gearmotors);
    const QString wasAd = RememberedSelection(previous.ad);
    const QString wasSteppers = RememberedSelection(previous.steppers);

    TypeLists lists;
    for (const TypeRow &t : systemTypes) {
        const bool linear = t.motorType == QLatin1String("Linear");
        const bool gearmotor = t.motorType == QLatin1String("Gearmotor");
        bool shown = true;

        // The servo list takes what no other group claims. The blocks below are not exclusive: a
        // row flagged both adProduct and qtw can enter both lists.
        const bool servoRow = !t.actuator && !t.slide && !t.rodless && !t.qtw && !t.adProduct && !linear && !gearmotor;
        if (servoRow && StatusShown(t, fam.BrushlessPreferredOnly, fam.IncludeQTV, fam.IncludeObsolete) &&
            SystemMatchesFilter(f, fam, t))
            Add(lists.systems, wasSystems, t, offset);

        if (t.adProduct) {
            const bool notPreferred = fam.PreferredOnly && !t.push && !t.active;
            const bool obsoleteOut = t.obsolete && !fam.IncludeObsolete && !fam.PreferredOnly;
            if (!notPreferred && !obsoleteOut && SystemMatchesFilter(f, fam, t))
                Add(lists.ad, wasAd, t, offset);
        }

        if (t.qtw) {
            // A linear qtw row is kept for the linear list alone.
            if (linear)
                shown = false;
            shown = shown && StatusShown(t, fam.QTWPreferredOnly, fam.IncludeQTV, fam.IncludeObsolete);
            if (shown)
                Add(lists.qtw, wasQtw, t, offset);
        }

        if (gearmotor) {
            // `shown` carries over from the qtw block, so a gearmotor row that is also qtw has to
            // pass both status tests.
            shown = shown && StatusShown(t, fam.GearmotorPreferredOnly, fam.IncludeQTV, fam.IncludeObsolete);
            if (shown && GearmotorMatchesFilter(f, t))
                Add(lists.gearmotors, wasGearmotors, t, offset);
        }

        if (linear) {
            // Linear rows have status tests of their own and no search filter. With PreferredOnly
            // off, a row without any status flag is listed here, while StatusShown would hide it.
            const bool notPreferred = fam.PreferredOnly && !t.active && !t.push;
            const bool unreleasedOut = t.qtv && !fam.IncludeQTV;
            const bool obsoleteOut = t.obsolete && !fam.IncludeObsolete;
            if (!notPreferred && !unreleasedOut && !obsoleteOut)
                Add(lists.linear, wasLinear, t, offset);
        }
    }

    for (const TypeRow &t : stepTypes) {
        const bool shown = StatusShown(t, fam.StepPreferredOnly, fam.IncludeQTV, fam.IncludeObsolete);
        const bool passes = StepSystemMatchesFilter(f, t);
        if (shown && passes)
            Add(lists.steppers, wasSteppers, t, offset);
    }
    return lists;
}

namespace {

std::vector<TypeRow> ReadInDisplayOrder(const std::unique_ptr<dao::Recordset> &shared,
                                        TypeRow (*read)(const dao::Recordset &))
{
    dao::Recordset &table = engineering::row_values::Shared(shared);
    std::vector<TypeRow> rows;
    // The table is shared, so its index is changed only for this read and set back to SystemTypeID
    // on both ways out, after success and after an exception.
    table.SetIndex(QStringLiteral("DisplayOrder"));
    try {
        // An empty type table is an error and not an empty list. Thrown inside the try, it still
        // gets the index restored.
        if (table.RecordCount() == 0)
            throw errors::AppError(3021, QStringLiteral("No current record."));
        table.MoveFirst();
        for (; !table.Eof(); table.MoveNext())
            rows.push_back(read(table));
    } catch (...) {
        table.SetIndex(QStringLiteral("SystemTypeID"));
        throw;
    }
    table.SetIndex(QStringLiteral("SystemTypeID"));
    return rows;
}

} // namespace

std::vector<TypeRow> ReadSystemTypes() { return ReadInDisplayOrder(Databases().tblSystemTypes, &ReadSystemTypeRow); }

std::vector<TypeRow> ReadStepSystemTypes()
{
    return ReadInDisplayOrder(Databases().tblStepSystemTypes, &ReadStepSystemTypeRow);
}

} // namespace search
