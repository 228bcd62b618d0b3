#include "catalog_lookups/windows/RecordWindows.h"

#include "foundation/errors/ErrorReport.h"
#include "foundation/state/AppState.h"
#include "platform/dao/Value.h"
#include "platform/ui/Dialogs.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/Databases.h"
#include "database/RecordHelpers.h"
#include "catalog_lookups/CurrentSystem.h"

#include <QMetaObject>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <memory>
#include <optional>

namespace catalog_lookups {
namespace {

QPointer<QWidget> g_linearMotorWindow;

// Seeks the product of the system row; a missing one is told and the first row is made current.
void SeekProduct(dao::Recordset &products, const dao::Value &id, const QString &missingText)
{
    products.Seek(QStringLiteral("="), {id});
    if (products.NoMatch()) {
        texts::ShowNotice(DatabaseNotice(missingText));
        products.MoveFirst();
    }
}

void Load(QWidget *window)
{
    if (window->metaObject()->indexOfMethod("Load()") >= 0)
        QMetaObject::invokeMethod(window, "Load", Qt::DirectConnection);
}

// Creates the window (the user is told when it is not available), sets its property, loads it and,
// for an existing record, clears DataChanged; then shows it modal and deletes it. False when the window
// is not available.
bool ShowModalRecordWindow(const char *name, const char *property = nullptr, bool value = false,
                           bool clearDataChanged = false)
{
    std::unique_ptr<QWidget> window(ui::OpenWindow(QString::fromLatin1(name)));
    if (!window)
        return false;
    if (property)
        window->setProperty(property, value);
    Load(window.get());
    if (clearDataChanged)
        Flags().DataChanged = false;
    ui::ShowModal(window.get());
    return true;
}

bool ShowLinearMotorWindow()
{
    if (!g_linearMotorWindow) {
        g_linearMotorWindow = ui::OpenWindow(QStringLiteral("frmLinearMotorSpecs"));
        if (!g_linearMotorWindow)
            return false;
        g_linearMotorWindow->setAttribute(Qt::WA_DeleteOnClose);
    }
    Load(g_linearMotorWindow);
    g_linearMotorWindow->show();
    g_linearMotorWindow->raise();
    g_linearMotorWindow->activateWindow();
    return true;
}

// What differs between the electric cylinder, slide and rodless positioner openers.
struct ProductWindow {
    const char *window;
    const char *identifierField;
    dao::Recordset &products;
    const char *missingText;
    const char *procedure;
};

bool ShowProductWindow(const ProductWindow &w, std::int32_t systemId)
{
    try {
        std::int32_t id = -1;
        if (systemId > 0) {
            dao::Recordset &systems = *Databases().tblSystems;
            systems.Seek(QStringLiteral("="), {systemId});
            if (systems.NoMatch())
                return false;
            id = dao::ToLong(StoredIdentifier(systems, w.identifierField));
            if (id != -1)
                SeekProduct(w.products, id, QString::fromLatin1(w.missingText));
        }
        const bool adding = id == -1;
        ShowModalRecordWindow(w.window, "AddFlag", adding, !adding);
        return true;
    } catch (...) {
        errors::ReportCurrentException(QString::fromLatin1(w.procedure));
        return false;
    }
}

} // namespace

bool AmpShow(bool stepper, std::int32_t systemId)
{
    try {
        database::SharedDatabases &d = Databases();
        dao::Recordset &systems = stepper ? *d.tblStepSystems : *d.tblSystems;
        dao::Recordset &amps = stepper ? *d.tblStepAmps : *d.tblAmps;
        if (systemId > 0) {
            systems.Seek(QStringLiteral("="), {systemId});
            if (systems.NoMatch())
                texts::ShowNotice(DatabaseNotice(kSystemGone));
            else
                SeekProduct(amps, StoredIdentifier(systems, "AmpID"), texts::LoadLanguageString(kAmpNotFound));
        }
        ShowModalRecordWindow(stepper ? "frmStepAmpSpecs" : "frmAmpSpecs");
        return true;
    } catch (...) {
        errors::ReportCurrentException(QStringLiteral("AmpShow in mdlCode"));
        return false;
    }
}

bool MotorShow(bool stepper, std::int32_t systemId)
{
    try {
        database::SharedDatabases &d = Databases();
        dao::Recordset &systems = stepper ? *d.tblStepSystems : *d.tblSystems;
        dao::Recordset &motors = stepper ? *d.tblStepMotors : *d.tblMotors;
        if (systemId > 0) {
            systems.Seek(QStringLiteral("="), {systemId});
            if (systems.NoMatch())
                return false;
            SeekProduct(motors, StoredIdentifier(systems, "MotorID"), texts::LoadLanguageString(kMotorNotFound));
        }
        const QString kind = dao::ToText(database::NullCheck(motors.Fields(QStringLiteral("strMType")), QString()));
        if (kind == QStringLiteral("Spindle"))
            return true;
        if (kind == QStringLiteral("Linear"))
            ShowLinearMotorWindow();
        else
            ShowModalRecordWindow(stepper ? "frmStepMotorSpecs" : "frmMotorSpecs");
        return true;
    } catch (...) {
        errors::ReportCurrentException(QStringLiteral("MotorShow in mdlCode"));
        return false;
    }
}

bool ActuatorShow(std::int32_t systemId)
{
    return ShowProductWindow({"frmActuatorSpecs", "lngActuatorID", *Databases().tblActuators,
                              "Actuator record for selected system is missing.", "ActuatorShow in mdlCode"},
                             systemId);
}

bool SlideShow(std::int32_t systemId)
{
    return ShowProductWindow({"frmSlideSpecs", "lngSlideID", *Databases().tblSlides,
                              "Slide record for selected system is missing.", "SlideShow in mdlCode"},
                             systemId);
}

bool RodlessActuatorShow(std::int32_t systemId)
{
    return ShowProductWindow({"frmRodlessActuatorSpecs", "lngSlideID", *Databases().tblSlides,
                              "Rodless positioner record for selected system is missing.",
                              "RodlessActuatorShow in mdlCode"},
                             systemId);
}

void SpeedTorqueEntryShow(bool customMode)
{
    if (!catalog_lookups::Exists())
        return;
    ShowModalRecordWindow("frmSpeedTorqueEntry", "CustomMode", customMode);
}

QWidget *LinearMotorWindow() { return g_linearMotorWindow; }

} // namespace catalog_lookups
