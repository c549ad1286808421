#pragma once
// Counts the paint events of the objects it is installed on.
#include <QEvent>
#include <QObject>

struct TPaintCounter : QObject {
    int Paints = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        Paints += e->type() == QEvent::Paint;
        return false;
    }
};
