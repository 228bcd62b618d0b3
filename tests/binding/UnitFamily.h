#pragma once
// A catalog whose only unit family is "Length" with four units (mm, cm, in, ft), every ordered pair
// convertible, and a settings store of its own.
#include "platform/settings/Settings.h"
#include "database/Databases.h"
#include "fixtures/ProgramFolder.h"
#include "fixtures/Rows.h"

#include <QTemporaryDir>

class UnitFamily {
public:
    UnitFamily() : settings_(settingsDir_.path())
    {
        const QList<QPair<QString, double>> units = {{QStringLiteral("mm"), 0.001},
                                                     {QStringLiteral("cm"), 0.01},
                                                     {QStringLiteral("in"), 0.0254},
                                                     {QStringLiteral("ft"), 0.3048}};
        for (const auto &unit : units)
            fixtures::AddUnit(QStringLiteral("Length"), unit.first);
        fixtures::AddUnit(QStringLiteral("Mass"), QStringLiteral("kg"));
        fixtures::AddUnit(QStringLiteral("Mass"), QStringLiteral("lb"));
        for (const auto &from : units)
            for (const auto &to : units)
                if (from.first != to.first)
                    fixtures::AddConversion(from.first, to.first, from.second / to.second);
    }

private:
    fixtures::ProgramFolder folder_;
    QTemporaryDir settingsDir_;
    settings::ScopedSettingsFolder settings_;
};
