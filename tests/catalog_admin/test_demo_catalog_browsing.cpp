// The catalog browser over the demo catalog: every kind lists types and systems, and a custom system
// defined through the real definition window survives a restart and leaves no curve row behind when
// it is deleted; a deleted system's identifier is never given again, and a curve editor left open on it
// writes nothing more.
#include "platform/windows/ui/TestDialogs.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "catalog_admin/windows/curves/RegisterCurveWindows.h"
#include "catalog_admin/windows/systems/RegisterSystemWindows.h"
#include "catalog_admin/windows/systems/frmSystemList.h"
#include "CatalogAdminFixture.h"
#include "support/ControlNamed.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

using namespace catalog_test;

namespace {

// Runs the real browser, definition windows and curve editors together over a copy of the demo
// catalog. Each test opens the browser through the window registry, works its controls, and then
// checks the lists or queries the tables directly. A restart is played by closing the browser and
// then closing and reopening the databases, after which every control must be looked up again. The
// constructor registers the windows and clears the browser's remembered choices, and the
// destructor undoes the registration, so the tests do not depend on their order.
class DemoCatalogTest : public ::testing::Test {
protected:
    DemoCatalogTest() : settingsFolder(settingsDir.path())
    {
        ResetSharedState();
        catalog_admin::frmSystemList::ForgetChoices();
        catalog_admin::RegisterSystemWindows();
        catalog_admin::RegisterCurveWindows();
    }
    ~DemoCatalogTest() override
    {
        // Guarded pointers, because deleting one editor could take another with it. The entry then
        // turns null, and deleting null does nothing.
        QList<QPointer<QWidget>> editors; // a curve editor left open
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("frmSpeedForceEntry"))
                editors << top;
        for (const QPointer<QWidget> &editor : editors)
            delete editor.data();
        // The registry outlives the fixture, so each name registered by the constructor is taken
        // out again for tests that put their own windows under it.
        for (const char *name :
             {"frmSystemList", "frmDefineSystem", "frmStepDefineSystem", "frmDefineActuatorSystem",
              "frmDefineRodlessActuatorSystem", "frmDefineSlideSystem", "frmSpeedForceEntry", "frmSpeedTorqueEntry",
              "frmStepSpeedTorqueEntry", "frmEditSpeedTorquePoint", "frmCopyCurve"})
            ui::Windows().Unregister(QString::fromLatin1(name));
        ResetSharedState();
    }

    // As the main window opens it, through the registry.
    catalog_admin::frmSystemList *Open()
    {
        QWidget *window = ui::Windows().Create(QStringLiteral("frmSystemList"));
        // Makes closing the window also delete it, which Close depends on.
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setProperty("IncludeQTV", false);
        window->show();
        return qobject_cast<catalog_admin::frmSystemList *>(window);
    }
    static void Close(catalog_admin::frmSystemList *browser)
    {
        browser->findChild<QPushButton *>(QStringLiteral("cmdExit"))->click();
        // Qt only posts the deletion when the window closes, and no event loop runs here to carry
        // it out. Sending the deferred deletes now frees the browser before the test goes on; the
        // caller's pointer is invalid afterwards.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static QRadioButton *Option(catalog_admin::frmSystemList *browser, int index)
    {
        return testsupport::ControlNamed<QRadioButton>(browser, "optSystemType", index);
    }

    // Must stay above settingsFolder, whose initialiser reads this path. Members are built in the
    // order of declaration and destroyed in reverse, so the directory also outlasts the settings
    // that point to it.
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
        // Checking an option refills both lists at once, so they can be counted on the next lines.
        Option(browser, option)->setChecked(true);
        EXPECT_GT(types->count(), 0) << "option " << option;
        EXPECT_GT(systems->count(), 0) << "option " << option;
    }
    Close(browser);
    // The browser's record of the open window must be cleared when it is destroyed, or later
    // callers would get a dangling pointer.
    EXPECT_EQ(catalog_admin::frmSystemList::OpenBrowser(), nullptr);
}

