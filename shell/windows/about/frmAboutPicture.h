#pragma once
// The About window's picture: it scrolls the program's picture upwards on a 25 ms timer
// (tmrScroll), wrapping round at its end, above a Close button (cmdClose); Escape closes it too, so it
// closes without a window manager's close box. It is created hidden; the About display shows it.
#include <QPixmap>
#include <QWidget>

class QPushButton;
class QTimer;

class frmAboutPicture : public QWidget {
    Q_OBJECT
public:
    static constexpr int ScrollMilliseconds = 25;
    static constexpr int ScrollStep = 1; // pixels per tick

    explicit frmAboutPicture(int scrollMilliseconds = ScrollMilliseconds, QWidget *parent = nullptr);

    // The current offset of the picture in pixels.
    int Offset() const;
    int PictureHeight() const { return picture_.height(); }

public slots:
    // One tick of the scrolling timer.
    void ScrollTick();

signals:
    void Closed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QPixmap picture_;
    QTimer *tmrScroll_;
    QPushButton *cmdClose_;
    long long ticks_ = 0;
};
