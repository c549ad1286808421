// Until the main window exists: check the language file, then show one window.
#include "SrcBA/LanguageTable.h"
#include "SrcMain/Startup.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>

namespace {

void ShowStartError(const std::string &text)
{
    QMessageBox box(QMessageBox::Critical, "Sonitus", QString::fromStdString(text), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (int code = CheckLanguageAtStart(ShowStartError))
        return code;
    QLabel window(QString::fromStdString(GetLngText("StartWindow_Text")));
    window.setTextFormat(Qt::PlainText);
    window.setAlignment(Qt::AlignCenter);
    window.setWindowTitle(QString::fromStdString(GetLngText("SONITUS")));
    window.resize(480, 240);
    window.show();
    return app.exec();
}
