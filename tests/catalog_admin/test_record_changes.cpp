// A catalog record window in developer mode holds a change exactly when it shows something other than the record it
// loaded, whatever control made the difference: a typed figure, a list choice, a tick. Every way out (Exit, the close
// box, Escape) asks about a difference, keeps the window on Cancel, drops the difference on No and stores it on Yes;
// a value changed and changed back asks nothing. The real windows on the demo catalog, opened as the browser opens
// them; the record's whole row compared before and after.
#include "foundation/state/AppState.h"
#include "platform/windows/ui/TestDialogs.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "catalog_lookups/windows/RecordWindows.h"
#include "catalog_admin/windows/records/RegisterRecordWindows.h"
#include "CatalogAdminFixture.h"
#include "support/ControlNamed.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace catalog_test;
using testsupport::ControlNamed;

namespace {

const QString kChangeAsked = QStringLiteral("Data has changed.\r\nSave before moving?");

// Every field of one catalog row, in column order.
QString WholeRecordRow(const QString &table, const QString &idField, int id)
{
    auto rs = Databases().dbSystems->OpenRecordset(
        QStringLiteral("SELECT * FROM %1 WHERE %2 = %3").arg(table, idField).arg(id), dao::RecordsetType::Snapshot);
    QStringList fields;
    for (int i = 0; i < rs->FieldCount(); ++i)
        fields << dao::ValueOr(rs->Get(i), QStringLiteral("<null>")).toString();
    return fields.join(u'|');
}

// A record window, how the browser opens it, the row it shows and one control of each kind it edits.
struct ChangedRecordWindow {
    const char *name;
    const char *windowName; // the modal window; nullptr: the modeless linear motor window
    std::function<void()> open;
    QString table;
    QString idField;
    int id;
    const char *text;
    const char *list;  // nullptr: the window has none
    const char *check; // nullptr: the window has none
};

std::vector<ChangedRecordWindow> ChangedRecordWindows()
{
    return {
        {"motor", "frmMotorSpecs", [] { catalog_lookups::MotorShow(false, 101); }, "Motors", "lngMotorID", 1,
         "txtMName", "cmbMType", "chkBrakeAvailable"},
        {"drive", "frmAmpSpecs", [] { catalog_lookups::AmpShow(false, 101); }, "Amps", "lngAmpID", 1, "txtAmpName",
         "cmbAmpType", "chkPI"},
        {"step motor", "frmStepMotorSpecs", [] { catalog_lookups::MotorShow(true, 2001); }, "StepMotors", "lngMotorID",
         1, "txtMName", nullptr, nullptr},
        {"linear motor", nullptr, [] { catalog_lookups::MotorShow(false, 901); }, "Motors", "lngMotorID", 58,
         "txtMName", nullptr, "chkMagnetWayLength"},
        {"electric cylinder", "frmActuatorSpecs", [] { catalog_lookups::ActuatorShow(1001); }, "Actuators",
         "lngActuatorID", 1, "txtModelNumber", "cmbScrewType", nullptr},
    };
}

// One kind of control changed, and changed back.
struct ChangeKind {
    const char *name;
    std::function<const char *(const ChangedRecordWindow &)> control;
    std::function<void(QWidget &, const char *)> change;
    std::function<void(QWidget &, const char *)> changeBack;
};

std::vector<ChangeKind> ChangeKinds()
{
    return {
        {"text", [](const ChangedRecordWindow &w) { return w.text; },
         [](QWidget &window, const char *name) {
             QLineEdit *box = ControlNamed<QLineEdit>(window, name);
             box->setFocus();
             box->end(false);
             QTest::keyClicks(box, QStringLiteral(" X"));
         },
         [](QWidget &window, const char *name) {
             QLineEdit *box = ControlNamed<QLineEdit>(window, name);
             box->setFocus();
             box->end(false);
             QTest::keyClick(box, Qt::Key_Backspace);
             QTest::keyClick(box, Qt::Key_Backspace);
         }},
        {"list", [](const ChangedRecordWindow &w) { return w.list; },
         [](QWidget &window, const char *name) {
             QComboBox *list = ControlNamed<QComboBox>(window, name);
             list->setProperty("testShown", list->currentIndex());
             list->setCurrentIndex(list->currentIndex() + 1 < list->count() ? list->currentIndex() + 1 : 0);
         },
         [](QWidget &window, const char *name) {
             QComboBox *list = ControlNamed<QComboBox>(window, name);
             list->setCurrentIndex(list->property("testShown").toInt());
         }},
        {"check box", [](const ChangedRecordWindow &w) { return w.check; },
         [](QWidget &window, const char *name) { ControlNamed<QCheckBox>(window, name, 0)->click(); },
         [](QWidget &window, const char *name) { ControlNamed<QCheckBox>(window, name, 0)->click(); }},
    };
}

// A way out of the window.
struct ChangeWayOut {
    const char *name;
    std::function<void(QWidget &)> leave;
};

std::vector<ChangeWayOut> ChangeWaysOut()
{
    return {
        {"Exit", [](QWidget &w) { ControlNamed<QPushButton>(w, "cmdExit")->click(); }},
        {"close box", [](QWidget &w) { w.close(); }},
        {"Escape",
         [](QWidget &w) {
             QWidget *focus = QApplication::focusWidget();
             QTest::keyClick(focus && w.isAncestorOf(focus) ? focus : &w, Qt::Key_Escape);
         }},
    };
}

class RecordChanges : public ::testing::Test {
protected:
    RecordChanges() : settingsFolder(settingsDir.path())
    {
        ResetSharedState();
        Flags().DeveloperMode = true;
        catalog_admin::RegisterRecordWindows();
    }
    ~RecordChanges() override
    {
        for (const QString &name : ui::Windows().Names())
            ui::Windows().Unregister(name);
        ResetSharedState();
    }

