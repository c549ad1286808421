// Binding of data-item rows to an editor's controls: InitDataTable writes
// without events, TDataIO::GetFromControl reads back, a control of the wrong
// class ends the program.
#include "SrcBA/UBTdataIO.h"
#include "TestElementKind.h"
#include "platform/TCheckBox.h"
#include "platform/TComboBox.h"
#include "platform/TEdit.h"
#include "platform/TForm.h"
#include "platform/TMemo.h"
#include "platform/TRadioButton.h"
#include "platform/TRadioGroup.h"
#include "platform/TStringGrid.h"

#include <gtest/gtest.h>

namespace {

// An editor with one control of every kind the rows of the test kind use, and
// a counter of the change and click events they fire.
class BindingForm : public TForm {
public:
    BindingForm() : TForm(nullptr)
    {
        edName = Create<TEdit>("edName", this, 0, 0, 80, 20);
        chk = Create<TCheckBox>("chk", this, 0, 20, 80, 20);
        combo = Create<TComboBox>("combo", this, 0, 40, 80, 20);
        rg = Create<TRadioGroup>("rg", this, 0, 60, 80, 60);
        grid = Create<TStringGrid>("grid", this, 0, 120, 300, 140);
        edDec = Create<TEdit>("edDec", this, 100, 0, 80, 20);
        edDecEmpty = Create<TEdit>("edDecEmpty", this, 100, 20, 80, 20);
        memo = Create<TMemo>("memo", this, 100, 40, 80, 60);
        rb = Create<TRadioButton>("rb", this, 200, 0, 80, 20);
        edArray = Create<TEdit>("edArray", this, 200, 20, 80, 20);
        for (const char *s : {"a", "b", "c", "d"})
            combo->Items->Add(s);
        for (const char *s : {"x", "y", "z"})
            rg->Items->Add(s);
        grid->ColCount = 6;
        grid->RowCount = 5;
        auto count = [this](TObject *) { ++Events; };
        edName->OnChange = edDec->OnChange = edDecEmpty->OnChange = edArray->OnChange = count;
        combo->OnChange = memo->OnChange = count;
        chk->OnClick = rb->OnClick = rg->OnClick = count;
    }

    // The controls of the rows, in row order (the test kind's table).
    void Bind(TData_Test &e)
    {
        TControl *const controls[] = {edName,     nullptr, chk,  combo, rg,   grid, edDec,
                                      edDecEmpty, grid,    memo, grid,  grid, grid, rb};
        for (size_t i = 0; i < std::size(controls); ++i)
            e.Items[i].Control = controls[i];
        e.Items[12].Row = 4; // T_TEXTS along grid row 4, clear of T_DECS
    }

    TEdit *edName, *edDec, *edDecEmpty, *edArray;
    TCheckBox *chk;
    TComboBox *combo;
    TRadioGroup *rg;
    TStringGrid *grid;
    TMemo *memo;
    TRadioButton *rb;
    int Events = 0;
};

void Fill(TData_Test &e)
{
    e.NAME = "Wall 1";
    e.SELECT = 7;
    e.T_CHK = true;
    e.T_COMBO = 3;
    e.T_RADIO = 2;
    e.T_INTTEXT = "42";
    e.T_DEC = "1.5*2";
    e.T_DECEMPTY = "";
    e.T_TEXT = "text in a cell";
    e.T_MEMO = "line 1\r\nline 2";
    e.T_INTS = {"4", "5", "6"};
    e.T_DECS = {"0.25", "0.75"};
    e.T_TEXTS = {"p", "q"};
    e.T_CHK2 = true;
}

void InitAll(const TData_Test &e)
{
    for (const TDataItem &row : e.Items)
        InitDataTable(row);
}

void GetAll(TData_Test &e)
{
    for (TDataItem &row : e.Items)
        TDataIO::GetFromControl(row);
}

} // namespace

TEST(ControlBinding, EveryTypeReachesItsControlWithoutAnEvent)
{
    BindingForm f;
    TData_Test e;
    Fill(e);
    f.Bind(e);
    InitAll(e);

    EXPECT_EQ(f.Events, 0);
    EXPECT_EQ(f.edName->Text, "Wall 1");
    EXPECT_TRUE(f.chk->Checked);
    EXPECT_EQ(f.combo->ItemIndex, 3);
    EXPECT_EQ(f.rg->ItemIndex, 2);
    EXPECT_EQ(f.grid->Cells[4][2], "42");
    EXPECT_EQ(f.edDec->Text, "1.5*2");
    EXPECT_EQ(f.grid->Cells[0][0], "text in a cell"); // type 7 on a grid: its cell (0, 0)
    // Memo rows are filled by the editors themselves (with their line limits).
    EXPECT_EQ(f.memo->Lines->Count, 0);
    // T_INTS along grid row 1, T_DECS down column 0 from row 2, T_TEXTS along row 4.
    EXPECT_EQ(f.grid->Cells[0][1], "4");
    EXPECT_EQ(f.grid->Cells[1][1], "5");
    EXPECT_EQ(f.grid->Cells[2][1], "6");
    EXPECT_EQ(f.grid->Cells[0][2], "0.25");
    EXPECT_EQ(f.grid->Cells[0][3], "0.75");
    EXPECT_EQ(f.grid->Cells[0][4], "p");
    EXPECT_EQ(f.grid->Cells[1][4], "q");
    EXPECT_TRUE(f.rb->Checked);
}

