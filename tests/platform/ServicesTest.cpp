// Dialogs, clipboard, shell, path shortening, menus, timers.
#include "platform/Application.h"
#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "platform/Font.h"
#include "platform/Menus.h"
#include "platform/MinimizeName.h"
#include "platform/Shell.h"
#include "platform/TTimer.h"

#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {
TEST(Dialogs, FiltersMatchBothCases)
{
    // The mask in the label's own brackets is replaced, not repeated: "File (*.dbl)" with the mask
    // "*.DBL" gives one bracket holding the lower-case form, then the upper-case one.
    EXPECT_EQ(TOpenDialog::QtFilter("File (*.dbl)|*.DBL"), "File (*.dbl *.DBL)");
    // Labels and masks alternate between the bars, and a semicolon separates the masks of one
    // label. "*.*" has no letters to change, so it stands once; Qt wants ";;" between two filters.
    EXPECT_EQ(TOpenDialog::QtFilter("Pictures|*.jpg;*.JPEG|All|*.*"),
              "Pictures (*.jpg *.JPG *.jpeg *.JPEG);;All (*.*)");
}

// The file list gives the dates in the language the program speaks, whatever the system's
// locale is; the dialog keeps the filters, title, folder and file it was given.
TEST(Dialogs, FileDatesFollowTheToolkitLanguage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("report.pdf");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    // Day 27 cannot be taken for a month, so the order of day and month is plain in the text
    // shown.
    const QDateTime modified(QDate(2026, 12, 27), QTime(17, 50));
    {
        // The file is opened again because the buffered "x" reaches the disk when the first block
        // closes it, and that would renew the modification time. Nothing is written after the time
        // is set here.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    struct Case {
        const char *Code, *Month;
    };
    for (const Case c : {Case{"de_DE", "27.12."}, Case{"de_CH", "27.12."}, Case{"fr_FR", "27/12/"}}) {
        SCOPED_TRACE(c.Code);
        Application->SetToolkitLanguage(c.Code);
        TSaveDialog save(nullptr);
        save.Filter = "Reports (*.pdf)|*.PDF";
        save.Title = "Save";
        save.InitialDir = dir.path().toStdString();
        save.FileName = "report";
        const std::unique_ptr<QFileDialog> dialog = save.CreateQtDialog();
        EXPECT_EQ(dialog->windowTitle(), "Save");
        EXPECT_EQ(dialog->nameFilters(), QStringList{"Reports (*.pdf *.PDF)"});
        // Both sides are made canonical because the temporary folder may be reached through a
        // symbolic link.
        EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(dir.path()).canonicalPath());
        // What the dialog's detail list shows.
        auto *list = dialog->findChild<QTreeView *>("treeView");
        // "treeView" is the object name Qt's own file dialog gives its detail list. A dialog drawn
        // by the desktop would have no such child.
        ASSERT_NE(list, nullptr);
        QModelIndex row;
        // The file model reads the folder in the background, so rows appear only while events run:
        // up to 500 turns of 10 ms, about 5 seconds. The root index is fetched anew each turn
        // because the model may still be changing.
        for (int wait = 0; wait < 500 && !row.isValid(); ++wait) {
            QTest::qWait(10);
            const QModelIndex folder = list->rootIndex();
            for (int r = 0; r < list->model()->rowCount(folder); ++r)
                if (list->model()->index(r, 0, folder).data().toString() == "report.pdf")
                    row = list->model()->index(r, 3, folder);
        }
        ASSERT_TRUE(row.isValid());
        const QString shown = row.data().toString();
        // The whole text must match what QLocale gives for the same code. The fragment below is a
        // fixed check beside it, so an error common to dialog and QLocale would still show.
        EXPECT_EQ(shown.toStdString(), QLocale(c.Code).toString(modified, QLocale::ShortFormat).toStdString());
        EXPECT_TRUE(shown.contains(c.Month)) << shown.toStdString();
        EXPECT_FALSE(shown.contains("Dec")) << shown.toStdString();
    }
    Application->SetToolkitLanguage("");
}

