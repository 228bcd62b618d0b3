/*
 * Gives the report builders access to the program's real windows, through handles that hide
 * whether a window was already open or was made for the print. A request first looks at the window
 * that started the report, and a curve request also at one this print still holds; otherwise a
 * hidden window is made, given its properties and loaded. A handle deletes its window only when
 * the window was made for it, so the user's own windows stay open. Curve flags are remembered by
 * kind, so that windows made later start with them too. Failures to find a window or control are
 * thrown as AppError for the caller to report.
 */
#include "reports/windows/builders/ProgramReportWindows.h"

#include "foundation/errors/AppError.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/windows/binding/Controls.h"
#include "common/windows/texts/ShowNotice.h"
#include "curves/state/CurveWindowObject.h"
#include "curves/windows/CurveChart.h"
#include "curves/windows/frmLargeActuatorNFCurve.h"
#include "curves/windows/frmLargeNFCurve.h"
#include "curves/windows/frmLargeNTCurve.h"
#include "curves/windows/frmStepLargeNTCurve.h"
#include "reports/builders/ReportPictures.h"
#include "reports/windows/setup/ReportSetupWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPixmap>
#include <QScopeGuard>
#include <QTextEdit>

namespace reports {
namespace {

errors::AppError MissingControl(const QString &window, const QString &control)
{
    return errors::AppError(ErrorNumbers::ObjectNotSet,
                            QStringLiteral("The window %1 has no control %2.").arg(window, control));
}

// A window of the registry, made hidden; its Load() (when it has one) runs after `beforeLoad` is set.
QWidget *WindowMake(const QString &windowName, const QVariantMap &beforeLoad)
{
    QWidget *window = ui::Windows().Create(windowName, nullptr);
    if (!window)
        throw errors::AppError(ErrorNumbers::ObjectNotSet, ui::NotAvailableText(windowName));
    // The properties go in before Load runs, so that Load can already use values such as the
    // SystemID to show.
    for (auto it = beforeLoad.cbegin(); it != beforeLoad.cend(); ++it)
        window->setProperty(it.key().toLatin1().constData(), it.value());
    // Load is found by name at run time because the registry returns plain widgets; a window
    // without it is used as it was created.
    if (window->metaObject()->indexOfMethod("Load()") >= 0)
        QMetaObject::invokeMethod(window, "Load");
    return window;
}

// A window in use: deleted at the end when it was made for this use.
class WindowHold {
public:
    WindowHold(QWidget *window, bool owned) : window_(window), owned_(owned) {}
    ~WindowHold()
    {
        // The guarded pointer is null if the window was destroyed earlier, and deleting null does
        // nothing, so the window is not deleted twice.
        if (owned_)
            delete window_.data();
    }
    // A copy of an owning hold would delete the same window a second time.
    WindowHold(const WindowHold &) = delete;
    WindowHold &operator=(const WindowHold &) = delete;

    QWidget *Window() const
    {
        // The user may close a window while the report runs, so each use asks again instead of
        // keeping the raw pointer.
        if (!window_)
            throw errors::AppError(ErrorNumbers::ObjectNotSet, QStringLiteral("The window has been closed."));
        return window_.data();
    }

private:
    QPointer<QWidget> window_;
    bool owned_;
};

// --- curve windows ------------------------------------------------------------------------------------------

curves::CurveFrame &FrameOf(QWidget *window)
{
    // Each window class is tried in turn because Frame() is reached through the concrete type. A
    // new kind of large curve window needs its own case here, or it ends in the error below.
    if (auto *w = qobject_cast<curves::frmLargeNTCurve *>(window))
        return w->Frame();
    if (auto *w = qobject_cast<curves::frmStepLargeNTCurve *>(window))
        return w->Frame();
    if (auto *w = qobject_cast<curves::frmLargeNFCurve *>(window))
        return w->Frame();
    if (auto *w = qobject_cast<curves::frmLargeActuatorNFCurve *>(window))
        return w->Frame();
    throw errors::AppError(ErrorNumbers::ObjectNotSet,
                           QStringLiteral("%1 is no curve window.").arg(window->objectName()));
}

// A curve window as the builders see it. The frame is looked up anew on each call through the
// hold, so a window closed in between raises an error instead of leaving a dangling reference.
class ProgramCurveWindow final : public CurveWindow {
public:
    ProgramCurveWindow(CurveKind kind, QWidget *window, bool owned) : kind_(kind), hold_(window, owned) {}

