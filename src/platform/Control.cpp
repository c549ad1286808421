/*
 * Ties a control to a Qt widget: properties read and write the widget or its frame, and Qt events
 * come back as handler calls. An event filter, the bridge, sees the events of watched objects
 * before they do and passes them through RunGuarded to Dispatch. Dispatch asks HandleEvent first,
 * then fires the matching handler, with key presses going on to DispatchKey; a result of true
 * keeps the event from the widget. Parent and child lists are kept beside Qt's own parent tree,
 * and RealignControls lays out the children from them.
 */
#include "platform/Control.h"

#include "platform/Application.h"
#include "platform/KeyRefusal.h"
#include "platform/Keys.h"
#include "platform/TForm.h"
#include "platform/Menus.h"
#include "platform/MessageBox.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace {

// Eats the one mouse press that Qt is about to deliver. A click moves the focus before the
// clicked control sees the press; when leaving the old control asked something in a box,
// the box took the user's release, and the press arriving now would leave the clicked
// button held down and take the next click anywhere as its release.
class TPressInFlightDrop : public QObject {
public:
    TPressInFlightDrop()
    {
        // Installed on the application, the filter sees a press whichever widget it is meant for.
        qApp->installEventFilter(this);
        // The press comes before the loop runs again; none coming, nothing is eaten later.
        QTimer::singleShot(0, this, [this] { deleteLater(); });
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        const auto t = event->type();
        // deleteLater takes effect only when the event loop runs again, so FDone lets further
        // presses through while the filter is still installed.
        if (FDone || (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonDblClick))
            return false;
        FDone = true;
        deleteLater();
        return true;
    }

private:
    bool FDone = false;
};

} // namespace

// Routes Qt events of the watched objects to the control, guarded.
class TEventBridge : public QObject {
public:
    explicit TEventBridge(TControl *c) : FControl(c) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // An owner's destructor marks its components before it deletes them, so events Qt sends
        // meanwhile reach no handler.
        if (FControl->Destroying())
            return false;
        // Starts as false, so the widget still gets the event unless Dispatch returns true.
        bool swallow = false;
        RunGuarded([&] { swallow = FControl->Dispatch(watched, event); });
        return swallow;
    }

private:
    TControl *FControl;
};

namespace {
TMouseButton MouseButton(Qt::MouseButton b)
{
    // A button that is neither right nor middle, a side button included, counts as the left one.
    return b == Qt::RightButton ? mbRight : b == Qt::MiddleButton ? mbMiddle : mbLeft;
}
} // namespace

