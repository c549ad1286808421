/*
 * Shows a string list in a QListWidget and reports the user's selections as clicks. Items holds
 * the text; its change notices reach ItemsChanged, which repeats them on the rows, so rows and
 * strings share one index. The selection setters block the widget's signals, because
 * itemSelectionChanged is what calls Click.
 */
#include "platform/TListBox.h"

#include <QSignalBlocker>

TListBox::TListBox(TComponent *AOwner)
    : QListWidget(nullptr), TControl(AOwner, this), Items(new TStringList),
      ItemIndex([this] { return currentRow(); },
                [this](const int &i) {
                    const QSignalBlocker block(this);
                    if (i >= 0 && i < count()) {
                        // With single selection the new row becomes the selected one; with
                        // MultiSelect only the current row moves and the selection stays.
                        setCurrentRow(i, selectionMode() == QAbstractItemView::SingleSelection
                                             ? QItemSelectionModel::ClearAndSelect
                                             : QItemSelectionModel::Current);
                    } else {
                        setCurrentRow(-1);
                        if (selectionMode() == QAbstractItemView::SingleSelection)
                            clearSelection();
                    }
                }),
      TopIndex([this] { return indexAt(QPoint(1, 1)).row(); },
               [this](const int &i) {
                   // item() gives null for a row out of range, so such an index scrolls nowhere.
                   if (QListWidgetItem *it = item(i))
                       scrollToItem(it, QAbstractItemView::PositionAtTop);
               }),
      MultiSelect([this] { return selectionMode() == QAbstractItemView::ExtendedSelection; },
                  [this](const bool &v) {
                      setSelectionMode(v ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
                  }),
      Selected([this](int i) { return item(i) && item(i)->isSelected(); },
               [this](int i, const bool &v) {
                   const QSignalBlocker block(this);
                   if (QListWidgetItem *it = item(i))
                       it->setSelected(v);
               }),
      SelCount([this] { return int(selectedItems().size()); })
{
    Items->OnChanged = [this](TStringsChange c, int i) { ItemsChanged(c, i); };
    Connect(this, &QListWidget::itemSelectionChanged, [this] { Click(); });
}

TListBox::~TListBox()
{
    // Unhooked first, so that no change to the strings can reach a control being destroyed.
    Items->OnChanged = nullptr;
    delete Items;
}

void TListBox::ClearSelection()
{
    const QSignalBlocker block(this);
    clearSelection();
}

void TListBox::SelectAll()
{
    const QSignalBlocker block(this);
    selectAll();
}

void TListBox::ItemsChanged(TStringsChange c, int index)
{
    // Removing a selected row would otherwise emit itemSelectionChanged and count as a click.
    const QSignalBlocker block(this);
    switch (c) {
    case TStringsChange::Inserted: insertItem(index, QString::fromStdString(Items->Get(index))); break;
    // takeItem hands over ownership of the row, so it is deleted here.
    case TStringsChange::Deleted: delete takeItem(index); break;
    case TStringsChange::Changed: item(index)->setText(QString::fromStdString(Items->Get(index))); break;
    case TStringsChange::Cleared:
    case TStringsChange::Reset:
        // Rebuilding the rows from the strings drops the selection.
        clear();
        for (const std::string &s : Items->Lines())
            addItem(QString::fromStdString(s));
        break;
    }
}
