#include "PartsFixture.h"

#include "common/state/AppState.h"

PartsFixture::PartsFixture()
{
    const std::pair<const char *, const char *> defaults[] = {
        {"Inertia", "kg-m^2"}, {"Mass", "kg(m)"}, {"Linear Displacement", "mm"}, {"Density", "kg/m^3"},
        {"Torque", "N-m"},
    };
    for (const auto &[type, unit] : defaults)
        SetDefaultUnit(QString::fromLatin1(type), QString::fromLatin1(unit));
    Flags().NewMechanism = false;
    Flags().DataChanged = false;
    Current().CurrentMechID = 0;
}

PartsFixture::~PartsFixture()
{
    Flags().NewMechanism = false;
    Flags().DataChanged = false;
    Flags().LanguageOffset = 0;
    Current().CurrentMechID = 0;
}

void PartsFixture::SetDefaultUnit(const QString &unitType, const QString &unit)
{
    settings::SaveSetting(QStringLiteral("Default Units 440"), unitType, unit);
}
