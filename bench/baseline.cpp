// The yardstick the game's start-up and memory are held against: the least
// Qt Widgets program with the game's parts, a window moved and sized, a label
// and a button placed with setGeometry, and a running one-second timer.
// Every widget is given its geometry: a label left to size itself lays its
// text out before the first frame, which once made this yardstick itself
// about 1.2 times slower in CPU time than the least program.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.move(67, 98);
    window.resize(457, 267);
    QLabel label(QStringLiteral("Welcome"), &window);
    label.setGeometry(40, 8, 369, 25);
    QPushButton button(QStringLiteral("Start Round"), &window);
    button.setGeometry(16, 40, 100, 25);
    QTimer tick;
    tick.start(1000);
    window.show();
    return app.exec();
}
