#pragma once
// The result panel in the main window's tool bar and its dispatch: ShowResults
// picks the routine of the node's element kind, which fills the panel model and
// the remark lines; the panel then shows the model in its controls and writes the
// lines into the project tree window's remark list.
#include "SrcMain/ResultKinds.h"

#include <string>

class TChart;
class TForm;
class TImage;
class TLabel;
class TPanel;
class TProjectNode;
class TRichEdit;
class TStaticText;
class TTreeElement;

// The language and standard in force and the language table.
TPanelContext CurrentPanelContext();

// The routine of the element's kind with the panel and lines; false for an element
// without results (no kind of the four).
bool ShowElementResults(TTreeElement *element, const TResultTarget &to);

class TResultPanel {
public:
    // Creates the controls on the tool bar; the tags lb_Flag, lb_DIN and lb_SIA exist already.
    TResultPanel(TForm *form, TPanel *toolBar, TStaticText *flag, TStaticText *din, TStaticText *sia, int left);

    void ShowResults(TProjectNode *node);
    void HideResults();
    // The language and standard tags of the settings in force, without an element's warning.
    void ShowTags();

    TResultPanelModel Model;
    TRemarkLines Lines;

    TStaticText *lb_Flag, *lb_DIN, *lb_SIA, *lb_CCtr;
    TPanel *lb_Error;
    TLabel *lb_Case, *lb_Remark;
    TPanel *panel_Chart1, *panel_Chart2;
    TChart *chart_Res1, *chart_Res2;
    TStaticText *lb_Head1, *lb_Head2, *lb_Results1, *lb_Results2;
    TImage *img_DIN_Res1, *img_DIN_Res2, *img_Maker_Res1, *img_Maker_Res2;
    TLabel *lb_DIN_Res1, *lb_DIN_Res2, *lb_Maker_Res1, *lb_Maker_Res2;

private:
    // What the main window may have changed in the tags since the last call.
    void Capture();
    void Render();
    void WriteRemarkList();
    TForm *FForm;
    // What WriteRemarkList wrote last, into which list, and how far the list's writes
    // had come then.
    TRemarkLines FWritten;
    const TRichEdit *FWrittenTo = nullptr;
    unsigned FWrittenAt = 0;
};
