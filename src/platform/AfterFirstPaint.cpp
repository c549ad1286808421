#include "platform/AfterFirstPaint.h"

#include "platform/Application.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <utility>

TAfterFirstPaint::~TAfterFirstPaint() { Flush(); }

void TAfterFirstPaint::Watch(QWidget *widget, std::function<void()> work)
{
    Flush();
    FWork = std::move(work);
    // A scroll area (a tree, a list) paints its contents in its viewport.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(widget))
        widget = area->viewport();
    FWidget = widget;
    widget->installEventFilter(this);
    connect(widget, &QObject::destroyed, this, [this] { Flush(); });
}

void TAfterFirstPaint::Flush()
{
    Unwatch();
    if (auto work = std::exchange(FWork, nullptr))
        RunGuarded(work);
}

void TAfterFirstPaint::Unwatch()
{
    if (!FWidget)
        return;
    FWidget->removeEventFilter(this);
    disconnect(FWidget, nullptr, this, nullptr);
    FWidget = nullptr;
}

bool TAfterFirstPaint::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && watched == FWidget) {
        Unwatch();
        // The paint itself goes first; the work follows in the next turn.
        QTimer::singleShot(0, this, [this] { Flush(); });
    }
    return false;
}
