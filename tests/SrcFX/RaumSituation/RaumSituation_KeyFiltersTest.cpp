// The character filters of the room-situation editor's numeric fields, typed.
#include "RaumFormSupport.h"
#include "SrcFX/Shared/LayerGrids.h"
#include "SrcFX/Shared/LayerGridRules.h"
#include "platform/KeyRefusal.h"
#include "platform/MessageBox.h"

#include <QTest>

namespace {

TEST_F(RaumFormTest, TypedTextPassesTheFieldsFilter)
{
    TData_Raum d("x");
    Make().LoadFromData(d);
    struct {
        const char *Field, *Typed, *Result;
    } cases[] = {
        {"edit_Shift_X", "-1,5x", "-1.5"}, // signed, 6 characters at most
        {"edit_K_SE", "1234567", "123456"},
        {"edit_m_F2R1", "-3,5kg", "3.5"},                // unsigned
        {"edit_Res_Rw_User", "5,3", "53"},               // integer, 2 characters, comma refused
        {"edit_Area_F3R2", "(2,5+1)*3 m", "(2.5+1)*3 "}, // expression
        {"edit_CI", "1e400", "1400"},
    };
    for (const auto &c : cases) {
        auto *edit = C<TEdit>(c.Field);
        edit->Text = "";
        edit->Visible = true;
        edit->Enabled = true;
        QTest::keyClicks(edit, c.Typed);
        EXPECT_EQ(edit->Text.Get(), c.Result) << c.Field;
    }
}

// A refused key says why at once, at its field or cell: a letter or an operator in a number,
// a comma in a whole number, any key in a cell whose value comes from its menu; a kept key
// says nothing.
TEST_F(RaumFormTest, ARefusedKeySaysWhyAtOnce)
{
    TData_Raum d("x");
    Make().LoadFromData(d);
    const std::string number = "Hier steht nur eine Zahl: „x“ wird nicht angenommen.",
                      noOperator = "Hier steht nur eine Zahl: „*“ wird nicht angenommen.",
                      menu = "Diese Zelle wird nicht getippt: ihr Wert wird mit der rechten Maustaste im Menü der "
                             "Zelle gewählt.";
    struct {
        const char *Control;
        int Col, Row;
        TKeyChar Key;
        std::string Said;
    } cases[] = {
        {"edit_m_F2R1", -1, -1, u'x', number},
        {"edit_Res_Rw_User", -1, -1, u',', "Hier steht nur eine ganze Zahl: „,“ wird nicht angenommen."},
        {"edit_m_F2R1", -1, -1, u'*', noOperator},
        {"edit_m_F2R1", -1, -1, u'5', ""},
        {"grid_SE", 1, 2, u'5', menu}, // the masonry core's thickness comes from its menu
        {"grid_SE", 1, 1, u'x', number},
        {"grid_SE_leicht", 0, 1, u'x', number},
        {"grid_SE_VS1", 1, 1, u'3', menu},
    };
    C<TStringGrid>("grid_SE")->Cells[4][2] = "1"; // a masonry core: its values come from its menus
    ASSERT_FALSE(MassiveCellEditable(LayerGridWallType(C<TStringGrid>("grid_SE")), 1, 2));
    for (const auto &c : cases) {
        TControl *control = C<TControl>(c.Control);
        if (auto *grid = dynamic_cast<TStringGrid *>(control)) {
            grid->Col = c.Col;
            grid->Row = c.Row;
            grid->Selection = TGridRect{c.Col, c.Row, c.Col, c.Row};
        }
        ForgetKeyRefusal();
        TKeyChar key = c.Key;
        control->OnKeyPress(control, key);
        EXPECT_EQ(key == 0, !c.Said.empty()) << c.Control;
        EXPECT_EQ(LastKeyRefusal(), c.Said) << c.Control << " " << c.Col << "," << c.Row;
    }
}

// Ticking a volume or area box shows its edit at once, and an expression typed there is
// the value the geometry takes.
TEST_F(RaumFormTest, ATickedGeometryBoxShowsItsEditAndTakesAnExpression)
{
    TData_Raum d("x");
    Make().LoadFromData(d);
    Form->Show();
    for (const auto &[box, field] :
         {std::pair{"chk_VolumeV1", "edit_VolumeV1"}, std::pair{"chk_Area_SE", "edit_Area_SE"}}) {
        auto *edit = C<TEdit>(field);
        ASSERT_FALSE(edit->Visible.Get()) << field;
        C<TCheckBox>(box)->Checked = true;
        EXPECT_TRUE(edit->Visible.Get()) << box;
        EXPECT_TRUE(Form->HasChanges());
        edit->Text = "";
        QTest::keyClicks(edit, "2*35");
        EXPECT_EQ(edit->Text.Get(), "2*35") << field;
    }
    EXPECT_EQ(static_cast<double>(Form->WorkData.NumData.R1.VOLUME), 70.0);
    EXPECT_EQ(C<TLabel>("lb_Area_SE")->Caption.Get().rfind("70.00 ", 0), 0u) << C<TLabel>("lb_Area_SE")->Caption.Get();
}

} // namespace

