/*
 * Shows one window with two faces stacked in the same place: the opening screen first, then, when
 * a single-shot timer runs out, the scrolling picture. Show is the way in; it reuses a visible
 * window of the same owner or builds a new one that deletes itself on closing. Texts are loaded at
 * construction and again when the language changes.
 */
#include "shell/windows/about/frmAbout.h"

#include "common/texts/LanguageStrings.h"
#include "common/windows/ReturnKey.h"
#include "shell/windows/startup/frmOpeningScreen.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace shell {

namespace {

constexpr int TitleText = 1036;
constexpr int StatusText = 3475;
constexpr int CloseText = 1085;

} // namespace

frmAbout *frmAbout::Show(QWidget *owner, AboutIntervals intervals)
{
    // A window that was closed but is not yet deleted can still be among the owner's children; the
    // visibility test passes it over.
    for (frmAbout *open : owner->findChildren<frmAbout *>(Qt::FindDirectChildrenOnly)) {
        if (open->isVisible()) {
            open->ToFront();
            return open;
        }
    }
    auto *about = new frmAbout(owner, intervals);
    about->show();
    about->ToFront();
    return about;
}

frmAbout::frmAbout(QWidget *owner, AboutIntervals intervals)
    : QDialog(owner), openingScreen_(new frmOpeningScreen(nullptr, Qt::Widget)),
      picture_(new frmAboutPicture(intervals.scrollMilliseconds)), faces_(new QStackedLayout),
      cmdClose_(new QPushButton(this)), tmrHold_(new QTimer(this))
{
    setObjectName(QStringLiteral("frmAbout"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Both faces are created without a parent. They become children of this window when faces_
    // joins its layout below, and are destroyed with it.
    faces_->addWidget(openingScreen_);
    faces_->addWidget(picture_);
    cmdClose_->setObjectName(QStringLiteral("cmdClose"));
    windows::DefaultButtonSet(cmdClose_);
    connect(cmdClose_, &QPushButton::clicked, this, &QWidget::close);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, layout->spacing());
    layout->addLayout(faces_);
    layout->addWidget(cmdClose_, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // A click into either face closes the window, as a click on the Close button does.
    openingScreen_->installEventFilter(this);
    picture_->installEventFilter(this);
    // A press on a label reaches the label before the face behind it, so the labels are filtered
    // as well.
    for (QLabel *label : openingScreen_->findChildren<QLabel *>())
        label->installEventFilter(this);
    TextsLoad();

    tmrHold_->setObjectName(QStringLiteral("tmrHold"));
    tmrHold_->setSingleShot(true);
    tmrHold_->setInterval(intervals.holdMilliseconds);
    connect(tmrHold_, &QTimer::timeout, this, &frmAbout::HoldElapsed);
    tmrHold_->start();
}

void frmAbout::TextsLoad()
{
    // A menu caption marks its Alt letter with an ampersand, which a title bar would show as a
    // character.
    setWindowTitle(texts::LoadLanguageString(TitleText).remove(QLatin1Char('&')));
    // The opening screen's status line speaks of the databases; here it says how to close the window.
    if (auto *status = openingScreen_->findChild<QLabel *>(QStringLiteral("lblStatus")))
        status->setText(texts::LoadLanguageString(StatusText));
    cmdClose_->setText(texts::LoadLanguageString(CloseText));
}

void frmAbout::HoldElapsed()
{
    tmrHold_->stop();
    faces_->setCurrentWidget(picture_);
}

void frmAbout::ToFront()
{
    raise();
    activateWindow();
    cmdClose_->setFocus();
}

bool frmAbout::eventFilter(QObject *watched, QEvent *event)
{
    // The press is used up here, so the widget under the mouse does not act on it too.
    if (event->type() == QEvent::MouseButtonPress) {
        close();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Takes the presses that land on the window itself, such as beside the Close button, where no
// filter is installed.
void frmAbout::mousePressEvent(QMouseEvent *) { close(); }

void frmAbout::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        TextsLoad();
    QDialog::changeEvent(event);
}

} // namespace shell
