#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setObjectName("frmProjectWindow");
    window.setWindowTitle("Quarveltonix");
    window.show();
    return app.exec();
}