TEST_F(DemoCatalogTest, ACustomSystemIsDefinedKeptAndDeletedWithItsCurves)
{
    Flags().DeveloperMode = true;
    catalog_admin::frmSystemList *browser = Open();
    auto *types = browser->findChild<QComboBox *>(QStringLiteral("cmbSystemTypes"));
    // Choosing this type is what switches the browser to custom mode. The assertion stops the test
    // if the type is missing, because the definition window would then offer other controls.
    types->setCurrentIndex(types->findText(QStringLiteral("Custom Brushless")));
    ASSERT_TRUE(browser->CustomMode());
    // The function runs when cmdAdd opens the window modally. Its last step must close the window,
    // here through a successful save, so that the click on cmdAdd can return.
    dialogs.QueueModal(QStringLiteral("frmDefineSystem"), [](QWidget *window) {
        window->findChild<QLineEdit *>(QStringLiteral("txtSystemName"))->setText(QStringLiteral("Test bench axis"));
        window->findChild<QLineEdit *>(QStringLiteral("txtJm"))->setText(QStringLiteral("0.00042"));
        window->findChild<QLineEdit *>(QStringLiteral("txtRatedPower"))->setText(QStringLiteral("750"));
        window->findChild<QLineEdit *>(QStringLiteral("txtMaxSpeed"))->setText(QStringLiteral("3000"));
        window->findChild<QPushButton *>(QStringLiteral("cmdSave"))->click();
    });
    browser->findChild<QPushButton *>(QStringLiteral("cmdAdd"))->click();
    // The browser does not hand back the new identifier, so it is read by name. Exactly one row
    // shows that the save wrote once.
    const QStringList ids = Column("SELECT SystemID FROM Systems WHERE SystemName = 'Test bench axis'", "SystemID");
    ASSERT_EQ(ids.size(), 1);
    const int id = ids.first().toInt();
    // The curve editor would store the curves under the new system.
    AddCurvePoint("PeakCurves", id, 0, 4.0);
    AddCurvePoint("ContinuousCurves", id, 0, 1.3);
    AddCurvePoint("AltTempCurves", id, 0, 1.1, {{"AltTemp", 60}});
    // The browser goes before the databases are closed, so that no window is left holding
    // recordsets of a closed file.
    Close(browser);

    // A restart: the files are closed and opened again.
    database::DatabasesClose();
    database::DatabasesOpen();
    browser = Open();
    // The earlier pointers belong to the destroyed browser, so the controls are fetched anew.
    types = browser->findChild<QComboBox *>(QStringLiteral("cmbSystemTypes"));
    types->setCurrentIndex(types->findText(QStringLiteral("Custom Brushless")));
    auto *systems = browser->findChild<QListWidget *>(QStringLiteral("lstSystems"));
    const auto found = systems->findItems(QStringLiteral("Test bench axis"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    systems->setCurrentItem(found.first());
    // Answers the confirmation that the deletion asks for; without it nothing would be deleted.
    dialogs.QueueAnswer(ui::Answer::Yes);
    browser->findChild<QPushButton *>(QStringLiteral("cmdDelete"))->click();
    EXPECT_TRUE(systems->findItems(QStringLiteral("Test bench axis"), Qt::MatchExactly).isEmpty());
    // Looks for curve rows whose system no longer exists, over the whole table and not just for
    // this identifier. It therefore also catches a deletion that strikes the wrong system's rows.
    for (const char *table : {"PeakCurves", "ContinuousCurves", "AltTempCurves"})
        EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM %1 WHERE SystemID NOT IN (SELECT SystemID FROM Systems)")
                            .arg(QString::fromLatin1(table))),
                  0)
            << table;
    // Step curves are matched against StepSystems, because step systems are kept in a table of
    // their own.
    EXPECT_EQ(Count("SELECT Count(*) FROM StepCurves WHERE SystemID NOT IN (SELECT SystemID FROM StepSystems)"), 0);
    Close(browser);
}

