#pragma once
// TPageControl on QTabWidget with TTabSheet pages. Setting ActivePage or ActivePageIndex
// from code fires nothing; a user's tab change asks OnChanging, then fires OnChange.
// Hidden sheets (TabVisible false) keep their page index; TabIndex counts visible tabs only.
// OwnerDraw tabs are drawn by OnDrawTab with the visible tab index.
#include "platform/Control.h"
#include "platform/TCanvas.h"

#include <QTabWidget>
#include <vector>

class TPageControl;

class TTabSheet : public QWidget, public TControl {
    Q_OBJECT
public:
    explicit TTabSheet(TComponent *AOwner);
    ~TTabSheet() override;
    TProperty<TPageControl *> PageControl;
    TProperty<bool> TabVisible;
    TProperty<int> PageIndex;
    TReadOnlyProperty<int> TabIndex;
    // The hint shown over the sheet's tab (Hint is the page's).
    std::string TabHint;

protected:
    std::string GetText() const override { return FCaption; }
    void SetText(const std::string &t) override;

private:
    friend class TPageControl;
    std::string FCaption;
    TPageControl *FPageControl = nullptr;
    bool FTabVisible = true;
};

using TDrawTabEvent = std::function<void(TObject *Control, int TabIndex, TRect Rect, bool Active)>;
using TTabChangingEvent = std::function<void(TObject *Sender, bool &AllowChange)>;

class TPageControl : public QTabWidget, public TControl {
    Q_OBJECT
public:
    explicit TPageControl(TComponent *AOwner);
    ~TPageControl() override;
    TProperty<TTabSheet *> ActivePage;
    TProperty<int> ActivePageIndex, TabIndex;
    TReadOnlyProperty<int> PageCount;
    TProperty<bool> OwnerDraw;
    TNotifyEvent OnChange;
    TTabChangingEvent OnChanging;
    TDrawTabEvent OnDrawTab;
    TTabSheet *Pages(int i) const;
    // The canvas of the tab being drawn (valid inside OnDrawTab).
    TCanvas *Canvas() const { return FCanvas; }
    TRect TabRect(int tabIndex) const;
    // What a user's click on a visible tab does.
    void SelectTab(int tabIndex);
    void DrawTabs(QPainter &p);

private:
    friend class TTabSheet;
    void AddSheet(TTabSheet *s);
    void RemoveSheet(TTabSheet *s);
    void MoveSheet(TTabSheet *s, int index);
    void SetSheetVisible(TTabSheet *s, bool v);
    void SetActiveIndex(int i);
    int VisibleToPage(int tabIndex) const;
    int PageToVisible(int pageIndex) const;
    std::vector<TTabSheet *> FPages;
    bool FOwnerDraw = false;
    TCanvas *FCanvas = nullptr;
};
