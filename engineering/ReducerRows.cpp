// The reducer functions on the shared mechanism and reducer recordsets.
#include "platform/dao/Recordset.h"
#include "common/texts/ResStringMatches.h"
#include "database/Databases.h"
#include "engineering/PartInertia.h"
#include "engineering/Reducers.h"
#include "engineering/RowValues.h"

#include <utility>

namespace engineering {

namespace {

using namespace row_values;

// The mechanism's reducer table standing on its reducer row, or nullptr without one.
dao::Recordset *SeekReducer(const char *idField, dao::Recordset &reducers)
{
    // The mechanism table must already stand on its row, as nothing here positions it. The pointer
    // returned is to the shared table, so a later Seek moves what the caller is reading.
    dao::Recordset &mechanism = row_values::Shared(Databases().tblLeadScrews);
    // A Null ID and a failed seek both become nullptr, which the callers turn into neutral values:
    // ratio 1, efficiency 1, inertia 0.
    if (IsNull(mechanism, idField))
        return nullptr;
    reducers.Seek(QStringLiteral("="), {mechanism.Get(QLatin1String(idField))});
    return reducers.NoMatch() ? nullptr : &reducers;
}

dao::Recordset *SeekReducer1() { return SeekReducer("Reducer1ID", row_values::Shared(Databases().tblReducer1)); }

dao::Recordset *SeekReducer2() { return SeekReducer("Reducer2ID", row_values::Shared(Databases().tblReducer2)); }

ReducerKind KindOf(const QString &define)
{
    // A text that matches neither resource is not an error yet: ReducerRatio and ReducerInertia
    // raise for it and quote kindText.
    if (texts::ResStringMatches(define, 1976))
        return ReducerKind::Gearbox;
    if (texts::ResStringMatches(define, 1975))
        return ReducerKind::PulleysAndBelt;
    return ReducerKind::Unrecognised;
}

PulleyInertiaBy InertiaByOf(const QString &by)
{
    // Unlike an unrecognised reducer kind, an unrecognised choice here does not raise:
    // PulleyInertia gives 0 for it.
    if (texts::ResStringMatches(by, 1993))
        return PulleyInertiaBy::EnteredDirectly;
    if (texts::ResStringMatches(by, 1992))
        return PulleyInertiaBy::Dimensions;
    return PulleyInertiaBy::Unrecognised;
}

texts::Tell &Teller()
{
    // A local static is built on first use, so it is ready even if SetReducerTell is called during
    // static initialisation.
    static texts::Tell teller;
    return teller;
}

void Tell(const texts::Notice &notice)
{
    // Without a teller the notice is dropped and the calculation goes on.
    if (Teller())
        Teller()(notice);
}

float RatioOfRow(dao::Recordset *row)
{
    if (!row)
        return 1.0f;
    ReducerStage stage;
    stage.kindText = RequiredText(*row, "ReducerDefine");
    stage.kind = KindOf(stage.kindText);
    // Only the fields of the row's own kind are read. For an unrecognised kind both branches are
    // skipped and ReducerRatio raises.
    if (stage.kind == ReducerKind::Gearbox) {
        stage.gearRatio = RequiredSingle(*row, "sngGr");
    } else if (stage.kind == ReducerKind::PulleysAndBelt) {
        stage.output.diameterMm = Quantity(*row, "sngDop", "strDopUnits", "mm");
        stage.input.diameterMm = Quantity(*row, "sngDip", "strDipUnits", "mm");
    }
    const ReducerRatioResult result = ReducerRatio(stage);
    // The ratio is already 1.0 at this point. The notice goes out on each call, so reading the
    // ratio twice tells it twice.
    if (result.inputPulleyWasZero)
        // "Input pulley diameter is 0.  A default gear ratio of 1.0 will be used for reducer." / "Invalid data"
        Tell(texts::TableNotice(2648, 2579));
    return result.ratio;
}

float EfficiencyOfRow(dao::Recordset *row)
{
    if (!row)
        return 1.0f;
    // The field holds a percentage: 95 gives 0.95. A stored 0 stays 0, unlike the screw's.
    return ReducerEfficiency(RequiredSingle(*row, "sngEffGr"));
}

float MotorSpeedFrom(const char *valueField, const char *unitField)
{
    dao::Recordset &mechanism = row_values::Shared(Databases().tblLeadScrews);
    const float n = Quantity(mechanism, valueField, unitField, "RPM");
    // Both ratios come from fresh seeks, so this call can move the two shared reducer tables.
    const float r1 = eqnReducer1Ratio();
    const float r2 = eqnReducer2Ratio();
    return MotorSpeed(n, r1, r2);
}

} // namespace

texts::Tell SetReducerTell(texts::Tell tell)
{
    // The swap leaves the former teller in the parameter, so the caller gets it back and can
    // restore it later.
    std::swap(Teller(), tell);
    return tell;
}

float eqnReducer1Ratio() { return RatioOfRow(SeekReducer1()); }

float eqnReducer2Ratio() { return RatioOfRow(SeekReducer2()); }

float eqnReducer1Efficiency() { return EfficiencyOfRow(SeekReducer1()); }

float eqnReducer2Efficiency() { return EfficiencyOfRow(SeekReducer2()); }

float eqnScrewEfficiency()
{
    dao::Recordset &mechanism = row_values::Shared(Databases().tblLeadScrews);
    // Null goes in as no value and gives 1.0, the same as a stored 0.
    if (IsNull(mechanism, "sngEffS"))
        return ScrewEfficiency(std::nullopt);
    return ScrewEfficiency(RequiredSingle(mechanism, "sngEffS"));
}

float eqnReducerInertia(dao::Recordset &row, float ratio)
{
    // Nothing is sought here, so the row must already be that of the reducer whose ratio is
    // passed. The ratio matters only for pulleys and belt; a gearbox gives its entered inertia as
    // it stands.
    ReducerStage stage;
    stage.kindText = RequiredText(row, "ReducerDefine");
    stage.kind = KindOf(stage.kindText);
    if (stage.kind == ReducerKind::Gearbox) {
        stage.gearboxInertia = Quantity(row, "sngJ", "strJUnits", "kg-m^2");
    } else if (stage.kind == ReducerKind::PulleysAndBelt) {
        // All seven are converted before any choice is looked at.
        stage.output.diameterMm = Quantity(row, "sngDop", "strDopUnits", "mm");
        stage.input.diameterMm = Quantity(row, "sngDip", "strDipUnits", "mm");
        stage.input.thicknessMm = Quantity(row, "sngTip", "strTipUnits", "mm");
        stage.input.densityKgM3 = Quantity(row, "sngPip", "strPipUnits", "kg/m^3");
        stage.output.thicknessMm = Quantity(row, "sngTop", "strTopUnits", "mm");
        stage.output.densityKgM3 = Quantity(row, "sngPop", "strPopUnits", "kg/m^3");
        stage.beltWeightN = Quantity(row, "sngWb", "strWbUnits", "N(m)");
        stage.input.inertiaBy = InertiaByOf(RequiredText(row, "InputPulleyBy"));
        // Read only for this choice; otherwise the member keeps its initial value, which
        // PulleyInertia does not look at.
        if (stage.input.inertiaBy == PulleyInertiaBy::EnteredDirectly)
            stage.input.enteredInertia = Quantity(row, "sngJIP", "strJIPUnits", "kg-m^2");
        stage.output.inertiaBy = InertiaByOf(RequiredText(row, "OutputPulleyBy"));
        if (stage.output.inertiaBy == PulleyInertiaBy::EnteredDirectly)
            stage.output.enteredInertia = Quantity(row, "sngJOP", "strJOPUnits", "kg-m^2");
    }
    return ReducerInertia(stage, ratio);
}

float eqnReducer1Inertia()
{
    // The ratio comes first, so its error or notice precedes any reading of inertia. The row is
    // then sought again, because a ratio of 1.0 does not show whether a reducer exists.
    const float ratio = eqnReducer1Ratio();
    dao::Recordset *row = SeekReducer1();
    return row ? eqnReducerInertia(*row, ratio) : 0.0f;
}

float eqnReducer2Inertia()
{
    // The same steps on the second reducer's table. The result is this stage's own inertia, not
    // carried through the first ratio.
    const float ratio = eqnReducer2Ratio();
    dao::Recordset *row = SeekReducer2();
    return row ? eqnReducerInertia(*row, ratio) : 0.0f;
}

// With neither reducer present both ratios are 1.0 and the stored speed comes back in RPM,
// otherwise unchanged.
float eqnMaxMotorSpeed() { return MotorSpeedFrom("sngNMaxL", "strNMaxLUnits"); }

float eqnMotorSpeedAtForce() { return MotorSpeedFrom("sngNft", "strNFtUnits"); }

} // namespace engineering