// The type's custom systems are listed; "name" is selected.
void SelectSystem(catalog_admin::frmSystemList *browser, const QString &type, const QString &name)
{
    auto *types = browser->findChild<QComboBox *>(QStringLiteral("cmbSystemTypes"));
    types->setCurrentIndex(types->findText(type));
    auto *systems = browser->findChild<QListWidget *>(QStringLiteral("lstSystems"));
    const auto found = systems->findItems(name, Qt::MatchExactly);
    // ASSERT leaves only this function, not the test that called it. It needs a void return type,
    // and after a failure the caller goes on with no new selection.
    ASSERT_EQ(found.size(), 1) << qPrintable(name);
    systems->setCurrentItem(found.first());
}

// A custom system defined through the definition window; its identifier.
int DefineCustomSystem(catalog_admin::frmSystemList *browser, ui::TestDialogs &dialogs, const QString &name)
{
    auto *types = browser->findChild<QComboBox *>(QStringLiteral("cmbSystemTypes"));
    types->setCurrentIndex(types->findText(QStringLiteral("Custom Brushless")));
    // The name is captured by value because the function is stored and runs later, when cmdAdd
    // opens the window.
    dialogs.QueueModal(QStringLiteral("frmDefineSystem"), [name](QWidget *window) {
        window->findChild<QLineEdit *>(QStringLiteral("txtSystemName"))->setText(name);
        window->findChild<QLineEdit *>(QStringLiteral("txtJm"))->setText(QStringLiteral("0.00042"));
        window->findChild<QLineEdit *>(QStringLiteral("txtRatedPower"))->setText(QStringLiteral("750"));
        window->findChild<QLineEdit *>(QStringLiteral("txtMaxSpeed"))->setText(QStringLiteral("3000"));
        window->findChild<QPushButton *>(QStringLiteral("cmdSave"))->click();
    });
    browser->findChild<QPushButton *>(QStringLiteral("cmdAdd"))->click();
    const QStringList ids = Column(QStringLiteral("SELECT SystemID FROM Systems WHERE SystemName = '%1'").arg(name),
                                   "SystemID");
    // EXPECT and not ASSERT, since this function returns a value. If no row is found, value(0)
    // gives an empty string and the result is 0. Names must be unique within a test, because the
    // row is found by name.
    EXPECT_EQ(ids.size(), 1);
    return ids.value(0).toInt();
}

// The newest system deleted in the browser while its points stay in a curve table (a curve editor wrote them
// after the deletion, or a file an older program kept): the next system defined takes a new identifier and
// starts without a curve, also after a restart.
TEST_F(DemoCatalogTest, ADeletedSystemsIdentifierIsNeverGivenAgain)
{
    Flags().DeveloperMode = true;
    catalog_admin::frmSystemList *browser = Open();
    const int first = DefineCustomSystem(browser, dialogs, QStringLiteral("Axis A"));
    ASSERT_EQ(Count("SELECT Max(SystemID) FROM Systems"), first); // the newest: Max + 1 would give it again
    SelectSystem(browser, QStringLiteral("Custom Brushless"), QStringLiteral("Axis A"));
    dialogs.QueueAnswer(ui::Answer::Yes);
    browser->findChild<QPushButton *>(QStringLiteral("cmdDelete"))->click();
    ASSERT_EQ(Count(QStringLiteral("SELECT Count(*) FROM Systems WHERE SystemID = %1").arg(first)), 0);
    // Leaves a point under the identifier just freed. If the next system were given that
    // identifier, it would start with this foreign point in its curve.
    AddCurvePoint("PeakCurves", first, 0, 4.0);

    const int second = DefineCustomSystem(browser, dialogs, QStringLiteral("Axis B"));
    // Comparing with "greater" and not "different" also rules out filling an older gap. With first
    // as the former maximum, a rule of Max + 1 over the remaining rows would fail here.
    EXPECT_GT(second, first);
    Close(browser);
    database::DatabasesClose();
    database::DatabasesOpen();
    browser = Open();
    // The used identifiers must be remembered in the catalog and not just in memory, since the
    // databases were reopened in between.
    const int third = DefineCustomSystem(browser, dialogs, QStringLiteral("Axis C"));
    EXPECT_GT(third, second);
    for (const int id : {second, third})
        EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM PeakCurves WHERE SystemID = %1").arg(id)), 0) << id;
    Close(browser);
}

