#include "platform/TForm.h"

#include "platform/Application.h"
#include "platform/Menus.h"
#include "platform/TButton.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <algorithm>
#include <cstdio>
#include <vector>

std::function<void(TForm &)> TForm::ModalHook;

TForm::TForm(TComponent *AOwner)
    : QDialog(nullptr), TControl(AOwner, this),
      ModalResult([this] { return FModalResult; }, [this](const TModalResult &r) { SetModalResult(r); }),
      FormStyle([this] { return FFormStyle; }, [this](const TFormStyle &s) { SetFormStyle(s); }),
      // A shown window is in the state its frame is in, also after the title bar's buttons.
      WindowState(
          [this] {
              const QWidget *w = FrameWidget();
              if (!w->isVisible() && !w->isMinimized())
                  return FWindowState;
              return w->isMinimized() ? wsMinimized : w->isMaximized() ? wsMaximized : wsNormal;
          },
          [this](const TWindowState &s) { SetWindowState(s); }),
      ActiveControl([this] { return dynamic_cast<TControl *>(focusWidget()); },
                    [](TControl *const &c) {
                        if (c)
                            c->SetFocus();
                    }),
      Menu([this] { return FMenu; }, [this](TMainMenu *const &m) { SetMenu(m); }),
      KeyPreview([this] { return FKeyPreview; }, [this](const bool &v) { FKeyPreview = v; }),
      CloseBox([this] { return FCloseBox; },
               [this](const bool &v) {
                   FCloseBox = v;
                   setWindowFlag(Qt::WindowCloseButtonHint, v);
               }),
      BorderStyle([this] { return FBorderStyle; }, [this](const TBorderStyle &s) { SetBorderStyle(s); }),
      BorderIcons([this] { return FBorderIcons; },
                  [this](const TBorderIcons &i) {
                      FBorderIcons = i;
                      FBorderIconsSet = true;
                      ApplyBorderIcons();
                  }),
      Position([this] { return FPosition; }, [this](const TPosition &p) { FPosition = p; })
{
    FVisible = false;
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
    setModal(false);
}

TForm::~TForm()
{
    if (OnDestroy && !Destroying())
        RunGuarded([this] { OnDestroy(this); });
    if (FSubWindow) {
        FSubWindow->setWidget(nullptr);
        delete FSubWindow;
    }
}

std::string TForm::GetText() const { return windowTitle().toStdString(); }

void TForm::SetText(const std::string &text)
{
    setWindowTitle(QString::fromStdString(text));
    if (FSubWindow)
        FSubWindow->setWindowTitle(windowTitle());
}

QWidget *TForm::FrameWidget() const
{
    return FSubWindow ? static_cast<QWidget *>(FSubWindow) : const_cast<TForm *>(this);
}

TCanvas *TForm::Canvas()
{
    if (!FCanvas)
        FCanvas = std::make_unique<TCanvas>(nullptr, Font);
    FCanvas->Font->Assign(*Font);
    return FCanvas.get();
}

void TForm::AlignedRest(const TRect &rest)
{
    if (FMdiArea)
        FMdiArea->setGeometry(rest.Left, rest.Top, rest.Width(), rest.Height());
}

void TForm::PlaceByPosition()
{
    const QWidget *frame = FrameWidget();
    QRect within;
    if (FPosition == poScreenCenter || FPosition == poDefault) {
        if (const QScreen *s = frame->screen())
            within = s->availableGeometry();
    } else if (FPosition == poMainFormCenter && Application->MainForm && Application->MainForm != this) {
        within = Application->MainForm->FrameWidget()->geometry();
    } else if (FPosition == poOwnerFormCenter) {
        if (auto *owner = dynamic_cast<TForm *>(Owner.Get()))
            within = owner->FrameWidget()->geometry();
    }
    if (FSubWindow && (FPosition == poScreenCenter || FPosition == poMainFormCenter)) {
        // An MDI child's desktop is its frame's client area.
        const QWidget *area = FSubWindow->parentWidget();
        if (area)
            FSubWindow->move(std::max(0, (area->width() - FSubWindow->width()) / 2),
                             std::max(0, (area->height() - FSubWindow->height()) / 2));
        return;
    }
    if (within.isEmpty() || FSubWindow)
        return;
    Left = within.left() + (within.width() - Width) / 2;
    Top = within.top() + (within.height() - Height) / 2;
}

