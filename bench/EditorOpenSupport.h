// Opening an editor as the program does, against a plain form: the main window on a
// display with an example project, the editor opened on one element through the tree
// window's open step until its window and its 3-D view have painted their first frame;
// then a plain Qt form of the same controls (the same classes, parents, places, texts
// and shown pages) with an OpenGL window in the view's place, opened in the same window
// area until it has painted as far. The two take turns, with a planner's pause after
// each close of the editor; the benchmark reports medians.
#pragma once

#include "BenchRuns.h"
#include "DisplayBenchMain.h"
#include "EditorBenchSupport.h"
#include "QtBenchSupport.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/UElementeTree.h"
#include "SrcMain/Main.h"
#include "platform/AllControls.h"
#include "platform/GLContext.h"
#include "platform/MessageBox.h"
#include "platform/base/Files.h"
#include "views/GLViewFrame.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QOpenGLFunctions>
#include <QOpenGLWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace EditorOpen {

// The time from the clock's start until the window has painted and its OpenGL window has
// shown its first frame, taken once the event that finished the later of the two has
// returned (a widget's paint ends with its flush to the screen); -1 after ten seconds.
class TFirstFrame : public QObject {
public:
    TFirstFrame(QWidget *window, QOpenGLWindow *view, const QElapsedTimer &clock) : FWindow(window), FClock(clock)
    {
        window->installEventFilter(this);
        QObject::connect(view, &QOpenGLWindow::frameSwapped, this, [this] {
            FSwapped = true;
            Check();
        });
    }
    ~TFirstFrame() override { FWindow->removeEventFilter(this); }
    double Wait()
    {
        QTimer::singleShot(10000, &FLoop, &QEventLoop::quit);
        FLoop.exec();
        return FMs;
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && !FPainted) {
            FPainted = true;
            Check();
        }
        return false;
    }

private:
    void Check()
    {
        if (FPainted && FSwapped)
            QTimer::singleShot(0, this, [this] {
                FMs = FClock.nsecsElapsed() / 1e6;
                FLoop.quit();
            });
    }
    QWidget *FWindow;
    const QElapsedTimer &FClock;
    QEventLoop FLoop;
    bool FPainted = false, FSwapped = false;
    double FMs = -1;
};

// The plain form's 3-D view: an OpenGL window of the same share group that clears itself.
class TPlainGLWindow : public QOpenGLWindow {
public:
    TPlainGLWindow() : QOpenGLWindow(SharedGLContext(), NoPartialUpdate) {}
    int Frames = 0;

protected:
    void paintGL() override
    {
        QOpenGLFunctions *gl = context()->functions();
        gl->glClearColor(0.9f, 0.9f, 0.9f, 1);
        gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        ++Frames;
    }
};

// One control of the editor as the plain form repeats it.
struct TPlainControl {
    std::function<QWidget *(QWidget *)> Make; // a plain widget of the control's Qt class
    int Parent = -1;                          // index of the plain parent; -1 the form
    QRect Geometry;
    bool Hidden = false;
    std::string TabText; // for a page of a tab widget
    bool CurrentTab = false;
    bool View = false; // the panel that holds the 3-D view
};