    QString SpeedUnits() const override { return FrameOf(hold_.Window()).SpeedUnitText(); }
    QString LoadUnits() const override { return FrameOf(hold_.Window()).ForceUnitText(); }
    bool CustomMode() const override { return hold_.Window()->property("CustomMode").toBool(); }

    void Draw(float deratingNm) override
    {
        QWidget *window = hold_.Window();
        // The actuator window computes and plots its own curves and takes no derating, so
        // deratingNm is unused on this path.
        if (auto *actuator = qobject_cast<curves::frmLargeActuatorNFCurve *>(window)) {
            actuator->CurvesGenerate(); // each reports its own failure
            actuator->PlotCurves();
            return;
        }
        curves::CurveWindowObject &object = FrameOf(window).Object();
        const float chosen = object.CurrentDeratingValue;
        // Puts the user's derating back on every way out, also when Replot throws. With 0.5 chosen
        // and 0.2 asked for a servo, the curve is plotted at 0.2 and the value is 0.5 again
        // afterwards.
        const auto chosenBack = qScopeGuard([&] { object.CurrentDeratingValue = chosen; });
        // Other kinds are replotted with the derating already chosen in the window.
        if (kind_ == CurveKind::Servo)
            object.CurrentDeratingValue = deratingNm;
        FrameOf(window).Replot();
    }

    void PictureSave(const QString &path) override { curves::ChartPictureSave(FrameOf(hold_.Window()).Chart(), path); }
    std::function<QImage()> PictureDraw(const QString &shownPath) override
    {
        // The chart is captured now and read only when the returned function is called. The shared
        // pointer keeps it alive until then and lets the function be copied, as std::function
        // requires.
        auto drawn = std::make_shared<curves::DrawnChart>(FrameOf(hold_.Window()).Chart(), shownPath);
        return [drawn] { return drawn->Read(); };
    }

private:
    CurveKind kind_;
    WindowHold hold_;
};

// --- record windows -----------------------------------------------------------------------------------------

class ProgramRecordWindow final : public RecordWindow {
public:
    ProgramRecordWindow(QWidget *window, bool owned) : hold_(window, owned) {}

    QVariant Property(const char *name) const override { return hold_.Window()->property(name); }

    QString Text(const QString &control) const override
    {
        // Each kind of control keeps its caption or content under a different getter, so the type
        // decides which one is read. Anything else falls through to a "text" property, which reads
        // as an empty string when the control has none.
        QWidget *c = Control(control);
        if (auto *box = qobject_cast<QLineEdit *>(c))
            return box->text();
        if (auto *label = qobject_cast<QLabel *>(c))
            return label->text();
        if (auto *list = qobject_cast<QComboBox *>(c))
            return list->currentText();
        if (auto *button = qobject_cast<QAbstractButton *>(c))
            return button->text();
        if (auto *frame = qobject_cast<QGroupBox *>(c))
            return frame->title();
        if (auto *text = qobject_cast<QTextEdit *>(c))
            return text->toPlainText();
        return c->property("text").toString();
    }

    // Asks for the control's own hidden state, not isVisible(): in a window loaded hidden,
    // isVisible() would be false for every control.
    bool Shown(const QString &control) const override { return !Control(control)->isHidden(); }

