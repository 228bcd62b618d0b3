#include "shell/startup/DatabasesStartup.h"

#include "foundation/errors/AppError.h"
#include "foundation/errors/ErrorReport.h"
#include "foundation/errors/ToldError.h"
#include "common/texts/LanguageStrings.h"
#include "database/Databases.h"
#include "catalog_mods/ModsTemplate.h"
#include "shell/projects/ProjectStore.h"

#include <exception>

QString DatabasesOpenFailureText(int number, const QString &description)
{
    return QStringLiteral("Quarveltonix could not open its databases in %1.\r\n\r\nError %2: %3")
        .arg(database::SystemsPath().section(QLatin1Char('/'), 0, -2), QString::number(number), description);
}

void OrphanPartRowsTidy(const texts::Tell &tell)
{
    errors::Guard(QStringLiteral("Main"), [&] {
        const int removed = shell::OrphanPartRowsDelete();
        if (removed > 0)
            tell({3546, texts::LoadLanguageString(3546).arg(removed), QStringLiteral("Quarveltonix"),
                  ui::Icon::Information});
    });
}

bool ProgramDatabasesOpen(const texts::Tell &tell)
{
    int number = ErrorNumbers::InternalError;
    QString description;
    try {
        database::DatabasesCreateMissing();
        database::DatabasesOpen();
        // Only the catalog modification tool needs the template: a failure is told, start-up goes on.
        errors::Guard(QStringLiteral("Main"), [] { catalog_mods::TemplateCreateMissing(); });
        return true;
    } catch (const errors::ToldError &) {
        database::DatabasesClose();
        return false;
    } catch (const errors::AppError &e) {
        number = e.Number();
        description = e.Description();
    } catch (const std::exception &e) {
        description = QString::fromLocal8Bit(e.what());
    }
    database::DatabasesClose();
    tell({0, DatabasesOpenFailureText(number, description), QStringLiteral("Quarveltonix"), ui::Icon::Critical});
    return false;
}
