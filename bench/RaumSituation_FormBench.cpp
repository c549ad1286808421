// Opening the room-situation editor on the example's largest room situation: create,
// load and show the form offscreen until it has painted (target under 150 ms), and the
// same number of plain Qt widgets of the same classes created and shown in the same
// run; the counter "ratio" is editor time over plain time (target at most 2).
#include "BenchRuns.h"
#include "EditorBenchSupport.h"
#include "SrcBA/LanguageTable.h"
#include "SrcFX/RaumSituation/RaumSituation_Form.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <chrono>
#include <memory>

namespace {

// The room situation of the example with the most text in its rows.
std::unique_ptr<TData_Raum> LargestExample()
{
    return HeaviestExample<TData_Raum>({"Examples/Raumsituationen.son"}, RowTextSize<TData_Raum>);
}

// A plain widget of the Qt class the control is built on.
QWidget *PlainLike(QWidget *w, QWidget *parent)
{
    if (qobject_cast<QLineEdit *>(w))
        return new QLineEdit(parent);
    if (qobject_cast<QCheckBox *>(w))
        return new QCheckBox("x", parent);
    if (qobject_cast<QRadioButton *>(w))
        return new QRadioButton("x", parent);
    if (qobject_cast<QComboBox *>(w))
        return new QComboBox(parent);
    if (qobject_cast<QLabel *>(w))
        return new QLabel("x", parent);
    if (qobject_cast<QPlainTextEdit *>(w))
        return new QPlainTextEdit(parent);
    if (qobject_cast<QToolButton *>(w))
        return new QToolButton(parent);
    if (qobject_cast<QPushButton *>(w))
        return new QPushButton("x", parent);
    if (qobject_cast<QScrollBar *>(w))
        return new QScrollBar(parent);
    if (qobject_cast<QTabWidget *>(w))
        return new QTabWidget(parent);
    if (qobject_cast<QGroupBox *>(w))
        return new QGroupBox(parent);
    if (qobject_cast<QAbstractScrollArea *>(w))
        return new QAbstractScrollArea(parent);
    if (qobject_cast<QFrame *>(w))
        return new QFrame(parent);
    return new QWidget(parent);
}

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void BM_OpenRoomSituationEditor(benchmark::State &state)
{
    LoadLanguageFile(LanguageFilePath());
    std::unique_ptr<TData_Raum> element = LargestExample();
    if (!element) {
        state.SkipWithError("example project missing");
        return;
    }
    // The widget classes of one editor, to build the plain twin from.
    std::vector<QWidget *> kinds;
    auto probe = std::make_unique<Tform_Raum>(nullptr, nullptr);
    for (int i = 0; i < probe->ComponentCount; ++i)
        if (auto *c = dynamic_cast<TControl *>(probe->Components(i)))
            kinds.push_back(c->Widget());
    double editorTotal = 0, plainTotal = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        {
            Tform_Raum form(nullptr, nullptr);
            ShowAndPaint(form, *element);
            const double t = Seconds(start);
            state.SetIterationTime(t);
            editorTotal += t;
        }
        start = std::chrono::steady_clock::now();
        {
            QDialog plain;
            plain.resize(1076, 640);
            int n = 0;
            for (QWidget *k : kinds) {
                QWidget *w = PlainLike(k, &plain);
                w->setGeometry((n * 37) % 1000, (n * 23) % 600, 70, 22);
                ++n;
            }
            plain.show();
            QCoreApplication::processEvents();
            plain.repaint();
            plainTotal += Seconds(start);
        }
    }
    state.counters["controls"] = double(kinds.size());
    state.counters["plain_ms"] = benchmark::Counter(plainTotal * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = plainTotal > 0 ? editorTotal / plainTotal : 0;
}
BENCHMARK(BM_OpenRoomSituationEditor)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(MeasureIterations(20));

} // namespace

int main(int argc, char **argv) { return RunUnderQt(argc, argv); }