// Position and size go through FrameWidget, colour, font and cursor to FWidget itself. The client
// size is set by difference: with a Width of 200 and a client area of 190, asking for a
// ClientWidth of 180 sets Width to 200 + 180 - 190 = 190, which keeps the 10 pixels of border.
TControl::TControl(TComponent *AOwner, QWidget *self)
    : TComponent(AOwner, self), Parent([this] { return FParent; }, [this](TControl *const &p) { SetParentControl(p); }),
      Left([this] { return FrameWidget()->x(); }, [this](const int &v) { FrameWidget()->move(v, FrameWidget()->y()); }),
      Top([this] { return FrameWidget()->y(); }, [this](const int &v) { FrameWidget()->move(FrameWidget()->x(), v); }),
      Width([this] { return FrameWidget()->width(); },
            [this](const int &v) { FrameWidget()->resize(std::max(0, v), FrameWidget()->height()); }),
      Height([this] { return FrameWidget()->height(); },
             [this](const int &v) { FrameWidget()->resize(FrameWidget()->width(), std::max(0, v)); }),
      ClientWidth([this] { return ClientWidget()->width(); },
                  [this](const int &v) { Width = Width + v - ClientWidget()->width(); }),
      ClientHeight([this] { return ClientWidget()->height(); },
                   [this](const int &v) { Height = Height + v - ClientWidget()->height(); }),
      Visible([this] { return FVisible; }, [this](const bool &v) { SetVisibleFlag(v); }),
      Enabled([this] { return FEnabled; }, [this](const bool &v) { SetEnabledFlag(v); }),
      ShowHint([this] { return FShowHint; }, [this](const bool &v) { FShowHint = v; }),
      // Out of the Tab order a control still takes the focus by a click, as in the class library.
      TabStop([this] { return (FWidget->focusPolicy() & Qt::TabFocus) != 0; },
              [this](const bool &v) {
                  // Turning it on replaces the whole policy, so a widget that had Qt::NoFocus then
                  // takes the focus by click as well as by Tab.
                  FWidget->setFocusPolicy(v ? Qt::StrongFocus
                                            : Qt::FocusPolicy(FWidget->focusPolicy() & ~Qt::TabFocus));
              }),
      Caption([this] { return GetText(); }, [this](const std::string &v) { SetText(v); }),
      Text([this] { return GetText(); }, [this](const std::string &v) { SetText(v); }),
      Hint([this] { return FHint; }, [this](const std::string &v) { FHint = v; }),
      Color([this] { return FColor == clNone ? DefaultColor() : FColor; },
            [this](const TColor &v) {
                // Setting clNone brings the default back: ApplyColor reads the Color property,
                // which answers DefaultColor() while FColor is clNone.
                FColor = v;
                ApplyColor();
            }),
      Cursor([this] { return FCursor; },
             [this](const TCursor &v) {
                 FCursor = v;
                 // Without a cursor of its own a widget shows its parent's, so crDefault is not
                 // the same as setting an arrow.
                 if (v == crDefault)
                     FWidget->unsetCursor();
                 else
                     FWidget->setCursor(v == crHourGlass   ? Qt::WaitCursor
                                        : v == crHandPoint ? Qt::PointingHandCursor
                                                           : Qt::ArrowCursor);
             }),
      TabOrder([] { return 0; }, [](const int &) {}),
      PopupMenu([this] { return FPopupMenu; }, [this](TPopupMenu *const &m) { FPopupMenu = m; }),
      Align([this] { return FAlign; },
            [this](const TAlign &a) {
                // With alNone the control keeps the bounds it has, and the layout shares its
                // former space among the other aligned children.
                FAlign = a;
                if (FParent)
                    FParent->RealignControls();
            }),
      Font(new TFont([this] { ApplyFont(); })), FWidget(self), FBridge(new TEventBridge(this)), FFont(Font)
{
    Application->Initialize();
    FWidget->installEventFilter(FBridge.get());
}