namespace {

TEST_F(RaumFormTest, LeavingAnyGridClearsEverySelection)
{
    TData_Raum d("x");
    Make().LoadFromData(d);
    const std::vector<std::string> grids = {"grid_SE", "grid_Room2", "grid_F3R2_leicht", "grid_SE_VS2", "grid_F4_VS2"};
    for (const std::string &left : grids) {
        for (const std::string &g : grids)
            C<TStringGrid>(g)->Selection = TGridRect{0, 1, 1, 1};
        auto *grid = C<TStringGrid>(left);
        grid->OnExit(grid);
        for (const std::string &g : grids) {
            const TGridRect sel = C<TStringGrid>(g)->Selection;
            EXPECT_EQ(sel.Left, -1) << "leaving " << left << ": " << g;
            EXPECT_EQ(sel.Top, -1) << "leaving " << left << ": " << g;
        }
    }
}

TEST_F(RaumFormTest, ScrolledLayerGridReturnsToItsFirstCells)
{
    TData_Raum d("x");
    Make().LoadFromData(d);
    auto *grid = C<TStringGrid>("grid_F1R1");
    ASSERT_TRUE(grid->OnTopLeftChanged);
    EXPECT_FALSE(C<TStringGrid>("grid_F1R1_leicht")->OnTopLeftChanged) << "lightweight grids keep their scroll";
    grid->Row = 3;
    grid->Col = 2;
    grid->OnTopLeftChanged(grid);
    EXPECT_EQ(grid->Row.Get(), 1);
    EXPECT_EQ(grid->Col.Get(), 0);
    // The event the reset itself causes is swallowed once.
    grid->Row = 2;
    grid->OnTopLeftChanged(grid);
    EXPECT_EQ(grid->Row.Get(), 2);
}

} // namespace

namespace {

// Keys as a user types them: into the cell editor while it is open.
void TypeInto(TStringGrid *grid, Qt::Key key)
{
    QTest::keyClick(grid->EditorMode ? static_cast<QWidget *>(grid->InplaceEditor()) : grid, key);
}

TEST_F(RaumFormTest, EnterInARoomCellEditorGoesOnToTheNextCell)
{
    TData_Raum d("x");
    Make().LoadFromData(d);
    Form->Show();
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get())) << "focus moves as a user's would";
    Form->ShowPlanLayout();
    TStringGrid *grid = Form->grid_Room[0];
    grid->SetFocus();
    grid->Col = 0;
    grid->Row = 1;
    TypeInto(grid, Qt::Key_Return); // opens the editor
    ASSERT_TRUE(grid->EditorMode);
    EXPECT_FALSE(Form->panel_Plan->Visible) << "an open cell editor brings the view back";
    grid->InplaceEditor()->selectAll();
    TypeInto(grid, Qt::Key_5);
    TypeInto(grid, Qt::Key_Return);
    EXPECT_EQ(grid->Cells[0][1].Get(), "5");
    const struct {
        int Col, Row;
    } next[] = {{1, 1}, {2, 1}, {0, 1}};
    for (const auto &n : next) {
        EXPECT_EQ(int(grid->Col), n.Col);
        EXPECT_EQ(int(grid->Row), n.Row);
        if (!grid->EditorMode)
            TypeInto(grid, Qt::Key_Return);
        TypeInto(grid, Qt::Key_Return);
    }
    // Without an open editor Enter only opens it, in place.
    grid->OnExit(grid);
    grid->Col = 1;
    grid->Row = 1;
    TKeyChar enter = 13;
    grid->OnKeyPress(grid, enter);
    EXPECT_EQ(int(grid->Col), 1);
}

} // namespace
