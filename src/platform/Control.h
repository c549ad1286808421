#pragma once
// TControl: what every visual control shares. The Qt widget behind it is the control
// itself (each control class derives from its widget); `Visible` and `Enabled` are the
// control's own flags, whatever its parent or window shows.
#include "platform/Component.h"
#include "platform/Font.h"
#include "platform/Types.h"
#include "platform/base/ScopedValue.h"

#include <QObject>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QEvent;
class QKeyEvent;
class QWidget;
class TPopupMenu;

class TControl : public TComponent {
public:
    TControl(TComponent *AOwner, QWidget *self);
    ~TControl() override;

    TProperty<TControl *> Parent;
    TProperty<int> Left, Top, Width, Height;
    TProperty<int> ClientWidth, ClientHeight;
    TProperty<bool> Visible, Enabled, ShowHint, TabStop;
    TProperty<std::string> Caption, Text, Hint;
    TProperty<TColor> Color;
    TProperty<TCursor> Cursor;
    TProperty<int> TabOrder;
    TProperty<TPopupMenu *> PopupMenu;
    // alTop, alBottom, alLeft, alRight and alClient controls fill the parent's client area in
    // that order (each kind sorted by position), again whenever the parent or one of them
    // changes size; hidden controls take no space.
    TProperty<TAlign> Align;
    TFont *const Font;

    TNotifyEvent OnClick, OnDblClick, OnEnter, OnExit, OnResize;
    TMouseEvent OnMouseDown, OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TKeyEvent OnKeyDown, OnKeyUp;
    TKeyPressEvent OnKeyPress;

    QWidget *Widget() const { return FWidget; }
    // The widget child controls are placed on (a scroll area's viewport, for instance).
    virtual QWidget *ClientWidget() const { return FWidget; }
    // The widget that is moved, sized and shown (an MDI child's sub-window, for instance).
    virtual QWidget *FrameWidget() const { return FWidget; }
    int ControlCount() const { return int(FControls.size()); }
    TControl *Controls(int i) const;

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
    void Show() { Visible = true; }
    void Hide() { Visible = false; }
    void SetFocus();
    bool Focused() const;
    bool CanFocus() const;
    void BringToFront();
    void SendToBack();
    void Invalidate();
    void Repaint();
    void Refresh() { Repaint(); }
    void Update() { Repaint(); }
    TPoint ClientToScreen(TPoint p) const;
    TPoint ScreenToClient(TPoint p) const;
    // What a user's click does: fires OnClick (buttons also end a modal form).
    virtual void Click();
    void RealignControls();
    // After a key refused in a number the keys typed next are refused too, each told by
    // `note` (given the key): joined to what stood before the refused one, they would make
    // another number than the one typed. The run ends with a key that edits or moves
    // (Backspace, Delete, an arrow, Enter, Tab, Escape, a shortcut), a mouse press, or the
    // focus entering or leaving the control.
    void RefuseFollowingKeys(std::function<std::string(TKeyChar)> note) { FRefusedRun = std::move(note); }
    void EndRefusedKeys() { FRefusedRun = nullptr; }
    bool RefusingFollowingKeys() const { return bool(FRefusedRun); }

protected:
    virtual std::string GetText() const { return FText; }
    virtual void SetText(const std::string &text) { FText = text; }
    virtual void ApplyColor();
    virtual void ApplyFont();
    virtual TColor DefaultColor() const { return clBtnFace; }
    // Controls whose click is not a Qt signal get OnClick from a left-button release.
    virtual bool ClickOnMouseUp() const { return true; }
    // Whether Tab is typed into the control (reaching OnKeyPress) instead of moving the focus.
    virtual bool WantsTabKey() const { return false; }
    // Called for every typed character before the widget sees it; may change or drop it.
    virtual void KeyPress(TKeyChar &Key);
    virtual void KeyDown(TKeyCode &Key, TShiftState Shift);
    // Lets the derived control react to Qt events of the watched objects; true swallows.
    virtual bool HandleEvent(QObject *watched, QEvent *event);
    bool IsTopLevelControl() const;
    virtual bool IsForm() const { return false; }
    // Mouse and key events of a child widget (a scroll area's viewport, a combo's editor).
    void Watch(QObject *o);
    void Fire(const TNotifyEvent &e)
    {
        if (e && !Destroying())
            e(this);
    }
    template <class T, class... A> void FireEvent(const T &e, A &&...args)
    {
        if (e && !Destroying())
            e(this, std::forward<A>(args)...);
    }
    // Connects a Qt signal to a handler that runs guarded and dies with this control.
    template <class S, class Signal, class F> void Connect(S *sender, Signal signal, F f)
    {
        QObject::connect(sender, signal, FBridge.get(), [this, f](auto &&...args) {
            if (!Destroying())
                RunGuardedCall([&] { f(args...); });
        });
    }
    static void RunGuardedCall(const std::function<void()> &f);
    virtual void ApplyVisible();
    // Called after aligning with the client area the aligned controls left free.
    virtual void AlignedRest(const TRect &) {}
    bool FVisible = true;
    std::string FText;

private:
    friend class TEventBridge;
    bool Dispatch(QObject *watched, QEvent *event);
    bool DispatchKey(QObject *watched, QKeyEvent *event);
    void SetParentControl(TControl *p);
    void SetVisibleFlag(bool v);
    void SetEnabledFlag(bool v);

    QWidget *FWidget;
    std::unique_ptr<QObject> FBridge;
    TControl *FParent = nullptr;
    std::vector<TControl *> FControls;
    bool FEnabled = true;
    bool FShowHint = true;
    bool FReplayingKey = false;
    std::function<std::string(TKeyChar)> FRefusedRun;
    // The focus is on the control or one of its parts (OnEnter fired, OnExit not yet).
    bool FFocusWithin = false;
    std::string FHint;
    TColor FColor = clNone;
    TCursor FCursor = crDefault;
    TPopupMenu *FPopupMenu = nullptr;
    TAlign FAlign = alNone;
    bool FAligning = false;
    std::unique_ptr<TFont> FFont;
};

// Creates a control the way a form declares it: owner, name, parent and bounds.
template <class T>
T *CreateControl(TComponent *owner, const std::string &name, TControl *parent, int l, int t, int w, int h)
{
    T *c = new T(owner);
    c->Name = name;
    c->SetBounds(l, t, w, h);
    c->Parent = parent;
    return c;
}

// `dynamic_cast` from an event's sender: `if (auto *g = As<TStringGrid>(Sender))`.
template <class T> T *As(TObject *o) { return dynamic_cast<T *>(o); }

// Detach a control's handler while code sets a value: the value changes, no event fires.
template <class H> class TDetach : public TScopedValue<H> {
public:
    TDetach(H &handler) : TScopedValue<H>(handler, nullptr) {}
};
template <class H> TDetach<H> DetachHandler(H &h) { return TDetach<H>(h); }
