#include "shell/windows/startup/frmOpeningScreen.h"

#include "foundation/state/AppState.h"
#include "common/windows/units/DisplayProbes.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

frmOpeningScreen::frmOpeningScreen(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmOpeningScreen"));
    auto *title = new QLabel(QStringLiteral("Quarveltonix"), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 2.5);
    big.setBold(true);
    title->setFont(big);
    title->setAlignment(Qt::AlignCenter);
    auto *version = new QLabel(QStringLiteral("Version ") + QApplication::applicationVersion(), this);
    version->setObjectName(QStringLiteral("lblVersion"));
    version->setAlignment(Qt::AlignCenter);
    auto *status = new QLabel(QStringLiteral("Opening the databases..."), this);
    status->setObjectName(QStringLiteral("lblStatus"));
    status->setAlignment(Qt::AlignCenter);

    lblSuperTest_ = new QLabel(this);
    lblSuperTest_->setObjectName(QStringLiteral("lblSuperTest"));
    lblSuperTest_->hide();
    cmbSuperTest_ = new QComboBox(this);
    cmbSuperTest_->setObjectName(QStringLiteral("cmbSuperTest"));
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
    repaint();
    QApplication::processEvents();
}

void frmOpeningScreen::DisplayProbesRun()
{
    ModeFlags &flags = Flags();
    flags.SuperscriptsAvailable = units::SuperscriptsAvailable(lblSuperTest_, cmbSuperTest_);
    flags.MuAvailable = units::MuAvailable(lblSuperTest_);
    flags.DegreesAvailable = units::DegreesAvailable(lblSuperTest_);
}
