/*
 * Translates product kinds to and from option buttons, and to the windows and voltages that go
 * with them. One table indexed by option button serves both directions, so KindOfOption and
 * OptionOfKind cannot drift apart when it changes.
 */
#include "catalog_admin/systems/ProductKinds.h"

#include <array>

namespace catalog_admin {
namespace {

// The position is the option index. Kind equals index plus 1 only up to index 3; from index 4 on
// it is index plus 2, because 5 is skipped.
constexpr std::array<std::int32_t, KindOptionCount> kKindsByOption = {
    Kind::Servo,       Kind::Step,    Kind::ElectricCylinder, Kind::PrecisionTable,
    Kind::DirectDrive, Kind::Rodless, Kind::AerospaceDefence};

} // namespace

std::int32_t KindOfOption(int index)
{
    return index >= 0 && index < KindOptionCount ? kKindsByOption[static_cast<std::size_t>(index)] : 0;
}

int OptionOfKind(std::int32_t kind)
{
    for (int i = 0; i < KindOptionCount; ++i)
        if (kKindsByOption[static_cast<std::size_t>(i)] == kind)
            return i;
    return -1;
}

std::int32_t StoredKind(const QString &stored)
{
    bool ok = false;
    const int kind = stored.trimmed().toInt(&ok);
    // Other whole numbers pass unchanged: " 3 " gives 3, and 5 stays 5, for which OptionOfKind
    // answers -1 and DefinitionWindow an empty name.
    if (!ok || kind == Kind::AerospaceDefence)
        return Kind::Servo;
    return kind;
}

QString DefinitionWindow(std::int32_t kind)
{
    switch (kind) {
    case Kind::Servo:
    case Kind::DirectDrive: return QStringLiteral("frmDefineSystem");
    case Kind::Step: return QStringLiteral("frmStepDefineSystem");
    case Kind::ElectricCylinder: return QStringLiteral("frmDefineActuatorSystem");
    case Kind::PrecisionTable: return QStringLiteral("frmDefineSlideSystem");
    case Kind::Rodless: return QStringLiteral("frmDefineRodlessActuatorSystem");
    default: return QString();
    }
}

QStringList VoltageChoices(bool steppers)
{
    if (steppers)
        return {QStringLiteral("ALL"),       QStringLiteral("24 Vdc"),  QStringLiteral("36 Vdc"),
                QStringLiteral("72/75 Vdc"), QStringLiteral("120 Vac"), QStringLiteral("240 Vac")};
    return {QStringLiteral("ALL"),         QStringLiteral("100 Vdc or less"), QStringLiteral("115 V/120 V"),
            QStringLiteral("230 V/240 V"), QStringLiteral("400 V"),           QStringLiteral("480 V")};
}

} // namespace catalog_admin
