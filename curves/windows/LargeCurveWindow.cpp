#include "curves/windows/LargeCurveWindow.h"

#include "common/errors/ErrorReport.h"
#include "curves/windows/CurveChart.h"

#include <QCloseEvent>

namespace curves {

LargeCurveWindow::LargeCurveWindow(const QString &windowName, const FrameSpec &spec, QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(windowName);
    frame_ = new CurveFrame(this, spec);
}

LargeCurveWindow::~LargeCurveWindow()
{
    mdlErrorHandling::Guard(mdlErrorHandling::ProcIn(QStringLiteral("Form_Unload"), this), [this] { frame_->Unload(); });
}

CurveWindowObject &LargeCurveWindow::object() const
{
    return WindowObject(objectName());
}

void LargeCurveWindow::closeEvent(QCloseEvent *event)
{
    mdlErrorHandling::Guard(mdlErrorHandling::ProcIn(QStringLiteral("Form_Unload"), this), [this] { frame_->Unload(); });
    event->accept();
}

void LargeCurveWindow::Redraw()
{
    mdlErrorHandling::Guard(mdlErrorHandling::ProcIn(QStringLiteral("cmdGraph_Click"), this), [this] { frame_->Replot(); });
}

bool LargeCurveWindow::ChartPictureSave(const QString &path)
{
    return mdlErrorHandling::Guard(mdlErrorHandling::ProcIn(QStringLiteral("ChartPictureSave"), this),
                                   [&] { curves::ChartPictureSave(frame_->Chart(), path); });
}

} // namespace curves
