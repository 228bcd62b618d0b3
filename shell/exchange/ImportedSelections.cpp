#include "shell/exchange/ImportedSelections.h"

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Transaction.h"
#include "platform/dao/Value.h"
#include "common/texts/Isolated.h"
#include "common/texts/LanguageStrings.h"
#include "database/Databases.h"
#include "database/maintenance/CatalogUpdateTold.h"
#include "database/maintenance/DroppedSystems.h"

#include <QString>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <utility>

namespace shell {
namespace {

constexpr int kListed = 3833;     // "%1: %2"
constexpr int kHeldBefore = 3837; // "(this catalog held %1 under that number before)"

// An imported mechanism's selection as its row holds it.
struct Selection {
    QString mechanism;
    std::optional<QString> project;
    std::int32_t number = 0;
    std::optional<bool> stepper; // none: the row does not say (a file written before the flag)
};

std::optional<Selection> SelectionOf(dao::Database &mech, std::int32_t mechId)
{
    auto row = mech.OpenRecordset(
        QStringLiteral("SELECT m.MechName, m.SelectedSystem, m.SavedSystemIsStepper, p.PROJECTNAME, p.ProjectID "
                       "FROM LeadScrews m LEFT JOIN Projects p ON p.ProjectID = m.ProjectID WHERE m.MechID = ?"),
        dao::RecordsetType::Snapshot, {mechId});
    if (row->Eof() || dao::IsNull(row->Get(1)) || dao::ToLong(row->Get(1)) == -1)
        return std::nullopt;
    Selection selection;
    selection.mechanism = dao::IsNull(row->Get(0)) ? QString() : row->Get(0).toString();
    selection.number = dao::ToLong(row->Get(1));
    if (!dao::IsNull(row->Get(2)))
        selection.stepper = dao::ToBool(row->Get(2));
    if (!dao::IsNull(row->Get(4)))
        selection.project = dao::IsNull(row->Get(3)) ? QString() : row->Get(3).toString();
    return selection;
}

// The mechanism with its project, and the system by its name where there is one.
QString Listed(const Selection &selection, const QString &system)
{
    const QString mechanism = database::MechanismOfProject(selection.mechanism, selection.project);
    return system.isEmpty() ? mechanism : texts::LoadLanguageString(kListed).arg(mechanism, texts::Isolated(system));
}

// Where the product the file names is in `catalog`: its number, and the list the summary names it in (none: it
// stays where it is, and nothing is said).
struct Judged {
    std::int32_t number = 0;
    QStringList SelectionsJudged::*list = nullptr;
};

Judged ProductJudge(dao::Database &catalog, const database::SelectedProduct &product, std::int32_t number,
                    const std::set<std::int32_t> &selected)
{
    if (const std::optional<database::ProductPlace> place = database::ProductIn(catalog, product, number)) {
        if (place->kept)
            return {place->number, &SelectionsJudged::dropped};
        return {place->number, place->number != number ? &SelectionsJudged::moved : nullptr};
    }
    // A system its folder knew nothing of either (deleted in the browser before the export) stays on a number this
    // catalog holds nothing under: it names no product here either, as it named none there.
    if (product.name.isEmpty() && !database::NameInCatalog(catalog, number, product.stepper) &&
        !database::DroppedSystemKept(catalog, number, product.stepper))
        return {number, nullptr};
    return {database::ProductKeep(catalog, product, selected), &SelectionsJudged::dropped};
}

// The numbers of Systems (false) and of StepSystems (true) the folder's mechanisms select, the imported ones with
// the numbers their file gives: a row without the flag may mean either table.
std::map<bool, std::set<std::int32_t>> SelectedNumbers(dao::Database &mech)
{
    std::map<bool, std::set<std::int32_t>> numbers;
    for (auto rows = mech.OpenRecordset(QStringLiteral("SELECT DISTINCT SelectedSystem, SavedSystemIsStepper FROM "
                                                       "LeadScrews WHERE SelectedSystem IS NOT NULL"),
                                        dao::RecordsetType::Snapshot);
         !rows->Eof(); rows->MoveNext()) {
        const std::int32_t number = dao::ToLong(rows->Get(0));
        for (const bool stepper : {false, true})
            if (dao::IsNull(rows->Get(1)) || dao::ToBool(rows->Get(1)) == stepper)
                numbers[stepper].insert(number);
    }
    return numbers;
}

// What a file's line says of the system a number of its stands for: the mechanisms of one file that select the
// same number with the same line select the same product, judged once (the user's own system is kept once).
using ProductKey = std::tuple<bool, std::int32_t, int, QString, QString, std::int32_t, bool>;
ProductKey KeyOf(const database::SelectedProduct &product, std::int32_t number)
{
    return {product.stepper,     number,      static_cast<int>(product.origin), product.identity, product.name,
            product.deliveredAs, product.kept};
}

// The products the vendor had delivered under a number of a file that does not say what its system is, which this
// catalog keeps as no longer in it under numbers of its own, each once by name: the number holds another product
// now (or none).
std::vector<std::pair<std::int32_t, database::KeptSystem>> HeldBefore(dao::Database &catalog, std::int32_t number,
                                                                      bool stepper)
{
    std::vector<std::pair<std::int32_t, database::KeptSystem>> before;
    for (const auto &[system, kept] : database::DroppedSystemsKept(catalog, stepper)) {
        const QString &name = kept.name;
        if (kept.deliveredAs == number && system != number &&
            std::none_of(before.begin(), before.end(),
                         [&](const auto &named) { return database::SameSystemName(named.second.name, name); }))
            before.emplace_back(system, kept);
    }
    return before;
}

// "(this catalog held VX-04 under that number before)"
QString HeldBeforeSaid(const std::vector<std::pair<std::int32_t, database::KeptSystem>> &before)
{
    QStringList names;
    for (const auto &[system, kept] : before)
        names << kept.name;
    return texts::LoadLanguageString(kHeldBefore).arg(texts::Isolated(names).join(QStringLiteral(", ")));
}

// A number of a file that does not say what its system is, judged by what this catalog records of it. The vendor
// numbers its products alike in every catalog, so the file meant the vendor's product this catalog records under
// the number: the one it keeps as no longer in it under that number (the selection stays there); or the one the
// vendor delivered under it before giving it to the product it holds now, which the selection follows to where this
// catalog keeps its name. Where the record names no product, or more than one, it cannot tell; `before` then says
// what it records.
std::optional<Judged> RecordJudge(dao::Database &catalog, std::int32_t number, bool stepper, QString &shown,
                                  QString &before)
{
    const std::optional<QString> there = database::NameInCatalog(catalog, number, stepper);
    if (!there) {
        const std::optional<database::KeptSystem> kept = database::DroppedSystemKept(catalog, number, stepper);
        if (!kept || kept->deliveredAs != number)
            return std::nullopt;
        shown = kept->name;
        return Judged{number, &SelectionsJudged::dropped};
    }
    const auto held = HeldBefore(catalog, number, stepper);
    if (held.empty())
        return std::nullopt;
    if (held.size() > 1 || database::SameSystemName(held.front().second.name, *there)) {
        before = HeldBeforeSaid(held);
        return std::nullopt;
    }
    shown = held.front().second.name;
    return Judged{held.front().first, &SelectionsJudged::dropped};
}

} // namespace

SelectionsJudged ImportedSelectionsJudge(const std::vector<ImportedSelection> &selections)
{
    dao::Database &mech = *Databases().dbMech;
    dao::Database &catalog = *Databases().dbSystems;
    SelectionsJudged judged;
    std::map<bool, std::set<std::int32_t>> selected = SelectedNumbers(mech);
    std::map<ProductKey, Judged> judgedBefore;
    dao::Transaction names(catalog);
    for (const ImportedSelection &imported : selections) {
        const std::optional<Selection> selection = SelectionOf(mech, imported.mechanism);
        if (!selection)
            continue;
        const std::int32_t number = selection->number;
        // The row's flag says which table the mechanism reads its system from; the file's line which the product is
        // of, also where a row of an earlier file has no flag.
        const bool stepper = selection->stepper.value_or(imported.product && imported.product->stepper);
        std::int32_t to = number;
        QStringList SelectionsJudged::*list = nullptr;
        QString shown;  // the system as the summary names it
        QString before; // what this catalog records of the number
        if (imported.product && imported.product->stepper == stepper) {
            const ProductKey key = KeyOf(*imported.product, number);
            auto earlier = judgedBefore.find(key);
            if (earlier == judgedBefore.end())
                earlier = judgedBefore.emplace(key, ProductJudge(catalog, *imported.product, number, selected[stepper]))
                              .first;
            const Judged verdict = earlier->second;
            to = verdict.number;
            list = verdict.list;
            shown = imported.product->name;
        } else {
            // A file that does not say what the system is: a number means its product only in the catalog that gave
            // it, and a vendor may give its number to another product from one catalog to the next. Where this
            // catalog's record does not tell which product the file meant, the selection stays as the file names it,
            // said with what this catalog shows under its number and the products it records there before.
            if (const std::optional<Judged> verdict = RecordJudge(catalog, number, stepper, shown, before)) {
                to = verdict->number;
                list = verdict->list;
            } else {
                list = &SelectionsJudged::notChecked;
                shown = database::SelectedProductOf(catalog, number, stepper).name;
            }
        }
        if (list)
            (judged.*list) << (before.isEmpty() ? Listed(*selection, shown)
                                                : Listed(*selection, shown) + QLatin1Char(' ') + before);
        if (to != number || (!selection->stepper && imported.product))
            mech.Execute(QStringLiteral("UPDATE LeadScrews SET SelectedSystem = ?, SavedSystemIsStepper = ? "
                                        "WHERE MechID = ?"),
                         {to, stepper, imported.mechanism});
    }
    names.Commit();
    return judged;
}

} // namespace shell
