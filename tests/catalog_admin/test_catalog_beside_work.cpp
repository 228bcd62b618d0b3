// The catalog browser kept open beside the work: a stored lead screw opened in its mechanism window with a part
// weight typed and not saved, then every kind of product's specification window the browser offers opened from it and
// left. The mechanism window still holds its edit: its Exit asks about it, Cancel keeps it, and nothing was written.
// From a fresh start on the demo catalog, through the program's own windows.
#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/texts/LanguageStrings.h"
#include "database/Databases.h"
#include "catalog_lookups/windows/RecordWindows.h"
#include "mechanisms/windows/frame/MechanismWindow.h"
#include "mechanisms/windows/frame/MechanismWindowOpen.h"
#include "shell/windows/main/frmProjectWindow.h"
#include "fixtures/Rows.h"
#include "road/FirstStart.h"
#include "road/RoadUser.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace {

using road::FirstStart;

class CatalogBesideWork : public FirstStart {
protected:
    // The motor type of a system the browser lists (servo family).
    static QString MotorType(std::int32_t systemId)
    {
        const auto rs = Databases().dbSystems->OpenRecordset(
            QStringLiteral("SELECT m.strMType FROM Systems s INNER JOIN Motors m ON m.lngMotorID = s.MotorID "
                           "WHERE s.SystemID = %1")
                .arg(systemId),
            dao::RecordsetType::Snapshot);
        return rs->Eof() ? QString() : rs->Get(0).toString();
    }
};

TEST_F(CatalogBesideWork, OpeningSpecificationsFromTheBrowserChangesNothingAMechanismWindowHolds)
{
    NewProject(QStringLiteral("Axes"));
    mechanisms::MechanismWindow *made = NewMechanism("frmLeadScrewMain");
    ASSERT_NE(made, nullptr);
    PartsGiven(*made);
    dialogs.QueueInput(QStringLiteral("Infeed axis"));
    Click(*made, "cmdSave");
    const std::int32_t mechId = fixtures::NewestMechanism();
    ASSERT_GT(mechId, 0);
    Leave(*made);
    ASSERT_TRUE(Main().isVisible());

    road::RoadUser user;
    user.road = "the browser beside an edited lead screw";
    Click(Main(), "cmdBrowseCatalog");
    QWidget *browser = ShownWindow("frmSystemList");
    ASSERT_NE(browser, nullptr);

    QPointer<QWidget> mechanism = mechanisms::MechanismWindowOpen(QStringLiteral("frmLeadScrewMain"),
                                                                  {mechId, Current().CurrentProjectID}, &Main());
    ASSERT_TRUE(mechanism);
    auto *window = qobject_cast<mechanisms::MechanismWindow *>(mechanism.data());
    ASSERT_NE(window, nullptr);
    QWidget *part = PartOpen(*window, "cmdPart", "frmLeadScrewPart");
    Type(*part, "txtWp", QStringLiteral("7"));
    Click(*part, "cmdExit");
    const QStringList stored = fixtures::DatabaseContent(*Databases().dbMech);
    const QStringList catalog = fixtures::DatabaseContent(*Databases().dbSystems);

    // Every product window of every system type the browser lists, opened on the type's first system and left.
    const char *const products[] = {"cmdMotorSpecs", "cmdAmpSpecs", "cmdActuatorSpecs", "cmdSlideSpecs",
                                    "cmdRodlessActuatorSpecs"};
    for (const char *name : {"frmMotorSpecs", "frmAmpSpecs", "frmStepMotorSpecs", "frmStepAmpSpecs", "frmActuatorSpecs",
                             "frmSlideSpecs", "frmRodlessActuatorSpecs"})
        user.OnModal(QString::fromLatin1(name), [](QWidget *specs) { Click(*specs, "cmdExit"); });
    QStringList opened;
    for (QRadioButton *kind : browser->findChildren<QRadioButton *>()) {
        if (!kind->isVisible())
            continue;
        kind->click();
        QApplication::processEvents();
        auto *types = testsupport::ControlNeeded<QComboBox>(*browser, "cmbSystemTypes");
        for (int type = 0; type < types->count(); ++type) {
            types->setCurrentIndex(type);
            QApplication::processEvents();
            auto *systems = testsupport::ControlNeeded<QListWidget>(*browser, "lstSystems");
            if (systems->count() == 0)
                continue;
            systems->setCurrentRow(0);
            QApplication::processEvents();
            const std::int32_t systemId = systems->item(0)->data(Qt::UserRole).toInt();
            for (const char *product : products) {
                auto *button = browser->findChild<QPushButton *>(QLatin1String(product));
                if (!button || !button->isVisible())
                    continue;
                user.modals.clear();
                button->click();
                QApplication::processEvents();
                if (QWidget *linear = catalog_lookups::LinearMotorWindow(); linear && linear->isVisible()) {
                    EXPECT_EQ(MotorType(systemId), QStringLiteral("Linear"));
                    opened << linear->objectName();
                    Click(*linear, "cmdExit");
                    QApplication::processEvents();
                } else {
                    opened << user.modals;
                }
            }
        }
    }
    for (const char *name : {"frmMotorSpecs", "frmAmpSpecs", "frmStepMotorSpecs", "frmStepAmpSpecs",
                             "frmLinearMotorSpecs", "frmActuatorSpecs", "frmSlideSpecs", "frmRodlessActuatorSpecs"})
        EXPECT_TRUE(opened.contains(QLatin1String(name)))
            << name << " was not opened: " << opened.join(u' ').toStdString();
    EXPECT_EQ(fixtures::DatabaseContent(*Databases().dbMech), stored);
    EXPECT_EQ(fixtures::DatabaseContent(*Databases().dbSystems), catalog);

    // The mechanism window still holds the 7 kg: its Exit asks, Cancel keeps the window, No leaves it unsaved.
    const QString question = texts::LoadLanguageString(2584); // "Mechanism data has changed. ..."
    user.Expect(question, ui::Answer::Cancel);
    Leave(*mechanism);
    user.ExpectAllAsked();
    ASSERT_TRUE(mechanism && mechanism->isVisible()) << "Cancel left the mechanism window";
    user.Expect(question, ui::Answer::No);
    Leave(*mechanism);
    user.ExpectAllAsked();
    EXPECT_EQ(fixtures::DatabaseContent(*Databases().dbMech), stored);
    Click(*browser, "cmdExit");
}

} // namespace
