#pragma once
// Help > About: the opening screen shown as the About window. It holds for 3000 ms (tmrHold), then
// opens the scrolling picture window. Closing either window (a click or Escape on the opening
// screen, the close button of the picture) ends the whole display. The display belongs to the
// window that asked for it; asking again while it is up brings it to the front.
#include "shell/windows/about/frmAboutPicture.h"
#include "shell/windows/startup/frmOpeningScreen.h"

#include <QObject>
#include <QPointer>

class QTimer;

// How long the opening screen holds, and the picture's scrolling tick; tests pass short ones.
struct AboutIntervals {
    int holdMilliseconds = 3000;
    int scrollMilliseconds = frmAboutPicture::ScrollMilliseconds;
};

class AboutDisplay : public QObject {
    Q_OBJECT
public:
    // Shows the About display owned by `owner`, or brings the one already up to the front.
    static AboutDisplay *Show(QObject *owner, AboutIntervals intervals = {});
    ~AboutDisplay() override;

    frmOpeningScreen *OpeningScreen() const { return openingScreen_; }
    frmAboutPicture *Picture() const { return picture_; }

public slots:
    // The hold timer ran out: the picture window opens.
    void HoldElapsed();
    // Closes both windows; the display deletes itself.
    void End();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AboutDisplay(QObject *owner, AboutIntervals intervals);
    void Raise();

    QPointer<frmOpeningScreen> openingScreen_;
    QPointer<frmAboutPicture> picture_;
    QTimer *tmrHold_;
    bool ending_ = false;
};
