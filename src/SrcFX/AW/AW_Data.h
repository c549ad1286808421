#pragma once
// The external-wall element: its item texts (bound row by row to the data-item
// table), its area, line and point elements, its numeric twin, the file block and
// the calculation step as a tree element.
#include <array>
#include <string>
#include <vector>

#include "SrcBA/DataItemRows.h"
#include "SrcBA/EditedList.h"
#include "SrcBA/UBTdataIO.h"
#include "SrcBA/UTreeElement.h"
#include "SrcFX/Shared/RowElement.h"
#include "calc/AW_NumericData.h"
#include "calc/CalcAW.h"

// One area element (window, door): texts as typed, C and Ctr may be empty.
struct T_AW_Area {
    std::string Name, H, L, hy, lz, Rw, C, Ctr, Color, Alpha, Pos;
    bool operator==(const T_AW_Area &) const = default;
};

// One line element (roller-shutter box, joint).
struct T_AW_Line {
    std::string Name, L, hy, lz, Llab, Dnelabw, C, Ctr, Color, Pos;
    bool operator==(const T_AW_Line &) const = default;
};

// One point element (ventilator).
struct T_AW_Point {
    std::string Name, hy, lz, Count, Dnew, C, Ctr, Color, Pos;
    bool operator==(const T_AW_Point &) const = default;
};

// Rows of the data-item table that code addresses by position.
namespace AWRow {
inline constexpr int NAME = 0;
inline constexpr int AW_Sit_F1 = 26; // the situations of flanks 1 to 4 follow
inline constexpr int AW_NAME = 36;
inline constexpr int AW_TYPE = 37;
inline constexpr int AW_C_LW = 42; // key AW_C: the chosen lightweight construction's C
inline constexpr int AW_CTR = 43;
inline constexpr int AW_AREAS = 73;
inline constexpr int AW_LINES = 74;
inline constexpr int AW_POINTS = 75;
inline constexpr int AW_CHK_RDd = 80;
inline constexpr int AW_CHK_R = 82;
inline constexpr int AW_C = 84;
inline constexpr int AW_Ctr = 85;
inline constexpr int FlankBlock = 88; // first row of flank 1
inline constexpr int FlankRows = 99;  // rows per flank
inline constexpr int F1_CHK = 88;
inline constexpr int F1_MAINNAME = 91;
inline constexpr int F1_NAME = 92;
inline constexpr int F1_TYPE = 93;
inline constexpr int F1_CHK_RDd = 125;
inline constexpr int f1_TYPE = 128;
inline constexpr int F1_C = 159; // the massive construction's C (row 100 is the lightweight one's)
inline constexpr int F1_Ctr = 160;
inline constexpr int f1_C = 165;
inline constexpr int f1_Ctr = 166;
inline constexpr int F1_CHK_RFf = 167;
inline constexpr int F1_CHK_RFd = 173;
inline constexpr int F1_CHK_RDf = 179;
inline constexpr int F1_CHK_R = 185; // the flank's value RF typed
inline constexpr int RESULT_RwC = 490;
inline constexpr int Count = 542; // rows before the end row
// The row of a flank-1 row in flank i (0..3).
constexpr int OfFlank(int flank1Row, int flank) { return flank1Row + FlankRows * flank; }
} // namespace AWRow

// The external wall's rows, built once per language, and its value layout.
TKindRows<TNumericData_AW> &AwRows();

class Tform_AW;

class TData_AW : public TEditedRowElement<TData_AW, Tform_AW, TNumericData_AW, TEditedList<T_AW_Area>,
                                          TEditedList<T_AW_Line>, TEditedList<T_AW_Point>> {
public:
    explicit TData_AW(std::string objectName = "");

    using TRowElement::WriteToList;
    // The block with each row's area, line and point element lines after it.
    void WriteToList(TProjectNode *node, TLineList &lines, int level) override;
    // Reads the form into the element (errors while reading do not count), checks, and
    // converts when the check passes.
    bool DialogValidData(std::vector<std::string> &messages, TForm *form) override;
    void CheckData(bool &valid, std::vector<std::string> &messages) override;

    // The same table as InitDataItems builds, made row by row (what the prototype is made of).
    void BuildDataItemRows(TDataItems &items);
    void AddChildNodes(TProjectNode *node);
    void CheckAreaElements(bool &valid, std::vector<std::string> &messages);
    void CheckLineElements(bool &valid, std::vector<std::string> &messages);
    void CheckPointElements(bool &valid, std::vector<std::string> &messages);

    // Use for change marks a list edited.
    TEditedList<T_AW_Area> AreaElements;
    TEditedList<T_AW_Line> LineElements;
    TEditedList<T_AW_Point> PointElements;
    // The three lists' numbers for the calculation and the 3-D view.
    void ConvertElements();

protected:
    std::string CheckCaption() override;
    void RunCalculation(const TCalcSettings &settings) override;
    void ConvertMore() override;
    std::tuple<const TEditedList<T_AW_Area> &, const TEditedList<T_AW_Line> &, const TEditedList<T_AW_Point> &>
    MoreInputs() const override
    {
        return std::tie(AreaElements, LineElements, PointElements);
    }
    std::tuple<TEditedList<T_AW_Area> &, TEditedList<T_AW_Line> &, TEditedList<T_AW_Point> &>
    MoreInputsToTake() override
    {
        return std::tie(AreaElements, LineElements, PointElements);
    }
};

// Element reader of the external-wall folder kind; the cursor stands on FLAGS.
// None when the block cannot be read.
TElementPtr ReadElementAW(TProjectNode *node);
