// An edit held in a catalog record window, a system definition or a curve entry window is its own: whatever another
// window does meanwhile - another record's specification window opened and left, saved, cancelled or closed by its
// close box, the browser's curve window, a window adding a new record - the edit stays, is asked about at its own
// Exit and is stored by its own save; a window without an edit asks nothing. The real windows on the demo catalog,
// opened through their openers as the catalog browser opens them; the catalog's rows compared before and after.
#include "foundation/state/AppState.h"
#include "platform/ui/Dialogs.h"
#include "platform/windows/ui/TestDialogs.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "catalog_lookups/windows/RecordWindows.h"
#include "curves/windows/CurveWindowOpen.h"
#include "curves/windows/CurveWindows.h"
#include "catalog_admin/windows/curves/RegisterCurveWindows.h"
#include "catalog_admin/windows/records/RegisterRecordWindows.h"
#include "catalog_admin/windows/systems/OpenByName.h"
#include "catalog_admin/windows/systems/RegisterSystemWindows.h"
#include "CatalogAdminFixture.h"
#include "support/ControlNamed.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QPushButton>

#include <functional>
#include <memory>

using namespace catalog_test;
using testsupport::ControlNamed;

namespace {

const QString kAskedAtExit = QStringLiteral("Data has changed.\r\nSave before moving?");

// Every name of the catalog's products and systems and the count of curve points, by a key of the row.
QMap<QString, QString> CatalogRows()
{
    const QString sql = QStringLiteral(
        "SELECT 'Motors ' || lngMotorID || '=' || ifnull(strMName, '') AS r FROM Motors "
        "UNION ALL SELECT 'Amps ' || lngAmpID || '=' || ifnull(strAmpName, '') FROM Amps "
        "UNION ALL SELECT 'StepMotors ' || lngMotorID || '=' || ifnull(strMName, '') FROM StepMotors "
        "UNION ALL SELECT 'Actuators ' || lngActuatorID || '=' || ifnull(strModelNumber, '') FROM Actuators "
        "UNION ALL SELECT 'Systems ' || SystemID || '=' || ifnull(SystemName, '') FROM Systems "
        "UNION ALL SELECT 'ContinuousCurves ' || SystemID || '=' || count(*) FROM ContinuousCurves GROUP BY SystemID");
    QMap<QString, QString> rows;
    for (const QString &row : Column(sql, "r"))
        rows.insert(row.section(u'=', 0, 0), row.section(u'=', 1));
    return rows;
}

void TypeInto(QWidget &window, const char *box, const QString &text)
{
    QLineEdit *line = ControlNamed<QLineEdit>(&window, box);
    ASSERT_NE(line, nullptr) << box;
    line->setFocus();
    line->selectAll();
    line->insert(text); // as typed: the window marks its edit
}

void Press(QWidget &window, const char *button)
{
    auto *b = ControlNamed<QPushButton>(&window, button);
    ASSERT_NE(b, nullptr) << button;
    b->click();
    QApplication::processEvents();
}

// A window that holds an edit: how the browser opens it (the opener runs `inside` while it is open, or returns
// with it open when it is modeless), the edit typed, the row the edit goes to and what it stores.
struct Holder {
    const char *name;
    std::function<void(ui::TestDialogs &, const std::function<void(QWidget &)> &inside)> open;
    const char *box; // the name box typed into; nullptr: a curve point added
    QString row;     // key of CatalogRows()
    bool asksAtExit;
    // Leaves the window with its edit stored: Exit answered Yes, or the window's own Save.
    std::function<void(ui::TestDialogs &, QWidget &)> store;
};

// The record windows ask at Exit and store on Yes.
void StoreAtExit(ui::TestDialogs &dialogs, QWidget &window)
{
    dialogs.QueueAnswer(ui::Answer::Yes);
    Press(window, "cmdExit");
}

std::function<void(ui::TestDialogs &, const std::function<void(QWidget &)> &)> Modal(const char *window,
                                                                                     std::function<void()> open)
{
    return [window, open](ui::TestDialogs &dialogs, const std::function<void(QWidget &)> &inside) {
        dialogs.QueueModal(QString::fromLatin1(window), [inside](QWidget *w) { inside(*w); });
        open();
    };
}

std::vector<Holder> Holders()
{
    return {
        {"motor", Modal("frmMotorSpecs", [] { catalog_lookups::MotorShow(false, 101); }), "txtMName", "Motors 1", true,
         StoreAtExit},
        {"drive", Modal("frmAmpSpecs", [] { catalog_lookups::AmpShow(false, 101); }), "txtAmpName", "Amps 1", true,
         StoreAtExit},
        {"step motor", Modal("frmStepMotorSpecs", [] { catalog_lookups::MotorShow(true, 2001); }), "txtMName",
         "StepMotors 1", true, StoreAtExit},
        {"linear motor",
         [](ui::TestDialogs &, const std::function<void(QWidget &)> &inside) {
             catalog_lookups::MotorShow(false, 901); // modeless: it returns with the window open
             QPointer<QWidget> window = catalog_lookups::LinearMotorWindow();
             ASSERT_TRUE(window);
             inside(*window);
             delete window.data();
         },
         "txtMName", "Motors 58", true, StoreAtExit},
        {"electric cylinder", Modal("frmActuatorSpecs", [] { catalog_lookups::ActuatorShow(1001); }), "txtModelNumber",
         "Actuators 1", true, StoreAtExit},
        {"system definition",
         Modal("frmDefineSystem",
               [] {
                   catalog_admin::ShowModalByName(QStringLiteral("frmDefineSystem"),
                                                  {{QStringLiteral("SystemTypeID"), 1},
                                                   {QStringLiteral("AddFlag"), false},
                                                   {QStringLiteral("SystemID"), 101}});
               }),
         "txtSystemName", "Systems 101", false, [](ui::TestDialogs &, QWidget &w) { Press(w, "cmdSave"); }},
        // Its points are stored as they are added: the edit is in the catalog at once and Exit asks nothing.
        {"curve entry",
         Modal("frmSpeedForceEntry",
               [] {
                   catalog_lookups::CurveEntryShow(QStringLiteral("frmSpeedForceEntry"),
                                                   {901, QStringLiteral("LC-050-1 / FD-1 230 V"), false});
               }),
         nullptr, "ContinuousCurves 901", false, [](ui::TestDialogs &, QWidget &w) { Press(w, "cmdExit"); }},
    };
}

// What the other window does, and the row it changes.
struct Other {
    const char *name;
    std::function<void(ui::TestDialogs &, bool holderIsDrive)> run;
    enum class Stores { Nothing, OtherRecord, NewDrive } stores;
};

// Another record's specification window: the drive of another system (the motor for the drive window).
void OtherRecord(ui::TestDialogs &dialogs, bool holderIsDrive, const std::function<void(QWidget &)> &inside)
{
    dialogs.QueueModal(holderIsDrive ? QStringLiteral("frmMotorSpecs") : QStringLiteral("frmAmpSpecs"),
                       [inside](QWidget *w) { inside(*w); });
    if (holderIsDrive)
        catalog_lookups::MotorShow(false, 104);
    else
        catalog_lookups::AmpShow(false, 104);
}

const char *OtherNameBox(bool holderIsDrive) { return holderIsDrive ? "txtMName" : "txtAmpName"; }

std::vector<Other> Others()
{
    return {
        {"another record opened and left",
         [](ui::TestDialogs &dialogs, bool drive) {
             OtherRecord(dialogs, drive, [](QWidget &w) { Press(w, "cmdExit"); });
         },
         Other::Stores::Nothing},
        {"another record saved",
         [](ui::TestDialogs &dialogs, bool drive) {
             OtherRecord(dialogs, drive, [drive](QWidget &w) {
                 TypeInto(w, OtherNameBox(drive), QStringLiteral("Other saved"));
                 Press(w, "cmdSave");
                 Press(w, "cmdExit");
             });
         },
         Other::Stores::OtherRecord},
        {"another record cancelled",
         [](ui::TestDialogs &dialogs, bool drive) {
             OtherRecord(dialogs, drive, [drive, &dialogs](QWidget &w) {
                 TypeInto(w, OtherNameBox(drive), QStringLiteral("Other dropped"));
                 dialogs.QueueAnswer(ui::Answer::No);
                 Press(w, "cmdExit");
             });
         },
         Other::Stores::Nothing},
        {"another record closed by its close box",
         [](ui::TestDialogs &dialogs, bool drive) {
             OtherRecord(dialogs, drive, [drive, &dialogs](QWidget &w) {
                 TypeInto(w, OtherNameBox(drive), QStringLiteral("Other dropped"));
                 dialogs.QueueAnswer(ui::Answer::No);
                 w.close();
             });
         },
         Other::Stores::Nothing},
        {"the browser's curve window",
         [](ui::TestDialogs &dialogs, bool) {
             // On the browser's own system.
             const std::unique_ptr<QWidget> curve = curves::CurveWindowOpen(QStringLiteral("frmLargeNTCurve"),
                                                                            {.systemId = 104}, nullptr);
             ASSERT_TRUE(curve);
             dialogs.QueueModal(QStringLiteral("frmLargeNTCurve"));
             ui::ShowModal(curve.get());
         },
         Other::Stores::Nothing},
        {"a new record added",
         [](ui::TestDialogs &dialogs, bool) {
             dialogs.QueueModal(QStringLiteral("frmAmpSpecs"), [](QWidget *w) {
                 TypeInto(*w, "txtAmpName", QStringLiteral("VD-new"));
                 Press(*w, "cmdSave");
                 Press(*w, "cmdExit");
             });
             catalog_lookups::RecordAdd(QStringLiteral("frmAmpSpecs"));
         },
         Other::Stores::NewDrive},
        {"a new record left unsaved",
         [](ui::TestDialogs &dialogs, bool) {
             dialogs.QueueModal(QStringLiteral("frmMotorSpecs"), [&dialogs](QWidget *w) {
                 TypeInto(*w, "txtMName", QStringLiteral("Never stored"));
                 dialogs.QueueAnswer(ui::Answer::No);
                 Press(*w, "cmdExit");
             });
             catalog_lookups::RecordAdd(QStringLiteral("frmMotorSpecs"));
         },
         Other::Stores::Nothing},
    };
}

// The catalog's rows after `other` ran beside the drive window (`drive`) or another: `before` with what it stored.
QMap<QString, QString> AfterOther(QMap<QString, QString> rows, const Other &other, bool drive)
{
    if (other.stores == Other::Stores::OtherRecord)
        rows[drive ? QStringLiteral("Motors 4") : QStringLiteral("Amps 2")] = QStringLiteral("Other saved");
    if (other.stores == Other::Stores::NewDrive)
        rows[QStringLiteral("Amps %1").arg(Count("SELECT max(lngAmpID) FROM Amps") + 1)] = QStringLiteral("VD-new");
    return rows;
}

class EditsSideBySide : public ::testing::Test {
protected:
    EditsSideBySide() : settingsFolder(settingsDir.path())
    {
        ResetSharedState();
        Flags().DeveloperMode = true;
        catalog_admin::RegisterRecordWindows();
        catalog_admin::RegisterSystemWindows();
        catalog_admin::RegisterCurveWindows();
        ::RegisterCurveWindows();
        QFile::link(QStringLiteral(QV_PROGRAM_DIR "/libCurvolux.so"), folder.File(QStringLiteral("libCurvolux.so")));
    }
    ~EditsSideBySide() override
    {
        for (const QString &name : ui::Windows().Names())
            ui::Windows().Unregister(name);
        ResetSharedState();
    }

