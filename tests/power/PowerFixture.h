#pragma once
// A project of mechanisms with saved servo selections, on a temporary program folder with the unit tables.
//
// The rotary axis: load inertia 0.0008 kg-m^2, friction 0.5 N-m; its motor 0.0002 kg-m^2, 2000 rpm rated,
// 3000 rpm maximum, 400 W, Kt 0.5, 2 ohm; its system's peak curve (0, 8) (3000, 6) N-m, so 6.666667 N-m at
// rated and 6 N-m at maximum speed. Its drive is of type "M" with a 320 V bus and 10 J of capacitor energy
// at 230 V. Worked out by hand:
//   t_d  = 0.001 x 2000 / (6.666667 x 9.55)                                  = 0.0314136 s
//   E    = -(0.5 x 0.001 x (3000/9.55)^2 - t_d x 3 (6/0.5)^2 x 2/2 - 0.5 x 0.5 x 3000/9.55 x t_d) = -33.30304 J
//   P_pk = 6.666667 x 2000 / 9.55 - 3 (6.666667/0.5)^2 x 2/2                 = 862.8272 W
//   with 10 % duty cycle and no profile: P_avg = E / (t_d x 100 / 10)          = -106.0147 W
#include "search/SearchCatalogFixture.h"
#include "power/PowerSupplyCalculation.h"

namespace power_fixture {

inline constexpr float kRotaryDecelTime = 0.0314136f;
inline constexpr float kRotaryJoules = -33.30304f;
inline constexpr float kRotaryPeakWatts = 862.8272f;
inline constexpr float kRotaryAverageWatts = 106.0147f;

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

    // A rotary mechanism of the project whose saved selection is `systemId`, with a Profiles row on request.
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
        return fixtures::AddMechanism(projectId_, name, mechType, fields);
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
