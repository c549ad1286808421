/*
 * Keeps the latest refusal text in one static string and, if the control's widget is visible,
 * shows it as a tool tip under the control or under a grid's current cell.
 */
#include "platform/KeyRefusal.h"

#include "platform/Control.h"
#include "platform/TStringGrid.h"

#include <QToolTip>

namespace {
std::string &KeyRefusal()
{
    static std::string text;
    return text;
}
} // namespace

void ShowKeyRefusal(TControl *control, const std::string &text)
{
    // Stored before the visibility test, so the note is readable even when nothing is shown.
    KeyRefusal() = text;
    QWidget *widget = control ? control->Widget() : nullptr;
    if (!widget || !widget->isVisible())
        return;
    QPoint at(0, widget->height());
    if (auto *grid = dynamic_cast<TStringGrid *>(control)) {
        const TRect cell = grid->CellRect(grid->Col, grid->Row);
        at = grid->viewport()->mapTo(widget, QPoint(cell.Left, cell.Bottom));
    }
    QToolTip::showText(widget->mapToGlobal(at), QString::fromStdString(text), widget);
}

const std::string &LastKeyRefusal() { return KeyRefusal(); }

void ForgetKeyRefusal() { KeyRefusal().clear(); }
