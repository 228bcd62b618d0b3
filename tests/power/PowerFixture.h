#pragma once
// A project of mechanisms with saved servo selections, on a temporary program folder with the unit tables.
//
// The rotary axis: load inertia 0.0008 kg-m^2, friction 0.5 N-m; its motor 0.0002 kg-m^2, 2000 rpm rated,
// 3000 rpm maximum, 400 W, Kt 0.5, 2 ohm; its system's peak curve (0, 8) (3000, 6) N-m, T(n) = 8 - n / 1500.
// Its drive is of type "M" with a 320 V bus and 10 J of capacitor energy at 230 V. One stop from 3000 rpm
// (314.136 rad/s) braked along the peak curve, J = 0.001 kg-m^2, winding loss 3 (T/0.5)^2 x 2/2 = 12 T^2,
// worked out by hand:
//   t_d  = J / 9.55 x integral dn / T(n) = 0.001 / 9.55 x 1500 ln(8/6)          = 0.0451857 s
//   winding = 12 J / 9.55 x integral T(n) dn = 12 x 0.001 / 9.55 x 21000          = 26.38743 J
//   friction = 0.5 J / 9.55^2 x integral n / T(n) dn = 0.5 x 0.001 / 9.55^2 x 1500^2 (8 ln(8/6) - 2)
//                                                                                 = 3.71852 J
//   E    = -(0.5 x 0.001 x 314.136^2 - 26.38743 - 3.71852) = -(49.34075 - 30.10595) = -19.23479 J
//   P_pk = the highest T(n) n / 9.55 - 12 T(n)^2, at 3000 rpm: 1884.817 - 432     = 1452.817 W
//   with 10 % duty cycle and no profile: P_avg = E / (t_d x 100 / 10)          = -42.5684 W
//   R_max = 320^2 / 1452.817                                                   = 70.4838 ohm
#include "search/SearchCatalogFixture.h"
#include "power/PowerSupplyCalculation.h"

namespace power_fixture {

inline constexpr float kRotaryDecelTime = 0.0451857f;
inline constexpr float kRotaryJoules = -19.23479f;
inline constexpr float kRotaryPeakWatts = 1452.817f;
inline constexpr float kRotaryAverageWatts = 42.5684f;

class PowerProject : public search_fixture::SearchCatalog {
protected:
    PowerProject()
    {
        Current().CurrentProjectID = projectId_;
        AddServoMotor(1, {{QStringLiteral("sngNRatedServo"), 2000.0}});
        AddAmp(1, {{QStringLiteral("strDriveType"), QStringLiteral("M")},
                   {QStringLiteral("sngVBusMax"), 320.0},
                   {QStringLiteral("sngCapEn230"), 10.0}});
        AddServoSystem(1, 1, 1, true, {{QStringLiteral("SysVoltage"), 230.0}});
    }

    // A rotary mechanism of the project whose saved selection is `systemId`, with a Profiles row on request; the
    // figures in `more` given without their unit in fixtures::WithStoredUnits's.
    std::int32_t AddAxis(const QString &name, std::int32_t systemId = 1, const QVariantMap &more = {},
                         const QString &mechType = QStringLiteral("Rotary"))
    {
        QVariantMap fields{{QStringLiteral("SelectedSystem"), systemId},
                           {QStringLiteral("sngJTr"), 0.0008},
                           {QStringLiteral("sngJTrUnits"), fixtures::UnitCode(QStringLiteral("kg-m^2"))},
                           {QStringLiteral("sngTqFrict"), 0.5},
                           {QStringLiteral("sngTqFrictUnits"), fixtures::UnitCode(QStringLiteral("N-m"))},
                           {QStringLiteral("sngJoulesSegNegSys"), -50.0}};
        for (auto it = more.constBegin(); it != more.constEnd(); ++it)
            fields.insert(it.key(), it.value());
        return fixtures::AddMechanism(projectId_, name, mechType, fixtures::WithStoredUnits(mechType, fields));
    }

    // A linear stage of one coil carrying `payloadKg`, the project's mechanism "stage <id>", on system `id` of
    // drive `ampId` and a linear motor `id` with the given figures.
    std::int32_t AddLinearStage(std::int32_t id, const QVariantMap &motor, double payloadKg,
                                const QVariantMap &more = {}, std::int32_t ampId = 1)
    {
        QVariantMap motorFields{{QStringLiteral("strMType"), QStringLiteral("Linear")}};
        for (auto it = motor.constBegin(); it != motor.constEnd(); ++it)
            motorFields.insert(it.key(), it.value());
        AddMotor(id, motorFields);
        AddServoSystem(id, id, ampId, false, {{QStringLiteral("SysVoltage"), 230.0}});
        const QString kg = fixtures::UnitCode(QStringLiteral("kg(m)"));
        QVariantMap fields{{QStringLiteral("SelectedSystem"), id}, {QStringLiteral("sngWs"), 0.0},
                           {QStringLiteral("strWsUnits"), kg},     {QStringLiteral("sngWp"), payloadKg},
                           {QStringLiteral("strWpUnits"), kg},     {QStringLiteral("intCoilsCount"), 1}};
        for (auto it = more.constBegin(); it != more.constEnd(); ++it)
            fields.insert(it.key(), it.value());
        return fixtures::AddMechanism(projectId_, QStringLiteral("stage %1").arg(id), QStringLiteral("Linear"), fields);
    }

    void AddProfileRow(std::int32_t mechId, const QVariant &valid = true)
    {
        fixtures::AddRow(Projects(), QStringLiteral("Profiles"),
                         {{QStringLiteral("MechID"), mechId}, {QStringLiteral("ValidProfile"), valid}});
    }

    QVariant Stored(std::int32_t mechId, const char *column)
    {
        auto row = Projects().OpenRecordset(QStringLiteral("SELECT * FROM LeadScrews WHERE MechID = ?"),
                                            dao::RecordsetType::Snapshot, {mechId});
        return row->Get(QLatin1String(column));
    }

    power::Pass Recalculate(const std::vector<bool> &remembered, power::Choices choices = {})
    {
        choices.projectId = projectId_;
        if (choices.ampType.isEmpty())
            choices.ampType = QStringLiteral("LMYZ");
        return power::PowerSupplyRecalculate(choices, remembered);
    }

    static QStringList Names(const power::Pass &pass)
    {
        QStringList names;
        for (const auto &item : pass.items)
            names << item.mechName;
        return names;
    }
};

} // namespace power_fixture