// A maker of the plain widget of the control's Qt class, with its texts and cells.
inline std::function<QWidget *(QWidget *)> PlainMaker(QWidget *w)
{
    if (auto *g = dynamic_cast<TStringGrid *>(w)) {
        const int rows = g->RowCount, cols = g->ColCount;
        std::vector<QString> cells;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                cells.push_back(QString::fromStdString(g->Cells[c][r]));
        return [rows, cols, cells](QWidget *p) {
            auto *t = new QTableWidget(rows, cols, p);
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < cols; ++c)
                    t->setItem(r, c, new QTableWidgetItem(cells[std::size_t(r * cols + c)]));
            return static_cast<QWidget *>(t);
        };
    }
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return [t = e->text()](QWidget *p) { return static_cast<QWidget *>(new QLineEdit(t, p)); };
    if (auto *b = qobject_cast<QCheckBox *>(w))
        return [t = b->text()](QWidget *p) { return static_cast<QWidget *>(new QCheckBox(t, p)); };
    if (auto *b = qobject_cast<QRadioButton *>(w))
        return [t = b->text()](QWidget *p) { return static_cast<QWidget *>(new QRadioButton(t, p)); };
    if (auto *c = qobject_cast<QComboBox *>(w)) {
        QStringList items;
        for (int i = 0; i < c->count(); ++i)
            items << c->itemText(i);
        return [items, i = c->currentIndex()](QWidget *p) {
            auto *box = new QComboBox(p);
            box->addItems(items);
            box->setCurrentIndex(i);
            return static_cast<QWidget *>(box);
        };
    }
    if (auto *l = qobject_cast<QLabel *>(w))
        return [t = l->text()](QWidget *p) { return static_cast<QWidget *>(new QLabel(t, p)); };
    if (auto *m = qobject_cast<QPlainTextEdit *>(w))
        return [t = m->toPlainText()](QWidget *p) { return static_cast<QWidget *>(new QPlainTextEdit(t, p)); };
    if (auto *b = qobject_cast<QToolButton *>(w))
        return [t = b->text()](QWidget *p) {
            auto *tool = new QToolButton(p);
            tool->setText(t);
            return static_cast<QWidget *>(tool);
        };
    if (auto *b = qobject_cast<QPushButton *>(w))
        return [t = b->text()](QWidget *p) { return static_cast<QWidget *>(new QPushButton(t, p)); };
    if (qobject_cast<QScrollBar *>(w))
        return [](QWidget *p) { return static_cast<QWidget *>(new QScrollBar(p)); };
    if (qobject_cast<QTabWidget *>(w))
        return [](QWidget *p) { return static_cast<QWidget *>(new QTabWidget(p)); };
    if (auto *g = qobject_cast<QGroupBox *>(w))
        return [t = g->title()](QWidget *p) { return static_cast<QWidget *>(new QGroupBox(t, p)); };
    if (qobject_cast<QAbstractScrollArea *>(w))
        return [](QWidget *p) { return static_cast<QWidget *>(new QAbstractScrollArea(p)); };
    if (qobject_cast<QFrame *>(w))
        return [](QWidget *p) { return static_cast<QWidget *>(new QFrame(p)); };
    return [](QWidget *p) { return new QWidget(p); };
}

// The controls of the open editor, parents before children.
inline std::vector<TPlainControl> PlainTwinOf(TForm &editor, QWidget *viewPanel)
{
    std::map<QWidget *, int> index;
    std::vector<QWidget *> widgets;
    for (int i = 0; i < editor.ComponentCount; ++i)
        if (auto *c = dynamic_cast<TControl *>(editor.Components(i)); c && c->Widget() && c->Widget() != &editor)
            widgets.push_back(c->Widget());
    // Parents first: order by depth below the form.
    auto depth = [&](QWidget *w) {
        int d = 0;
        for (QWidget *p = w->parentWidget(); p && p != &editor; p = p->parentWidget())
            ++d;
        return d;
    };
    std::stable_sort(widgets.begin(), widgets.end(), [&](QWidget *a, QWidget *b) { return depth(a) < depth(b); });
    std::vector<TPlainControl> twin;
    for (QWidget *w : widgets) {
        TPlainControl c;
        c.Make = PlainMaker(w);
        for (QWidget *p = w->parentWidget(); p && p != &editor && c.Parent < 0; p = p->parentWidget())
            if (auto it = index.find(p); it != index.end())
                c.Parent = it->second;
        c.Geometry = w->geometry();
        c.Hidden = w->isHidden();
        if (c.Parent >= 0)
            if (auto *tabs = qobject_cast<QTabWidget *>(widgets[std::size_t(c.Parent)]))
                if (const int tab = tabs->indexOf(w); tab >= 0) {
                    c.TabText = tabs->tabText(tab).toStdString();
                    c.CurrentTab = tabs->currentIndex() == tab;
                    c.Hidden = !tabs->isTabVisible(tab);
                }
        c.View = w == viewPanel;
        index[w] = int(twin.size());
        twin.push_back(std::move(c));
    }
    return twin;
}

// The plain form built from the twin, in the main window's window area at the editor's
// size; its OpenGL window is returned through view.
inline QMdiSubWindow *OpenPlainForm(QMdiArea *area, QSize size, const std::vector<TPlainControl> &twin,
                                    TPlainGLWindow *&view)
{
    auto *form = new QWidget;
    std::vector<QWidget *> made;
    made.reserve(twin.size());
    view = nullptr;
    for (const TPlainControl &c : twin) {
        QWidget *parent = c.Parent < 0 ? form : made[std::size_t(c.Parent)];
        auto *tabs = qobject_cast<QTabWidget *>(parent);
        QWidget *w = c.Make(tabs ? nullptr : parent);
        if (tabs && !c.TabText.empty()) {
            const int tab = tabs->addTab(w, QString::fromStdString(c.TabText));
            tabs->setTabVisible(tab, !c.Hidden);
            if (c.CurrentTab)
                tabs->setCurrentIndex(tab);
        } else {
            if (tabs)
                w->setParent(tabs);
            w->setGeometry(c.Geometry);
            w->setHidden(c.Hidden);
        }
        if (c.View) {
            view = new TPlainGLWindow;
            auto *layout = new QVBoxLayout(w);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addWidget(QWidget::createWindowContainer(view, w));
        }
        made.push_back(w);
    }
    QMdiSubWindow *sub = area->addSubWindow(form);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->resize(size);
    sub->show();
    return sub;
}

