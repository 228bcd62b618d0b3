/*
 * Carries the default friction between Program() and the settings store as text. Saving and
 * loading both go through UserNumbers, so they agree on the decimal sign, and both run inside
 * errors::Guard, whose result they return.
 */
#include "common/files/DefaultFriction.h"

#include "foundation/errors/AppError.h"
#include "foundation/errors/ErrorReport.h"
#include "foundation/state/AppState.h"
#include "platform/settings/Settings.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <limits>

namespace common_files {
namespace {

const QString kDefaultsSection = QStringLiteral("Defaults");
const QString kKey = QStringLiteral("DefaultMu");
const QString kFallback = QStringLiteral("0.005");

// The user's number format, without thousands separators: "1,5" is never read as 15.
QLocale UserNumbers()
{
    QLocale locale;
    locale.setNumberOptions(QLocale::RejectGroupSeparator | QLocale::OmitGroupSeparator);
    return locale;
}

// The shortest text that reads back as the same single-precision value ("0.12", not "0.119999997").
QString SingleText(float value)
{
    char buffer[32];
    // std::to_chars always writes "." and no closing null, so the length comes from result.ptr and
    // the sign is swapped afterwards: 0.12 is stored as "0,12" in a comma locale.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    const QString plain = QString::fromLatin1(buffer, result.ptr - buffer);
    return QString(plain).replace(QLatin1Char('.'), UserNumbers().decimalPoint());
}

} // namespace

bool DefaultFrictionSet()
{
    return errors::Guard(QStringLiteral("DefaultFrictionSet"), [] {
        settings::SaveSetting(kDefaultsSection, kKey, SingleText(static_cast<float>(Program().DefaultFriction)));
    });
}

bool DefaultFrictionGet()
{
    return errors::Guard(QStringLiteral("DefaultFrictionGet"), [] {
        QString text = settings::GetSetting(kDefaultsSection, kKey, kFallback).trimmed();
        bool numeric = false;
        double value = UserNumbers().toDouble(text, &numeric);
        if (text.isEmpty() || !numeric)
            value = kFallback.toDouble();
        // Checked before the cast and the assignment, so 1e39, beyond the float range, throws and
        // leaves Program().DefaultFriction unchanged.
        if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
            throw errors::AppError(ErrorNumbers::Overflow, QStringLiteral("Overflow"));
        Program().DefaultFriction = static_cast<float>(value);
    });
}

} // namespace common_files
