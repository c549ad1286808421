#pragma once
// The remark list of the project tree window: the rich edit memo_Msg with the
// header lb_Header above it. Lines are plain text, each with the colour or
// bold type of its kind. Without a project tree window nothing is shown and
// nothing fails.

#include "platform/Types.h"

#include <string>
#include <vector>

class TFElementeTree;

// Kinds of remark lines.
enum RemarkKind : int {
    RK_PLAIN = 0,   // black
    RK_ERROR = 1,   // red
    RK_WARNING = 2, // navy
    RK_INFO = 3,    // grey (100, 100, 100)
    RK_HEADING = 10 // bold, in the colour of the line before
};

constexpr TColor kRemarkHeaderColor = RGBColor(242, 242, 249);
constexpr TColor kRemarkInfoColor = RGBColor(100, 100, 100);

struct TRemarkLineStyle {
    TColor Color;
    bool Bold;
};
// The style of a new line of the kind after a line of colour `previous`; a
// kind without a colour of its own keeps the previous colour.
TRemarkLineStyle RemarkLineStyle(int kind, TColor previous);

// Empties the header (white) and the list and repaints the window.
void ClearInfoMessages();
// Appends the text as one entry (a text with line breaks shows as several
// lines); the header shows " " + the text of "Remarks_Infos".
void AddInfoMessage(int kind, const std::string &text);
// Plain lines that stand in for those the last call with the same tag added, when
// the list still holds those (a block that reports a state, such as a catalogue's
// last load, so that an earlier state does not linger); no lines remove the block.
// New lines are scrolled into view.
void ReplaceInfoBlock(const std::string &tag, const std::vector<std::string> &lines);
// Removes the blocks whose tags begin with tagStart.
void RemoveInfoBlocks(const std::string &tagStart);
// Grows with every change of the list or its header, so that a writer can tell that the
// list still shows what it wrote last.
unsigned RemarkListWrites();
// Every line in order as a plain line; the window argument is not used.
void ShowInfoLines(TFElementeTree *window, const std::vector<std::string> &lines);