// The speed-force editor stays open beside the browser; the system it edits is deleted there. Adding,
// deleting or editing a point is refused with a message and writes nothing.
TEST_F(DemoCatalogTest, ACurveEditorLeftOpenWritesNothingToADeletedSystem)
{
    Flags().DeveloperMode = true;
    catalog_admin::frmSystemList *browser = Open();
    Option(browser, 2)->setChecked(true); // electric cylinders: speed-force curves
    auto *systems = browser->findChild<QListWidget *>(QStringLiteral("lstSystems"));
    ASSERT_GT(systems->count(), 0);
    systems->setCurrentRow(0);
    // The list entry carries the system's identifier as its user data, and the text is only the
    // name. Both are kept because the list may be refilled before the deletion.
    const int id = systems->item(0)->data(Qt::UserRole).toInt();
    const QString name = systems->item(0)->text();
    browser->findChild<QPushButton *>(QStringLiteral("cmdNTCurve"))->click();
    QWidget *editor = nullptr;
    // The editor opens beside the browser and not modally, so no window was queued and it has to
    // be found among the top-level widgets. The visibility check passes over hidden ones.
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("frmSpeedForceEntry") && top->isVisible())
            editor = top;
    ASSERT_NE(editor, nullptr);
    // Used before and after the deletion with the same figures, so the only thing that changes
    // between the two calls is whether the system exists.
    const auto addPeakPoint = [&] {
        editor->findChild<QLineEdit *>(QStringLiteral("txtNewPeakRPM"))->setText(QStringLiteral("1.5"));
        editor->findChild<QLineEdit *>(QStringLiteral("txtNewPeakForce"))->setText(QStringLiteral("120"));
        editor->findChild<QPushButton *>(QStringLiteral("cmdAddPeak"))->click();
    };
    const QString points = QStringLiteral("SELECT Count(*) FROM PeakCurves WHERE SystemID = %1").arg(id);
    const int before = Count(points);
    addPeakPoint();
    // Proves that the editor works and that the entries are valid. Without this, the refusal below
    // could just as well come from bad input.
    ASSERT_EQ(Count(points), before + 1); // while the system is there, the point is stored

    // Selects the system again by name, as the row it had at first may no longer be the right one.
    systems->setCurrentRow(systems->row(systems->findItems(name, Qt::MatchExactly).first()));
    dialogs.QueueAnswer(ui::Answer::Yes);
    browser->findChild<QPushButton *>(QStringLiteral("cmdDelete"))->click();
    ASSERT_EQ(Count(QStringLiteral("SELECT Count(*) FROM Systems WHERE SystemID = %1").arg(id)), 0);
    // The deletion removes the curve points too, including the one just added, so the count below
    // starts from 0 and any late write would show.
    ASSERT_EQ(Count(points), 0); // deleted with its curves

    const std::size_t shown = dialogs.Shown().size();
    dialogs.QueueAnswer(ui::Answer::OK);
    addPeakPoint();
    EXPECT_EQ(Count(points), 0);
    // Exactly one message for one attempt: the point is refused once, and the message compared
    // below is the new one.
    ASSERT_EQ(dialogs.Shown().size(), shown + 1);
    EXPECT_EQ(dialogs.Shown().back().text, "This system is no longer in the catalog. The change is not stored.");
    EXPECT_EQ(dialogs.Shown().back().title, "System not in the catalog");
    // The editor is still open at this point; the fixture's destructor finds it by name and
    // deletes it.
    Close(browser);
}

} // namespace