TEST(Dialogs, ScriptAnswersExecuteInOrder)
{
    // One queue of answers serves every kind of dialog: the open dialog takes the first two, the
    // colour dialog the third.
    TDialogScript script;
    script.ChooseFile("/tmp/x/Data.DBL");
    script.Cancel();
    script.ChooseColor(clRed);
    TOpenDialog open(nullptr);
    TColorDialog colour(nullptr);
    EXPECT_TRUE(open.Execute());
    EXPECT_EQ(open.FileName, "/tmp/x/Data.DBL");
    EXPECT_FALSE(open.Execute());
    EXPECT_TRUE(colour.Execute());
    EXPECT_EQ(colour.Color, clRed);
    EXPECT_FALSE(colour.Execute()); // nothing scripted any more
    // The count is of Execute calls, not of answers: three were scripted, and the fourth call,
    // which found none, counts too.
    EXPECT_EQ(script.Count(), 4);
}

TEST(Clipboard, TextAndPicturesRoundTrip)
{
    Clipboard()->AsText = "Rw = 54.0 dB";
    EXPECT_EQ(Clipboard()->AsText, "Rw = 54.0 dB");
    EXPECT_TRUE(Clipboard()->HasText());
    // Width and height differ, so a picture that came back with its sides swapped would fail the
    // size check.
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    Clipboard()->SetImage(image);
    ASSERT_TRUE(Clipboard()->HasImage());
    EXPECT_EQ(Clipboard()->Image().size(), QSize(8, 4));
}