void TForm::SetBorderStyle(TBorderStyle s)
{
    FBorderStyle = s;
    // Window managers read the buttons from the hints only while the form customises its frame.
    setWindowFlag(Qt::CustomizeWindowHint, s != bsSizeable);
    setWindowFlag(Qt::WindowTitleHint, true);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, s == bsSizeable);
    if (s == bsSizeable) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else if (FVisible) {
        setFixedSize(size());
    }
    ApplyBorderIcons();
}

void TForm::ApplyBorderIcons()
{
    if (!FBorderIconsSet)
        return;
    // Inside an MDI frame the sub-window carries the title bar.
    QWidget *w = FrameWidget();
    {
        const bool shown = w->isVisible();
        w->setWindowFlag(Qt::CustomizeWindowHint, true);
        w->setWindowFlag(Qt::WindowTitleHint, true);
        w->setWindowFlag(Qt::WindowSystemMenuHint, FBorderIcons.Contains(biSystemMenu));
        w->setWindowFlag(Qt::WindowMinimizeButtonHint, FBorderIcons.Contains(biMinimize));
        w->setWindowFlag(Qt::WindowMaximizeButtonHint, FBorderIcons.Contains(biMaximize));
        w->setWindowFlag(Qt::WindowCloseButtonHint, FCloseBox);
        // Changing the flags hides a window; it stays as it was.
        if (shown)
            w->show();
    }
}

void TForm::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (e->spontaneous() || Destroying())
        return;
    // Fixed only now, so that sizes set while the form was built still apply.
    if (FBorderStyle != bsSizeable)
        setFixedSize(size());
    // Placed by Position whenever it comes out of hiding (Visible is set before the show).
    if (!FPlaced) {
        FPlaced = true;
        PlaceByPosition();
    }
    FVisible = true;
    RunGuarded([this] { Fire(OnShow); });
}

void TForm::hideEvent(QHideEvent *e)
{
    QDialog::hideEvent(e);
    if (e->spontaneous() || Destroying())
        return;
    // A minimised MDI child hides its contents but stays open: its flag follows Visible only.
    if (FSubWindow)
        return;
    FVisible = false;
    FPlaced = false;
    RunGuarded([this] { Fire(OnHide); });
}

void TForm::changeEvent(QEvent *e)
{
    QDialog::changeEvent(e);
    if (Destroying())
        return;
    // An MDI child is activated by its frame's client area instead.
    if (e->type() == QEvent::ActivationChange && !FSubWindow)
        RunGuarded([this] { Fire(isActiveWindow() ? OnActivate : OnDeactivate); });
}

bool TForm::CloseQuery()
{
    bool canClose = true;
    FireEvent(OnCloseQuery, canClose);
    return canClose;
}

void TForm::Close()
{
    if (FModal) {
        ModalResult = mrCancel;
        return;
    }
    if (!CloseQuery())
        return;
    TCloseAction action = FFormStyle == fsMDIChild ? caMinimize : caHide;
    FireEvent(OnClose, action);
    if (action != caNone && Application->MainForm == this) {
        // Closing the main form ends the program, whatever the action says.
        Visible = false;
        Application->Terminate();
        return;
    }
    switch (action) {
    case caNone: break;
    case caHide: Visible = false; break;
    case caMinimize: WindowState = wsMinimized; break;
    case caFree:
        Visible = false;
        Release();
        break;
    }
}

void TForm::Release() { deleteLater(); }

void TForm::closeEvent(QCloseEvent *e)
{
    // The window's close box: the class library's close rules decide, never Qt.
    e->ignore();
    if (Destroying())
        return;
    RunGuarded([this] {
        if (!FCloseBox)
            return;
        Close();
    });
}

void TForm::reject()
{
    // Escape: the Cancel button's click, if the form has one; nothing otherwise.
    RunGuarded([this] {
        if (TControl *b = FindCancelButton())
            b->Click();
    });
}

