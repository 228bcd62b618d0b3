#include "common/windows/ToolTips.h"

#include "platform/dao/Value.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/tags/TagValue.h"
#include "common/windows/texts/FormCaptions.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QPointer>

namespace windows {

frmHelp &frmHelp::Instance()
{
    static QPointer<frmHelp> window;
    if (!window)
        window = new frmHelp();
    return *window;
}

frmHelp::frmHelp(QWidget *parent) : QFrame(parent, Qt::ToolTip | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmHelp"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    label_ = new QLabel(this);
    label_->setObjectName(QStringLiteral("Label1"));
    label_->setAutoFillBackground(true);
    setAutoFillBackground(true);
    SetTag(this, QStringLiteral("RC=1141;"));
    SetTag(label_, QStringLiteral("RC=1142;"));
    texts::FormCaptionsLoad(this);
    setWindowTitle(QString());
    QPalette light = palette();
    light.setColor(QPalette::Window, QColor(255, 255, 128));
    setPalette(light);
    label_->setPalette(light);
    label_->move(1, 0);
}

namespace {

QPointer<QWidget> &LastUnderPointer()
{
    static QPointer<QWidget> last;
    return last;
}

// The window whose control the shown tip describes.
QPointer<QWidget> &TipOwner()
{
    static QPointer<QWidget> owner;
    return owner;
}

// The window's control that stands for the widget under the pointer: the widget itself, or the
// control that owns it (a combo box's line edit, a scroll area's viewport). Labels have no window of
// their own here, as they never had: the pointer over a label counts as over its container.
bool IsInnerPart(const QWidget *w)
{
    const QWidget *parent = w->parentWidget();
    return w->objectName().startsWith(QLatin1String("qt_")) || qobject_cast<const QComboBox *>(parent) ||
           qobject_cast<const QAbstractSpinBox *>(parent);
}

QWidget *ControlUnder(QWidget *window, QWidget *under)
{
    for (QWidget *w = under; w && w != window && !w->isWindow(); w = w->parentWidget()) {
        if (!qobject_cast<QLabel *>(w) && !IsInnerPart(w))
            return w;
    }
    return nullptr;
}

} // namespace

QRect ToolTipPlacement(QPoint pointer, QSize labelSize, const QRect &caller)
{
    int top = pointer.y() + 18;
    int left = pointer.x() - 2;
    const int bottom = caller.y() + caller.height();
    const int right = caller.x() + caller.width();
    if (bottom < top + labelSize.height())
        top = bottom - labelSize.height();
    if (right < left + labelSize.width())
        left = right - labelSize.width();
    return QRect(left, top, labelSize.width() + 4, labelSize.height() + 2);
}

void ToolTipShow(QString &text, QWidget *window)
{
    frmHelp &help = frmHelp::Instance();
    if (text.isEmpty()) {
        help.hide();
        return;
    }
    help.hide();
    double number = 0.0;
    if (dao::ParseNumber(text, &number))
        text = texts::LoadLanguageString(static_cast<std::int32_t>(number));
    QLabel *label = help.Label1();
    label->setText(text);
    QPalette yellow = label->palette();
    yellow.setColor(QPalette::Window, QColor(255, 255, 0));
    label->setPalette(yellow);
    label->adjustSize();
    const QRect caller = window ? window->frameGeometry() : QRect(QPoint(0, 0), QSize(1 << 20, 1 << 20));
    help.setGeometry(ToolTipPlacement(QCursor::pos(), label->size(), caller));
    help.raise();
    help.show();
    TipOwner() = window;
}

void ToolTipWindowLeft(QWidget *window)
{
    frmHelp &help = frmHelp::Instance();
    if (!help.isVisible() || TipOwner() != window)
        return;
    help.hide();
    TipOwner() = nullptr;
    LastUnderPointer() = nullptr;
}

void ToolTipStep(QWidget *window, QWidget *underPointer)
{
    if (underPointer == LastUnderPointer() && !LastUnderPointer().isNull())
        return;
    if (!underPointer && LastUnderPointer().isNull())
        return;
    LastUnderPointer() = underPointer;
    if (QWidget *control = ControlUnder(window, underPointer)) {
        QString tip = tags::TagValue(control, QStringLiteral("Tooltip"));
        ToolTipShow(tip, window);
        return;
    }
    QString none;
    ToolTipShow(none, window);
}

void ToolTipUpdate(QWidget *window)
{
    if (!window)
        return;
    // A window another one covers as modal (a curve window opened from a button) shows no tip, even before
    // the window system has moved the activation there.
    const QWidget *modal = QApplication::activeModalWidget();
    if (QApplication::activeWindow() != window || (modal && modal != window)) {
        ToolTipWindowLeft(window);
        return;
    }
    ToolTipStep(window, QApplication::widgetAt(QCursor::pos()));
}

void ToolTipReset() { LastUnderPointer() = nullptr; }


} // namespace windows
