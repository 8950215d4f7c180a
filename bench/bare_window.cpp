// The yardstick for the start-up benchmark: the least a Qt Widgets program
// can show, one window holding one label, started and shown the same way as
// quil so that bench/startup can set the two side by side.

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare window");
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel("A bare Qt window"));
    window.show();
    return application.exec();
}
