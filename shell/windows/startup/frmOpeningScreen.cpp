#include "shell/windows/startup/frmOpeningScreen.h"

#include "foundation/state/AppState.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/NamedControl.h"
#include "common/windows/units/DisplayProbes.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QThread>
#include <QVBoxLayout>
#include <QWindow>

namespace shell {

frmOpeningScreen::frmOpeningScreen(QWidget *parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    setObjectName(QStringLiteral("frmOpeningScreen"));
    auto *title = windows::NamedControl<QLabel>(this, QStringLiteral("lblTitle"),
                                                {.text = QStringLiteral("Quarveltonix")});
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 2.5);
    big.setBold(true);
    title->setFont(big);
    title->setAlignment(Qt::AlignCenter);
    auto *version = windows::NamedControl<QLabel>(
        this, QStringLiteral("lblVersion"), {.text = QStringLiteral("Version ") + QApplication::applicationVersion()});
    version->setAlignment(Qt::AlignCenter);
    auto *status = windows::NamedControl<QLabel>(this, QStringLiteral("lblStatus"),
                                                 {.text = texts::LoadLanguageString(3572)});
    status->setAlignment(Qt::AlignCenter);

    lblSuperTest_ = windows::NamedControl<QLabel>(this, QStringLiteral("lblSuperTest"));
    lblSuperTest_->hide();
    cmbSuperTest_ = windows::NamedControl<QComboBox>(this, QStringLiteral("cmbSuperTest"));
    cmbSuperTest_->setEditable(true);
    cmbSuperTest_->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 30, 40, 30);
    layout->addWidget(title);
    layout->addWidget(version);
    layout->addSpacing(20);
    layout->addWidget(status);
    setFixedSize(420, 220);
}

void frmOpeningScreen::ShowAndPaint()
{
    show();
    // A window system maps a new window and asks for its picture a moment after show(): a paint before then
    // reaches nothing on the screen, and the start's next step keeps the program busy (a catalog not checked
    // before is read whole, half a second at 40,000 systems). So the splash waits, a second at most, until it
    // is on the screen.
    QElapsedTimer waited;
    waited.start();
    while (windowHandle() && !windowHandle()->isExposed() && waited.elapsed() < 1000) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    repaint();
    QApplication::processEvents();
}

void frmOpeningScreen::DisplayProbesRun()
{
    state::ModeFlags &flags = Flags();
    flags.SuperscriptsAvailable = units::SuperscriptsAvailable(lblSuperTest_, cmbSuperTest_);
    flags.MuAvailable = units::MuAvailable(lblSuperTest_);
    flags.DegreesAvailable = units::DegreesAvailable(lblSuperTest_);
}

} // namespace shell
