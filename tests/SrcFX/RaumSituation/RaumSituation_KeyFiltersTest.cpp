// The character filters of the room-situation editor's numeric fields, typed.
#include "RaumFormSupport.h"
#include "SrcBA/FormControls.h"
#include "SrcBA/LanguageTable.h"
#include "SrcFX/Shared/LayerGrids.h"
#include "SrcFX/Shared/LayerGridRules.h"
#include "platform/KeyRefusal.h"
#include "platform/MessageBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

namespace {

// Typed or pasted into a field or a room cell, a text keeps what the field takes and never
// becomes another number: after a refused key the keys of the same run are refused too,
// until the planner corrects (Backspace), and a paste that is no number is refused whole;
// a comma becomes the point, expression fields keep their operators. Each says why.
TEST_F(RaumFormTest, TypedOrPastedTextNeverBecomesAnotherNumber)
{
    TData_Raum d("x");
    Make().LoadFromData(d);
    InstallPasteNotices();
    const std::string
        number = "Hier steht nur eine Zahl: „%1“ wird nicht angenommen.",
        after = "Nach dem abgewiesenen „%2“ wird auch „%1“ nicht angenommen: sonst entstünde eine andere Zahl. "
                "Erst mit der Rücktaste korrigieren.",
        full = "Das Feld ist voll: „%1“ wird nicht angenommen.";
    struct {
        const char *Field;
        int Col;     // a room cell's column, -1 for an edit
        bool Pasted; // else typed, '\b' being Backspace
        const char *Input, *Text;
        std::string Said; // the last note at the field, "" for none
    } cases[] = {
        {"edit_Shift_X", -1, false, "-1,5x", "-1.5", FillIn(number, {"x"})},
        {"edit_K_SE", -1, false, "1234567", "123456", FillIn(full, {"7"})},
        {"edit_m_F2R1", -1, false, "3*4,5", "3", FillIn(after, {"5", "*"})},
        {"edit_m_F2R1", -1, false, "-3,5kg", "", FillIn(after, {"g", "-"})},
        {"edit_m_F2R1", -1, false, "3*\b4,5", "4.5", FillIn(number, {"*"})}, // corrected, typing goes on
        {"edit_Res_Rw_User", -1, false, "5,", "5",
         FillIn("Hier steht nur eine ganze Zahl: „%1“ wird nicht angenommen.", {","})},
        {"edit_Res_Rw_User", -1, false, "5,3", "5", FillIn(after, {"3", ","})},
        {"edit_CI", -1, false, "1e400", "1", FillIn(after, {"0", "e"})},
        {"edit_Area_F3R2", -1, false, "(2,5+1)*3 m", "(2.5+1)*3 ", FillIn(number, {"m"})},
        {"edit_Area_F3R2", -1, false, "3x4", "3", FillIn(after, {"4", "x"})},
        {"grid_Room1", 0, false, "2*2,25", "2", FillIn(after, {"5", "*"})},
        {"grid_Room1", 1, false, "4.1234", "4.123", FillIn(full, {"4"})},
        {"edit_m_F2R1", -1, true, "3*4,5", "", FillIn(number, {"*"})},
        {"edit_m_F2R1", -1, true, " 4,5 ", "4.5", ""},
        {"edit_C_SE", -1, true, "-1,5", "-1.5", ""},
        {"edit_Area_F3R2", -1, true, "3*4,5", "3*4.5", ""},
    };
    for (const auto &c : cases) {
        const std::string what = std::string(c.Field) + " " + (c.Pasted ? "pasted " : "typed ") + c.Input;
        TControl *control = C<TControl>(c.Field);
        auto *grid = dynamic_cast<TStringGrid *>(control);
        QWidget *target = control->Widget();
        if (grid) {
            grid->Col = c.Col;
            grid->Row = 1;
            grid->EditorMode = true; // the cell's text selected, as a click opens it
            target = grid->InplaceEditor();
        } else {
            dynamic_cast<TEdit *>(control)->Text = "";
        }
        control->Visible = true;
        control->Enabled = true;
        ForgetKeyRefusal();
        if (c.Pasted) {
            QGuiApplication::clipboard()->setText(QString::fromUtf8(c.Input));
            QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        } else {
            for (const char *k = c.Input; *k; ++k) {
                if (*k == '\b')
                    QTest::keyClick(target, Qt::Key_Backspace);
                else
                    QTest::keyClick(target, *k);
            }
        }
        if (grid)
            EXPECT_EQ(grid->Cells[c.Col][1].Get(), c.Text) << what;
        else
            EXPECT_EQ(dynamic_cast<TEdit *>(control)->Text.Get(), c.Text) << what;
        EXPECT_EQ(LastKeyRefusal(), c.Said) << what;
        QTest::keyClick(target, Qt::Key_Home); // the next case starts a run of its own
        if (grid)
            grid->EditorMode = false;
    }
    // The room takes the length the cell shows.
    EXPECT_EQ(static_cast<double>(Form->WorkData.NumData.R1.L), 2.0);
    // A catalogue masonry core's thickness comes from its menu: a key there says so at once.
    auto *se = C<TStringGrid>("grid_SE");
    se->Cells[4][2] = "1";
    se->Col = 1;
    se->Row = 2;
    se->Selection = TGridRect{1, 2, 1, 2};
    const std::string thickness = se->Cells[1][2];
    ForgetKeyRefusal();
    QTest::keyClick(se, '5');
    EXPECT_EQ(se->Cells[1][2].Get(), thickness);
    EXPECT_EQ(LastKeyRefusal(), "Diese Zelle wird nicht getippt: ihr Wert wird mit der rechten Maustaste im Menü der "
                                "Zelle gewählt.");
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
