#pragma once
// Work put off until a widget has first painted, so that it does not hold up what the user
// waits to see: it runs in the event loop's turn after that paint. Nothing asked for is
// lost: it runs at once when the widget goes before it painted, when Flush is called
// (before other work that must come after it) and when this object goes.
#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

class TAfterFirstPaint : public QObject {
public:
    TAfterFirstPaint() = default;
    ~TAfterFirstPaint() override;
    TAfterFirstPaint(const TAfterFirstPaint &) = delete;
    TAfterFirstPaint &operator=(const TAfterFirstPaint &) = delete;

    // `work` for after the widget's first paint (a scroll area's: of its contents); work
    // still pending runs first.
    void Watch(QWidget *widget, std::function<void()> work);
    // Runs the pending work now, if any.
    void Flush();
    bool Pending() const { return static_cast<bool>(FWork); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Unwatch();
    QPointer<QWidget> FWidget;
    std::function<void()> FWork;
};
