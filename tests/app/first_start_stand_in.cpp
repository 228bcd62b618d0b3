// A stand-in program for a case of the first start check (first_start_check_cases.sh): a main window with the
// program's window role, and a message box over it two seconds after it shows, as a program that fails just
// after its start would show one.
#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quarveltonix"));
    window.setWindowRole(QStringLiteral("quarveltonix-main"));
    window.resize(640, 480);
    window.show();
    QTimer::singleShot(2000, &window, [&window] {
        QMessageBox::critical(&window, QStringLiteral("Late failure"),
                              QStringLiteral("Something failed after the start."));
    });
    return application.exec();
}
