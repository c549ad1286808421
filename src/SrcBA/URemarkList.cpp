#include "SrcBA/URemarkList.h"

#include "SrcBA/LanguageTable.h"
#include "SrcBA/UElementeTree.h"
#include "platform/TLabel.h"
#include "platform/TRichEdit.h"

namespace {

struct TRemarkKindRow {
    int Kind;
    bool OwnColor;
    TColor Color;
    bool Bold;
};

const TRemarkKindRow kRemarkKinds[] = {
    {RK_PLAIN, true, clBlack, false},         {RK_ERROR, true, clRed, false},     {RK_WARNING, true, clNavy, false},
    {RK_INFO, true, kRemarkInfoColor, false}, {RK_HEADING, false, clBlack, true},
};

} // namespace

TRemarkLineStyle RemarkLineStyle(int kind, TColor previous)
{
    for (const TRemarkKindRow &row : kRemarkKinds)
        if (row.Kind == kind)
            return {row.OwnColor ? row.Color : previous, row.Bold};
    return {previous, false};
}

void ClearInfoMessages()
{
    if (!FElementeTree)
        return;
    FElementeTree->lb_Header->Caption = "";
    FElementeTree->lb_Header->Color = clWhite;
    FElementeTree->memo_Msg->Clear();
    // A new list starts in black.
    FElementeTree->memo_Msg->SelAttributes->Color = clBlack;
    FElementeTree->memo_Msg->SelAttributes->Style = TFontStyles();
    FElementeTree->Repaint();
}

void AddInfoMessage(int kind, const std::string &text)
{
    if (!FElementeTree)
        return;
    FElementeTree->lb_Header->Color = kRemarkHeaderColor;
    FElementeTree->lb_Header->Caption = " " + GetLngText("Remarks_Infos");
    TRichEdit *memo = FElementeTree->memo_Msg;
    const TRemarkLineStyle style = RemarkLineStyle(kind, memo->SelAttributes->Color);
    memo->SelAttributes->Color = style.Color;
    memo->SelAttributes->Style = style.Bold ? TFontStyles() << fsBold : TFontStyles();
    memo->Lines->Add(text);
}

void ShowInfoLines(TFElementeTree *, const std::vector<std::string> &lines)
{
    for (const std::string &line : lines)
        AddInfoMessage(RK_PLAIN, line);
}
