/*
 * Base of the large curve windows: it owns the frame and routes window events and redraws to it
 * through guards that report errors under the old handler names. Derived windows use SystemTake to
 * find their row and ContinuousAndPeakSolve to fill both results.
 */
#include "curves/windows/LargeCurveWindow.h"

#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Recordset.h"
#include "database/Databases.h"
#include "search/SingleSystemProcedures.h"
#include "curves/windows/CurveChart.h"

#include <QCloseEvent>
#include <QLabel>

namespace curves {

LargeCurveWindow::LargeCurveWindow(const QString &windowName, const FrameSpec &spec, QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(windowName);
    frame_ = new CurveFrame(this, spec);
}

LargeCurveWindow::~LargeCurveWindow()
{
    // Covers a window deleted without being closed. The frame is still alive, since child objects
    // go only after this body, and it saves just once even if closeEvent ran before.
    errors::Guard(errors::ProcIn(QStringLiteral("Form_Unload"), this), [this] { frame_->Unload(); });
}

void LargeCurveWindow::SystemTake(dao::Recordset &systems)
{
    // Zero names no system, so the table stays on its present row.
    if (SystemId() <= 0)
        return;
    // Seek searches the current index, so this must come first.
    systems.SetIndex(QStringLiteral("Primary"));
    systems.Seek(QStringLiteral("="), {SystemId()});
}

void LargeCurveWindow::closeEvent(QCloseEvent *event)
{
    errors::Guard(errors::ProcIn(QStringLiteral("Form_Unload"), this), [this] { frame_->Unload(); });
    event->accept();
}

void LargeCurveWindow::Redraw()
{
    errors::Guard(errors::ProcIn(QStringLiteral("cmdGraph_Click"), this), [this] { frame_->Replot(); });
}

bool LargeCurveWindow::ChartPictureSave(const QString &path)
{
    return errors::Guard(errors::ProcIn(QStringLiteral("ChartPictureSave"), this),
                         [&] { curves::ChartPictureSave(frame_->Chart(), path); });
}

void LargeCurveWindow::ContinuousAndPeakSolve()
{
    // Read before the units and once for both results, so they share one speed; an empty box
    // receives its default here.
    const float speed = frame_->TestSpeed();
    const QString speedUnits = frame_->SpeedUnitText();
    const QString forceUnits = frame_->ForceUnitText();
    CurveFrame::ShowResult(frame_->ContinuousResult(),
                           search::NTContCurveInterpolate(SystemId(), speed, speedUnits, forceUnits));
    frame_->ContinuousResultUnits()->setText(forceUnits);
    const std::int32_t systemId = dao::ToLong(Databases().tblSystems->Get(QStringLiteral("SystemID")));
    CurveFrame::ShowResult(frame_->PeakResult(),
                           search::NTPeakCurveInterpolate(systemId, speed, speedUnits, forceUnits));
    frame_->PeakResultUnits()->setText(forceUnits);
}

} // namespace curves
