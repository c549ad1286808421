#include "platform/Dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QStringList>

namespace {
TDialogScript *gScript = nullptr;

bool Offscreen() { return QGuiApplication::platformName() == "offscreen"; }
} // namespace

TCommonDialog::TCommonDialog(TComponent *AOwner) : QObject(nullptr), TComponent(AOwner, this) {}
TOpenDialog::TOpenDialog(TComponent *AOwner) : TCommonDialog(AOwner) {}
TSaveDialog::TSaveDialog(TComponent *AOwner) : TOpenDialog(AOwner) {}
TColorDialog::TColorDialog(TComponent *AOwner) : TCommonDialog(AOwner) {}

std::string TOpenDialog::QtFilter(const std::string &filter)
{
    const QStringList parts = QString::fromStdString(filter).split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString &p : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
            const QString t = p.trimmed();
            for (const QString &v : {t.toLower(), t.toUpper()})
                if (!patterns.contains(v))
                    patterns << v;
        }
        QString desc = parts[i];
        const int paren = desc.indexOf('(');
        if (paren >= 0)
            desc = desc.left(paren).trimmed();
        out << desc + " (" + patterns.join(' ') + ")";
    }
    return out.join(";;").toStdString();
}

bool TOpenDialog::Execute()
{
    if (gScript)
        return gScript->Take(*this);
    if (Offscreen())
        return false;
    const QString filters = QString::fromStdString(QtFilter(Filter));
    const QStringList list = filters.split(";;");
    QString selected = FilterIndex >= 1 && FilterIndex <= list.size() ? list[FilterIndex - 1] : QString();
    QString dir = QString::fromStdString(InitialDir);
    if (!FileName.empty())
        dir = QDir(dir).filePath(QString::fromStdString(FileName));
    QFileDialog::Options opts;
    if (!(Options & ofOverwritePrompt))
        opts |= QFileDialog::DontConfirmOverwrite;
    const QString title = QString::fromStdString(Title);
    QString chosen;
    if (SaveMode() || !(Options & ofFileMustExist))
        chosen = SaveMode()
                     ? QFileDialog::getSaveFileName(QApplication::activeWindow(), title, dir, filters, &selected, opts)
                     : QFileDialog::getSaveFileName(QApplication::activeWindow(), title, dir, filters, &selected,
                                                    opts | QFileDialog::DontConfirmOverwrite);
    else
        chosen = QFileDialog::getOpenFileName(QApplication::activeWindow(), title, dir, filters, &selected, opts);
    if (chosen.isEmpty())
        return false;
    if (!DefaultExt.empty() && QFileInfo(chosen).suffix().isEmpty())
        chosen += "." + QString::fromStdString(DefaultExt);
    FileName = chosen.toStdString();
    FilterIndex = int(list.indexOf(selected)) + 1;
    return true;
}

bool TColorDialog::Execute()
{
    if (gScript)
        return gScript->Take(*this);
    if (Offscreen())
        return false;
    const QColor c =
        QColorDialog::getColor(ColorToQColor(Color), QApplication::activeWindow(), QString::fromStdString(Title));
    if (!c.isValid())
        return false;
    Color = QColorToColor(c);
    return true;
}

TDialogScript::TDialogScript() : FPrevious(gScript) { gScript = this; }
TDialogScript::~TDialogScript() { gScript = FPrevious; }

void TDialogScript::ChooseFile(const std::string &path)
{
    Answer([path](TCommonDialog &d) {
        auto *o = dynamic_cast<TOpenDialog *>(&d);
        if (o)
            o->FileName = path;
        return o != nullptr;
    });
}

void TDialogScript::ChooseColor(TColor c)
{
    Answer([c](TCommonDialog &d) {
        auto *o = dynamic_cast<TColorDialog *>(&d);
        if (o)
            o->Color = c;
        return o != nullptr;
    });
}

void TDialogScript::Cancel()
{
    Answer([](TCommonDialog &) { return false; });
}

bool TDialogScript::Take(TCommonDialog &d)
{
    ++FCount;
    if (FAnswers.empty())
        return false;
    auto answer = std::move(FAnswers.front());
    FAnswers.pop_front();
    return answer(d);
}
