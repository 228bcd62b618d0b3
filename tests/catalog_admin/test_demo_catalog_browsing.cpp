// The catalog browser over the demo catalog: every kind lists types and systems, and a custom system
// defined through the real definition window survives a restart and leaves no curve row behind when
// it is deleted.
#include "platform/windows/ui/TestDialogs.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "catalog_admin/windows/systems/RegisterSystemWindows.h"
#include "catalog_admin/windows/systems/frmSystemList.h"
#include "CatalogAdminFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

using namespace catalog_test;

namespace {

class DemoCatalogTest : public ::testing::Test {
protected:
    DemoCatalogTest() : settingsFolder(settingsDir.path())
    {
        ResetSharedState();
        catalog_admin::frmSystemList::ForgetChoices();
        catalog_admin::RegisterSystemWindows();
    }
    ~DemoCatalogTest() override
    {
        for (const char *name : {"frmSystemList", "frmDefineSystem", "frmStepDefineSystem", "frmDefineActuatorSystem",
                                 "frmDefineRodlessActuatorSystem", "frmDefineSlideSystem"})
            ui::Windows().Unregister(QString::fromLatin1(name));
        ResetSharedState();
    }

    // As the main window opens it, through the registry.
    catalog_admin::frmSystemList *Open()
    {
        QWidget *window = ui::Windows().Create(QStringLiteral("frmSystemList"));
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setProperty("IncludeQTV", false);
        window->show();
        return qobject_cast<catalog_admin::frmSystemList *>(window);
    }
    static void Close(catalog_admin::frmSystemList *browser)
    {
        browser->findChild<QPushButton *>(QStringLiteral("cmdExit"))->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static QRadioButton *Option(catalog_admin::frmSystemList *browser, int index)
    {
        for (QRadioButton *o : browser->findChildren<QRadioButton *>(QStringLiteral("optSystemType")))
            if (o->property("index").toInt() == index)
                return o;
        return nullptr;
    }

    QTemporaryDir settingsDir;
    settings::ScopedSettingsFolder settingsFolder;
    fixtures::ProgramFolder folder{{.demoCatalog = true}};
    ui::TestDialogs dialogs;
};

TEST_F(DemoCatalogTest, EveryKindListsTypesAndSystems)
{
    Flags().ShowADProducts = true;
    catalog_admin::frmSystemList *browser = Open();
    auto *types = browser->findChild<QComboBox *>(QStringLiteral("cmbSystemTypes"));
    auto *systems = browser->findChild<QListWidget *>(QStringLiteral("lstSystems"));
    for (int option = 0; option < 7; ++option) {
        Option(browser, option)->setChecked(true);
        EXPECT_GT(types->count(), 0) << "option " << option;
        EXPECT_GT(systems->count(), 0) << "option " << option;
    }
    Close(browser);
    EXPECT_EQ(catalog_admin::frmSystemList::OpenBrowser(), nullptr);
}

TEST_F(DemoCatalogTest, ACustomSystemIsDefinedKeptAndDeletedWithItsCurves)
{
    Flags().DeveloperMode = true;
    catalog_admin::frmSystemList *browser = Open();
    auto *types = browser->findChild<QComboBox *>(QStringLiteral("cmbSystemTypes"));
    types->setCurrentIndex(types->findText(QStringLiteral("Custom Brushless")));
    ASSERT_TRUE(browser->CustomMode());
    dialogs.QueueModal(QStringLiteral("frmDefineSystem"), [](QWidget *window) {
        window->findChild<QLineEdit *>(QStringLiteral("txtSystemName"))->setText(QStringLiteral("Test bench axis"));
        window->findChild<QLineEdit *>(QStringLiteral("txtJm"))->setText(QStringLiteral("0.00042"));
        window->findChild<QLineEdit *>(QStringLiteral("txtRatedPower"))->setText(QStringLiteral("750"));
        window->findChild<QLineEdit *>(QStringLiteral("txtMaxSpeed"))->setText(QStringLiteral("3000"));
        window->findChild<QPushButton *>(QStringLiteral("cmdSave"))->click();
    });
    browser->findChild<QPushButton *>(QStringLiteral("cmdAdd"))->click();
    const QStringList ids = Column("SELECT SystemID FROM Systems WHERE SystemName = 'Test bench axis'", "SystemID");
    ASSERT_EQ(ids.size(), 1);
    const int id = ids.first().toInt();
    // The curve editor would store the curves under the new system.
    AddCurvePoint("PeakCurves", id, 0, 4.0);
    AddCurvePoint("ContinuousCurves", id, 0, 1.3);
    AddCurvePoint("AltTempCurves", id, 0, 1.1, {{"AltTemp", 60}});
    Close(browser);

    // A restart: the files are closed and opened again.
    database::DatabasesClose();
    database::DatabasesOpen();
    browser = Open();
    types = browser->findChild<QComboBox *>(QStringLiteral("cmbSystemTypes"));
    types->setCurrentIndex(types->findText(QStringLiteral("Custom Brushless")));
    auto *systems = browser->findChild<QListWidget *>(QStringLiteral("lstSystems"));
    const auto found = systems->findItems(QStringLiteral("Test bench axis"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    systems->setCurrentItem(found.first());
    dialogs.QueueAnswer(ui::Answer::Yes);
    browser->findChild<QPushButton *>(QStringLiteral("cmdDelete"))->click();
    EXPECT_TRUE(systems->findItems(QStringLiteral("Test bench axis"), Qt::MatchExactly).isEmpty());
    for (const char *table : {"PeakCurves", "ContinuousCurves", "AltTempCurves"})
        EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM %1 WHERE SystemID NOT IN (SELECT SystemID FROM Systems)")
                            .arg(QString::fromLatin1(table))),
                  0)
            << table;
    EXPECT_EQ(Count("SELECT Count(*) FROM StepCurves WHERE SystemID NOT IN (SELECT SystemID FROM StepSystems)"), 0);
    Close(browser);
}

} // namespace
