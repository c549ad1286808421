/*
 * Keeps a set of radio buttons in step with a string list and one selected index. A change of the
 * list deletes all buttons, creates them anew and lays them out. A toggle by the user and an
 * assignment to ItemIndex both end in SetItemIndex, which sets the marks with signals blocked and
 * then clicks once.
 */
#include "platform/TRadioGroup.h"

#include <QRadioButton>
#include <QSignalBlocker>

TRadioGroup::TRadioGroup(TComponent *AOwner)
    : QGroupBox(nullptr), TControl(AOwner, this), Items(new TStringList),
      ItemIndex([this] { return FItemIndex; }, [this](const int &i) { SetItemIndex(i); }),
      Columns([this] { return FColumns; },
              [this](const int &c) {
                  FColumns = c < 1 ? 1 : c;
                  Arrange();
              })
{
    Items->OnChanged = [this](TStringsChange, int) { Rebuild(); };
}

TRadioGroup::~TRadioGroup()
{
    // Unhooked first, so that no change reported while the list is deleted can run Rebuild.
    Items->OnChanged = nullptr;
    delete Items;
}

QRadioButton *TRadioGroup::Buttons(int i) const { return i >= 0 && i < int(FButtons.size()) ? FButtons[i] : nullptr; }

void TRadioGroup::Rebuild()
{
    for (QRadioButton *b : FButtons)
        delete b;
    FButtons.clear();
    for (int i = 0; i < Items->Count; ++i) {
        auto *b = new QRadioButton(QString::fromStdString(Items->Get(i)), this);
        b->setFocusPolicy(Qt::StrongFocus);
        // The captured index stays right because any change of the list recreates all buttons. The
        // button being switched off is ignored, so one choice makes one call.
        Connect(b, &QRadioButton::toggled, [this, i](bool on) {
            if (on)
                SetItemIndex(i);
        });
        FButtons.push_back(b);
        b->show();
    }
    // The selection is kept by position, not by text. An index past the new end becomes -1 without
    // a click.
    if (FItemIndex >= int(FButtons.size()))
        FItemIndex = -1;
    if (QRadioButton *b = Buttons(FItemIndex)) {
        const QSignalBlocker block(b);
        b->setChecked(true);
    }
    Arrange();
}

void TRadioGroup::Arrange()
{
    if (FButtons.empty())
        return;
    const int top = 16, left = 8;
    // Rounded up, and filled column by column: 5 items in 2 columns make 3 rows, with items 0 to 2
    // on the left and 3 and 4 on the right.
    const int rows = (int(FButtons.size()) + FColumns - 1) / FColumns;
    const int colWidth = (width() - left) / FColumns;
    const int rowHeight = rows ? std::max(16, (height() - top - 4) / rows) : 16;
    for (int i = 0; i < int(FButtons.size()); ++i)
        FButtons[i]->setGeometry(left + (i / rows) * colWidth, top + (i % rows) * rowHeight, colWidth - 4,
                                 std::min(rowHeight, 20));
}

void TRadioGroup::resizeEvent(QResizeEvent *e)
{
    QGroupBox::resizeEvent(e);
    Arrange();
}

void TRadioGroup::SetItemIndex(int i)
{
    if (i < -1 || i >= int(FButtons.size()))
        i = -1;
    if (i == FItemIndex)
        return;
    FItemIndex = i;
    for (int k = 0; k < int(FButtons.size()); ++k) {
        const QSignalBlocker block(FButtons[k]);
        // Qt refuses to uncheck the checked button of an exclusive group, so with index -1 the old
        // mark would stay.
        FButtons[k]->setAutoExclusive(false);
        FButtons[k]->setChecked(k == i);
        FButtons[k]->setAutoExclusive(true);
    }
    Click();
}
