#pragma once
// The small progress window shown while the program works in the user-interface thread: a bar the
// caller advances, a waiting text and, during searches only, a Cancel button that sets the shared
// OperationCancelled flag. The running loop sees the flag at its next test; Cancel stops nothing
// by itself.
//
//     frmPleaseWait &wait = frmPleaseWait::Instance();
//     wait.setSearchWait(true);      // searches only
//     wait.Load();
//     wait.ShowModeless();
//     for (...) { ...; wait.SetProgress(done * 100.0 / count); if (Flags().OperationCancelled) break; }
//     wait.Unload();
//     wait.setSearchWait(false);
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace windows {

class frmPleaseWait : public QWidget {
    Q_OBJECT
public:
    // The program's one progress window.
    static frmPleaseWait &Instance();

    explicit frmPleaseWait(QWidget *parent = nullptr);

    // True while the window stands for a search. Kept from one loading to the next; read only by Load.
    bool searchWait() const { return searchWait_; }
    void setSearchWait(bool value) { searchWait_ = value; }

    // Load handler: texts in the current language, centred, bar at 0, Cancel and "Searching ..."
    // for a search, "Please wait ..." otherwise.
    void Load();
    // Shows the window modeless and lets pending events run once so that it paints.
    void ShowModeless();
    // Sets the bar to a percentage (0 to 100) and paints it; it runs no events.
    void SetProgress(double percent);
    // Hides the window.
    void Unload();

private:
    bool searchWait_ = false;
    QProgressBar *gauge1_;
    QLabel *Label1_;
    QPushButton *cmdCancel_;
};

} // namespace windows
