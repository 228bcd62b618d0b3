// A record window whose record left the catalog while it was open: another program deleted the row, or put a
// catalog without it in place of the file. Save says so plainly and stores nothing (never the error report,
// which an unscripted box would be), in every record window that saves through the record protocol.
#include "platform/windows/ui/TestDialogs.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/texts/ShowNotice.h"
#include "catalog_admin/windows/records/frmActuatorSpecs.h"
#include "catalog_admin/windows/records/frmAmpSpecs.h"
#include "catalog_admin/windows/records/frmMotorSpecs.h"
#include "catalog_admin/windows/records/frmStepMotorSpecs.h"
#include "CatalogAdminFixture.h"
#include "support/FileWays.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <memory>

using namespace catalog_test;

namespace {

// One editor under test. The strings are column, table and control names that go straight into the
// row map, the SQL and findChild, so a wrong one shows up only when the test runs.
struct RecordWindow {
    const char *name;
    const char *table;
    const char *key;
    const char *nameField;
    const char *nameBox;
    // Columns set besides the key and the name, which the test inserts itself; empty for step
    // motors.
    QVariantMap row;
    // Called anew at each use, because kWindows is built before any test runs. The entries return
    // std::ref, since a plain lambda would return by value; the wrapper then converts to the
    // reference declared here.
    std::function<dao::Recordset &()> recordset;
    std::function<QWidget *()> make; // loads the window on the row the recordset stands on
};

const RecordWindow kWindows[] = {
    {"frmMotorSpecs",
     "Motors",
     "lngMotorID",
     "strMName",
     "txtMName",
     {{"strMType", "Brushless Servo"}},
     [] { return std::ref(*Databases().tblMotors); },
     [] {
         auto *w = new catalog_admin::frmMotorSpecs;
         w->Load();
         return static_cast<QWidget *>(w);
     }},
    {"frmStepMotorSpecs",
     "StepMotors",
     "lngMotorID",
     "strMName",
     "txtMName",
     {},
     [] { return std::ref(*Databases().tblStepMotors); },
     [] {
         auto *w = new catalog_admin::frmStepMotorSpecs;
         w->Load();
         return static_cast<QWidget *>(w);
     }},
    {"frmAmpSpecs",
     "Amps",
     "lngAmpID",
     "strAmpName",
     "txtAmpName",
     {{"strAmpType", "Servo"}, {"strDriveType", "G"}},
     [] { return std::ref(*Databases().tblAmps); },
     [] {
         // One window class serves both Amps and StepAmps, so the variant has to agree with the
         // table and recordset of its entry.
         auto *w = new catalog_admin::frmAmpSpecs(catalog_admin::frmAmpSpecs::Variant::Servo);
         w->Load();
         return static_cast<QWidget *>(w);
     }},
    {"frmStepAmpSpecs",
     "StepAmps",
     "lngAmpID",
     "strAmpName",
     "txtAmpName",
     {{"strDriveType", "T"}},
     [] { return std::ref(*Databases().tblStepAmps); },
     [] {
         auto *w = new catalog_admin::frmAmpSpecs(catalog_admin::frmAmpSpecs::Variant::Step);
         w->Load();
         return static_cast<QWidget *>(w);
     }},
    {"frmActuatorSpecs",
     "Actuators",
     "lngActuatorID",
     "strModelNumber",
     "txtModelNumber",
     {{"strScrewType", "ballscrew"}},
     [] { return std::ref(*Databases().tblActuators); },
     [] {
         auto *w = new catalog_admin::frmActuatorSpecs(catalog_admin::frmActuatorSpecs::Variant::ElectricCylinder);
         w->SetAddFlag(false);
         w->Load();
         return static_cast<QWidget *>(w);
     }},
};

// How the record leaves the catalog while its window is open.
enum class Leaving { DeletedByAnotherProgram, CatalogMovedOverWithoutIt };

// The way the record leaves is the test parameter, so each way runs as its own test over all the
// windows.
class RecordGone : public CatalogTest, public ::testing::WithParamInterface<Leaving> {
protected:
    // Tell is a hook in shared state: it routes database notices to ShowNotice here and has to be
    // emptied again in the destructor, or it would outlast this fixture.
    RecordGone() : CatalogTest({.units = true}) { database::Steps().Tell = texts::ShowNotice; }
    ~RecordGone() override
    {
        // The window goes first, while the notice hook, the dialogs and the base fixture's catalog
        // are still there.
        window.reset();
        database::Steps().Tell = {};
    }

