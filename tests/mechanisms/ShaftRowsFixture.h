#pragma once
// Stored mechanisms of the shaft kinds for the load-model and recalculation tests: a project, part rows
// of a given inertia, reducer rows, and running a model on a stored mechanism.
#include "platform/windows/ui/TestDialogs.h"
#include "mechanisms/model/MechanismResults.h"
#include "PartsFixture.h"

#include <QVariantMap>

#include <cstdint>
#include <functional>

class ShaftRowsFixture : public PartsFixture {
protected:
    ShaftRowsFixture();

    std::int32_t Mechanism(const char *mechType, const QVariantMap &values);
    // A part row whose inertia is typed in (kg-m^2), with more fields.
    static std::int32_t Part(const char *table, double inertia, const QVariantMap &more = {});
    // A gearbox of that ratio and efficiency (percent) without inertia, in Reducer1 or Reducer2.
    static std::int32_t Gearbox(const char *table, double ratio, double efficiencyPercent);
    // Runs a model on the stored mechanism and returns its row.
    static dao::Recordset &Calculate(std::int32_t mechId,
                                     const std::function<void(mechanisms::results::Writer &)> &model);
    static double Value(dao::Recordset &row, const char *field);
    static QString Units(dao::Recordset &row, const char *field);

    ui::TestDialogs dialogs;
    std::int32_t project = 0;
};
