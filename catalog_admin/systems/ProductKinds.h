#pragma once
// The product kinds of the catalog browser: which option shows a kind, which tables it uses, which
// window defines its systems, and the voltages offered for it.
#include <QString>
#include <QStringList>

#include <cstdint>

namespace catalog_admin {

// The kinds as stored under "Filters" / "SystemListTypeToDisplay". There is no kind 5.
namespace Kind {
constexpr std::int32_t Servo = 1;
constexpr std::int32_t Step = 2;
constexpr std::int32_t ElectricCylinder = 3;
constexpr std::int32_t PrecisionTable = 4;
constexpr std::int32_t DirectDrive = 6;
constexpr std::int32_t Rodless = 7;
constexpr std::int32_t AerospaceDefence = 8;
} // namespace Kind

inline constexpr int KindOptionCount = 7;

// The kind of option button `index` (0 to 6); 0 for any other index.
std::int32_t KindOfOption(int index);
// The option button of a kind; -1 for a value that is no kind.
int OptionOfKind(std::int32_t kind);

// The kind a stored "SystemListTypeToDisplay" text opens the browser on: its whole number, 1 when it
// is missing or no whole number, and 1 for the A&D kind 8 (shown only in the session that enables it).
std::int32_t StoredKind(const QString &stored);

// The window that adds and edits systems of a kind; empty for a kind without one (8, 5, others).
QString DefinitionWindow(std::int32_t kind);

// The voltage choices of the step family or of the servo family; "ALL" first.
QStringList VoltageChoices(bool steppers);

} // namespace catalog_admin