TControl::~TControl()
{
    // Qt deletes the children after this part is gone: they must not call back.
    for (TControl *c : FControls)
        c->FParent = nullptr;
    FControls.clear();
    // The parent would otherwise reach this control through a dangling pointer at its next layout.
    if (FParent) {
        auto &v = FParent->FControls;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    // Qt drops a destroyed filter from the objects it watched, so events sent while the widget is
    // torn down no longer arrive here.
    FBridge.reset();
}

TControl *TControl::Controls(int i) const { return i >= 0 && i < int(FControls.size()) ? FControls[i] : nullptr; }

// The constructor watches FWidget alone; an inner widget has to be added here before its events
// reach Dispatch, where `watched` then names that part.
void TControl::Watch(QObject *o) { o->installEventFilter(FBridge.get()); }

void TControl::RunGuardedCall(const std::function<void()> &f) { RunGuarded(f); }

bool TControl::IsTopLevelControl() const { return IsForm() && !FParent; }

void TControl::SetParentControl(TControl *p)
{
    if (p == FParent)
        return;
    if (FParent) {
        auto &v = FParent->FControls;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    FParent = p;
    // setParent hides the widget and moves it to the new parent's corner, so the geometry is saved
    // before and put back after, and ApplyVisible shows it again last.
    const QRect geometry = FWidget->geometry();
    if (p) {
        // Added at the end, so among aligned children at equal positions the newest is placed
        // last.
        p->FControls.push_back(this);
        FWidget->setParent(p->ClientWidget());
    } else if (!IsForm()) {
        FWidget->setParent(nullptr);
    }
    FWidget->setGeometry(geometry);
    ApplyVisible();
}

void TControl::RealignControls()
{
    // Placing an aligned child can send it a resize event, whose handling in Dispatch calls this
    // method on the parent again; the flag ends that inner call at once.
    if (FAligning)
        return;
    FAligning = true;
    const QWidget *client = ClientWidget();
    TRect rest = Rect(0, 0, client->width(), client->height());
    struct Kind {
        TAlign align;
        bool (*before)(const TControl *, const TControl *);
    };
    // The table's order decides who owns the corners: top and bottom controls span the full width,
    // left and right ones fit between them. Within a kind the control nearest its edge goes first,
    // which for bottom and right means the largest coordinate.
    static const Kind kKinds[] = {
        {alTop, [](const TControl *a, const TControl *b) { return a->Top < b->Top; }},
        {alBottom, [](const TControl *a, const TControl *b) { return a->Top > b->Top; }},
        {alLeft, [](const TControl *a, const TControl *b) { return a->Left < b->Left; }},
        {alRight, [](const TControl *a, const TControl *b) { return a->Left > b->Left; }},
        {alClient, [](const TControl *, const TControl *) { return false; }},
    };
    for (const Kind &k : kKinds) {
        std::vector<TControl *> aligned;
        // FVisible is the wanted state, not Qt's, so the layout is already right before the window
        // is shown; a hidden child takes no space.
        for (TControl *c : FControls)
            if (c->FAlign == k.align && c->FVisible)
                aligned.push_back(c);
        std::stable_sort(aligned.begin(), aligned.end(), k.before);
        for (TControl *c : aligned) {
            const int w = c->Width, h = c->Height;
            switch (k.align) {
            case alTop:
                c->SetBounds(rest.Left, rest.Top, rest.Width(), h);
                rest.Top += h;
                break;
            case alBottom:
                c->SetBounds(rest.Left, rest.Bottom - h, rest.Width(), h);
                rest.Bottom -= h;
                break;
            case alLeft:
                c->SetBounds(rest.Left, rest.Top, w, rest.Height());
                rest.Left += w;
                break;
            case alRight:
                c->SetBounds(rest.Right - w, rest.Top, w, rest.Height());
                rest.Right -= w;
                break;
            // Nothing is taken from rest here, so several alClient children get the same rectangle
            // and lie on top of each other.
            default: c->SetBounds(rest.Left, rest.Top, rest.Width(), rest.Height()); break;
            }
        }
    }
    // Called with the flag still set, so a resize it causes in an aligned child doesn't start the
    // layout over.
    AlignedRest(rest);
    FAligning = false;
}

void TControl::ApplyVisible()
{
    // A control without a parent is not a window: it stays unshown until it gets one.
    if (FWidget->parentWidget() || IsForm())
        FrameWidget()->setVisible(FVisible);
}

void TControl::SetVisibleFlag(bool v)
{
    if (v == FVisible)
        return;
    FVisible = v;
    ApplyVisible();
    // Showing or hiding an aligned control changes the space its neighbours get; one with alNone
    // takes no part in the layout.
    if (FParent && FAlign != alNone)
        FParent->RealignControls();
}

void TControl::SetEnabledFlag(bool v)
{
    // The flag is this control's own: Qt also disables the widgets inside a disabled one, yet
    // Enabled still reads true for those children.
    FEnabled = v;
    FWidget->setEnabled(v);
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    // Alignment can ask for a negative size when the edge controls need more room than there is;
    // such a size becomes 0.
    FrameWidget()->setGeometry(ALeft, ATop, std::max(0, AWidth), std::max(0, AHeight));
}

void TControl::SetFocus() { FWidget->setFocus(Qt::OtherFocusReason); }
bool TControl::Focused() const { return FWidget->hasFocus(); }
// Looks at the control's own flags only, not at whether a parent is hidden or disabled.
bool TControl::CanFocus() const { return FVisible && FEnabled && FWidget->focusPolicy() != Qt::NoFocus; }
void TControl::BringToFront()
{
    // A form inside the main window is moved and activated by its sub-window frame.
    QWidget *frame = FrameWidget();
    frame->raise();
    if (auto *sub = qobject_cast<QMdiSubWindow *>(frame); sub && sub->mdiArea())
        sub->mdiArea()->setActiveSubWindow(sub);
}
void TControl::SendToBack() { FWidget->lower(); }
void TControl::Invalidate() { FWidget->update(); }
void TControl::Repaint() { FWidget->repaint(); }

TPoint TControl::ClientToScreen(TPoint p) const
{
    // Client coordinates count from the corner of ClientWidget, which need not be that of the
    // frame that Left and Top move.
    const QPoint g = ClientWidget()->mapToGlobal(QPoint(p.x, p.y));
    return {g.x(), g.y()};
}

TPoint TControl::ScreenToClient(TPoint p) const
{
    const QPoint l = ClientWidget()->mapFromGlobal(QPoint(p.x, p.y));
    return {l.x(), l.y()};
}

void TControl::Click() { Fire(OnClick); }

void TControl::ApplyColor()
{
    QPalette pal = FWidget->palette();
    // The role differs by widget class, so the widget is asked for it; without the automatic fill
    // below, a widget that doesn't paint its own background would let its parent show through.
    pal.setColor(FWidget->backgroundRole(), ColorToQColor(Color));
    FWidget->setPalette(pal);
    FWidget->setAutoFillBackground(true);
}

void TControl::ApplyFont()
{
    FWidget->setFont(Font->ToQFont());
    // A QFont carries no colour, so it goes into the palette, under the roles that labels, editors
    // and buttons read. Starting from the current palette keeps a background set by ApplyColor.
    QPalette pal = FWidget->palette();
    const QColor c = ColorToQColor(Font->Color);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(role, c);
    FWidget->setPalette(pal);
}

// Key is a reference so that a handler can change it: DispatchKey compares it with the typed
// character afterwards, and 0 means the character is dropped.
void TControl::KeyPress(TKeyChar &Key) { FireEvent(OnKeyPress, Key); }

void TControl::KeyDown(TKeyCode &Key, TShiftState Shift) { FireEvent(OnKeyDown, Key, Shift); }

// The base class takes nothing, so Dispatch goes on to the handlers; a result of true would end
// the handling there.
bool TControl::HandleEvent(QObject *, QEvent *) { return false; }

namespace {
// A key that ends a run of refused keys: one that types no printable character and is
// no modifier on its own (Shift for "*" keeps the run).
bool EndsARefusedRun(const QKeyEvent &e)
{
    switch (e.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock: return false;
    default: break;
    }
    const TKeyChar c = KeyCharOf(e);
    // Below 32 lie the control characters, such as 13 for Enter, and the 0 of a key that gives no
    // character; a letter such as "A", 65, keeps the run going.
    return c < 32 || c == 127 || IsEditingShortcut(e);
}
} // namespace

// Gives a key press to the handlers in a fixed order: the key code first, then the character if no
// shortcut, focus move or Cancel button claims the key. If OnKeyPress turns "," (44) into "."
// (46), the widget is sent a new event for "." and the original is swallowed; if it sets 0, the
// widget gets nothing.
bool TControl::DispatchKey(QObject *watched, QKeyEvent *event)
{
    // The replacement event sent below passes through this filter too; it must reach the widget
    // without firing the handlers a second time.
    if (FReplayingKey)
        return false;
    TKeyCode code = KeyCodeOf(*event);
    // A key without a code skips KeyDown but may still give a character further down.
    if (code) {
        KeyDown(code, ShiftStateOf(event->modifiers()));
        if (!code)
            return true;
    }
    // Focus moves and editing shortcuts are the widget's own: a character filter never sees them.
    if (IsEditingShortcut(*event) || (IsFocusKey(*event) && !WantsTabKey()))
        return false;
    // Escape is the form's Cancel button's, as the class library has it: no filter swallows it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && TForm::PressCancelButtonOf(FWidget))
        return true;
    TKeyChar key = KeyCharOf(*event);
    if (!key)
        return false;
    // During a run of refused keys the stored function gets each character and its result is shown
    // as the refusal; OnKeyPress doesn't fire and the widget sees none of them.
    if (FRefusedRun) {
        ShowKeyRefusal(this, FRefusedRun(key));
        return true;
    }
    const TKeyChar typed = key;
    KeyPress(key);
    if (key == typed)
        return false;
    if (key) {
        // The handler changed the character: the widget gets the new one instead.
        QKeyEvent replaced = KeyEventForChar(key, event->modifiers());
        // sendEvent returns only after delivery, so the event can live on the stack and the flag
        // covers just this one replay.
        FReplayingKey = true;
        QCoreApplication::sendEvent(watched, &replaced);
        FReplayingKey = false;
    }
    return true;
}

// Runs before the widget acts on the event, so a handler finds the widget as it was. The mouse and
// focus cases return false, which leaves the widget its normal behaviour afterwards.
bool TControl::Dispatch(QObject *watched, QEvent *event)
{
    // Before the control's own handling: a grid takes Enter and the mouse itself.
    if (FRefusedRun && !FReplayingKey &&
        (event->type() == QEvent::MouseButtonPress ||
         (event->type() == QEvent::KeyPress && EndsARefusedRun(*static_cast<QKeyEvent *>(event)))))
        FRefusedRun = nullptr;
    if (HandleEvent(watched, event))
        return true;
    auto *w = qobject_cast<QWidget *>(watched);
    // Positions arrive relative to the watched object, which may be an inner part, while handlers
    // expect those of FWidget. With a part at (10, 20) inside it, a press at (5, 5) is reported as
    // (15, 25). The way through the window also works when neither widget contains the other.
    auto local = [&](QMouseEvent *m) {
        const QPoint p = w ? w->mapTo(FWidget->window(), m->position().toPoint()) : m->position().toPoint();
        return FWidget->mapFrom(FWidget->window(), p);
    };
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *m = static_cast<QMouseEvent *>(event);
        const QPoint p = local(m);
        FireEvent(OnMouseDown, MouseButton(m->button()), ShiftStateOf(m->modifiers(), m->buttons()), p.x(), p.y());
        return false;
    }
    case QEvent::MouseButtonRelease: {
        auto *m = static_cast<QMouseEvent *>(event);
        const QPoint p = local(m);
        FireEvent(OnMouseUp, MouseButton(m->button()), ShiftStateOf(m->modifiers(), m->buttons()), p.x(), p.y());
        // OnMouseUp comes before the click, and a release outside the control, after dragging off
        // it, makes no click.
        if (ClickOnMouseUp() && m->button() == Qt::LeftButton && FWidget->rect().contains(p))
            Click();
        return false;
    }
    // Qt sends this in place of the second press, so OnMouseDown fires for the first press only.
    case QEvent::MouseButtonDblClick: Fire(OnDblClick); return false;
    case QEvent::MouseMove: {
        auto *m = static_cast<QMouseEvent *>(event);
        const QPoint p = local(m);
        FireEvent(OnMouseMove, ShiftStateOf(m->modifiers(), m->buttons()), p.x(), p.y());
        return false;
    }
    case QEvent::KeyPress: return DispatchKey(watched, static_cast<QKeyEvent *>(event));
    case QEvent::KeyRelease: {
        auto *k = static_cast<QKeyEvent *>(event);
        TKeyCode code = KeyCodeOf(*k);
        if (code)
            FireEvent(OnKeyUp, code, ShiftStateOf(k->modifiers()));
        return false;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // Focus passing between the control and its own parts (a grid and its cell editor)
        // neither enters nor leaves it; Qt has the new focus widget set before it sends these.
        // A window switch fires nothing either.
        const bool own = watched == FWidget || (w && FWidget->isAncestorOf(w));
        if (!own)
            return false;
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        const bool windowSwitch = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
        if (event->type() == QEvent::FocusIn) {
            // The flag is set on a window switch too, though OnEnter stays silent then. Leaving by
            // a window switch doesn't clear it, so coming back isn't taken for a new entry.
            if (!FFocusWithin) {
                FFocusWithin = true;
                FRefusedRun = nullptr;
                if (!windowSwitch)
                    Fire(OnEnter);
            }
        } else if (!windowSwitch) {
            QWidget *now = QApplication::focusWidget();
            // No focus widget at all counts as leaving.
            if (!now || (now != FWidget && !FWidget->isAncestorOf(now))) {
                // Cleared before OnExit runs, so a handler that puts the focus back here makes a
                // new entry, with its own OnEnter.
                FFocusWithin = false;
                FRefusedRun = nullptr;
                const int boxes = MessageBoxesShown();
                Fire(OnExit);
                // A changed count means OnExit showed a box, and only focus lost to the mouse has
                // a press still to come. The filter object deletes itself, so no pointer to it is
                // kept.
                if (reason == Qt::MouseFocusReason && MessageBoxesShown() != boxes)
                    new TPressInFlightDrop;
            }
        }
        return false;
    }
    case QEvent::Resize:
        // Resizes of inner parts are passed over. The children are laid out before OnResize fires,
        // so the handler finds them in place.
        if (watched == FWidget) {
            RealignControls();
            // The neighbours have to close up or give way; if the parent's own layout caused this
            // resize, its flag makes the call return at once.
            if (FParent && FAlign != alNone)
                FParent->RealignControls();
            Fire(OnResize);
        }
        return false;
    case QEvent::ContextMenu:
        if (FPopupMenu) {
            auto *c = static_cast<QContextMenuEvent *>(event);
            // Set before the menu opens, so that its handlers can tell which control it was opened
            // for.
            FPopupMenu->PopupComponent = this;
            FPopupMenu->Popup(c->globalPos().x(), c->globalPos().y());
            // Keeps the widget from opening a context menu of its own, such as a line edit's,
            // beside this one.
            return true;
        }
        return false;
    default: return false;
    }
}