namespace {

// An MDI child's frame holds the key when the user activated the window by its title bar and
// no control has taken the focus since: Escape there is the form's as well.
class TFrameEscapeFilter : public QObject {
public:
    explicit TFrameEscapeFilter(QWidget *form) : QObject(form), FForm(form) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != FForm->parentWidget() || event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        return key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && TForm::PressCancelButtonOf(FForm);
    }

private:
    QWidget *FForm;
};

// A click anywhere in an MDI child that is not the active one brings it forward, also where
// the click takes no focus (the frame takes none by a click either).
class TFrameClickActivation : public QObject {
public:
    explicit TFrameClickActivation(QMdiSubWindow *frame) : QObject(frame), FFrame(frame) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The type first: while the frame is destroyed its events still come, and it is no
        // longer a sub-window to ask.
        if (event->type() != QEvent::MouseButtonPress || watched != FFrame)
            return false;
        QMdiArea *area = FFrame->mdiArea();
        if (area && area->activeSubWindow() != FFrame)
            area->setActiveSubWindow(FFrame);
        return false;
    }

private:
    QMdiSubWindow *FFrame;
};

// The form a widget lies on; an MDI child's window is the frame, so the widget's own form is sought.
const TForm *FormOf(const QWidget *w)
{
    while (w && !dynamic_cast<const TForm *>(w))
        w = w->parentWidget();
    return dynamic_cast<const TForm *>(w);
}

} // namespace

bool TForm::PressCancelButtonOf(QWidget *widget)
{
    const TForm *form = FormOf(widget);
    TControl *button = form ? form->FindCancelButton() : nullptr;
    if (!button)
        return false;
    RunGuarded([button] { button->Click(); });
    return true;
}

TControl *TForm::FindCancelButton() const
{
    for (QPushButton *p : findChildren<QPushButton *>()) {
        auto *b = dynamic_cast<TButton *>(p);
        if (b && b->Cancel && b->Visible && b->Enabled && FormOf(p) == this)
            return b;
    }
    return nullptr;
}

bool TForm::HandleEvent(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::Resize)
        FitMenuBar();
    return false;
}

void TForm::FitMenuBar()
{
    // Spanning the form, the bar lays its captions out anew when they change; left at the size of
    // its first show, longer captions after a language switch would go behind its extension.
    if (FMenuBar)
        FMenuBar->setGeometry(0, 0, width(), FMenuBar->sizeHint().height());
}

void TForm::SetModalResult(TModalResult r)
{
    // As in the class library the run ends when control is back in the modal loop, so a
    // button's OnClick may still take the result back (ModalResult = mrNone).
    FModalResult = r;
    if (FModal)
        if (auto *d = QAbstractEventDispatcher::instance())
            d->wakeUp();
}

bool TForm::CloseModal()
{
    if (!CloseQuery())
        return false;
    TCloseAction action = caHide;
    FireEvent(OnClose, action);
    if (action == caNone)
        return false;
    FFreeOnClose = action == caFree;
    return true;
}