    ui::TestDialogs dialogs;
    std::unique_ptr<QWidget> window;
};

TEST_P(RecordGone, SaveSaysTheRecordIsNoLongerInTheCatalogAndStoresNothing)
{
    Flags().DeveloperMode = true;
    const QString path = Databases().dbSystems->Name();
    const QString gone = texts::LoadLanguageString(3733);
    for (const RecordWindow &w : kWindows) {
        SCOPED_TRACE(w.name);
        QVariantMap row = w.row;
        // For motors this makes a row of strMType, lngMotorID 5 and strMName "Kept-5". The map is
        // a copy, as kWindows is const.
        row.insert(QString::fromLatin1(w.key), 5);
        row.insert(QString::fromLatin1(w.nameField), QStringLiteral("Kept-5"));
        Add(w.table, row);
        // The seek must come before make, which loads whatever row the recordset stands on.
        w.recordset().Seek(QStringLiteral("="), {5});
        window.reset(w.make());
        window->show();

        // For the first window this reads DELETE FROM Motors WHERE lngMotorID = 5. Both ways use
        // the same statement: run on the file in place, or handed to Replace for the file that is
        // moved over it.
        const QByteArray deletion = QByteArray("DELETE FROM ") + w.table + " WHERE " + w.key + " = 5";
        if (GetParam() == Leaving::DeletedByAnotherProgram)
            file_ways::RunScript(path, deletion);
        else
            file_ways::Replace(path, file_ways::Way::MovedOver, deletion);
        // The edit is typed after the row has gone, so Save has a change to store and no record to
        // store it in.
        window->findChild<QLineEdit *>(QString::fromLatin1(w.nameBox))->setText(QStringLiteral("Edited-5"));
        auto *save = window->findChild<QPushButton *>(QStringLiteral("cmdSave"));

        // The file another program wrote is told first (the change was meant for the file as it was); the next
        // Save finds the record gone.
        dialogs.QueueAnswer(ui::Answer::OK);
        save->click();
        QApplication::processEvents();
        ASSERT_FALSE(dialogs.Shown().empty());
        EXPECT_EQ(dialogs.Shown().back().title, texts::LoadLanguageString(3577));
        dialogs.QueueAnswer(ui::Answer::OK);
        save->click();
        QApplication::processEvents();
        ASSERT_FALSE(dialogs.Shown().empty());
        // Shown keeps the earlier notice too, so it is the text and title, not the non-empty
        // check, that prove the second Save spoke.
        EXPECT_EQ(dialogs.Shown().back().text, gone);
        EXPECT_EQ(dialogs.Shown().back().title, texts::LoadLanguageString(3734));
        // The whole table is counted, so a row added again under another key would be noticed as
        // well.
        EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM %1").arg(QString::fromLatin1(w.table))), 0);
        // The refused Save must not leave an edit pending in the shared recordset.
        EXPECT_EQ(w.recordset().EditMode(), dao::EditMode::None);
        window.reset();
        // Clears away a replaced catalog kept under this name before the next window's turn; when
        // there is none, remove just returns false.
        QFile::remove(path + QStringLiteral(".old"));
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, RecordGone,
                         ::testing::Values(Leaving::DeletedByAnotherProgram, Leaving::CatalogMovedOverWithoutIt),
                         [](const ::testing::TestParamInfo<Leaving> &info) {
                             // The suffix becomes part of the test name, where GoogleTest accepts
                             // only letters, digits and underscores.
                             return info.param == Leaving::DeletedByAnotherProgram ? std::string("Deleted")
                                                                                   : std::string("MovedOver");
                         });

} // namespace