// A planner takes a second at least from closing one editor to opening the next; the
// program runs its event loop meanwhile.
constexpr int kUserPauseMs = 1000;
inline void Idle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

inline double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The benchmark: opens the picked element's editor and the plain form in turns, each
// timed until its window and its view have painted; the editor closed unchanged after
// each turn, with a planner's pause before the next. viewPanel names the editor's panel that holds its 3-D view.
template <class TEditor> void Run(benchmark::State &state, const TExamplePick &pick, const char *viewPanel)
{
    TScratchSettings settings(state);
    if (!settings.Ok())
        return;
    if (LoadLanguageFile(LanguageFilePath()) != LngLoadStatus::Ok || !TGLViewFrame::WindowGLAvailable()) {
        state.SkipWithError("no language file or no OpenGL for windows");
        return;
    }
    if (pick.Folder < 0) {
        state.SkipWithError("example project missing");
        return;
    }
    RegisterElementKinds();
    TMessageBoxScript boxes; // an editor closed unchanged asks nothing; any box is answered
    TMainForm main(nullptr, "");
    main.tmr_Start->Enabled = false;
    main.tmr_Update->Enabled = false;
    main.SetBounds(0, 0, 1280, 800);
    main.Show();
    if (!main.OpenProject(JoinPath(ProgramFolder(), pick.File))) {
        state.SkipWithError("example project does not open");
        return;
    }
    TProjectNode *node = main.ProjectNode()->Item(pick.Folder)->Item(pick.Item);
    TTreeElement *element = node->Element();
    state.SetLabel(element->GetName());
    QCoreApplication::processEvents();

    // The editor's open: from the tree window's step to its first painted frame.
    TEditor *editor = nullptr;
    auto openEditor = [&]() -> double {
        QElapsedTimer clock;
        clock.start();
        OpenEditorForNode(FElementeTree, node);
        editor = dynamic_cast<TEditor *>(element->OpenForm);
        return editor ? TFirstFrame(editor, editor->GLView, clock).Wait() : -1;
    };
    auto closeEditor = [&] {
        editor->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        return element->OpenForm == nullptr;
    };

    const double cold = openEditor();
    if (cold < 0) {
        state.SkipWithError("the editor did not open and paint");
        return;
    }
    const QSize size = editor->size();
    const auto *panel = dynamic_cast<TControl *>(editor->FindComponent(viewPanel));
    const std::vector<TPlainControl> twin = PlainTwinOf(*editor, panel ? panel->Widget() : nullptr);
    const bool viewFound = std::any_of(twin.begin(), twin.end(), [](const TPlainControl &c) { return c.View; });
    if (!closeEditor() || !viewFound) {
        state.SkipWithError(viewFound ? "the editor did not close"
                                      : "the editor's view panel is not among its controls");
        return;
    }
    Idle(kUserPauseMs);

    std::vector<double> editorMs, plainMs;
    for (auto _ : state) {
        const double e = openEditor();
        if (e < 0) {
            state.SkipWithError("the editor did not open and paint");
            return;
        }
        state.SetIterationTime(e / 1000);
        editorMs.push_back(e);
        if (!closeEditor()) {
            state.SkipWithError("the editor did not close");
            return;
        }
        Idle(kUserPauseMs);

        QElapsedTimer clock;
        clock.start();
        TPlainGLWindow *view = nullptr;
        QMdiSubWindow *plain = OpenPlainForm(main.MDIClient(), size, twin, view);
        const double p = TFirstFrame(plain->widget(), view, clock).Wait();
        if (p < 0) {
            state.SkipWithError("the plain form did not paint");
            return;
        }
        plainMs.push_back(p);
        plain->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    state.counters["controls"] = double(twin.size());
    state.counters["cold_ms"] = cold;
    state.counters["editor_ms"] = Median(editorMs);
    state.counters["plain_ms"] = Median(plainMs);
    state.counters["ratio"] = Median(plainMs) > 0 ? Median(editorMs) / Median(plainMs) : 0;
    state.counters["boxes"] = boxes.Count();
}

} // namespace EditorOpen
