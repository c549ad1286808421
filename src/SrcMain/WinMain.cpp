#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel window("Sonitus");
    window.resize(480, 240);
    window.show();
    return app.exec();
}
