/*
 * Starts each parts test from the same metric default units and cleared shared state, and resets
 * that state afterwards. The settings folder is a member, so it is in place before the constructor
 * body runs and the units land in the test's own store.
 */
#include "PartsFixture.h"

#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "fixtures/Rows.h"

#include <QComboBox>
#include <QLineEdit>

PartsFixture::PartsFixture()
{
    const std::pair<const char *, const char *> defaults[] = {
        {"Inertia", "kg-m^2"},    {"Mass", "kg(m)"},       {"Linear Displacement", "mm"},
        {"Density", "kg/m^3"},    {"Torque", "N-m"},       {"Force", "N"},
        {"Linear Speed", "mm/s"}, {"Rotary Speed", "RPM"}, {"Lead", "mm/rev"},
    };
    for (const auto &[type, unit] : defaults)
        SetDefaultUnit(QString::fromLatin1(type), QString::fromLatin1(unit));
    Flags().OperationCancelled = false;
    Current().CurrentProjectID = 0;
}

PartsFixture::~PartsFixture()
{
    // These values are shared by the whole test program, so a change left behind would reach the
    // next test.
    Flags().LanguageOffset = 0;
    Flags().OperationCancelled = false;
    Program().DefaultFriction = 0.005;
    Current().CurrentProjectID = 0;
}

void PartsFixture::SetDefaultUnit(const QString &unitType, const QString &unit)
{
    settings::SaveSetting(QStringLiteral("Default Units 440"), unitType, unit);
}

QLineEdit *PartsFixture::Box(QWidget *window, const char *name)
{
    return window->findChild<QLineEdit *>(QLatin1String(name));
}

QComboBox *PartsFixture::List(QWidget *window, const char *name)
{
    return window->findChild<QComboBox *>(QLatin1String(name));
}

bool PartsFixture::Shown(QWidget *window, const char *name)
{
    // isVisible would stay false until the window itself is shown. The name must belong to an
    // existing child.
    return !window->findChild<QWidget *>(QLatin1String(name))->isHidden();
}

void PartsFixture::SelectUnit(QComboBox *list, const char *unit)
{
    // Entries may carry trailing blanks, hence the match on their start; no match gives -1, which
    // clears the selection.
    list->setCurrentIndex(list->findText(QLatin1String(unit), Qt::MatchStartsWith));
}

dao::Recordset &PartsFixture::SeekRow(std::unique_ptr<dao::Recordset> &table, std::int32_t key)
{
    table->Seek(QStringLiteral("="), {key});
    EXPECT_FALSE(table->NoMatch()) << key;
    return *table;
}