    // Opens the window, runs `inside` while it is open and returns once it has gone.
    void Opened(const ChangedRecordWindow &record, const std::function<void(QWidget &)> &inside)
    {
        if (record.windowName) {
            dialogs.QueueModal(QString::fromLatin1(record.windowName), [inside](QWidget *w) { inside(*w); });
            record.open();
            return;
        }
        record.open(); // modeless: it returns with the window open
        QPointer<QWidget> window = catalog_lookups::LinearMotorWindow();
        ASSERT_TRUE(window);
        window->show();
        window->activateWindow();
        inside(*window);
        QApplication::processEvents();
        delete window.data();
    }

    QTemporaryDir settingsDir;
    settings::ScopedSettingsFolder settingsFolder;
    fixtures::ProgramFolder folder{{.demoCatalog = true}};
    ui::TestDialogs dialogs;
};

TEST_F(RecordChanges, EveryDifferenceIsAskedAboutAtEveryWayOutAndNothingElse)
{
    for (const ChangedRecordWindow &record : ChangedRecordWindows()) {
        for (const ChangeKind &kind : ChangeKinds()) {
            const char *control = kind.control(record);
            if (!control)
                continue;
            for (const ChangeWayOut &way : ChangeWaysOut()) {
                SCOPED_TRACE(std::string(record.name) + ", " + kind.name + ", " + way.name);
                const QString before = WholeRecordRow(record.table, record.idField, record.id);
                // Changed: Cancel keeps the window and the change, No leaves without storing it.
                Opened(record, [&](QWidget &window) {
                    kind.change(window, control);
                    EXPECT_TRUE(HoldsEdit(window));
                    const std::size_t asked = dialogs.Shown().size();
                    dialogs.QueueAnswer(ui::Answer::Cancel);
                    way.leave(window);
                    ASSERT_EQ(dialogs.Shown().size(), asked + 1);
                    EXPECT_EQ(dialogs.Shown().back().text, kChangeAsked);
                    EXPECT_TRUE(window.isVisible());
                    dialogs.QueueAnswer(ui::Answer::No);
                    way.leave(window);
                    EXPECT_EQ(dialogs.Shown().size(), asked + 2);
                    EXPECT_FALSE(window.isVisible());
                });
                EXPECT_EQ(WholeRecordRow(record.table, record.idField, record.id), before);
                // Changed and changed back: nothing to ask.
                Opened(record, [&](QWidget &window) {
                    kind.change(window, control);
                    kind.changeBack(window, control);
                    EXPECT_FALSE(HoldsEdit(window));
                    const std::size_t asked = dialogs.Shown().size();
                    way.leave(window);
                    EXPECT_EQ(dialogs.Shown().size(), asked);
                    EXPECT_FALSE(window.isVisible());
                });
                EXPECT_EQ(WholeRecordRow(record.table, record.idField, record.id), before);
                EXPECT_TRUE(dialogs.Failures().isEmpty()) << dialogs.Failures().join('\n').toStdString();
                EXPECT_EQ(dialogs.PendingAnswers(), 0);
            }
        }
    }
}

// Yes stores the difference, whatever control made it, and the window opened again asks nothing.
TEST_F(RecordChanges, YesStoresWhatTheControlChanged)
{
    for (const ChangedRecordWindow &record : ChangedRecordWindows()) {
        for (const ChangeKind &kind : ChangeKinds()) {
            const char *control = kind.control(record);
            if (!control)
                continue;
            SCOPED_TRACE(std::string(record.name) + ", " + kind.name);
            const QString before = WholeRecordRow(record.table, record.idField, record.id);
            Opened(record, [&](QWidget &window) {
                kind.change(window, control);
                dialogs.QueueAnswer(ui::Answer::Yes);
                ControlNamed<QPushButton>(window, "cmdExit")->click();
                EXPECT_FALSE(window.isVisible());
            });
            const QString stored = WholeRecordRow(record.table, record.idField, record.id);
            EXPECT_NE(stored, before);
            Opened(record, [&](QWidget &window) {
                EXPECT_FALSE(HoldsEdit(window));
                const std::size_t asked = dialogs.Shown().size();
                ControlNamed<QPushButton>(window, "cmdExit")->click();
                EXPECT_EQ(dialogs.Shown().size(), asked);
            });
            EXPECT_EQ(WholeRecordRow(record.table, record.idField, record.id), stored);
            EXPECT_TRUE(dialogs.Failures().isEmpty()) << dialogs.Failures().join('\n').toStdString();
        }
    }
}

// A new record's defaults are no edit: Add, then any way out asks nothing and stores nothing; a name typed into the
// new record is asked about.
TEST_F(RecordChanges, ANewRecordIsAskedAboutOnlyOnceSomethingIsTyped)
{
    for (const ChangedRecordWindow &record : ChangedRecordWindows()) {
        for (const bool typed : {false, true}) {
            SCOPED_TRACE(std::string(record.name) + (typed ? ", typed" : ""));
            const int rows = Count(QStringLiteral("SELECT count(*) FROM %1").arg(record.table));
            Opened(record, [&](QWidget &window) {
                ControlNamed<QPushButton>(window, "cmdAdd")->click();
                EXPECT_FALSE(HoldsEdit(window));
                if (typed) {
                    QLineEdit *name = ControlNamed<QLineEdit>(window, record.text);
                    name->setFocus();
                    QTest::keyClicks(name, QStringLiteral("New"));
                    dialogs.QueueAnswer(ui::Answer::No);
                }
                const std::size_t asked = dialogs.Shown().size();
                ControlNamed<QPushButton>(window, "cmdExit")->click();
                EXPECT_EQ(dialogs.Shown().size(), asked + (typed ? 1 : 0));
                EXPECT_FALSE(window.isVisible());
            });
            EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM %1").arg(record.table)), rows);
            EXPECT_TRUE(dialogs.Failures().isEmpty()) << dialogs.Failures().join('\n').toStdString();
        }
    }
}

} // namespace
