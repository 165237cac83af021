// The yardstick for the game's start-up and memory: a Qt Widgets window with
// a menu bar and a client area of the game's size, and nothing else.
#include <QApplication>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare window");
    auto* menu = new QMenuBar(&window);
    QMenu* game = menu->addMenu("&Игра");
    game->addAction("&Новая");
    game->addAction("&Выход");
    menu->addMenu("&Справка")->addAction("&О программе");
    auto* client = new QWidget(&window);
    client->setFixedSize(350, 299);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(menu);
    layout->addWidget(client);
    window.show();
    return application.exec();
}