    QTemporaryDir settingsDir;
    settings::ScopedSettingsFolder settingsFolder;
    fixtures::ProgramFolder folder{{.demoCatalog = true}};
    ui::TestDialogs dialogs;
};

TEST_F(EditsSideBySide, AnEditIsAskedAboutAtItsOwnExitWhateverAnotherWindowDid)
{
    int number = 0;
    for (const Holder &holder : Holders()) {
        for (const Other &other : Others()) {
            SCOPED_TRACE(std::string(holder.name) + " beside " + other.name);
            const bool drive = std::string(holder.name) == "drive";
            const QString edit = QStringLiteral("Kept %1").arg(++number);
            const QMap<QString, QString> before = CatalogRows();
            QMap<QString, QString> expected = AfterOther(before, other, drive);
            expected[holder.row] = holder.box ? edit : QString::number(before.value(holder.row).toInt() + 1);
            holder.open(dialogs, [&](QWidget &window) {
                if (holder.box) {
                    TypeInto(window, holder.box, edit);
                } else {
                    TypeInto(window, "txtNewContinuousRPM", QStringLiteral("7.5"));
                    TypeInto(window, "txtNewContinuousForce", QStringLiteral("10"));
                    Press(window, "cmdAddContinuous");
                }
                other.run(dialogs, drive);
                if (holder.box) {
                    EXPECT_EQ(ControlNamed<QLineEdit>(&window, holder.box)->text(), edit);
                }
                if (holder.asksAtExit) {
                    EXPECT_TRUE(HoldsEdit(window));
                    // Cancel keeps the window and its edit.
                    const std::size_t asked = dialogs.Shown().size();
                    dialogs.QueueAnswer(ui::Answer::Cancel);
                    Press(window, "cmdExit");
                    ASSERT_EQ(dialogs.Shown().size(), asked + 1);
                    EXPECT_EQ(dialogs.Shown().back().text, kAskedAtExit);
                    EXPECT_TRUE(window.isVisible());
                }
                const std::size_t asked = dialogs.Shown().size();
                holder.store(dialogs, window);
                if (!holder.asksAtExit) {
                    EXPECT_EQ(dialogs.Shown().size(), asked);
                }
                EXPECT_FALSE(window.isVisible());
            });
            EXPECT_EQ(CatalogRows(), expected);
            EXPECT_TRUE(dialogs.Failures().isEmpty()) << dialogs.Failures().join('\n').toStdString();
            EXPECT_EQ(dialogs.PendingAnswers(), 0);
        }
    }
}

// A window without an edit asks nothing at its Exit, whatever another window held, saved or dropped meanwhile.
TEST_F(EditsSideBySide, AWindowWithoutAnEditAsksNothing)
{
    for (const Holder &holder : Holders()) {
        if (!holder.asksAtExit)
            continue;
        for (const Other &other : Others()) {
            SCOPED_TRACE(std::string(holder.name) + " beside " + other.name);
            const bool drive = std::string(holder.name) == "drive";
            const QMap<QString, QString> expected = AfterOther(CatalogRows(), other, drive);
            holder.open(dialogs, [&](QWidget &window) {
                other.run(dialogs, drive);
                EXPECT_FALSE(HoldsEdit(window));
                const std::size_t asked = dialogs.Shown().size();
                Press(window, "cmdExit");
                EXPECT_EQ(dialogs.Shown().size(), asked);
                EXPECT_FALSE(window.isVisible());
            });
            EXPECT_EQ(CatalogRows(), expected);
            EXPECT_TRUE(dialogs.Failures().isEmpty()) << dialogs.Failures().join('\n').toStdString();
            EXPECT_EQ(dialogs.PendingAnswers(), 0);
        }
    }
}

// The linear motor window is one at a time: opened again for another system while it holds an edit, it asks
// first; Cancel keeps the edit on its motor, No drops it and shows the other system's motor.
TEST_F(EditsSideBySide, TheOpenLinearMotorWindowLoadsAnotherMotorOnlyAfterItsEditIsAskedAbout)
{
    const QMap<QString, QString> before = CatalogRows();
    ASSERT_TRUE(catalog_lookups::MotorShow(false, 901));
    const QPointer<QWidget> window = catalog_lookups::LinearMotorWindow();
    ASSERT_TRUE(window);
    TypeInto(*window, "txtMName", QStringLiteral("LC-050-1 kept"));
    struct Case {
        ui::Answer answer;
        QString shown;
        bool holdsEdit;
    };
    for (const Case &c : {Case{ui::Answer::Cancel, QStringLiteral("LC-050-1 kept"), true},
                          Case{ui::Answer::No, QStringLiteral("LC-050-2"), false}}) {
        const std::size_t asked = dialogs.Shown().size();
        dialogs.QueueAnswer(c.answer);
        ASSERT_TRUE(catalog_lookups::MotorShow(false, 902));
        ASSERT_EQ(dialogs.Shown().size(), asked + 1);
        EXPECT_EQ(dialogs.Shown().back().text, kAskedAtExit);
        ASSERT_EQ(catalog_lookups::LinearMotorWindow(), window.data()); // still the one window
        EXPECT_EQ(ControlNamed<QLineEdit>(window.data(), "txtMName")->text(), c.shown);
        EXPECT_EQ(HoldsEdit(*window), c.holdsEdit);
    }
    // Opened again without an edit, it asks nothing.
    const std::size_t asked = dialogs.Shown().size();
    ASSERT_TRUE(catalog_lookups::MotorShow(false, 901));
    EXPECT_EQ(dialogs.Shown().size(), asked);
    EXPECT_EQ(ControlNamed<QLineEdit>(window.data(), "txtMName")->text(), "LC-050-1");
    delete window.data();
    EXPECT_EQ(CatalogRows(), before);
    EXPECT_TRUE(dialogs.Failures().isEmpty()) << dialogs.Failures().join('\n').toStdString();
}

} // namespace
