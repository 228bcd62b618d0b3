// A stand-in program for the cases of the first start check (first_start_check_cases.sh), in the way it is asked
// to behave by its argument:
//   box (or none)  a main window with the program's window role, and a message box over it two seconds after it
//                  shows, as a program that fails just after its start would show one;
//   crash MS       the main window, and a segmentation fault MS milliseconds after it shows;
//   stay           the main window alone;
//   dialog         a message box alone, as another program's window on the same screen.
#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QTimer>

#include <csignal>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const QString mode = arguments.value(1, QStringLiteral("box"));
    if (mode == QLatin1String("dialog")) {
        QMessageBox::information(nullptr, QStringLiteral("Another program"), QStringLiteral("Not the program's."));
        return 0;
    }
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quarveltonix"));
    window.setWindowRole(QStringLiteral("quarveltonix-main"));
    window.resize(640, 480);
    window.show();
    if (mode == QLatin1String("box")) {
        QTimer::singleShot(2000, &window, [&window] {
            QMessageBox::critical(&window, QStringLiteral("Late failure"),
                                  QStringLiteral("Something failed after the start."));
        });
    } else if (mode == QLatin1String("crash")) {
        QTimer::singleShot(arguments.value(2).toInt(), &window, [] { std::raise(SIGSEGV); });
    }
    return application.exec();
}
