/*
 * Puts an OpenGL window into a widget through a native container and works out whether sibling MDI
 * windows hide it. One availability answer, found once and kept, steers both construction and
 * placement: without it the window gets no share context and no container, and coverage then comes
 * out as false.
 */
#include "views/GLPanelWindow.h"

#include "platform/GLContext.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegion>
#include <QVBoxLayout>
#include <QWidget>

TGLPanelWindow::TGLPanelWindow() : QOpenGLWindow(Available() ? SharedGLContext() : nullptr, NoPartialUpdate)
{
    // Keyboard focus stays with the editor's controls when the view is clicked.
    setFlag(Qt::WindowDoesNotAcceptFocus);
}

bool TGLPanelWindow::Available()
{
    static const bool available = [] {
        const QString platform = QGuiApplication::platformName();
        return platform != "offscreen" && platform != "minimal" && SharedGLContext();
    }();
    return available;
}

void TGLPanelWindow::PlaceIn(QWidget *panel)
{
    // No container takes ownership here, so the panel's end deletes the window; with this as
    // context object, the connection goes if the window dies first.
    if (!Available()) {
        QObject::connect(panel, &QObject::destroyed, this, [this] { delete this; });
        return;
    }
    QWidget *container = FContainer = QWidget::createWindowContainer(this, panel);
    container->setFocusPolicy(Qt::NoFocus);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(container);
}

bool TGLPanelWindow::CoveredOnScreen() const
{
    QWidget *w = FContainer;
    while (w && !qobject_cast<QMdiSubWindow *>(w))
        w = w->parentWidget();
    auto *own = qobject_cast<QMdiSubWindow *>(w);
    QMdiArea *area = own ? own->mdiArea() : nullptr;
    if (!area)
        return false;
    const QWidget *viewport = area->viewport();
    QRegion uncovered(QRect(FContainer->mapTo(viewport, QPoint(0, 0)), FContainer->size()));
    uncovered &= viewport->rect();
    const QList<QMdiSubWindow *> stack = area->subWindowList(QMdiArea::StackingOrder); // bottom first
    // Counting starts just above the own frame: at index 1 of 4, frames 2 and 3 are cut from the
    // visible region.
    for (qsizetype i = stack.indexOf(own) + 1; i < stack.size(); ++i)
        if (stack[i]->isVisible() && !stack[i]->isMinimized())
            uncovered -= stack[i]->geometry();
    return uncovered.isEmpty();
}
