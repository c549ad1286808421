#include "platform/Application.h"

#include "platform/Control.h"
#include "platform/TForm.h"
#include "platform/Font.h"
#include "platform/MessageBox.h"
#include "platform/base/Assert.h"

#include <QApplication>
#include <QCursor>
#include <QFont>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <QTranslator>
#include <exception>
#include <memory>

namespace {
TApplication gApplication;
TScreen gScreen;

// Tooltips come from the controls' own Hint through the application's hint handler.
class THintFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ToolTip)
            return false;
        auto *control = dynamic_cast<TControl *>(watched);
        if (!control)
            return false;
        auto *help = static_cast<QHelpEvent *>(event);
        std::string text;
        if (control->ShowHint)
            RunGuarded([&] { text = Application->HintText(control->Hint); });
        if (text.empty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), QString::fromStdString(text), control->Widget());
        return true;
    }
};

// F1 presses the "?" button of the window in front: from the control that has the key up
// to the first window that names one, shown and enabled.
class THelpKeyFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(event)->key() != Qt::Key_F1)
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        TControl *button = HelpButtonFor(widget);
        if (!button)
            return false;
        if (!static_cast<QKeyEvent *>(event)->isAutoRepeat())
            RunGuarded([button] { button->Click(); });
        return true;
    }
};

struct FontSubstitute {
    const char *family, *substitute;
};
constexpr FontSubstitute kFontSubstitutes[] = {
    {"Arial", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Microsoft Sans Serif", "Liberation Sans"},
    {"Tahoma", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
};
} // namespace

TControl *HelpButtonFor(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget())
        if (auto *form = dynamic_cast<TForm *>(w))
            if (TControl *b = form->HelpButton; b && b->Visible && b->Enabled)
                return b;
    return nullptr;
}

TApplication *const Application = &gApplication;
TScreen *const Screen = &gScreen;

void RunGuarded(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const std::exception &e) {
        Application->HandleException(nullptr, e.what());
    } catch (const std::string &s) {
        Application->HandleException(nullptr, s);
    } catch (...) {
        Application->HandleException(nullptr, "Unknown exception");
    }
}

void TApplication::HandleException(TObject *Sender, const std::string &Message)
{
    if (OnException) {
        // A throwing exception handler must not take the program down either.
        try {
            OnException(Sender, Message);
            return;
        } catch (...) {
        }
    }
    ShowException(Message);
}

void TApplication::ShowException(const std::string &Message)
{
    std::string text = Message;
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    AppMessageBox(text, Title, MB_OK | MB_ICONSTOP);
}

void TApplication::ProcessMessages() { QCoreApplication::processEvents(); }

int TApplication::Run()
{
    FRunning = true;
    const int code = QCoreApplication::exec();
    FRunning = false;
    return code;
}

void TApplication::Terminate()
{
    // exit() rather than quit(): quit() asks every window to close, and forms decide
    // closing themselves. Outside Run() exit() would make every later loop return at once.
    if (FRunning)
        QCoreApplication::exit(0);
}

void TApplication::WhenNoModalWindow(QObject *context, std::function<void()> action)
{
    if (!QApplication::activeModalWidget()) {
        RunGuarded(action);
        return;
    }
    // Modal loops of forms, boxes and file dialogs alike end without telling anyone: look again soon.
    constexpr int kLookAgainMs = 100;
    QTimer::singleShot(kLookAgainMs, context,
                       [this, context, action = std::move(action)] { WhenNoModalWindow(context, action); });
}

void TApplication::Initialize()
{
    static bool done = false;
    if (done || !qApp)
        return;
    done = true;
    for (const auto &f : kFontSubstitutes)
        QFont::insertSubstitution(f.family, f.substitute);
    // Controls start with the class library's default font, Arial 8; a control whose Font is
    // not changed takes its parent's, as with ParentFont.
    QApplication::setFont(TFont().ToQFont());
    // A failed consistency check is shown in a box before the process ends.
    SetAssertionHandler(
        [](const std::string &message) { AppMessageBox(message, Application->Title, MB_OK | MB_ICONERROR); });
    qApp->installEventFilter(new THintFilter(qApp));
    qApp->installEventFilter(new THelpKeyFilter(qApp));
}

std::string TApplication::HintText(const std::string &hint) const
{
    std::string text = hint;
    bool canShow = !text.empty();
    if (canShow && OnShowHint)
        OnShowHint(text, canShow);
    return canShow ? text : std::string();
}

bool TApplication::SetToolkitLanguage(const std::string &code)
{
    if (FToolkitTranslator) {
        QCoreApplication::removeTranslator(FToolkitTranslator);
        delete FToolkitTranslator;
        FToolkitTranslator = nullptr;
    }
    FToolkitLocale = code.empty() ? QLocale::c() : QLocale(QString::fromStdString(code));
    // The toolkit's descriptions (file types in the file dialogs) follow the default locale.
    // The program converts its numbers itself and never through a locale.
    QLocale::setDefault(FToolkitLocale);
    if (code.empty())
        return true;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QString::fromStdString("qt_" + code), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    FToolkitTranslator = translator.release();
    QCoreApplication::installTranslator(FToolkitTranslator);
    return true;
}

void TScreen::SetCursor(TCursor c)
{
    if (c == FCursor)
        return;
    if (FCursor != crDefault)
        QApplication::restoreOverrideCursor();
    FCursor = c;
    if (c == crHourGlass)
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else if (c == crHandPoint)
        QApplication::setOverrideCursor(QCursor(Qt::PointingHandCursor));
    else if (c == crArrow)
        QApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
}

int TScreen::PixelsPerInch() const
{
    if (PixelsPerInchOverride > 0)
        return PixelsPerInchOverride;
    const QScreen *s = QGuiApplication::primaryScreen();
    return s ? qRound((s->logicalDotsPerInchX() + s->logicalDotsPerInchY()) / 2) : 96;
}

int TScreen::Width() const
{
    const QScreen *s = QGuiApplication::primaryScreen();
    return s ? s->geometry().width() : 0;
}

int TScreen::Height() const
{
    const QScreen *s = QGuiApplication::primaryScreen();
    return s ? s->geometry().height() : 0;
}

THourGlass::THourGlass() : FPrevious(Screen->Cursor) { Screen->SetCursor(crHourGlass); }
THourGlass::~THourGlass() { Screen->SetCursor(FPrevious); }
