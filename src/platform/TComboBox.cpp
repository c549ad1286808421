/*
 * Keeps a Qt combo box in step with a separate string list. Changes from code go to Items, whose
 * OnChanged callback repeats them in the widget through ItemsChanged. Choices and typing by the
 * user fire the events, while text, index and list updates from code run under a signal blocker.
 * Style decides between an edit field and a plain list, and whether items are painted by
 * OnDrawItem.
 */
#include "platform/TComboBox.h"

#include "platform/Application.h"
#include "platform/InputText.h"
#include "platform/TCanvas.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

namespace {
// Draws an owner-drawn combo's items through its OnDrawItem.
class TComboDrawDelegate : public QStyledItemDelegate {
public:
    explicit TComboDrawDelegate(TComboBox *combo) : QStyledItemDelegate(combo), FCombo(combo) {}
    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (!FCombo->OnDrawItem) {
            QStyledItemDelegate::paint(p, option, index);
            return;
        }
        // The canvas copies the font, so the colour set below does not reach the combo's own.
        TCanvas canvas(p, FCombo->Font);
        const QRect r = option.rect;
        const bool selected = option.state & QStyle::State_Selected;
        canvas.Brush->Color = selected ? clHighlight : clWindow;
        canvas.Font->Color = selected ? clHighlightText : clWindowText;
        // QRect's right() is the last pixel inside, while Rect's right edge lies one beyond: left
        // 0 and width 100 give 99, hence the + 1.
        canvas.FillRect(Rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1));
        RunGuarded([&] {
            FCombo->OnDrawItem(FCombo, index.row(), Rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1), selected,
                               &canvas);
        });
    }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        // Replaces the height alone; the width stays the one Qt worked out.
        s.setHeight(FCombo->ItemHeight);
        return s;
    }

private:
    TComboBox *FCombo;
};
} // namespace

TComboBox::TComboBox(TComponent *AOwner)
    : QComboBox(nullptr), TControl(AOwner, this), Items(new TStringList),
      ItemIndex([this] { return currentIndex(); },
                [this](const int &i) {
                    const QSignalBlocker block(this);
                    // An index out of range clears the selection: with 3 items, 3 becomes -1.
                    setCurrentIndex(i >= 0 && i < count() ? i : -1);
                }),
      DropDownCount([this] { return maxVisibleItems(); }, [this](const int &v) { setMaxVisibleItems(v); }),
      ItemHeight([this] { return FItemHeight; }, [this](const int &v) { FItemHeight = v; }),
      Style([this] { return FStyle; }, [this](const TComboBoxStyle &s) { SetStyle(s); }),
      Sorted([this] { return Items->Sorted; },
             [this](const bool &v) {
                 Items->Sorted = v;
                 if (v)
                     Items->Sort();
             })
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    Items->OnChanged = [this](TStringsChange c, int i) { ItemsChanged(c, i); };
    // activated comes from a choice by the user, not from setCurrentIndex.
    Connect(this, qOverload<int>(&QComboBox::activated), [this](int) {
        Fire(OnSelect);
        Fire(OnChange);
    });
    if (lineEdit()) {
        Watch(lineEdit());
        lineEdit()->setValidator(NewControlCharacterFilter(lineEdit()));
        // textEdited, unlike textChanged, stays silent when code sets the text.
        Connect(lineEdit(), &QLineEdit::textEdited, [this](const QString &) { Fire(OnChange); });
    }
}

TComboBox::~TComboBox()
{
    // Detached first, so that destroying the list cannot call back into a combo being torn down.
    Items->OnChanged = nullptr;
    delete Items;
}

void TComboBox::Clear()
{
    Items->Clear();
    SetText("");
}

// An edit field takes any text; a plain list selects the matching item, or nothing when findText
// returns -1.
void TComboBox::SetText(const std::string &t)
{
    const QSignalBlocker block(this);
    const int i = findText(QString::fromStdString(t));
    if (isEditable())
        setEditText(QString::fromStdString(t));
    else
        setCurrentIndex(i);
}

void TComboBox::ItemsChanged(TStringsChange c, int index)
{
    const QSignalBlocker block(this);
    switch (c) {
    case TStringsChange::Inserted: insertItem(index, QString::fromStdString(Items->Get(index))); break;
    case TStringsChange::Deleted: removeItem(index); break;
    case TStringsChange::Changed: setItemText(index, QString::fromStdString(Items->Get(index))); break;
    case TStringsChange::Cleared:
    case TStringsChange::Reset: {
        // Read before clear(), which empties the edit field too.
        const QString text = currentText();
        clear();
        for (const std::string &s : Items->Lines())
            addItem(QString::fromStdString(s));
        // Adding to an empty combo selects its first item, so the selection is dropped again.
        // After Reset the typed text is put back; after Cleared it stays empty.
        setCurrentIndex(-1);
        if (isEditable() && c == TStringsChange::Reset)
            setEditText(text);
        break;
    }
    }
}

void TComboBox::SetStyle(TComboBoxStyle s)
{
    FStyle = s;
    const QString text = currentText();
    const QSignalBlocker block(this);
    setEditable(s == csDropDown || s == csSimple);
    if (lineEdit()) {
        Watch(lineEdit());
        lineEdit()->setValidator(NewControlCharacterFilter(lineEdit()));
        Connect(lineEdit(), &QLineEdit::textEdited, [this](const QString &) { Fire(OnChange); });
    }
    const bool ownerDraw = s == csOwnerDrawFixed || s == csOwnerDrawVariable;
    setItemDelegate(ownerDraw ? static_cast<QAbstractItemDelegate *>(new TComboDrawDelegate(this))
                              : new QStyledItemDelegate(this));
}

void TComboBox::showPopup()
{
    // Fired before the list opens, so a handler can still fill Items.
    RunGuarded([this] { Fire(OnDropDown); });
    QComboBox::showPopup();
}

void TComboBox::hidePopup()
{
    QComboBox::hidePopup();
    RunGuarded([this] { Fire(OnCloseUp); });
}
