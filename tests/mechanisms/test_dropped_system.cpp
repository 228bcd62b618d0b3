// A mechanism whose system a new catalog no longer holds: the mechanism window's header and its Details name
// the system, as the catalog update kept its name, in the language shown.
#include "foundation/state/AppState.h"
#include "platform/dao/Database.h"
#include "database/Databases.h"
#include "database/MaintenanceCommands.h"
#include "mechanisms/windows/frame/PictureButton.h"
#include "MechanismFixture.h"
#include "fixtures/ProgramFolder.h"
#include "fixtures/Rows.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTest>

namespace {

class DroppedSystemTest : public MechanismFixture {
protected:
    // Opens the databases as the program starts, with a new catalog waiting: the update runs first.
    static std::vector<texts::Notice> OpenWithTheUpdate()
    {
        const fixtures::ScopedDataFolder data;
        const database::OpenSteps saved = database::Steps();
        std::vector<texts::Notice> told;
        database::MaintenanceStepsInstall([&](const texts::Notice &notice) { told.push_back(notice); });
        database::DatabasesOpen();
        database::Steps() = saved;
        return told;
    }
};

TEST_F(DroppedSystemTest, TheHeaderAndDetailsNameASystemTheNewCatalogNoLongerHolds)
{
    const QString name = QStringLiteral("VX-04-1-H / VD-G1 230 V");
    fixtures::AddSystem(12, name, 1);
    fixtures::AddSystem(13, QStringLiteral("VX-13 / VD-G1"), 1);
    const std::int32_t dropped = AddMechanismRow({{"SelectedSystem", 12}, {"strScrewState", "I"}});
    const std::int32_t deleted = AddMechanismRow({{"SelectedSystem", 13}, {"strScrewState", "I"}});
    // The vendor's next catalog comes without the system 12; the system 13 is deleted in the browser afterwards.
    database::DatabasesClose();
    const QString newCatalog = QFileInfo(database::SystemsPath()).absolutePath() + QStringLiteral("/newsystems.mdb");
    ASSERT_TRUE(QFile::copy(database::SystemsPath(), newCatalog));
    dao::Database::Open(newCatalog)->Execute(QStringLiteral("DELETE FROM Systems WHERE SystemID = 12"));
    const std::vector<texts::Notice> told = OpenWithTheUpdate();
    ASSERT_TRUE(Databases().IsOpen());
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0].text.contains(QStringLiteral("\"Stored axis\" of project \"Packaging line\" selects ") + name))
        << told[0].text.toStdString();
    Databases().dbSystems->Execute(QStringLiteral("DELETE FROM Systems WHERE SystemID = 13"));

    const struct {
        const char *what;
        int language;
        std::int32_t mechanism;
        QString header;
        QString details;
    } cases[] = {
        {"dropped by the update", 0, dropped, name + " (no longer in the catalog)",
         "The system selected for this mechanism, " + name + ", is no longer in the catalog."},
        {"dropped by the update, German", 20000, dropped, name + " (nicht mehr im Katalog)",
         "Das für diese Mechanik gewählte System, " + name + ", ist nicht mehr im Katalog."},
        {"deleted in the browser", 0, deleted, QString(),
         QStringLiteral("The system selected for this mechanism is no longer in the catalog.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Flags().LanguageOffset = c.language;
        auto window = OpenSaved(c.mechanism);
        window->show();
        EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("lblSelectedSystem"))->text(), c.header);
        dialogs.QueueAnswer(ui::Answer::OK); // the mechanism is saved first: its results cannot be calculated
        dialogs.QueueAnswer(ui::Answer::OK);
        const std::size_t before = dialogs.Shown().size();
        auto *details = window->findChild<mechanisms::PictureButton *>(QStringLiteral("cmdSelectedDetails"));
        QTest::mouseClick(details, Qt::LeftButton);
        ASSERT_EQ(dialogs.Shown().size(), before + 2);
        EXPECT_EQ(dialogs.Shown().back().text, c.details);
        window->close();
    }
}

} // namespace
