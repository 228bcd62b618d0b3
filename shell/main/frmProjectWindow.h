#pragma once
// The main window. It holds the menus and, in later steps, the tree of projects and mechanisms.
// Exit and closing the window both ask before the program ends.
#include <QMainWindow>

class QAction;

class frmProjectWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit frmProjectWindow(QWidget *parent = nullptr);

    static QString ExitQuestion(); // "Are you sure you want to exit Quarveltonix?"
    static QString ExitTitle();    // "Confirm Exit"

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Asks the exit question; on Yes closes every other window of the program.
    bool ConfirmExit();

    QAction *mnuExit_;
};
