#pragma once
// The texts of a template's value items: named values, products of two values, fields of the current
// record and of the mechanism's part rows, dates, the selected system's name and profile torques.
#include "platform/dao/Value.h"

#include <QHash>
#include <QLocale>
#include <QString>

#include <cstdint>
#include <optional>

namespace dao {
class Recordset;
}

namespace reports {

class Formulas;

// Values a caller worked out for one print that stand in for fields of the records its record source lists:
// a record is known by the value of its key field (a whole number), a field by its name in any case. A field
// not given, or a record whose key is not listed, prints as stored.
class WorkedFields {
public:
    WorkedFields() = default;
    explicit WorkedFields(QString keyField) : keyField_(std::move(keyField)) {}

    void Set(qint64 key, const QString &field, const dao::Value &value);
    // The worked value of the field for the record the recordset stands on; none where it prints as stored.
    std::optional<dao::Value> Find(const dao::Recordset &record, const QString &field) const;

private:
    QString keyField_;
    QHash<qint64, QHash<QString, dao::Value>> values_; // by key, then by the field's name in lower case
};

// The current record of a report's record source (none when the template has no record source), with the
// values a caller worked for the print in place of its stored ones.
class RecordAccess {
public:
    explicit RecordAccess(dao::Recordset *record, const WorkedFields *worked = nullptr)
        : record_(record), worked_(worked)
    {}
    bool HasSource() const { return record_ != nullptr; }
    // A field by name: 91 without a record source, the database's error for a missing field or row.
    dao::Value Field(const QString &name) const;

private:
    dao::Recordset *record_;
    const WorkedFields *worked_;
};

// "A*B": each operand a named value (its leading number) or else a field of the record; the single-
// precision product in its shortest form. 13 without "*".
QString EquationText(const Formulas &formulas, const RecordAccess &record, const QString &value);

// "Field" / "Table.Field": a field of the record, or of a part row that the record links to (empty for
// a Null link or a missing part row; the part recordset is left on its row). A field whose name holds
// "UNITS" (any case) prints the unit's printed form ("kg-m²" whatever the screen can show). Where `shown` is
// given, a number's field puts there the number its text shows, for a Format or Digits to lay it out as the
// number it is (DatabaseValueText).
QString FieldText(const RecordAccess &record, const QString &value, std::optional<double> *shown = nullptr);

// "Date", "Time", "DateTime", "LinkedSystem", or the value itself. The date is written as the program's
// language writes it (ReportLocale).
QString SpecialText(const RecordAccess &record, const QString &value);

// The conventions of the program's language: the system's own where the system speaks that language
// (an English program on a British system writes British dates), else the language's.
QLocale ReportLocale();

// The catalog name of a system, or the empty text; the shared systems recordset keeps its index and row.
QString LinkedSystemName(std::int32_t systemId);

// A profile point's required torque (force) and its unit, as a builder worked them for one print.
struct ProfileTorque {
    dao::Value torque;
    dao::Value unit;
};

// The record's required torque converted to the user's torque (or, for linear mechanisms and
// actuators, force) display unit, which goes to *displayUnit. `worked`, when given, stands in for the
// record's stored torque and unit.
QString ProfileTorqueText(const RecordAccess &record, QString *displayUnit, const ProfileTorque *worked = nullptr);

// The text of a database value as a report prints it ("" for Null), and for a number, where `shown` is given,
// the number that text shows (binding::GeneralValueText).
QString DatabaseValueText(const dao::Value &value, std::optional<double> *shown = nullptr);

} // namespace reports
