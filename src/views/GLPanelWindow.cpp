#include "views/GLPanelWindow.h"

#include "platform/GLContext.h"

#include <QGuiApplication>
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
    if (!Available()) {
        QObject::connect(panel, &QObject::destroyed, this, [this] { delete this; });
        return;
    }
    QWidget *container = QWidget::createWindowContainer(this, panel);
    container->setFocusPolicy(Qt::NoFocus);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(container);
}
