#include "platform/TProgressWindow.h"

#include <QApplication>
#include <QLabel>
#include <QProgressDialog>

std::function<bool(std::size_t, std::size_t)> TProgressWindow::TestStep;

namespace {
// A task that ends sooner shows no window.
constexpr int kShowAfterMs = 500;
constexpr auto kEventsEvery = std::chrono::milliseconds(30);
} // namespace

TProgressWindow::TProgressWindow(const std::string &caption, const std::string &text, const std::string &cancelText)
    : FDialog(
          std::make_unique<QProgressDialog>(QString::fromStdString(text), QString::fromStdString(cancelText), 0, 1000)),
      FEvents(kEventsEvery)
{
    FEvents.Start(std::chrono::steady_clock::now());
    // File names in the text are shown as they stand, never as markup.
    auto *label = new QLabel(QString::fromStdString(text));
    label->setTextFormat(Qt::PlainText);
    FDialog->setLabel(label);
    FDialog->setWindowTitle(QString::fromStdString(caption));
    FDialog->setWindowModality(Qt::ApplicationModal);
    FDialog->setMinimumDuration(kShowAfterMs);
    FDialog->setAutoReset(false);
    FDialog->setAutoClose(false);
    FDialog->setValue(0);
}

TProgressWindow::~TProgressWindow() = default;

bool TProgressWindow::Step(std::size_t done, std::size_t total)
{
    if (TestStep && !TestStep(done, total))
        return false;
    if (!FEvents.Due(std::chrono::steady_clock::now()))
        return !FDialog->wasCanceled();
    // setValue shows the window once the minimum duration has passed and lets it paint.
    FDialog->setValue(total ? int(std::min<std::size_t>(done, total) * 1000 / total) : 0);
    QApplication::processEvents();
    return !FDialog->wasCanceled();
}

bool TProgressWindow::Shown() const { return FDialog->isVisible(); }
