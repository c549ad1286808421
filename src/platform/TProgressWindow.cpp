#include "platform/TProgressWindow.h"

#include "platform/MessageBox.h"

#include <QApplication>
#include <QLabel>
#include <QProgressDialog>
#include <limits>

std::function<bool(std::size_t, std::size_t)> TProgressWindow::TestStep;

namespace {
// A task that ends sooner shows no window.
constexpr auto kShowAfter = std::chrono::milliseconds(500);
constexpr auto kEventsEvery = std::chrono::milliseconds(30);
} // namespace

TProgressWindow::TProgressWindow(const std::string &caption, const std::string &text, const std::string &cancelText)
    : FDialog(
          std::make_unique<QProgressDialog>(QString::fromStdString(text), QString::fromStdString(cancelText), 0, 1000)),
      FEvents(kEventsEvery), FStart(std::chrono::steady_clock::now()), FOuterAside(MessageBoxAside)
{
    FEvents.Start(FStart);
    // File names in the text are shown as they stand, never as markup.
    auto *label = new QLabel(QString::fromStdString(text));
    label->setTextFormat(Qt::PlainText);
    FDialog->setLabel(label);
    FDialog->setWindowTitle(QString::fromStdString(caption));
    FDialog->setWindowModality(Qt::ApplicationModal);
    // Shown by Step alone: the dialog's own timer would show it over a message box
    // that the task opens, and that box could then be neither read nor answered.
    FDialog->setMinimumDuration(std::numeric_limits<int>::max());
    FDialog->setAutoReset(false);
    FDialog->setAutoClose(false);
    FDialog->setValue(0);
    MessageBoxAside = [this](bool asking) { StepAside(asking); };
}

TProgressWindow::~TProgressWindow() { MessageBoxAside = FOuterAside; }

void TProgressWindow::StepAside(bool asking)
{
    if (FOuterAside)
        FOuterAside(asking);
    if (asking) {
        if (FAsking++ == 0 && FDialog->isVisible()) {
            FStepped = true;
            FDialog->hide();
        }
    } else if (FAsking > 0 && --FAsking == 0 && FStepped) {
        FStepped = false;
        FDialog->show();
    }
}

bool TProgressWindow::Step(std::size_t done, std::size_t total)
{
    if (TestStep && !TestStep(done, total))
        return false;
    const auto now = std::chrono::steady_clock::now();
    if (!FEvents.Due(now))
        return !FDialog->wasCanceled();
    FDialog->setValue(total ? int(std::min<std::size_t>(done, total) * 1000 / total) : 0);
    if (FAsking == 0 && !FDialog->isVisible() && !FStepped && now - FStart >= kShowAfter)
        FDialog->show();
    QApplication::processEvents();
    return !FDialog->wasCanceled();
}

bool TProgressWindow::Shown() const { return FDialog->isVisible(); }
