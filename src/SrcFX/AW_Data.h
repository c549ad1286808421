#pragma once
// The external-wall element: its item texts (bound row by row to the data-item
// table), its area, line and point elements, its numeric twin, the file block and
// the calculation step as a tree element.
#include <array>
#include <string>
#include <vector>

#include "SrcBA/UBTdataIO.h"
#include "SrcBA/UTreeElement.h"
#include "calc/AW_NumericData.h"
#include "calc/CalcAW.h"

// One area element (window, door): texts as typed, C and Ctr may be empty.
struct T_AW_Area {
    std::string Name, H, L, hy, lz, Rw, C, Ctr, Color, Alpha, Pos;
};

// One line element (roller-shutter box, joint).
struct T_AW_Line {
    std::string Name, L, hy, lz, Llab, Dnelabw, C, Ctr, Color, Pos;
};

// One point element (ventilator).
struct T_AW_Point {
    std::string Name, hy, lz, Count, Dnew, C, Ctr, Color, Pos;
};

// A facade element's texts as they last passed their checks, and their numbers.
template <class T, class N> struct TCheckedFacadeElement {
    bool Held = false; // false: remembers nothing
    T Texts;
    N Numbers;
};

// What a wall's facade elements held when they were last checked valid, by position:
// a check takes an element whose texts are unchanged as valid, and the conversion
// takes its numbers, without reading it (both depend on its texts only). The texts are
// compared as they stand; an element that failed its check is never remembered. A copy
// starts empty.
struct TCheckedFacade {
    TCheckedFacade() = default;
    TCheckedFacade(const TCheckedFacade&) {}
    TCheckedFacade& operator=(const TCheckedFacade&)
    {
        Clear();
        return *this;
    }
    void Clear()
    {
        Areas.clear();
        Lines.clear();
        Points.clear();
    }
    std::vector<TCheckedFacadeElement<T_AW_Area, AW_NUMDATA_AREA_T>> Areas;
    std::vector<TCheckedFacadeElement<T_AW_Line, AW_NUMDATA_LINE_T>> Lines;
    std::vector<TCheckedFacadeElement<T_AW_Point, AW_NUMDATA_POINT_T>> Points;
};

// Rows of the data-item table that code addresses by position.
namespace AWRow {
inline constexpr int NAME = 0;
inline constexpr int AW_NAME = 36;
inline constexpr int AW_AREAS = 73;
inline constexpr int AW_LINES = 74;
inline constexpr int AW_POINTS = 75;
inline constexpr int FlankBlock = 88; // first row of flank 1
inline constexpr int FlankRows = 99;  // rows per flank
inline constexpr int F1_MAINNAME = 91;
inline constexpr int RESULT_RwC = 490;
inline constexpr int Count = 542; // rows before the end row
// The row of a flank-1 row in flank i (0..3).
constexpr int OfFlank(int flank1Row, int flank)
{
    return flank1Row + FlankRows * flank;
}
} // namespace AWRow

class TData_AW : public TTreeElement {
  public:
    explicit TData_AW(std::string objectName = "");
    // A copy gets its own table, bound to its own texts.
    TData_AW(const TData_AW& other);
    TData_AW& operator=(const TData_AW& other);

    using TTreeElement::WriteToList;
    void Reserved() override {}
    void Service() override {}
    // The editor is not part of this module yet: nothing opens.
    bool DialogGood(TForm*) override { return false; }
    TForm* MakeDialog(TForm*, TProjectNode*) override { return nullptr; }
    void GetData(TForm*) override {}
    void PutData(TForm*) override {}
    std::string GetName() override { return Text(AWRow::NAME); }
    void WriteToList(TProjectNode* node, TLineList& lines, int level) override;
    void WriteToList(TLineList& lines, int level) override;
    // Reads the form into the element (errors while reading do not count), then checks.
    bool DialogValidData(std::vector<std::string>& messages, TForm* form) override;
    void CheckData(bool& valid, std::vector<std::string>& messages) override;
    void ReadFromList(const std::string& name) override;
    void CloseForm() override {}
    void ChildrenChanged() override {}
    void Calculate(TProjectNode* node) override;

    // The table, copied from a per-language prototype and bound to this element.
    void InitDataItems();
    // The same table made row by row (what the prototype is made of).
    void BuildDataItemRows(TDataItems& items);
    // Converts every text and element into the numeric twin; the table is rebuilt
    // only when the language changed since it was built.
    void UpdateNumData();
    void AddChildNodes(TProjectNode* node);
    void CheckAreaElements(bool& valid, std::vector<std::string>& messages);
    void CheckLineElements(bool& valid, std::vector<std::string>& messages);
    void CheckPointElements(bool& valid, std::vector<std::string>& messages);

    // The stored value of a row by its type (1: Switch, 2..4: Int, 5..8: Text).
    std::string& Text(int row) { return Texts[TextSlot(row)]; }
    const std::string& Text(int row) const { return Texts[TextSlot(row)]; }
    int& Int(int row) { return Ints[row]; }
    bool& Switch(int row) { return Switches[row]; }

    std::vector<T_AW_Area> AreaElements;
    std::vector<T_AW_Line> LineElements;
    std::vector<T_AW_Point> PointElements;
    TDataItems DataItems;
    TNumericData_AW NumData;
    TProjectNode* ElementNode = nullptr;
    std::string ObjectName;

  private:
    int ItemsLanguage = -1; // language the table's descriptions and defaults were built in
    TCheckedRows CheckedRows; // of DataItems; cleared whenever the table is built
    TCheckedFacade CheckedFacade; // of the facade elements; cleared with CheckedRows
    uint64_t UnboundAt = 0;                 // for DropControlBinding
    // The storage of a row of this type.
    TItemText ItemStorage(int row, int type);
    // UpdateNumData; justChecked: no text was written since CheckData.
    void ConvertRows(bool justChecked);
    // Rows AW_AREAS, AW_LINES and AW_POINTS share one text.
    static int TextSlot(int row)
    {
        return row == AWRow::AW_LINES || row == AWRow::AW_POINTS ? AWRow::AW_AREAS : row;
    }
    std::array<bool, AWRow::Count> Switches{};
    std::array<int, AWRow::Count> Ints{};
    std::array<std::string, AWRow::Count> Texts;
};

// Element reader of the external-wall folder kind; the cursor stands on FLAGS.
// None when the block cannot be read.
TElementPtr ReadElementAW(TProjectNode* node);