TEST(ControlBinding, GetFromControlReadsBackWhatTheUserSees)
{
    BindingForm f;
    TData_Test e;
    f.Bind(e);
    // What a user typed and clicked.
    f.edName->Text = "Copy";
    f.chk->Checked = true;
    f.combo->ItemIndex = 1;
    f.rg->ItemIndex = 2;
    f.grid->Cells[4][2] = "17";
    f.edDec->Text = "3.25";
    f.edDecEmpty->Text = "";
    f.grid->Cells[0][0] = "cell text";
    f.memo->Lines->Add("first");
    f.memo->Lines->Add("second");
    f.grid->Cells[0][1] = "1";
    f.grid->Cells[1][1] = "2";
    f.grid->Cells[2][1] = "3";
    f.grid->Cells[0][2] = "0.5";
    f.grid->Cells[0][3] = "0.125";
    f.grid->Cells[0][4] = "t";
    f.grid->Cells[1][4] = "u";
    f.rb->Checked = true;
    e.SELECT = 9;
    GetAll(e);

    EXPECT_EQ(e.NAME, "Copy");
    EXPECT_EQ(e.SELECT, 9); // type 4: never read from a control
    EXPECT_TRUE(e.T_CHK);
    EXPECT_EQ(e.T_COMBO, 1);
    EXPECT_EQ(e.T_RADIO, 2);
    EXPECT_EQ(e.T_INTTEXT, "17");
    EXPECT_EQ(e.T_DEC, "3.25");
    EXPECT_EQ(e.T_TEXT, "cell text");
    EXPECT_EQ(e.T_MEMO, "first\r\nsecond");
    EXPECT_EQ(e.T_INTS, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(e.T_DECS, (std::vector<std::string>{"0.5", "0.125"}));
    EXPECT_EQ(e.T_TEXTS, (std::vector<std::string>{"t", "u"}));
    EXPECT_TRUE(e.T_CHK2);
}

TEST(ControlBinding, RoundTripKeepsEveryValueAndFiresNothing)
{
    BindingForm f;
    TData_Test source;
    Fill(source);
    f.Bind(source);
    InitAll(source);
    f.memo->Lines->Text = source.T_MEMO;
    f.Events = 0;

    TData_Test copy;
    copy.SELECT = source.SELECT;
    f.Bind(copy);
    GetAll(copy);
    InitAll(copy);

    EXPECT_EQ(f.Events, 0);
    for (size_t i = 0; i + 1 < source.Items.size(); ++i)
        EXPECT_EQ(TDataIO::ValueToText(copy.Items[i]), TDataIO::ValueToText(source.Items[i])) << source.Items[i].Key;
}

TEST(ControlBinding, ArrayBoundToAnEditShowsTheElementAtTheGivenPosition)
{
    BindingForm f;
    TData_Test e;
    Fill(e);
    TDataItem &ints = e.Items[10];
    ints.Control = f.edArray;
    InitDataTable(ints, 1);
    EXPECT_EQ(f.edArray->Text, "5");
    EXPECT_EQ(f.Events, 0);

    f.edArray->Text = "8";
    TDataIO::GetFromControl(ints, 2);
    EXPECT_EQ(e.T_INTS, (std::vector<std::string>{"4", "5", "8"}));
}

TEST(ControlBinding, RowsWithoutControlAreLeftAlone)
{
    BindingForm f;
    TData_Test e;
    Fill(e);
    for (TDataItem &row : e.Items)
        row.Control = nullptr;
    InitAll(e);
    GetAll(e);
    EXPECT_EQ(f.edName->Text, "");
    EXPECT_EQ(e.NAME, "Wall 1");
    EXPECT_EQ(e.T_INTS, (std::vector<std::string>{"4", "5", "6"}));
}

// A control of a class the item type does not accept is an internal error.
TEST(ControlBindingDeathTest, WrongControlClassEndsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        int row;
        const char *control;
        bool reading;
    };
    const Case cases[] = {
        {2, "edName", false}, // check row on an edit
        {3, "rg", false},     // combo row on a radio group
        {4, "combo", true},   // radio row on a combo box
        {6, "memo", false},   // decimal row on a memo
        {9, "edName", true},  // memo row on an edit
        {10, "chk", false},   // array row on a check box
    };
    for (const Case &c : cases) {
        BindingForm f;
        TData_Test e;
        TDataItem &row = e.Items[static_cast<size_t>(c.row)];
        row.Control = dynamic_cast<TControl *>(f.FindComponent(c.control));
        ASSERT_NE(row.Control, nullptr);
        if (c.reading)
            EXPECT_DEATH(TDataIO::GetFromControl(row), "Assertion failed: controlSuitsType, file SrcBA/UBTdataIO")
                << row.Key;
        else
            EXPECT_DEATH(InitDataTable(row), "Assertion failed: controlSuitsType, file SrcBA/UBTdataIO") << row.Key;
    }
}

// Dropping a table's binding leaves its values, the controls and other tables' bindings.
TEST(ControlBinding, UnbindControlsDropsOnlyThatTablesBinding)
{
    BindingForm f;
    TData_Test e, other;
    f.Bind(e);
    other.Items[3].Control = f.combo;
    e.T_DEC = "4.5";
    UnbindControls(e.Items);
    for (const TDataItem &row : e.Items)
        EXPECT_EQ(row.Control, nullptr) << row.Key;
    EXPECT_EQ(e.T_DEC, "4.5");
    EXPECT_EQ(other.Items[3].Control, f.combo);
}
