// The yardstick the game's start-up and memory are held against: the least a Qt Widgets window of the game's size can be.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(473, 306);
    QLabel label(QStringLiteral("Welcome"), &window);
    label.move(40, 8);
    QPushButton button(QStringLiteral("Start Round"), &window);
    button.setGeometry(16, 40, 100, 25);
    // The game's point tick has the same shape.
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.start(1000);
    window.show();
    button.setFocus();
    return app.exec();
}