    QImage Picture(const QString &control) const override
    {
        QWidget *c = Control(control);
        // A label gives its pixmap and a button its icon at the button's icon size; other controls
        // give a null image.
        if (auto *label = qobject_cast<QLabel *>(c))
            return label->pixmap().toImage();
        if (auto *button = qobject_cast<QAbstractButton *>(c))
            return button->icon().pixmap(button->iconSize()).toImage();
        return QImage();
    }

private:
    // "name" or a control array's element "name(index)".
    QWidget *Control(const QString &name) const
    {
        QWidget *window = hold_.Window();
        // "lblValue(3)" is split into the name "lblValue" and the index "3": mid() yields "3)" and
        // chopped(1) drops the bracket. A name without brackets is looked up directly as an object
        // name.
        const qsizetype open = name.indexOf(QLatin1Char('('));
        QWidget *control = open > 0 && name.endsWith(QLatin1Char(')'))
                               ? binding::FindControl(window, name.left(open), name.mid(open + 1).chopped(1))
                               : window->findChild<QWidget *>(name);
        if (!control)
            throw MissingControl(window->objectName(), name);
        return control;
    }

    WindowHold hold_;
};

QWidget *ProjectTree()
{
    // Null when the main window does not exist, so callers have to check before using the tree.
    QWidget *main = LoadedWindow(QStringLiteral("frmProjectWindow"));
    return main ? main->findChild<QWidget *>(QStringLiteral("tvProjects")) : nullptr;
}

} // namespace

QWidget *LoadedWindow(const QString &windowName)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == windowName)
            return window;
    }
    return nullptr;
}

ProgramReportWindows::ProgramReportWindows(QWidget *caller) : caller_(caller) {}

bool ProgramReportWindows::SetupConfirm() { return ReportSetupConfirm(caller_); }

void ProgramReportWindows::Tell(const texts::Notice &notice) { texts::ShowNotice(notice); }

void ProgramReportWindows::Busy(bool busy)
{
    // Calls are not counted: a second Busy(true) changes nothing, and one Busy(false) ends the
    // busy state however often it was started.
    if (busy == hourglass_.has_value())
        return;
    if (busy)
        hourglass_.emplace();
    else
        hourglass_.reset();
    // The tree is locked while a report runs, so the user cannot change the selection under it.
    // Only Busy(false) unlocks it again.
    if (QWidget *tree = ProjectTree())
        tree->setEnabled(!busy);
}

void ProgramReportWindows::ProfilePictureSave(std::int32_t mechId, bool dutyCycle, const QString &path)
{
    const QString name = QStringLiteral("frmTriangleProfile");
    // An editor open on another mechanism is left alone: the picture is drawn by one made for this one.
    QWidget *open = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && window->property("MechId").toInt() == mechId)
            open = window;
    }
    // Remembered before any plotting, because only an editor the user can see needs its normal
    // picture drawn again afterwards.
    const bool showing = open && open->isVisible();
    QWidget *made = nullptr;
    if (!open) {
        made = ui::Windows().CreateForRecord(name, mechId);
        if (!made)
            throw errors::AppError(ErrorNumbers::ObjectNotSet, ui::NotAvailableText(name));
    }
    // Declared before the guard below, so it is destroyed after it and an editor made here still
    // exists when the guard resets its flag.
    WindowHold hold(open ? open : made, open == nullptr);
    QWidget *editor = hold.Window();
    // The duty cycle picture is already in the sample label, so it is written as it stands,
    // without a replot.
    if (dutyCycle) {
        auto *sample = editor->findChild<QLabel *>(QStringLiteral("picSample"));
        if (!sample)
            throw MissingControl(name, QStringLiteral("picSample"));
        PictureWrite(sample->pixmap().toImage(), path);
        return;
    }
    // The plot is drawn with the segment hidden for the report; the guard clears the flag again on
    // every way out.
    editor->setProperty("logHideSegment", true);
    const auto segmentBack = qScopeGuard([&] {
        if (QWidget *w = hold.Window()) {
            w->setProperty("logHideSegment", false);
            if (showing)
                QMetaObject::invokeMethod(w, "ProfilePlot");
        }
    });
    QMetaObject::invokeMethod(editor, "ProfilePlot");
    // Starts as false, so an editor whose save method could not be called also counts as not
    // saved.
    bool saved = false;
    QMetaObject::invokeMethod(editor, "ChartPictureSave", Q_RETURN_ARG(bool, saved), Q_ARG(QString, path));
    if (!saved) // the editor has told the user why; the template gets a blank picture in its place
        PictureWrite(QImage(), path);
}

