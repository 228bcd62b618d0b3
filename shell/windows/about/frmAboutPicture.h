#pragma once
// The About window's scrolling picture: the program's name, version and purpose drawn once, moved upwards
// on a 25 ms timer (tmrScroll) while it shows, wrapping round at its end. A part of the About window, never
// a window of its own.
#include <QPixmap>
#include <QWidget>

class QTimer;

namespace shell {

class frmAboutPicture : public QWidget {
    Q_OBJECT
public:
    static constexpr int ScrollMilliseconds = 25;
    static constexpr int ScrollStep = 1; // pixels per tick
    static constexpr int PictureWidth = 420;
    static constexpr int ShownHeight = 220;

    explicit frmAboutPicture(int scrollMilliseconds = ScrollMilliseconds, QWidget *parent = nullptr);

    // The current offset of the picture in pixels.
    int Offset() const;
    int PictureHeight() const { return picture_.height(); }

public slots:
    // One tick of the scrolling timer.
    void ScrollTick();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QPixmap picture_;
    QTimer *tmrScroll_;
    long long ticks_ = 0;
};

} // namespace shell
