/*
 * Adds a preset kind to a push button and gives a tool button a down state shared within a group.
 * Choosing a kind sets the modal result and the Enter and Escape roles from a table. For the tool
 * button a user's click goes through Click, which settles the down state before the base click,
 * while code sets it through SetDown without a click.
 */
#include "platform/TSpeedButton.h"

#include <QPixmap>

TBitBtn::TBitBtn(TComponent *AOwner)
    : TButton(AOwner),
      Kind([this] { return FKind; },
           [this](const TBitBtnKind &k) {
               struct Row {
                   TBitBtnKind kind;
                   TModalResult result;
                   bool isDefault, isCancel;
               };
               constexpr Row kRows[] = {{bkOK, mrOk, true, false},       {bkCancel, mrCancel, false, true},
                                        {bkYes, mrYes, true, false},     {bkNo, mrNo, false, true},
                                        {bkClose, mrNone, false, false}, {bkHelp, mrNone, false, false}};
               FKind = k;
               // A kind without a row, such as bkCustom, leaves the three properties as they are.
               for (const Row &r : kRows)
                   if (r.kind == k) {
                       ModalResult = r.result;
                       Default = r.isDefault;
                       Cancel = r.isCancel;
                   }
           })
{}

void TBitBtn::SetGlyph(const QImage &glyph) { setIcon(QIcon(QPixmap::fromImage(glyph))); }

TSpeedButton::TSpeedButton(TComponent *AOwner)
    : QToolButton(nullptr), TControl(AOwner, this),
      Down([this] { return FDown; }, [this](const bool &v) { SetDown(v); }),
      AllowAllUp([this] { return FAllowAllUp; }, [this](const bool &v) { FAllowAllUp = v; }),
      Flat([this] { return autoRaise(); }, [this](const bool &v) { setAutoRaise(v); }),
      GroupIndex([this] { return FGroupIndex; },
                 [this](const int &g) {
                     FGroupIndex = g;
                     // Qt ignores setChecked on a button that is not checkable, so only a button
                     // in a group can hold the checked look.
                     setCheckable(g != 0);
                 })
{
    Connect(this, &QToolButton::clicked, [this](bool) { Click(); });
}

void TSpeedButton::SetGlyph(const QImage &glyph)
{
    FGlyph = glyph;
    setIcon(QIcon(QPixmap::fromImage(glyph)));
}

void TSpeedButton::SetDown(bool v)
{
    FDown = v;
    // Qt has already flipped the checked state when a click arrives; this brings it back in line
    // with FDown.
    setChecked(v);
    setDown(v);
    // Releasing a button stops here, so the calls to its neighbours below go no deeper than one
    // level.
    if (!v || !FGroupIndex || !Parent)
        return;
    TControl *parent = Parent;
    for (int i = 0; i < parent->ControlCount(); ++i) {
        auto *other = dynamic_cast<TSpeedButton *>(parent->Controls(i));
        if (other && other != this && other->FGroupIndex == FGroupIndex)
            other->SetDown(false);
    }
}

void TSpeedButton::Click()
{
    // A button that is down comes up only with AllowAllUp; otherwise the click leaves it down.
    if (FGroupIndex)
        SetDown(FDown && FAllowAllUp ? false : true);
    TControl::Click();
}
