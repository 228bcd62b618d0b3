#pragma once
// The program's windows for the report builders: the report setup dialog, the main window's project
// tree, the profile editor, the large curve windows and the catalog record windows: a curve window found
// open on the system asked, a record window that asked for the print, or either made through the window
// registry for the system or record asked and loaded hidden.
#include "platform/ui/Dialogs.h"
#include "reports/builders/ReportWindows.h"

#include <QPointer>
#include <QVariantMap>

#include <map>
#include <optional>

class QWidget;

namespace reports {

class ProgramReportWindows final : public ReportWindows {
public:
    // `caller`: the window the report was started from (the owner of the dialogs it shows).
    explicit ProgramReportWindows(QWidget *caller);

    bool SetupConfirm() override;
    void Tell(const texts::Notice &notice) override;
    void Busy(bool busy) override;
    void ProfilePictureSave(std::int32_t mechId, bool dutyCycle, const QString &path) override;
    bool IsLoaded(const QString &windowName) override;
    void CurveFlagsSet(CurveKind kind, const CurveFlags &flags) override;
    std::unique_ptr<CurveWindow> CurveWindowUse(CurveKind kind, std::int32_t systemId) override;
    std::unique_ptr<RecordWindow> RecordWindowUse(const QString &windowName, const QVariantMap &beforeLoad) override;

private:
    // The window that asked for the print, when it is `windowName` and shows the record `beforeLoad` names.
    QWidget *AskingWindow(const QString &windowName, const QVariantMap &beforeLoad) const;

    QPointer<QWidget> caller_;
    std::optional<ui::BusyPointer> hourglass_;
    // The flags set for each kind of curve window: given to the windows in use at once, and to one made later.
    std::map<CurveKind, QVariantMap> curveFlags_;
    // The curve window of each kind this print loaded, while the handle that owns it lives.
    std::map<CurveKind, QPointer<QWidget>> loadedCurves_;
};

// The open window of that name (shown or hidden), or null.
QWidget *LoadedWindow(const QString &windowName);

} // namespace reports