// Only the window that started the report counts here; another open window of that name gives
// false.
bool ProgramReportWindows::IsLoaded(const QString &windowName) { return AskingWindow(windowName, {}) != nullptr; }

void ProgramReportWindows::CurveFlagsSet(CurveKind kind, const CurveFlags &flags)
{
    QVariantMap given;
    const std::pair<const char *, const std::optional<bool> &> named[] = {
        {"ReportMode", flags.reportMode},
        {"logShowPeakPoints", flags.showPeakPoints},
        {"logShowPeaksFromMech", flags.peaksFromMechanism},
        {"MaxSpeedPointShow", flags.maxSpeedPoint},
        {"ShowingSearchResult", flags.showingSearchResult}};
    // A flag without a value is left out, so it keeps what an earlier call gave it. Setting
    // reportMode first and showPeakPoints in a second call leaves both in the kept map.
    for (const auto &[property, value] : named)
        if (value)
            given.insert(QString::fromLatin1(property), *value);
    QVariantMap &kept = curveFlags_[kind];
    // Merges over the kept flags: a repeated name takes the new value and the others stay.
    kept.insert(given);
    for (QWidget *window : {AskingWindow(CurveWindowName(kind), {}), loadedCurves_[kind].data()})
        if (window)
            for (auto it = given.cbegin(); it != given.cend(); ++it)
                window->setProperty(it.key().toLatin1().constData(), it.value());
}

std::unique_ptr<CurveWindow> ProgramReportWindows::CurveWindowUse(CurveKind kind, std::int32_t systemId)
{
    const QString name = CurveWindowName(kind);
    // The window that asked, or one this print loaded and still holds (a sheet's picture drawn in the sheet's
    // own window), when it draws the system asked.
    for (QWidget *window : {AskingWindow(name, {}), loadedCurves_[kind].data()})
        if (window && window->property("SystemID").toInt() == systemId)
            return std::make_unique<ProgramCurveWindow>(kind, window, false);
    // A copy, so that the SystemID added for this window does not stay among the flags kept for
    // the kind.
    QVariantMap beforeLoad = curveFlags_[kind];
    beforeLoad.insert(QStringLiteral("SystemID"), systemId);
    QWidget *loaded = WindowMake(name, beforeLoad);
    // Lets a later request for the same system share this window. Such a second handle does not
    // own it, so the handle returned here has to live longer; once it goes, the guarded pointer
    // turns null and the next request loads a new window.
    loadedCurves_[kind] = loaded;
    return std::make_unique<ProgramCurveWindow>(kind, loaded, true);
}

QWidget *ProgramReportWindows::AskingWindow(const QString &windowName, const QVariantMap &beforeLoad) const
{
    QWidget *caller = caller_.data();
    if (!caller || caller->objectName() != windowName)
        return nullptr;
    // Without a record id the window name alone decides, as in the calls that pass an empty map.
    // With one, a caller showing record 12 is refused when 15 is asked, and its own record stays
    // untouched.
    const QVariant asked = beforeLoad.value(RecordWindowId);
    if (asked.isValid() && caller->property("RecordID").toInt() != asked.toInt())
        return nullptr;
    return caller;
}

std::unique_ptr<RecordWindow> ProgramReportWindows::RecordWindowUse(const QString &windowName,
                                                                    const QVariantMap &beforeLoad)
{
    // The asking window comes first and is used as it stands, without the beforeLoad properties.
    // Next come figures obtained without making a window here, and only when there are none is a
    // hidden window loaded, owned by the returned handle.
    if (QWidget *asking = AskingWindow(windowName, beforeLoad))
        return std::make_unique<ProgramRecordWindow>(asking, false);
    if (auto figures = RecordFiguresOf(windowName, beforeLoad))
        return figures;
    return std::make_unique<ProgramRecordWindow>(WindowMake(windowName, beforeLoad), true);
}

} // namespace reports
