/*
 * Turns an UpdateReport into compact JSON and back, for the Report column of the catalog's mark.
 * Each list is one key of the root object, written and read by a pair of helpers whose key names
 * must agree, also with reports already stored. Reading raises nothing for missing or mistyped
 * values: they become empty strings, zeros or empty lists.
 */
#include "database/maintenance/CatalogUpdateReport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace database {
namespace {

// An absent id is written as null, which keeps it apart from 0: 12 comes back as 12, null as no
// id.
QJsonValue IdValue(const std::optional<std::int32_t> &id) { return id ? QJsonValue(*id) : QJsonValue(); }

std::optional<std::int32_t> IdRead(const QJsonValue &value)
{
    return value.isDouble() ? std::optional<std::int32_t>(value.toInt()) : std::nullopt;
}

QJsonArray SystemsText(const std::vector<SystemTold> &systems)
{
    QJsonArray array;
    for (const SystemTold &system : systems)
        array.append(QJsonObject{{"name", system.name},
                                 {"mechanisms", QJsonArray::fromStringList(system.mechanisms)},
                                 {"id", system.id},
                                 {"to", system.to},
                                 {"motor", IdValue(system.motor)},
                                 {"toMotor", IdValue(system.toMotor)},
                                 {"amp", IdValue(system.amp)},
                                 {"toAmp", IdValue(system.toAmp)}});
    return array;
}

std::vector<SystemTold> SystemsRead(const QJsonArray &array)
{
    std::vector<SystemTold> systems;
    for (const QJsonValue &value : array) {
        const QJsonObject o = value.toObject();
        QStringList mechanisms;
        for (const QJsonValue &mechanism : o.value("mechanisms").toArray())
            mechanisms << mechanism.toString();
        // The values follow the field order of SystemTold. Neighbours share a type, so a changed
        // order would still compile but mix up the numbers that Moved compares.
        systems.push_back({o.value("name").toString(), mechanisms, o.value("id").toInt(), o.value("to").toInt(),
                           IdRead(o.value("motor")), IdRead(o.value("toMotor")), IdRead(o.value("amp")),
                           IdRead(o.value("toAmp"))});
    }
    return systems;
}

QJsonArray SelectionsText(const std::vector<DroppedSelection> &selections)
{
    QJsonArray array;
    for (const DroppedSelection &selection : selections)
        array.append(QJsonObject{{"mechanism", selection.mechanism}, {"system", selection.system}});
    return array;
}

std::vector<DroppedSelection> SelectionsRead(const QJsonArray &array)
{
    std::vector<DroppedSelection> selections;
    // An element that is not an object is not skipped; it gives an entry with two empty names.
    for (const QJsonValue &value : array)
        selections.push_back(
            {value.toObject().value("mechanism").toString(), value.toObject().value("system").toString()});
    return selections;
}

} // namespace

QByteArray ReportText(const UpdateReport &report)
{
    return QJsonDocument(QJsonObject{{"kept", SystemsText(report.kept)},
                                     {"cameBack", SystemsText(report.cameBack)},
                                     {"unknown", SystemsText(report.unknown)},
                                     {"dropped", SelectionsText(report.dropped)},
                                     {"returned", SelectionsText(report.returned)}})
        .toJson(QJsonDocument::Compact);
}

UpdateReport ReportRead(const QByteArray &text)
{
    // Text that does not parse, or whose root is not an object, gives an empty object here, and so
    // five empty lists below.
    const QJsonObject o = QJsonDocument::fromJson(text).object();
    return {SystemsRead(o.value("kept").toArray()), SystemsRead(o.value("cameBack").toArray()),
            SystemsRead(o.value("unknown").toArray()), SelectionsRead(o.value("dropped").toArray()),
            SelectionsRead(o.value("returned").toArray())};
}

} // namespace database
