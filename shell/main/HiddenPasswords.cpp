/*
 * Checks a typed answer against salted hashes in the settings, rehashing it with each stored
 * value's own salt, and turns on the matching mode flags.
 */
#include "shell/main/HiddenPasswords.h"

#include "foundation/state/AppState.h"
#include "platform/settings/Settings.h"

#include <QCryptographicHash>

namespace shell {

QString Hashed(const QString &salt, const QString &answer)
{
    const QByteArray digest = QCryptographicHash::hash((salt + answer).toUtf8(), QCryptographicHash::Sha256);
    return salt + QLatin1Char(':') + QString::fromLatin1(digest.toHex());
}

bool Matches(const QString &stored, const QString &answer)
{
    // The first colon ends the salt, so a salt containing a colon never matches.
    const qsizetype colon = stored.indexOf(u':');
    if (colon < 0 || answer.isEmpty())
        return false;
    return Hashed(stored.left(colon), answer).compare(stored.trimmed(), Qt::CaseInsensitive) == 0;
}

int FlagsFromAnswer(const QString &answer)
{
    state::ModeFlags &flags = Flags();
    const struct {
        const char *key;
        // A reference, so writing through the const entry still changes the shared flags.
        bool &flag;
    } configured[] = {
        {"ShowADProducts", flags.ShowADProducts},
        {"ShowPreRelease", flags.ShowPreRelease},
        {"ShowObsolete", flags.ShowObsolete},
    };
    int set = 0;
    for (const auto &c : configured) {
        // No early exit: an answer configured for two flags sets both and returns 2.
        if (Matches(settings::GetSetting(QStringLiteral("Passwords"), QString::fromLatin1(c.key)), answer)) {
            c.flag = true;
            ++set;
        }
    }
    return set;
}

} // namespace shell
