/*
 * Opens the specification and curve entry windows for a system's drive, motor or other product.
 * The usual path is to seek the system row, seek the product it names, read the identifier of the
 * row then current, and hand that to the window as a property before its Load runs. The seeks move
 * the shared recordsets, and the product recordset stays on the row that was found. Windows are
 * modal and deleted after use, except the linear motor window, which stays open beside the others
 * and is reused. The Show functions for products report their errors; RecordAdd and the curve
 * entry functions let them pass to the caller.
 */
#include "catalog_lookups/windows/RecordWindows.h"

#include "foundation/errors/ErrorReport.h"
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
#include <QVariantMap>
#include <QWidget>

#include <memory>
#include <optional>

namespace catalog_lookups {
namespace {

// The one linear motor window. It deletes itself on closing, and the QPointer then turns null,
// which makes the next call open a new one.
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
    // The Load slot is optional; a window without it is shown with just its properties set.
    if (window->metaObject()->indexOfMethod("Load()") >= 0)
        QMetaObject::invokeMethod(window, "Load", Qt::DirectConnection);
}

void Give(QWidget *window, const QVariantMap &properties)
{
    // A name the window does not declare becomes a dynamic property without any error, so the keys
    // have to match the window's property names exactly.
    for (auto it = properties.constBegin(); it != properties.constEnd(); ++it)
        window->setProperty(it.key().toLatin1().constData(), it.value());
}

// The identifier of the row `products` stands on; 0 without one.
std::int32_t ShownId(dao::Recordset &products, const char *field)
{
    // An empty recordset, or one moved past either end, has no row to read from.
    if (products.Bof() || products.Eof())
        return 0;
    return dao::ToLong(products.Get(QString::fromLatin1(field)));
}

// Creates the window (the user is told when it is not available), gives it `properties`, loads it, shows
// it modal and deletes it. False when the window is not available.
bool ShowModalRecordWindow(const QString &name, const QVariantMap &properties, bool busy = false)
{
    std::optional<ui::BusyPointer> hourglass;
    if (busy)
        hourglass.emplace();
    // Owned here, so the window is deleted on every way out, also when an exception passes
    // through.
    std::unique_ptr<QWidget> window(ui::OpenWindow(name));
    if (!window)
        return false;
    Give(window.get(), properties);
    Load(window.get());
    // The busy pointer covers opening and loading only; it has to be gone before the modal window
    // waits for the user.
    hourglass.reset();
    ui::ShowModal(window.get());
    return true;
}

bool ShowLinearMotorWindow(const QVariantMap &properties)
{
    if (!g_linearMotorWindow) {
        g_linearMotorWindow = ui::OpenWindow(QStringLiteral("frmLinearMotorSpecs"));
        if (!g_linearMotorWindow)
            return false;
        g_linearMotorWindow->setAttribute(Qt::WA_DeleteOnClose);
    } else {
        // The open window loads another motor only once its own edit is saved or dropped.
        bool mayLoad = true;
        // The call is direct, so the answer is in mayLoad when it returns. A window without this
        // method keeps the preset true and is loaded again.
        if (g_linearMotorWindow->metaObject()->indexOfMethod("MayLoadAgain()") >= 0)
            QMetaObject::invokeMethod(g_linearMotorWindow, "MayLoadAgain", Qt::DirectConnection,
                                      Q_RETURN_ARG(bool, mayLoad));
        if (!mayLoad) {
            g_linearMotorWindow->raise();
            g_linearMotorWindow->activateWindow();
            // The window keeps the motor it shows and only comes to the front; this still counts
            // as shown.
            return true;
        }
    }
    // From here a new window and a reused one go the same way: properties first, then Load, which
    // can rely on them.
    Give(g_linearMotorWindow, properties);
    Load(g_linearMotorWindow);
    g_linearMotorWindow->show();
    g_linearMotorWindow->raise();
    g_linearMotorWindow->activateWindow();
    return true;
}

// What differs between the electric cylinder, slide and rodless positioner openers.
struct ProductWindow {
    const char *window;
    // Used on both sides: it names the column of the system row that holds the product's
    // identifier and the column of the product row itself.
    const char *identifierField;
    dao::Recordset &products;
    const char *missingText;
    const char *procedure;
};

bool ShowProductWindow(const ProductWindow &w, std::int32_t systemId)
{
    try {
        // -1 stands for no product and leads to adding a new one. It stays when no system is
        // given, and a system row may hold it too.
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
        // For a system whose stored identifier is 34, RecordID is 34, or the first row's
        // identifier when product 34 is missing, because SeekProduct has moved there. With -1 the
        // window gets AddFlag true and RecordID 0.
        ShowModalRecordWindow(QString::fromLatin1(w.window),
                              {{QStringLiteral("AddFlag"), adding},
                               {QStringLiteral("RecordID"), adding ? 0 : ShownId(w.products, w.identifierField)}});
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
        // The flag picks the system table and the drive table together, since a system's AmpID
        // refers to the drives of its own kind.
        dao::Recordset &systems = stepper ? *d.tblStepSystems : *d.tblSystems;
        dao::Recordset &amps = stepper ? *d.tblStepAmps : *d.tblAmps;
        std::int32_t ampId = 0; // none: the row the drive recordset stands on
        if (systemId > 0) {
            systems.Seek(QStringLiteral("="), {systemId});
            if (systems.NoMatch()) {
                // A system that is gone is told, and the window opens all the same with RecordID
                // 0.
                texts::ShowNotice(DatabaseNotice(kSystemGone));
            } else {
                SeekProduct(amps, StoredIdentifier(systems, "AmpID"), texts::LoadLanguageString(kAmpNotFound));
                ampId = ShownId(amps, "lngAmpID");
            }
        }
        ShowModalRecordWindow(stepper ? QStringLiteral("frmStepAmpSpecs") : QStringLiteral("frmAmpSpecs"),
                              {{QStringLiteral("AddFlag"), false}, {QStringLiteral("RecordID"), ampId}});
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
        QString systemName;
        if (systemId > 0) {
            systems.Seek(QStringLiteral("="), {systemId});
            if (systems.NoMatch())
                return false;
            systemName = dao::ValueOr(systems.Get(QStringLiteral("SystemName")), QString()).toString();
            SeekProduct(motors, StoredIdentifier(systems, "MotorID"), texts::LoadLanguageString(kMotorNotFound));
        }
        // The type is read after the seek, from the row the recordset now stands on. With no
        // system given that is the row it already stood on, and for a missing motor it is the
        // first row.
        const QString kind = dao::ToText(database::NullCheck(motors.Fields(QStringLiteral("strMType")), QString()));
        // A spindle opens no window, and the call still counts as done.
        if (kind == QStringLiteral("Spindle"))
            return true;
        const QVariantMap opening{{QStringLiteral("AddFlag"), false},
                                  {QStringLiteral("RecordID"), ShownId(motors, "lngMotorID")}};
        if (kind == QStringLiteral("Linear")) {
            QVariantMap linear = opening;
            // Only the linear window is given the system's name; it is empty when the call came
            // without a system or the stored name is Null.
            linear.insert(QStringLiteral("SystemName"), systemName);
            ShowLinearMotorWindow(linear);
        } else {
            ShowModalRecordWindow(stepper ? QStringLiteral("frmStepMotorSpecs") : QStringLiteral("frmMotorSpecs"),
                                  opening);
        }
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

bool RecordAdd(const QString &windowName, bool busy)
{
    // No RecordID is given, as there is no row yet. The answer is false when the window is not
    // available.
    return ShowModalRecordWindow(windowName, {{QStringLiteral("AddFlag"), true}}, busy);
}

std::unique_ptr<QWidget> CurveEntryOpen(const QString &windowName, const CurveEntryOpening &opening)
{
    // Curves belong to a system, so without a valid identifier no window is created. Null
    // therefore means either this or a window that is not available.
    if (opening.systemId <= 0)
        return nullptr;
    std::unique_ptr<QWidget> window(ui::OpenWindow(windowName));
    if (!window)
        return nullptr;
    Give(window.get(), {{QStringLiteral("SystemID"), opening.systemId},
                        {QStringLiteral("SystemName"), opening.systemName},
                        {QStringLiteral("CustomMode"), opening.customMode}});
    Load(window.get());
    // The window is loaded but not shown; the caller owns it and decides when to show it.
    return window;
}

void CurveEntryShow(const QString &windowName, const CurveEntryOpening &opening, bool busy)
{
    std::optional<ui::BusyPointer> hourglass;
    if (busy)
        hourglass.emplace();
    // Held until the modal window returns, then deleted with everything in it.
    const std::unique_ptr<QWidget> window = CurveEntryOpen(windowName, opening);
    hourglass.reset();
    if (window)
        ui::ShowModal(window.get());
}

// Null while no linear motor window exists. The window can delete itself on closing, so callers
// should ask again instead of keeping the pointer.
QWidget *LinearMotorWindow() { return g_linearMotorWindow; }

} // namespace catalog_lookups