TEST(Shell, WebAddressesMustBeHttpOrHttps)
{
    TShellScript shell;
    struct Row {
        const char *url;
        bool opens;
    };
    // The scheme is compared without case, an address without a scheme is refused, and so is a
    // scheme with nothing after it.
    const Row rows[] = {
        {"https://www.example.org/update", true},
        {"http://example.org", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org", false},
        {"example.org", false},
        {"", false},
        {"https://", false},
    };
    int expectedStarts = 0;
    for (const Row &r : rows) {
        EXPECT_EQ(ShellOpenUrl(r.url), r.opens) << r.url;
        // Adds 1 for a row that opens and 0 for the others, three in all. The comparison after the
        // loop thus also fails if a refused address was started nevertheless.
        expectedStarts += r.opens;
    }
    ASSERT_EQ(int(shell.Started.size()), expectedStarts);
    EXPECT_EQ(shell.Started[0].Program, "xdg-open");
    EXPECT_EQ(shell.Started[0].Arguments, (std::vector<std::string>{"https://www.example.org/update"}));
}

TEST(Shell, DocumentsOpenWithAnArgumentListAndOnlyWhenTheyExist)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    // The blank, semicolon and tilde in the name would split or change a command line read by a
    // shell. The name must arrive as one whole argument.
    const std::string file = folder + "/Manual; rm -rf ~.pdf";
    {
        QFile f(QString::fromStdString(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\n");
    }
    TShellScript shell;
    // The lookup takes two steps: the file's type first, then the default program for that type.
    // Any other query gets an empty answer, so a badly built line finds no program.
    shell.QueryAnswer = [&](const std::string &line) -> std::string {
        if (line == "xdg-mime query filetype " + file)
            return "application/pdf";
        if (line == "xdg-mime query default application/pdf")
            return "org.gnome.Evince.desktop";
        return "";
    };
    EXPECT_EQ(FindAssociatedProgram(folder, "Manual; rm -rf ~.pdf"), "org.gnome.Evince.desktop");
    EXPECT_EQ(FindAssociatedProgram(folder, "missing.pdf"), "");
    EXPECT_EQ(FindAssociatedProgram(folder, ""), ""); // the folder itself is no document
    EXPECT_TRUE(ShellOpenDocument(file));
    EXPECT_FALSE(ShellOpenDocument(folder + "/missing.pdf"));
    // Two documents were asked for but only one start is recorded: the missing file is turned down
    // before anything is started.
    ASSERT_EQ(shell.Started.size(), 1u);
    EXPECT_EQ(shell.Started[0].Arguments, (std::vector<std::string>{file}));
    // From here a start itself fails, and ShellOpenDocument must pass that on although the file
    // exists.
    shell.StartResult = false;
    EXPECT_FALSE(ShellOpenDocument(file));
}

TEST(Shell, ARelativeNameThatLooksLikeAnOptionIsPassedAsAnAbsolutePath)
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    {
        QFile f("-h.pdf");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // A name beginning with a dash would be read as an option by the program that receives it; the
    // absolute path begins with a slash.
    const std::string absolute = QDir(dir.path()).absoluteFilePath("-h.pdf").toStdString();
    TShellScript shell;
    std::vector<std::string> queries;
    shell.QueryAnswer = [&](const std::string &line) -> std::string {
        queries.push_back(line);
        return line == "xdg-mime query filetype " + absolute ? "application/pdf" : "";
    };
    // The result does not matter here; the call is made for the query it records.
    FindAssociatedProgram("", "-h.pdf");
    EXPECT_TRUE(ShellOpenDocument("-h.pdf"));
    // The working directory belongs to the whole process. It is put back before the ASSERTs below,
    // since a failing ASSERT leaves the test at once.
    QDir::setCurrent(previous);
    ASSERT_FALSE(queries.empty());
    EXPECT_EQ(queries[0], "xdg-mime query filetype " + absolute);
    ASSERT_EQ(shell.Started.size(), 1u);
    EXPECT_EQ(shell.Started[0].Arguments, (std::vector<std::string>{absolute}));
}

TEST(MinimizeName, KeepsRootAndFileAndDropsMiddleFolders)
{
    TFont font;
    const std::string path = "/home/user/Sonitus/catalogues/DB/DB_M/Data.DBL";
    // The limits are taken from the measured width in the same font, so the test holds whatever
    // font the system supplies.
    const int full = QFontMetrics(font.ToQFont()).horizontalAdvance(QString::fromStdString(path));
    EXPECT_EQ(MinimizeName(path, font, full), path);
    const std::string shorter = MinimizeName(path, font, full * 2 / 3);
    EXPECT_EQ(shorter.substr(0, 4), "/...");
    EXPECT_NE(shorter.find("/Data.DBL"), std::string::npos);
    EXPECT_LE(QFontMetrics(font.ToQFont()).horizontalAdvance(QString::fromStdString(shorter)), full * 2 / 3);
    // This limit has no room for the root slash: "/.../Data.DBL" is one character too wide, so the
    // root goes as well and only the dots and the file remain.
    EXPECT_EQ(MinimizeName(path, font, QFontMetrics(font.ToQFont()).horizontalAdvance(".../Data.DBL")), ".../Data.DBL");
}

TEST(Menus, CheckedFromCodeFiresNothingAndAChoiceFiresOnClick)
{
    TPopupMenu menu(nullptr);
    auto *title = new TMenuItem(&menu);
    auto *item = new TMenuItem(&menu);
    title->Caption = "Plaster";
    title->Default = true;
    item->Caption = "Copy";
    menu.Items->Add(title);
    menu.Items->Add(new TMenuItem(&menu));
    menu.Items->Items(1)->Caption = "-";
    menu.Items->Add(item);
    int clicks = 0, popups = 0;
    item->OnClick = [&](TObject *) { ++clicks; };
    menu.OnPopup = [&](TObject *) { ++popups; };
    item->Checked = true;
    EXPECT_EQ(clicks, 0);
    item->trigger(); // the user's choice
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(item->Checked); // the item does not tick itself
    menu.Popup(100, 200);       // offscreen: no blocking menu
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(menu.LastPopupPoint.x, 100);
    EXPECT_EQ(menu.Items->Count(), 3);
    EXPECT_TRUE(menu.Items->Items(1)->IsLine());
    EXPECT_TRUE(menu.Items->Items(1)->isSeparator());
    // Caption keeps the "-" that the program set, while the text Qt would draw is empty.
    EXPECT_TRUE(menu.Items->Items(1)->text().isEmpty()) << "a line showed its \"-\"";
    EXPECT_EQ(menu.Items->Items(1)->Caption, "-");
    EXPECT_EQ(item->MenuIndex(), 2);
    // A deleted item takes itself out of the menu's list, which falls from 3 to 2.
    delete title;
    EXPECT_EQ(menu.Items->Count(), 2);
}

TEST(Timer, TicksRunOnTimerOnlyWhileEnabled)
{
    TTimer timer(nullptr);
    int ticks = 0;
    timer.Interval = 1;
    timer.OnTimer = [&](TObject *) { ++ticks; };
    // Enabled has not been set yet, so this also shows that a new timer starts enabled.
    EXPECT_TRUE(timer.isActive());
    timer.Enabled = false;
    EXPECT_FALSE(timer.isActive());
    timer.Enabled = true;
    // An interval of 0 stops the timer although Enabled stays true; the next positive interval
    // starts it again without touching Enabled.
    timer.Interval = 0;
    EXPECT_FALSE(timer.isActive());
    timer.Interval = 1;
    // Ticks arrive only while events run, so this waits in the event loop, for 2 seconds at most.
    QTRY_VERIFY_WITH_TIMEOUT(ticks > 0, 2000);
}
} // namespace
