#pragma once
// The splash window shown while the program opens its databases. It also holds the two probe
// controls the start-up uses to learn which characters the display can show in unit names. The About window
// shows the same face inside itself (flags Qt::Widget).
#include <QWidget>

class QComboBox;
class QLabel;

namespace shell {

class frmOpeningScreen : public QWidget {
    Q_OBJECT
public:
    explicit frmOpeningScreen(QWidget *parent = nullptr,
                              Qt::WindowFlags flags = Qt::SplashScreen | Qt::FramelessWindowHint);

    // Shows the window and lets it paint before the slow opening work starts.
    void ShowAndPaint();
    // Runs the three display probes and keeps their answers in the shared flags.
    void DisplayProbesRun();

private:
    QLabel *lblSuperTest_;
    QComboBox *cmbSuperTest_;
};

} // namespace shell
