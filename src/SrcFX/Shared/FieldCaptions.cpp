/*
 * Builds a readable name for an input field from the texts drawn around its control on the form. A
 * grid cell is named from its head row and name column, other controls from the labels next to
 * them. That caption is then prefixed with the nearest heading found on the way out through the
 * parents. Where no caption results, the row's own description is used. Nothing is cached: each
 * call scans the controls as they stand, so captions and positions must be set beforehand.
 */
#include "SrcFX/Shared/FieldCaptions.h"

#include "platform/AllControls.h"
#include "platform/base/Numbers.h"
#include "platform/base/TextUtil.h"

namespace {

std::string Shown(const TControl &c) { return std::string(Trim(c.Caption.Get())); }

bool IsLabelLike(const TControl *c)
{
    return dynamic_cast<const TLabel *>(c) || dynamic_cast<const TCheckBox *>(c) ||
           dynamic_cast<const TRadioButton *>(c);
}

bool IsTitled(const TControl *c)
{
    const bool holder =
        dynamic_cast<const TPanel *>(c) || dynamic_cast<const TGroupBox *>(c) || dynamic_cast<const TTabSheet *>(c);
    // A caption that merely equals the component name counts as no title.
    return holder && !Shown(*c).empty() && Shown(*c) != c->Name.Get();
}

std::string WithoutColon(std::string text)
{
    while (!text.empty() && (text.back() == ':' || text.back() == ' '))
        text.pop_back();
    return text;
}

bool OnLineOf(const TControl &c, const TControl &control)
{
    // The label's vertical extent must contain the control's middle: at Top 100 and Height 21 the
    // middle is 110, so a label from 104 to 117 is on the line.
    const int middle = control.Top + control.Height / 2;
    return c.Top <= middle && c.Top + c.Height >= middle;
}

// The label beside the control, as a planner reads the line: the nearest label to its
// left, headed by the line's first label (a storey, a layer) and followed by a unit label
// ("[m³]") to its right; else the nearest label above it.
std::string LabelOf(const TControl &control)
{
    const TControl *parent = control.Parent;
    if (!parent)
        return "";
    const TControl *nearest = nullptr, *first = nullptr, *unit = nullptr, *above = nullptr;
    for (int i = 0; i < parent->ControlCount(); ++i) {
        const TControl *c = parent->Controls(i);
        // The control itself may be a check box, hence the test against it. Dropping empty
        // captions here also keeps front() below valid.
        if (c == &control || !IsLabelLike(c) || !c->Visible || Shown(*c).empty())
            continue;
        if (OnLineOf(*c, control) && c->Left < control.Left) {
            if (!nearest || c->Left > nearest->Left)
                nearest = c;
            if (!first || c->Left < first->Left)
                first = c;
        }
        if (OnLineOf(*c, control) && c->Left >= control.Left + control.Width && Shown(*c).front() == '[' &&
            (!unit || c->Left < unit->Left))
            unit = c;
        const bool overlaps = c->Left < control.Left + control.Width && c->Left + c->Width > control.Left;
        // A label may reach 2 units into the control and still count as above it; the lowest such
        // label wins.
        if (overlaps && c->Top + c->Height <= control.Top + 2 && (!above || c->Top > above->Top))
            above = c;
    }
    std::string label = nearest ? WithoutColon(Shown(*nearest)) : above ? WithoutColon(Shown(*above)) : "";
    // first and nearest are set together, so first is not null here. "Layer 1:" and "Thickness:"
    // left of the field with "[m]" to its right give "Layer 1, Thickness [m]".
    if (nearest && first != nearest)
        label = WithoutColon(Shown(*first)) + ", " + label;
    if (unit && !label.empty())
        label += " " + Shown(*unit);
    return label;
}

std::string GridCellCaption(const TStringGrid &grid, int col, int row)
{
    std::string caption;
    // An index outside the grid just leaves its part out of the caption.
    if (grid.FixedRows > 0 && col >= 0 && col < grid.ColCount)
        caption = std::string(Trim(grid.Cells[col][0].Get()));
    if (grid.FixedCols > 0 && row >= grid.FixedRows && row < grid.RowCount) {
        const std::string head(Trim(grid.Cells[0][row].Get()));
        if (!head.empty())
            caption = caption.empty() ? head : head + ", " + caption;
    }
    // Without a head column the row is named by its first cell, a layer's or flank's name.
    long double number = 0;
    const std::string rowName = grid.FixedCols == 0 && col > 0 && row >= grid.FixedRows && row < grid.RowCount
                                    ? std::string(Trim(grid.Cells[0][row].Get()))
                                    : std::string();
    // A first cell that parses as a number is taken for a value, not a name. Column 0 was excluded
    // above, so a name cell is not named by its own content.
    if (!rowName.empty() && !TryTextToFloat(rowName, number))
        caption = caption.empty() ? rowName : rowName + ", " + caption;
    if (caption.empty())
        caption = LabelOf(grid);
    return caption;
}

// A frame's heading over a control: the nearest captioned bar above it, as the editors
// head their boxes and the parts of a frame.
const TControl *HeadingOf(const TControl &frame, const TControl &inside)
{
    const TControl *heading = nullptr;
    for (int i = 0; i < frame.ControlCount(); ++i) {
        const TControl *c = frame.Controls(i);
        // A bar is a titled panel without children, at least half the frame's width and starting
        // no lower than the control.
        const bool bar = c != &inside && dynamic_cast<const TPanel *>(c) && c->ControlCount() == 0 &&
                         c->Width * 2 >= frame.Width && c->Top <= inside.Top && IsTitled(c);
        if (bar && (!heading || c->Top > heading->Top))
            heading = c;
    }
    return heading;
}

std::string Headed(const TControl &control, const std::string &caption)
{
    const TControl *inside = &control;
    // inside trails one level behind p, so it is a direct child of p and its Top compares with
    // those of p's other children.
    for (const TControl *p = control.Parent; p; inside = p, p = p->Parent) {
        const TControl *heading = IsTitled(p) && !dynamic_cast<const TTabSheet *>(p) ? p : HeadingOf(*p, *inside);
        // A tab sheet's own title serves only when no bar on the sheet heads the control.
        if (!heading && dynamic_cast<const TTabSheet *>(p))
            heading = p;
        if (!heading)
            continue;
        const std::string title = Shown(*heading);
        // The innermost heading ends the walk. Title "Wall" turns "Area" into "Wall, Area", but
        // "Wall area" already starts with it and stays.
        return caption.empty() ? title : caption.rfind(title, 0) == 0 ? caption : title + ", " + caption;
    }
    return caption;
}

} // namespace

std::string ControlCaption(const TControl &control, int col, int row)
{
    std::string caption;
    if (const auto *grid = dynamic_cast<const TStringGrid *>(&control))
        caption = GridCellCaption(*grid, col, row);
    else
        caption = LabelOf(control);
    return Headed(control, caption);
}

TFieldName FieldNameOfRow(const TForm &form, const TDataItem &row)
{
    const int decimals = row.Type == DIT_DECIMAL ? DecimalsOf(row.Default().str()) : 0;
    // The control stays null when the row names none, or the form has no such component, or it is
    // not a TControl; the description then supplies the name.
    const auto *control = row.ControlName().empty()
                              ? nullptr
                              : dynamic_cast<const TControl *>(form.FindComponent(row.ControlName().str()));
    const std::string caption = control ? ControlCaption(*control, row.Col, row.Row) : std::string();
    TFieldName name = FieldNameFromCaption(caption.empty() ? row.Description().str() : caption, decimals);
    // A default without decimals ("0") says nothing of the field's: its maximum's then.
    if (row.Type == DIT_DECIMAL && row.Default().str().find('.') == std::string::npos)
        name.Decimals = DecimalsOf(row.Max().str());
    return name;
}
