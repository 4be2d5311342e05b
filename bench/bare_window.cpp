#include <QApplication>
#include <QMainWindow>

// The yardstick of the start-up benchmark: the least a Qt Widgets program does to show a main
// window, started the same way as Ordavi.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.show();
    return app.exec();
}
