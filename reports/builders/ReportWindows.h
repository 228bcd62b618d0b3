#pragma once
// What the report builders need of windows, apart from the windows themselves: the report setup dialog,
// the busy look of a running mechanism report, the profile editor's chart, the large curve windows as
// hidden drawing surfaces and the catalog record windows as sources of shown values. The window library
// gives the program's (reports/builders/windows); tests give their own.
//
// A window a builder uses stays as it was when it was open; one the builder loaded for the purpose is
// loaded hidden and unloaded again when its handle goes, on every way out.
#include "common/texts/Notice.h"

#include <QImage>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace reports {

// The large curve windows: servo and gearmotor "frmLargeNTCurve", step "frmStepLargeNTCurve", linear
// motor "frmLargeNFCurve", electric cylinder, rodless actuator and slide "frmLargeActuatorNFCurve".
enum class CurveKind { Servo, Step, Linear, Actuator };
QString CurveWindowName(CurveKind kind);

// Flags a builder gives a curve window before it draws; those left empty keep what the window object
// holds. Setting them does not load the window.
struct CurveFlags {
    std::optional<bool> reportMode;
    std::optional<bool> showPeakPoints;      // logShowPeakPoints
    std::optional<bool> peaksFromMechanism;  // logShowPeaksFromMech
    std::optional<bool> maxSpeedPoint;       // MaxSpeedPointShow
    std::optional<bool> showingSearchResult; // ShowingSearchResult
};

// A curve window in use. Failures raise AppError.
class CurveWindow {
public:
    virtual ~CurveWindow() = default;
    virtual QString SpeedUnits() const = 0;
    // The torque unit (servo, step) or force unit (linear motor, cylinder) of the window's lists.
    virtual QString LoadUnits() const = 0;
    virtual bool CustomMode() const = 0;
    // Draws the current system again for the window's flags; a servo window with this derating of the
    // continuous curve (N-m), the others ignore it.
    virtual void Draw(float deratingNm = 0) = 0;
    // The chart as it stands, written as a Windows bitmap.
    virtual void PictureSave(const QString &path) = 0;
    // The chart as it stands, drawn as the bitmap PictureSave writes; the function returned reads that
    // bitmap back, also once this handle and its window are gone: a builder lets a window it loaded go
    // first, so that the window's drawing buffer and the picture are not in memory together. `shownPath`
    // names the picture in a failure.
    virtual std::function<QImage()> PictureDraw(const QString &shownPath) = 0;
};

// A record window in use (specification and dimension windows), read by control names: a control array
// element is named "name(index)". Failures raise AppError (91 for a control the window lacks).
class RecordWindow {
public:
    virtual ~RecordWindow() = default;
    virtual QVariant Property(const char *name) const = 0;
    // A text box's text, a label's or button's caption, a list's shown text, a frame's title.
    virtual QString Text(const QString &control) const = 0;
    // The control's own visibility setting, which holds also while the window is hidden.
    virtual bool Shown(const QString &control) const = 0;
    // The picture a picture control shows; a null image when it shows none.
    virtual QImage Picture(const QString &control) const = 0;
};

// A record window's figures computed without the window, for a builder that asks for a window it would
// otherwise load: whether they stand for the window as it would load now (else it loads hidden), and the
// figures, made from the properties the window would be given before its load. Figures of a catalog
// record are of the current row of its recordset, or of the row FiguresMotorId names.
struct RecordFigures {
    std::function<bool()> standForWindow;
    std::function<std::unique_ptr<RecordWindow>(const QVariantMap &beforeLoad)> make;
};
void RecordFiguresRegister(const QString &windowName, RecordFigures figures);
// The figures registered for the window when they stand for it now, else none.
std::unique_ptr<RecordWindow> RecordFiguresOf(const QString &windowName, const QVariantMap &beforeLoad);
bool RecordFiguresStand(const QString &windowName);
// The motor a motor window's figures are of, by its lngMotorID, in place of the current row of tblMotors.
inline const QString FiguresMotorId = QStringLiteral("FiguresMotorId");
// The record a record window shows, by its identifier, as its opener names it before its load.
inline const QString RecordWindowId = QStringLiteral("RecordID");

class ReportWindows {
public:
    virtual ~ReportWindows() = default;

    // The report setup dialog, modal: true when the user chose Print.
    virtual bool SetupConfirm() = 0;
    // Tells the user what a builder found (a document that cannot be replaced, a missing record).
    virtual void Tell(const texts::Notice &notice) = 0;
    // The busy look of a mechanism report: the hourglass pointer and the main window's project tree
    // disabled; false puts both back.
    virtual void Busy(bool busy) = 0;

    // The profile editor's picture of mechanism `mechId`'s profile, written to path: its chart drawn
    // from the stored points without the highlighted segment, or, for a profile defined by duty cycle,
    // its duty-cycle picture. An editor of that mechanism that is showing stays so and shows its chart as before.
    virtual void ProfilePictureSave(std::int32_t mechId, bool dutyCycle, const QString &path) = 0;

    // The window of that name asked for the print: the builder reads it as it stands (a curve window when it
    // draws the system asked, a record window when it shows the record asked). Another open window is never
    // read nor changed: it may hold another record, or figures typed and not saved.
    virtual bool IsLoaded(const QString &windowName) = 0;
    // Flags for the curve window that asked, and for one loaded later.
    virtual void CurveFlagsSet(CurveKind kind, const CurveFlags &flags) = 0;
    // The curve window drawing the system `systemId`: the one that asked when it draws that system, else one
    // loaded hidden now for it (its load draws once).
    virtual std::unique_ptr<CurveWindow> CurveWindowUse(CurveKind kind, std::int32_t systemId) = 0;
    // A record window showing the record RecordWindowId in `beforeLoad` names (none named: the current row of
    // its recordset): the window that asked for the print as it stands, when it is that window on that record;
    // else its figures without the window where they stand for it, or one loaded hidden now with these
    // properties set before its load.
    virtual std::unique_ptr<RecordWindow> RecordWindowUse(const QString &windowName,
                                                          const QVariantMap &beforeLoad = {}) = 0;
};

} // namespace reports
