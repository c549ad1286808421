#pragma once
// The next editor of a kind, built ahead: a moment after an editor of the kind has
// closed, a new one is made and kept hidden, outside the main window, not counted as
// open and with its view still; the next open of an element of the kind takes it and
// only loads the element into it. It has never shown an element, so nothing of one
// editor reaches the next. It is made anew when the language, the language file or the
// standard changed since, and never for the hidden editors of a report.
//
// Form: an editor whose constructor (owner, node) ends with OpenFor(node), with the
// members GLView and OpenCounted and `static constexpr bool BuiltAhead`.
#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcBA/ReportGlobals.h"
#include "SrcFX/Shared/ElementEditorFrame.h"
#include "views/GLViewFrame.h"

#include <QPointer>
#include <QTimer>

// What an editor's captions and pages were made for.
struct TEditorBuildContext {
    int Language = 0, Norm = 0;
    unsigned LanguageLoads = 0;
    static TEditorBuildContext Now() { return {LanguageIndex, CalcNorm, LanguageFileLoads()}; }
    bool operator==(const TEditorBuildContext &) const = default;
};

template <class Form> class TSpareEditor {
public:
    // How long the program waits after a close before it builds the spare.
    static constexpr int kWaitMs = 300;

    // The spare made for the owner, opened for the node (as the constructor would have
    // done it); null when there is none that fits, which is then dropped.
    static Form *Take(TComponent *owner, TProjectNode *node)
    {
        Form *form = FSpare.data();
        FSpare.clear();
        if (!form)
            return nullptr;
        if (form->Owner.Get() != owner || !(FContext == TEditorBuildContext::Now()) || OpenEditorsMinimised) {
            delete form;
            return nullptr;
        }
        form->OpenCounted.Resume();
        form->OpenInMainWindow();
        form->OpenFor(node);
        form->GLView->StartAnimations();
        return form;
    }
    // An editor of the kind closed: the spare is built after the wait, unless one waits.
    static void AfterClose(TComponent *owner)
    {
        QObject *context = owner ? owner->QtObject() : nullptr;
        if (context && !FSpare)
            QTimer::singleShot(kWaitMs, context, [owner] { Build(owner); });
    }
    // The spare that waits, or null.
    static const Form *Waiting() { return FSpare.data(); }

private:
    static void Build(TComponent *owner)
    {
        if (FSpare || OpenEditorsMinimised || PDFReportRunning)
            return;
        Form *form;
        {
            const TElementEditorFrame::TSpareBuild building;
            form = new Form(owner, nullptr);
        }
        form->GLView->StopAnimations();
        form->OpenCounted.Suspend();
        FSpare = form;
        FContext = TEditorBuildContext::Now();
    }
    static inline QPointer<Form> FSpare;
    static inline TEditorBuildContext FContext;
};
