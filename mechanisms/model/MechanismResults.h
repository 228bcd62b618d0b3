#pragma once
// Storing the load a mechanism reflects to the motor. A load model computes its results in SI units
// (N-m, kg-m^2, RPM, m/rev) and hands each to a Writer, which converts it into the user's display unit
// of its type and writes the value with its unit field into the mechanism row being edited.
//
//     mechanisms::results::Store([](mechanisms::results::Writer &out) {
//         out.Torque("sngTqT", "sngTqTUnits", thrustTorque);
//         out.Si("sngTqTWO", thrustTorqueWithoutEfficiencies);
//     });
#include "common/texts/Notice.h"

#include <QString>

#include <functional>

namespace dao {
class Recordset;
}

namespace mechanisms::results {

// The user's display units ("Default Units 440"), as unit codes. A type the settings hold nothing
// for keeps its SI unit, so the results are always stored with a unit that converts.
struct DisplayUnits {
    QString torque = QStringLiteral("N-m");
    QString inertia = QStringLiteral("kg-m^2");
    QString rotarySpeed = QStringLiteral("RPM");
    QString lead = QStringLiteral("m/rev");
};
DisplayUnits ReadDisplayUnits();

class Writer {
public:
    // `tell` tells the user what a model finds wrong with the mechanism while it computes.
    Writer(dao::Recordset &row, DisplayUnits units, texts::Tell tell);

    void Torque(const char *field, const char *unitField, double newtonMetres);
    void Inertia(const char *field, const char *unitField, double kgSquareMetres);
    void Speed(const char *field, const char *unitField, double rpm);
    void Lead(const char *field, const char *unitField, double metresPerRev);
    // A value stored as computed, without unit field (SI values, ratios).
    void Plain(const char *field, double value);

    const DisplayUnits &Units() const { return units_; }
    void Tell(const texts::Notice &notice) const { tell_(notice); }

private:
    void Converted(const char *field, const char *unitField, double value, const char *siUnits,
                   const QString &displayUnits);

    dao::Recordset &row_;
    DisplayUnits units_;
    texts::Tell tell_;
};

// Thrown by a load model that must not calculate (a drive train that cannot carry the load), with what
// the user is told: Store tells it and passes it on with the row as it was, and the mechanism window's save
// stops as after a failed validity test, without an error report.
struct Refused {
    texts::Notice notice;
};

// Runs a load model on the current row of the shared mechanism recordset: the row is edited, the model
// writes its results, logResultsCalculated becomes True, and the row is stored and stays current.
// A value that is not finite raises "Overflow" instead of being stored. On any failure the edit is
// cancelled, so the row keeps what it held, and the error passes on. What the model tells the user goes to
// `tell` (the window's texts::ShowNotice) when it finds it.
void Store(const std::function<void(Writer &)> &model, const texts::Tell &tell);

} // namespace mechanisms::results
