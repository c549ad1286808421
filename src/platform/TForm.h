#pragma once
// TForm on QDialog: modal runs with ModalResult, close queries, MDI frame and children,
// forms kept hidden (reports, tests) whose controls still answer by their own flags.
#include "platform/Control.h"
#include "platform/TCanvas.h"

#include <QDialog>
#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QMenuBar;
class TMainMenu;

enum TPosition { poDesigned, poDefault, poScreenCenter, poMainFormCenter, poOwnerFormCenter };

class TForm : public QDialog, public TControl {
    Q_OBJECT
public:
    explicit TForm(TComponent *AOwner);
    ~TForm() override;

    TProperty<TModalResult> ModalResult;
    TProperty<TFormStyle> FormStyle;
    TProperty<TWindowState> WindowState;
    TProperty<TControl *> ActiveControl;
    TProperty<TMainMenu *> Menu;
    TProperty<bool> KeyPreview;
    // Without a close box (the window manager may still ask to close: that is refused).
    TProperty<bool> CloseBox;
    // Any style but bsSizeable: a frame the user cannot resize, without minimise and maximise
    // unless BorderIcons is set.
    TProperty<TBorderStyle> BorderStyle;
    // Once set, the title bar's buttons whatever the style (an MDI child's frame too).
    TProperty<TBorderIcons> BorderIcons;

    TNotifyEvent OnShow, OnHide, OnActivate, OnDeactivate, OnDestroy;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;

    // Runs the form modally and returns its ModalResult.
    TModalResult ShowModal();
    // Closes as the class library does: modal → ModalResult mrCancel; otherwise
    // OnCloseQuery, then OnClose with caHide (caMinimize for MDI children) and its action.
    void Close();
    bool CloseQuery();
    // Deletes the form once control returns to the event loop.
    void Release();
    bool Modal() const { return FModal; }
    // Shows the window's texts anew after the program's language changed.
    virtual void LanguageChanged() {}
    // The window's "?" button: F1 anywhere in the window presses it (the application's
    // key rule goes up from the focused control to the first window that has one).
    TControl *HelpButton = nullptr;

    // MDI: the frame's client area (fsMDIForm) and its children.
    QMdiArea *MDIClient() const { return FMdiArea; }
    int MDIChildCount() const;
    TForm *MDIChildren(int i) const;
    TForm *ActiveMDIChild() const;

    QWidget *FrameWidget() const override;
    // Measures text in the form's font (no drawing outside paint events).
    TCanvas *Canvas();
    TProperty<TPosition> Position;

    // Test hook: called by ShowModal once the form is shown, in place of a user; it sets
    // controls and a ModalResult. On the offscreen platform a modal run never waits: without
    // a hook it answers mrCancel, and a result the close query refuses ends it with mrNone.
    static std::function<void(TForm &)> ModalHook;

    template <class T> T *Create(const std::string &name, TControl *parent, int l, int t, int w, int h)
    {
        return CreateControl<T>(this, name, parent, l, t, w, h);
    }

protected:
    bool IsForm() const override { return true; }
    std::string GetText() const override;
    void SetText(const std::string &text) override;
    bool ClickOnMouseUp() const override { return true; }
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void changeEvent(QEvent *e) override;
    void reject() override;
    bool HandleEvent(QObject *watched, QEvent *event) override;

public:
    // Escape in a control: the Cancel button of the form the widget lies on is clicked, before
    // any key filter of the control sees the key; false when that form has none.
    static bool PressCancelButtonOf(QWidget *widget);

protected:
    void FitMenuBar();
    void AlignedRest(const TRect &rest) override;

private:
    void SetModalResult(TModalResult r);
    bool CloseModal();
    void SetFormStyle(TFormStyle s);
    void SetWindowState(TWindowState s);
    void ApplyWindowState();
    // A form shown with a window state set while it was hidden opens in that state.
    void ApplyVisible() override;
    void SetMenu(TMainMenu *m);
    TControl *FindCancelButton() const;
    // An MDI child made active while the keys lie elsewhere takes them into its first control.
    void FocusFirstControl();
    TModalResult FModalResult = mrNone;
    TFormStyle FFormStyle = fsNormal;
    TWindowState FWindowState = wsNormal;
    TMainMenu *FMenu = nullptr;
    QMenuBar *FMenuBar = nullptr;
    QMdiArea *FMdiArea = nullptr;
    QMdiSubWindow *FSubWindow = nullptr;
    bool FModal = false;
    bool FKeyPreview = false;
    bool FCloseBox = true;
    TBorderStyle FBorderStyle = bsSizeable;
    void SetBorderStyle(TBorderStyle s);
    void ApplyBorderIcons();
    TBorderIcons FBorderIcons;
    bool FBorderIconsSet = false;
    bool FFreeOnClose = false;
    bool FPlaced = false;
    bool FMdiActive = false;
    TPosition FPosition = poDesigned;
    std::unique_ptr<TCanvas> FCanvas;
    void PlaceByPosition();
};

// Tells every window, shown or kept hidden, that the language changed: the main form first.
void NotifyLanguageChanged();
