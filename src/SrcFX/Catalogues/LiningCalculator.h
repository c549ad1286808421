#pragma once
// The lining calculator of the lining dialog without its widgets: from the texts
// of the inputs it finds the accepted type, the inputs as the dialog must show
// them, which panels and captions fit the type, the warning, and the results.
#include <string>

enum class LiningCaller {
    Raum,       // room-situation editor
    AWRoomSide, // external-wall editor, room-side grid (VS_Position < 1)
    AWOuter,    // external-wall editor, outer grid (VS_Position > 0)
};

struct LiningCalcInput {
    LiningCaller Caller = LiningCaller::Raum;
    bool TypeChanged = false; // the user chose a type in the type list
    int Type = -1;            // item index of the type list, -1 for none
    std::string S, M, F, R;   // edit texts
    bool Dowels = false;
    std::string M1, Rw0;           // area mass and Rw of the element carrying the lining
    std::string KE;                // room situation on the separating-element page: K_E, else empty
    int Mode = 0;                  // 0 Rw, 1 Rw + C, 2 Rw + Ctr
    bool FloorFirstLining = false; // room situation, first lining of a separating floor
};

struct LiningCalcView {
    // Type and inputs after the refusal, the empty-to-"0" rule and the caps.
    int Type = 0;
    const char *RefusalKey = nullptr; // message of a refused type choice
    std::string S, M, F, R;

    // Panels and captions (valid when PanelsSet; otherwise they stay as they are).
    bool PanelsSet = false;
    const char *M2CaptionKey = "VSS_m2";
    int Sketch = 0; // panel_fo_0 .. panel_fo_3
    bool ShowSystem = false, ShowR = false, ShowFacing = false, ShowDLw = false, ShowRemark = false;
    bool ShowFacingCCtrRemark = false;
    const char *SCaptionKey = "VSS_s";
    const char *SSymbol = "s";
    const char *SUnitKey = "UNIT_[m]";
    const char *WarningKey = nullptr; // nullptr: no warning
    const char *RemarkKey = "VSS_rem1";

    // Results: when Computed is false an input did not convert and the labels keep
    // what they showed (the warning then names the faulty input).
    bool Computed = false;
    long double F0 = 0, DR = 0, DLw = 0, Rw0 = 0;
    long double KT = 0, KD = 0, KK = 0, KS = 0, DRwS = 0, DRwSystem = 0;
};

LiningCalcView CalcLiningView(const LiningCalcInput &in);

// The caption key of the lining's area mass for a type: a screed's, a facing leaf's or a
// lining's.
const char *LiningMassCaptionKey(int type);

// Label texts: frequencies without decimals, decibels with one.
std::string FormatHz(long double value);
std::string FormatDb(long double value);
