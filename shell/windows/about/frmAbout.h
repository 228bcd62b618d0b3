#pragma once
// Help > About: one window over the main window, focused. It shows the opening screen's face for 3000 ms
// (tmrHold), then the program's scrolling picture in the same place. Its Close button, Escape, a click into
// it and the close box close it. Asking for it again while it is open brings the open one to the front.
#include "shell/windows/about/frmAboutPicture.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QStackedLayout;
class QTimer;

namespace shell {

class frmOpeningScreen;

// How long the opening screen's face holds, and the picture's scrolling tick; tests pass short ones.
struct AboutIntervals {
    int holdMilliseconds = 3000;
    int scrollMilliseconds = frmAboutPicture::ScrollMilliseconds;
};

class frmAbout : public QDialog {
    Q_OBJECT
public:
    // Shows the About window owned by `owner`, or brings the one already open to the front.
    static frmAbout *Show(QWidget *owner, AboutIntervals intervals = {});

    frmOpeningScreen *OpeningScreen() const { return openingScreen_; }
    frmAboutPicture *Picture() const { return picture_; }

public slots:
    // The hold ran out: the picture takes the opening screen's place.
    void HoldElapsed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    frmAbout(QWidget *owner, AboutIntervals intervals);
    void TextsLoad();
    void ToFront();

    frmOpeningScreen *openingScreen_;
    frmAboutPicture *picture_;
    QStackedLayout *faces_;
    QPushButton *cmdClose_;
    QTimer *tmrHold_;
};

} // namespace shell
