/*
 * Runs the file and colour dialogs and carries the user's choice back into their properties.
 * Execute first asks the active TDialogScript, then gives up on the offscreen platform, and only
 * then shows a Qt dialog. For files, CreateQtDialog turns the properties into a configured
 * QFileDialog, with QtFilter translating the filter string and TFileDateProxy rewording the list's
 * dates and folder type. Scripts share the pointer gScript, which their constructor and destructor
 * set and restore.
 */
#include "platform/Dialogs.h"

#include "platform/Application.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QMimeDatabase>
#include <QSplitter>
#include <QStringList>
#include <QTreeView>
#include <algorithm>

namespace {
// The script constructed last among those alive, or null. Not owned: the script's destructor puts
// the previous pointer back.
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
    // Takes the parts in pairs, description then patterns; a last part without a partner is
    // dropped. "Catalogue (*.dbl)|*.DBL" gives "Catalogue (*.dbl *.DBL)": the bracket in the
    // description is cut off because the patterns are written there anew. A pattern without
    // letters, such as "*.*", is the same in both cases and is listed once.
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

namespace {

// The file list's dates and types in the planner's language: the toolkit's model writes the
// dates in the system's locale, which the program's language does not change.
class TFileDateProxy : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    // Column 2 is the type and column 3 the modification date, as QFileSystemModel numbers them.
    // The index belongs to this proxy, so it has to go through mapToSource before the file model
    // can use it.
    QVariant data(const QModelIndex &index, int role) const override
    {
        auto *files = qobject_cast<QFileSystemModel *>(sourceModel());
        if (role != Qt::DisplayRole || !files)
            return QIdentityProxyModel::data(index, role);
        if (index.column() == 3)
            return Application->ToolkitLocale().toString(files->lastModified(mapToSource(index)), QLocale::ShortFormat);
        // The toolkit has no translation of its word for a folder; the system's file types do.
        if (index.column() == 2 && files->isDir(mapToSource(index))) {
            const QString folder = QMimeDatabase().mimeTypeForName("inode/directory").comment();
            if (!folder.isEmpty())
                return folder;
        }
        return QIdentityProxyModel::data(index, role);
    }
};

} // namespace

std::unique_ptr<QFileDialog> TOpenDialog::CreateQtDialog() const
{
    QString dir = QString::fromStdString(InitialDir);
    // QDir::filePath returns an absolute FileName unchanged, so InitialDir counts only for a
    // relative one. Given a path that ends in a file name, the dialog opens in its folder with
    // that file selected.
    if (!FileName.empty())
        dir = QDir(dir).filePath(QString::fromStdString(FileName));
    const QString filters = QString::fromStdString(QtFilter(Filter));
    auto dialog =
        std::make_unique<QFileDialog>(QApplication::activeWindow(), QString::fromStdString(Title), dir, filters);
    // Our own dialog, so that its dates can follow the language.
    QFileDialog::Options opts = QFileDialog::DontUseNativeDialog;
    // An open dialog without ofFileMustExist runs in accept-save mode too, because ExistingFile
    // would refuse a name that does not exist yet. The overwrite question stays off there, and is
    // asked only by a save dialog with ofOverwritePrompt.
    const bool save = SaveMode() || !(Options & ofFileMustExist);
    if (!SaveMode() || !(Options & ofOverwritePrompt))
        opts |= QFileDialog::DontConfirmOverwrite;
    // Must come before the proxy and the findChild calls: they need the toolkit's own widgets,
    // which a native dialog does not offer.
    dialog->setOptions(opts);
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog->setLocale(Application->ToolkitLocale());
    // The dialog is the proxy's parent and deletes it.
    dialog->setProxyModel(new TFileDateProxy(dialog.get()));
    // Wide enough for the whole name, size, type and date of a file.
    dialog->resize(std::max(dialog->width(), 860), std::max(dialog->height(), 520));
    // The parts are found by the object names Qt gives them; where a name is not found, that piece
    // of layout is skipped and the dialog still works.
    if (auto *places = dialog->findChild<QSplitter *>("splitter"))
        places->setSizes({170, dialog->width() - 170});
    if (auto *list = dialog->findChild<QTreeView *>("treeView")) {
        QHeaderView *head = list->header();
        head->setStretchLastSection(false);
        head->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < 4; ++column)
            head->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    // FilterIndex counts from 1, so index 2 picks list[1]. A value out of range leaves the
    // dialog's own selection.
    const QStringList list = filters.split(";;");
    if (FilterIndex >= 1 && FilterIndex <= list.size())
        dialog->selectNameFilter(list[FilterIndex - 1]);
    return dialog;
}

bool TOpenDialog::Execute()
{
    // Asked before the offscreen test, so that a script can answer where no dialog can be shown.
    if (gScript)
        return gScript->Take(*this);
    if (Offscreen())
        return false;
    const std::unique_ptr<QFileDialog> dialog = CreateQtDialog();
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return false;
    QString chosen = dialog->selectedFiles().first();
    if (chosen.isEmpty())
        return false;
    if (!DefaultExt.empty() && QFileInfo(chosen).suffix().isEmpty())
        chosen += "." + QString::fromStdString(DefaultExt);
    FileName = chosen.toStdString();
    // Back to counting from 1; a filter that is not in the list gives indexOf -1 and so 0.
    FilterIndex = int(dialog->nameFilters().indexOf(dialog->selectedNameFilter())) + 1;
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
    // A cancelled dialog returns an invalid colour, and Color then keeps its value.
    if (!c.isValid())
        return false;
    Color = QColorToColor(c);
    return true;
}

// Scripts nest, so they must be destroyed in the reverse order of their construction, as local
// variables are.
TDialogScript::TDialogScript() : FPrevious(gScript) { gScript = this; }
TDialogScript::~TDialogScript() { gScript = FPrevious; }

void TDialogScript::ChooseFile(const std::string &path)
{
    // An answer meant for a file is used up even if a colour dialog asks for it; that dialog then
    // reports a cancel.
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
    // Counted before the queue is looked at, so Count() includes the dialogs that found no answer.
    ++FCount;
    if (FAnswers.empty())
        return false;
    // Taken off the queue before it runs, so an answer that itself opens a dialog gets the next
    // answer and not itself again.
    auto answer = std::move(FAnswers.front());
    FAnswers.pop_front();
    return answer(d);
}
