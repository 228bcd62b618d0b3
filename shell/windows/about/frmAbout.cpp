#include "shell/windows/about/AboutDisplay.h"

#include "common/texts/mdlInternational.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

AboutDisplay *AboutDisplay::Show(QObject *owner, AboutIntervals intervals)
{
    for (AboutDisplay *shown : owner->findChildren<AboutDisplay *>(Qt::FindDirectChildrenOnly)) {
        if (!shown->ending_) {
            shown->Raise();
            return shown;
        }
    }
    return new AboutDisplay(owner, intervals);
}

AboutDisplay::AboutDisplay(QObject *owner, AboutIntervals intervals)
    : QObject(owner), openingScreen_(new frmOpeningScreen), picture_(new frmAboutPicture(intervals.scrollMilliseconds)),
      tmrHold_(new QTimer(this))
{
    setObjectName(QStringLiteral("AboutDisplay"));
    openingScreen_->setWindowTitle(texts::LoadLanguageString(1036).remove(QLatin1Char('&')));
    // The opening screen's status line speaks of the databases; here it says how to close it.
    if (auto *status = openingScreen_->findChild<QLabel *>(QStringLiteral("lblStatus")))
        status->setText(texts::LoadLanguageString(3475));
    openingScreen_->installEventFilter(this);
    connect(picture_, &frmAboutPicture::Closed, this, &AboutDisplay::End);

    tmrHold_->setObjectName(QStringLiteral("tmrHold"));
    tmrHold_->setSingleShot(true);
    tmrHold_->setInterval(intervals.holdMilliseconds);
    connect(tmrHold_, &QTimer::timeout, this, &AboutDisplay::HoldElapsed);

    openingScreen_->show();
    tmrHold_->start();
}

AboutDisplay::~AboutDisplay()
{
    delete picture_;
    delete openingScreen_;
}

void AboutDisplay::HoldElapsed()
{
    tmrHold_->stop();
    if (ending_ || !picture_)
        return;
    if (openingScreen_)
        picture_->move(openingScreen_->geometry().center() - picture_->rect().center());
    picture_->show();
    picture_->raise();
}

void AboutDisplay::End()
{
    if (ending_)
        return;
    ending_ = true;
    tmrHold_->stop();
    if (openingScreen_)
        openingScreen_->hide();
    if (picture_)
        picture_->hide();
    // The windows may be inside their own event handlers now; they go with the display, later.
    deleteLater();
}

void AboutDisplay::Raise()
{
    for (QWidget *window : {static_cast<QWidget *>(openingScreen_.data()), static_cast<QWidget *>(picture_.data())}) {
        if (window && window->isVisible()) {
            window->raise();
            window->activateWindow();
        }
    }
}

bool AboutDisplay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == openingScreen_) {
        const bool escape = event->type() == QEvent::KeyPress &&
                            static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape;
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::Close || escape) {
            End();
            return event->type() != QEvent::Close;
        }
    }
    return QObject::eventFilter(watched, event);
}