TModalResult TForm::ShowModal()
{
    FModal = true;
    FModalResult = mrNone;
    FFreeOnClose = false;
    const bool offscreen = QGuiApplication::platformName() == "offscreen";
    setWindowModality(Qt::ApplicationModal);
    Visible = true;
    if (ModalHook)
        ModalHook(*this);
    else if (offscreen)
        FModalResult = mrCancel;
    for (;;) {
        if (FModalResult != mrNone) {
            if (CloseModal())
                break;
            FModalResult = mrNone;
        }
        if (offscreen) {
            // Nobody can answer a form in a test run: never wait.
            std::fprintf(stderr, "modal form %s left without a result\n", Name.str().c_str());
            break;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    FModal = false;
    hide();
    FVisible = false;
    setWindowModality(Qt::NonModal);
    const TModalResult result = FModalResult;
    if (FFreeOnClose)
        Release();
    return result;
}

void TForm::SetFormStyle(TFormStyle s)
{
    if (s == FFormStyle)
        return;
    FFormStyle = s;
    if (s == fsMDIForm && !FMdiArea) {
        FMdiArea = new QMdiArea(this);
        FMdiArea->setGeometry(rect());
        FMdiArea->show();
    } else if (s == fsMDIChild && !FSubWindow) {
        TForm *frame = Application->MainForm;
        if (frame && frame->FMdiArea) {
            const QRect g = geometry();
            FSubWindow = frame->FMdiArea->addSubWindow(this);
            // The frame's title bar and borders count from now on; the size the form had is its
            // client's, so the frame grows around it and nothing at the form's edges is cut.
            FSubWindow->ensurePolished();
            FSubWindow->setGeometry(g);
            if (QLayout *l = FSubWindow->layout())
                l->activate();
            // A hidden frame lays its contents out only once shown: the form takes its size now.
            FSubWindow->resize(g.size() + FSubWindow->size() - size());
            resize(g.size());
            FSubWindow->setVisible(FVisible);
            FSubWindow->installEventFilter(new TFrameEscapeFilter(this));
            // A click on a spot that takes no focus (a label, a button that keeps the focus
            // where it is) leaves the focus in its control, as in a window of its own; the
            // frame would otherwise take it and the control would be left.
            FSubWindow->setFocusPolicy(Qt::TabFocus);
            FSubWindow->installEventFilter(new TFrameClickActivation(FSubWindow));
            ApplyBorderIcons();
            Connect(frame->FMdiArea, &QMdiArea::subWindowActivated, [this](QMdiSubWindow *w) {
                const bool active = w && w == FSubWindow;
                if (active && !FSubWindow->isAncestorOf(QApplication::focusWidget()))
                    FocusFirstControl();
                if (active != FMdiActive) {
                    FMdiActive = active;
                    Fire(active ? OnActivate : OnDeactivate);
                }
            });
        }
    } else if (s == fsStayOnTop) {
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
    }
}

void TForm::FocusFirstControl()
{
    // As a window the class library activates: the keys go to its first control.
    for (QWidget *w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
        if (isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
}

void TForm::SetWindowState(TWindowState s)
{
    FWindowState = s;
    if (FVisible)
        ApplyWindowState();
}

void TForm::ApplyVisible()
{
    if (FVisible && FWindowState != wsNormal)
        ApplyWindowState();
    else
        TControl::ApplyVisible();
}

void TForm::ApplyWindowState()
{
    QWidget *w = FrameWidget();
    switch (FWindowState) {
    case wsNormal: w->showNormal(); break;
    case wsMinimized: w->showMinimized(); break;
    case wsMaximized: w->showMaximized(); break;
    }
}

void TForm::SetMenu(TMainMenu *m)
{
    FMenu = m;
    if (!FMenuBar) {
        FMenuBar = new QMenuBar(this);
        FMenuBar->setNativeMenuBar(false);
    }
    if (m)
        m->FillMenuBar(FMenuBar);
    else
        FMenuBar->clear();
    FitMenuBar();
}

int TForm::MDIChildCount() const { return FMdiArea ? int(FMdiArea->subWindowList().size()) : 0; }

TForm *TForm::MDIChildren(int i) const
{
    if (!FMdiArea || i < 0 || i >= MDIChildCount())
        return nullptr;
    return dynamic_cast<TForm *>(FMdiArea->subWindowList().at(i)->widget());
}

TForm *TForm::ActiveMDIChild() const
{
    QMdiSubWindow *w = FMdiArea ? FMdiArea->activeSubWindow() : nullptr;
    return w ? dynamic_cast<TForm *>(w->widget()) : nullptr;
}

void NotifyLanguageChanged()
{
    std::vector<QPointer<TForm>> forms;
    if (Application->MainForm)
        forms.emplace_back(Application->MainForm);
    for (QWidget *w : QApplication::allWidgets())
        if (auto *f = dynamic_cast<TForm *>(w); f && f != Application->MainForm)
            forms.emplace_back(f);
    // A window may close another while it re-lays itself.
    for (const QPointer<TForm> &f : forms)
        if (f)
            f->LanguageChanged();
}
