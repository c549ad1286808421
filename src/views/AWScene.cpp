/*
 * Draws a room behind an external wall, with its four flanks, as a 3-D scene of boxes, lines and
 * texts. The room lies at x from 0 to W, y from 0 to H and z from 0 to -L, and the wall at x from
 * -dSE to 0. AWFlank only computes a flank's boxes; DrawFlank combines them with the view's flags
 * and colours and draws them. RenderAWScene fixes the order: axes and outline, the room-side
 * flanks, the wall, then the outer flanks. Windows and other elements are drawn before the body
 * that holds them.
 */
#include "views/AWScene.h"

#include "SrcBA/LanguageTable.h"
#include "platform/base/Assert.h"

namespace {
// The limits are handed on unsorted: many callers give z from the near end to the far one, such as
// 0 to -L.
TBox B(long double x1, long double x2, long double y1, long double y2, long double z1, long double z2)
{
    return {x1, x2, y1, y2, z1, z2};
}

// The boxes of a flank on the outer side. Flank 0 lies in front of the room at z = 0, 1 above it,
// 2 behind it at -L and 3 below it. In situation 0 the flank goes on in the wall's plane for 1
// unit past the room, in 1 it runs past wall and room, and in 2 and 3 it sticks out 1 unit in
// front of the wall.
TAWFlankBoxes Outer(const TAWSceneInput &in, int i)
{
    const long double L = in.L, W = in.W, H = in.H, dSE = in.dSE;
    const long double dF1 = in.dF[0], dF2 = in.dF[1], dF3 = in.dF[2], dF4 = in.dF[3];
    const bool light = in.TypeF[i] != 0;
    const int s = in.Situation[i];
    TAWFlankBoxes f;
    // An unknown situation leaves the result without any boxes, so DrawFlank has no body to draw.
    if (s < 0 || s > 3)
        return f;
    f.HasLining = f.HasLabel = true;
    // A light flank is two leaves at fixed places, whatever its thickness dF, a massive one a
    // single box of that thickness. Each body box needs its own colour slot, as DrawFlank reads
    // both lists with one index.
    auto body = [&](TBox massive, TBox leaf1, TBox leaf2) {
        f.Body = light ? std::vector<TBox>{leaf1, leaf2} : std::vector<TBox>{massive};
        f.BodySlots.assign(f.Body.size(), 1 + i);
    };
    switch (i) {
    case 0:
        if (s == 0) {
            f.Lining = B(-dF1 - 0.15L, -dF1, 0, H, 1, 0);
            body(B(-dF1, 0, 0, H, 1, 0), B(-0.2L, -0.15L, 0, H, 1, 0), B(-0.05L, 0, 0, H, 1, 0));
            f.Label = {-1, H / 2, 0.5L};
        } else if (s == 1) {
            // With W = 4, dSE = 0.3 and dF1 = 0.24 the massive flank covers x from -0.3 to 4.3 and
            // z from 0 to 0.24, and its lining z from 0.24 to 0.39.
            f.Lining = light ? B(-dSE, W + dSE, 0, H, 0.23L, 0.08L) : B(-dSE, W + dSE, 0, H, dF1 + 0.15L, dF1);
            body(B(-dSE, W + dSE, 0, H, dF1, 0), B(-dSE, W + dSE, 0, H, 0.08L, 0.03L),
                 B(-dSE, W + dSE, 0, H, 0.2L, 0.15L));
            f.Label = {W / 2, H / 2, 0.5L};
        } else {
            f.Lining = B(-dSE - 1, -dSE, 0, H, 0, -0.15L);
            body(B(-dSE - 1, 0, 0, H, dF1, 0), B(-dSE - 1, 0, 0, H, 0.08L, 0.03L), B(-dSE - 1, 0, 0, H, 0.2L, 0.15L));
            f.Label = {-1, H / 2, 0.5L};
        }
        break;
    case 1:
        if (s == 0) {
            f.Lining = B(-dF2 - 0.15L, -dF2, H, H + 1, 0, -L);
            body(B(-dF2, 0, H, H + 1, 0, -L), B(-0.2L, -0.15L, H, H + 1, 0, -L), B(-0.05L, 0, H, H + 1, 0, -L));
            f.Label = {-dF2 - 0.5L, H + 0.5L, -L / 2};
        } else if (s == 1) {
            // The upper flank, like the lower one, reaches from dF1 to -L - dF3 here, so that it
            // also covers the thicknesses of the front and rear flanks.
            f.Lining = B(-dSE, W + dSE, H + dF2, H + dF2 + 0.15L, dF1, -L - dF3);
            body(B(-dSE, W + dSE, H, H + dF2, dF1, -L - dF3), B(-dSE, W + dSE, H, H + 0.05L, dF1, -L - dF3),
                 B(-dSE, W + dSE, H + 0.15L, H + 0.2L, dF1, -L - dF3));
            f.Label = {W / 2, H + dF2 + 0.5L, -L / 2};
        } else {
            f.Lining = B(-dSE - 1, -dSE, H - 0.15L, H, 0, -L);
            body(B(-dSE - 1, 0, H, H + dF2, 0, -L), B(-dSE - 1, 0, H, H + 0.05L, 0, -L),
                 B(-dSE - 1, 0, H + 0.15L, H + 0.2L, 0, -L));
            f.Label = {-1, H + 0.5L, -L / 2};
        }
        break;
    case 2:
        if (s == 0) {
            f.Lining = B(-dF3 - 0.15L, -dF3, 0, H, -L, -L - 1);
            body(B(-dF3, 0, 0, H, -L, -L - 1), B(-0.2L, -0.15L, 0, H, -L, -L - 1), B(-0.05L, 0, 0, H, -L, -L - 1));
            f.Label = {-1, H / 2, -L - 0.5L};
        } else {
            // Situation 1 spans wall and room, 2 and 3 only the piece in front of the wall. The
            // light leaves start 0.03 behind the plane at -L, and the light lining is moved back
            // by the same 0.03.
            const long double x0 = s == 1 ? -dSE : -dSE - 1, x1 = s == 1 ? W + dSE : 0;
            if (s == 1)
                f.Lining = light ? B(-dSE, W + dSE, 0, H, -L - dF3 - 0.03L, -L - dF3 - 0.18L)
                                 : B(-dSE, W + dSE, 0, H, -L - dF3, -L - dF3 - 0.15L);
            else
                f.Lining =
                    light ? B(-dSE - 1, -dSE, 0, H, -L + 0.12L, -L - 0.03L) : B(-dSE - 1, -dSE, 0, H, -L + 0.15L, -L);
            body(B(x0, x1, 0, H, -L, -L - dF3), B(x0, x1, 0, H, -L - 0.03L, -L - 0.08L),
                 B(x0, x1, 0, H, -L - 0.15L, -L - 0.2L));
            f.Label = s == 1 ? TVec3{W / 2, H / 2, -L - 1.5L} : TVec3{-1, H / 2, -L + 0.5L};
        }
        break;
    default:
        if (s == 0) {
            f.Lining = B(-dF4 - 0.15L, -dF4, -1, 0, 0, -L);
            body(B(-dF4, 0, -1, 0, 0, -L), B(-0.2L, -0.15L, -1, 0, 0, -L), B(-0.05L, 0, -1, 0, 0, -L));
            f.Label = {-dF4 - 0.5L, -0.5L, -L / 2};
        } else if (s == 1) {
            f.Lining = light ? B(-dSE, W + dSE, -0.2L, -0.05L, dF1, -L - dF3)
                             : B(-dSE, W + dSE, -dF4 - 0.15L, -dF4, dF1, -L - dF3);
            body(B(-dSE, W + dSE, -dF4, 0, dF1, -L - dF3), B(-dSE, W + dSE, -0.05L, 0, dF1, -L - dF3),
                 B(-dSE, W + dSE, -0.2L, -0.15L, dF1, -L - dF3));
            f.Label = {W / 2, -1, -L / 2};
        } else {
            f.Lining = B(-dSE - 1, -dSE, 0, 0.15L, 0, -L);
            body(B(-dSE - 1, 0, -dF4, 0, 0, -L), B(-dSE - 1, 0, -0.05L, 0, 0, -L),
                 B(-dSE - 1, 0, -0.2L, -0.15L, 0, -L));
            f.Label = {-2, -0.2L, -L / 2};
        }
        break;
    }
    return f;
}

// The boxes of a flank on the room's side. In situations 0 and 2 it runs along the room, from the
// wall's inner face at x = 0 to W + dSE. In situation 3 it stands in the wall's plane beyond the
// outer flank, so its body starts only behind that flank's thickness dF.
TAWFlankBoxes RoomSide(const TAWSceneInput &in, int i)
{
    const long double L = in.L, W = in.W, H = in.H, X = in.W + in.dSE;
    const long double dF1 = in.dF[0], dF2 = in.dF[1], dF3 = in.dF[2], dF4 = in.dF[3];
    const long double df = in.df[i];
    const int s = in.Situation[i], kind = in.Typef[i];
    TAWFlankBoxes f;
    // Type 3 stands for no flank on this side: neither lining, body nor label.
    if (s < 0 || s > 3 || kind == 3)
        return f;
    f.HasLining = true;
    // In situation 1 the outer flank already runs along the room and carries the label, so this
    // side adds only a lining.
    f.HasLabel = s != 1;
    const bool side = s != 3; // situations 0, 1 (lining only) and 2
    TBox lining, massive, leaf1, leaf2, couple, joint;
    switch (i) {
    case 0:
        if (side) {
            lining = B(0, X, 0, H, -0.1L, -0.15L), massive = B(0, X, 0, H, df, 0);
            leaf1 = B(0, X, 0, H, -0.025L, -0.075L), leaf2 = B(0, X, 0, H, 0.1L, 0.05L);
            // The third kind is cut in two, a joint next to the wall and the rest behind it. With
            // df = 0.2, W = 4 and dSE = 0.3 the joint covers x from 0 to 0.2 and the rest 0.2 to
            // 4.3.
            couple = B(df, X, 0, H, df, 0), joint = B(0, df, 0, H, df, 0);
            f.Label = {W / 2, H / 2, 0.5L};
        } else {
            lining = B(0.15L, 0.1L, 0, H, 0, 1), massive = B(-df, 0, 0, H, 1, dF1);
            leaf1 = B(-0.15L, -0.1L, 0, H, 1, dF1), leaf2 = B(-0.05L, 0, 0, H, 1, dF1);
            couple = B(-df, 0, 0, H, 1, dF1 + 0.05L), joint = B(-df, 0, 0, H, dF1 + 0.05L, dF1);
            f.Label = {0.5L, H / 2, 0.5L};
        }
        break;
    case 1:
        if (side) {
            lining = B(0, X, H - 0.15L, H - 0.1L, 0, -L), massive = B(0, X, H, H + df, 0, -L);
            leaf1 = B(0, X, H - 0.075L, H - 0.025L, 0, -L), leaf2 = B(0, X, H + 0.05L, H + 0.1L, 0, -L);
            couple = B(df, X, H, H + df, 0, -L), joint = B(0, df, H, H + df, 0, -L);
            f.Label = {W / 2, H + df + 0.5L, -L / 2};
        } else {
            lining = B(0.1L, 0.15L, H, H + 1, 0, -L), massive = B(-df, 0, H + dF2, H + 1, 0, -L);
            leaf1 = B(-0.15L, -0.1L, H + dF2, H + 1, 0, -L), leaf2 = B(-0.05L, 0, H + dF2, H + 1, 0, -L);
            couple = B(-df, 0, H + dF2 + df, H + 1, 0, -L), joint = B(-df, 0, H + dF2, H + dF2 + df, 0, -L);
            f.Label = {0.5L, H + 0.5L, -L / 2};
        }
        break;
    case 2:
        if (side) {
            lining = B(0, X, 0, H, -L + 0.15L, -L + 0.1L), massive = B(0, X, 0, H, -L, -L - df);
            leaf1 = B(0, X, 0, H, -L - 0.05L, -L - 0.1L), leaf2 = B(0, X, 0, H, -L + 0.075L, -L + 0.025L);
            couple = B(df, X, 0, H, -L, -L - df), joint = B(0, df, 0, H, -L, -L - df);
            f.Label = {W / 2, H / 2, -L - 0.5L};
        } else {
            lining = B(0.15L, 0.1L, 0, H, -L - 1, -L), massive = B(-df, 0, 0, H, -L - dF3, -L - 1);
            leaf1 = B(-0.15L, -0.1L, 0, H, -L - dF3, -L - 1), leaf2 = B(-0.05L, 0, 0, H, -L - dF3, -L - 1);
            couple = B(-df, 0, 0, H, -L - dF3 - df, -L - 1), joint = B(-df, 0, 0, H, -L - dF3, -L - dF3 - df);
            f.Label = {0.5L, H / 2, -L - 0.5L};
        }
        break;
    default:
        if (side) {
            lining = B(0, X, 0.1L, 0.15L, 0, -L), massive = B(0, X, -df, 0, 0, -L);
            leaf1 = B(0, X, -0.1L, -0.05L, 0, -L), leaf2 = B(0, X, 0.025L, 0.075L, 0, -L);
            couple = B(df, X, -df, 0, 0, -L), joint = B(0, df, -df, 0, 0, -L);
            f.Label = {W / 2, -df - 0.5L, -L / 2};
        } else {
            lining = B(0.1L, 0.15L, -1, 0, 0, -L), massive = B(-df, 0, -1, -dF4, 0, -L);
            leaf1 = B(-0.15L, -0.1L, -1, -dF4, 0, -L), leaf2 = B(-0.05L, 0, -1, -dF4, 0, -L);
            couple = B(-df, 0, -1, -dF4 - df, 0, -L), joint = B(-df, 0, -dF4 - df, -dF4, 0, -L);
            f.Label = {0.5L, -0.5L, -L / 2};
        }
        break;
    }
    f.Lining = lining;
    if (s == 1)
        return f; // the lining only
    // Slots in view.Colors as used here: 0 the wall, 1 to 4 the outer flanks, 5 to 8 the room-side
    // ones, 13 and 14 the wall's linings, 15 to 18 and 19 to 22 the linings of the outer and
    // room-side flanks, 23 the joint, 24 the reveals.
    if (kind == 0)
        f.Body = {massive}, f.BodySlots = {5 + i};
    else if (kind == 1)
        f.Body = {leaf1, leaf2}, f.BodySlots = {5 + i, 5 + i};
    else
        f.Body = {couple, joint}, f.BodySlots = {5 + i, 23};
    return f;
}

// Language keys by side (outer first) and flank.
const char *const LabelKeys[2][4] = {{"F1", "F2", "F3", "F4"}, {"f1", "f2", "f3", "f4"}};

// The body that holds elements, in a frame where it lies at x from -d to 0; the flags tell whether
// a lining is shown on its -x and its +x face.
struct THost {
    long double d;
    bool liningMinus, liningPlus;
};

void DrawElementOutline(TSceneDraw &draw, long double x, long double y0, long double y1, long double z0, long double z1,
                        long double shift, bool highlighted)
{
    if (highlighted)
        draw.Color(251 / 255.0f, 0, 0), draw.LineWidth(2);
    else
        draw.Color(117 / 255.0f, 117 / 255.0f, 117 / 255.0f), draw.LineWidth(1);
    draw.Stipple(false);
    const long double X = x + shift;
    // Each pair of points is one edge of the rectangle. The shift along x keeps it clear of the
    // element's face.
    draw.Lines(
        {{X, y0, z0}, {X, y0, z1}, {X, y1, z0}, {X, y1, z1}, {X, y0, z0}, {X, y1, z0}, {X, y0, z1}, {X, y1, z1}});
}

void DrawElements(TSceneDraw &draw, const TAWSceneInput &in, const AW_OGLDATA_T &view, int host, const THost &h)
{
    // The element has to show through a lining as well: linings end at most 0.15 off the face, so
    // it reaches 0.16 out on a lined side and 0.01 on a bare one.
    const long double xo = h.liningMinus ? -h.d - 0.16L : -h.d - 0.01L;
    const long double xi = h.liningPlus ? 0.16L : 0.01L;
    const long double factor = in.TransparencyFactor;
    auto one = [&](const TAWElement &e, bool area, bool highlighted) {
        COLOR_T record;
        // An area's own alpha counts only while the common factor is exactly 1; at any other
        // factor, and for lines and points, the factor is used.
        SetColorRecord(record, e.Color, area && factor == 1 ? e.Alpha : factor, in.BrightnessStep, " ", "10");
        // The reveal is 0.001 larger than the body in y and z, so that their side faces do not
        // coincide.
        draw.Reveal({xo, xi, e.hy - 0.001L, e.hy + e.h + 0.001L, -e.lz + 0.001L, -(e.lz + e.l) - 0.001L},
                    view.Colors[24]);
        // lz is counted from z = 0 into the depth: lz = 1 and l = 2 give z from -1 to -3.
        const TBox body{xo, xi, e.hy, e.hy + e.h, -e.lz, -(e.lz + e.l)};
        area ? draw.PlainBox(body, record, -1) : draw.Box(body, record, -1);
        // At a factor of 0.5 or less the outlines are left out, and with them the mark of the
        // selected element.
        if (factor > 0.5L) {
            DrawElementOutline(draw, xo, e.hy, e.hy + e.h, -e.lz, -(e.lz + e.l), -0.02L, highlighted);
            DrawElementOutline(draw, xi, e.hy, e.hy + e.h, -e.lz, -(e.lz + e.l), 0.02L, highlighted);
        }
    };
    const struct {
        const std::vector<TAWElement> &rows;
        int selected;
        bool area;
    } tables[] = {
        {in.Areas, in.SelectedArea, true}, {in.Lines, in.SelectedLine, false}, {in.Points, in.SelectedPoint, false}};
    for (const auto &t : tables)
        for (std::size_t r = 0; r < t.rows.size(); ++r)
            if (t.rows[r].Pos == host) {
                if (host != 0)
                    draw.Push();
                // The selection is a row number counted from 1 through the whole table, not among
                // the host's rows, so 0 selects nothing. The mark shows only while BlinkOn is set.
                one(t.rows[r], t.area, int(r) + 1 == t.selected && in.BlinkOn);
                if (host != 0)
                    draw.Pop();
            }
}

// Moves and turns the frame so that the flank lies where DrawElements expects the wall, at x from
// -d to 0, and restores it afterwards. Hosts 1 to 3 are flanks 0 to 2; host 0 is the wall itself
// and does not come here.
void DrawFlankElements(TSceneDraw &draw, const TAWSceneInput &in, const AW_OGLDATA_T &view, int host)
{
    SONITUS_ASSERT(host >= 1 && host <= 3);
    draw.Push();
    THost h{};
    if (host == 1) {
        draw.Translate(0, 0, in.dF[0]);
        draw.Rotate(-90, 0, 1, 0);
        // The turn maps local x to z, so the face at -d is the one towards the room at z = 0. That
        // is why the room-side lining comes first here and second for the other two hosts.
        h = {in.dF[0], view.Liningf[0], view.LiningF[0]};
    } else if (host == 2) {
        draw.Translate(0, in.H, 0);
        // Here local y becomes x and local x points down: an element's hy is measured along the
        // room's width.
        draw.Rotate(-90, 0, 0, 1);
        h = {in.dF[1], view.LiningF[1], view.Liningf[1]};
    } else {
        draw.Translate(0, 0, -in.L);
        draw.Rotate(-90, 0, 1, 0);
        h = {in.dF[2], view.LiningF[2], view.Liningf[2]};
    }
    DrawElements(draw, in, view, host, h);
    draw.Pop();
}

// A label needs the general names switch and its own flag, and shows on the general page or on the
// page of its own flank.
bool LabelOnPage(const TAWSceneInput &in, int i, bool outer)
{
    return in.FlankNames && (outer ? in.ViewBoxF[i] : in.ViewBoxf[i]) &&
           (in.Page == TViewPage::General || (in.Page == TViewPage::Flank && in.PageFlank == i));
}

void DrawFlank(TSceneDraw &draw, const TAWSceneInput &in, const AW_OGLDATA_T &view, int i, bool outer)
{
    const TAWFlankBoxes f = AWFlank(in, i, outer);
    const bool show = outer ? view.ShowF[i] : view.Showf[i];
    const bool lining = outer ? view.LiningF[i] : view.Liningf[i];
    const int liningSlot = outer ? 15 + i : 19 + i;
    // Elements belong to the flank that runs through, hence the test of the outer ShowF. They are
    // drawn in the room-side pass because the outer pass, which draws that flank's body, comes
    // later. The limit i < 3 keeps the host within the asserted range.
    if (!outer && in.Situation[i] == 1 && in.Typef[i] != 3 && i < 3 && view.ShowF[i])
        DrawFlankElements(draw, in, view, i + 1);
    auto label = [&] {
        if (!f.HasLabel || !LabelOnPage(in, i, outer))
            return;
        // The through-running flank also shows its level: with the text "F1" and a level of 38 the
        // label reads "F1 : La = 38 dB". The label does not depend on whether the body is shown.
        std::string text = GetLngText(LabelKeys[outer ? 0 : 1][i]);
        if (outer && in.Situation[i] == 1)
            text += " : La = " + in.LaF[i] + " dB";
        draw.Color(0, 0, 1);
        draw.Text(f.Label, text);
    };
    if (f.HasLining && show && lining)
        draw.Box(f.Lining, view.Colors[liningSlot], liningSlot);
    // The outer label comes before its body, the room-side one after it.
    if (outer)
        label();
    if (show)
        for (std::size_t k = 0; k < f.Body.size(); ++k)
            draw.Box(f.Body[k], view.Colors[f.BodySlots[k]], f.BodySlots[k]);
    if (!outer)
        label();
}

void DrawExternalWall(TSceneDraw &draw, const TAWSceneInput &in, const AW_OGLDATA_T &view)
{
    if (!view.ShowSE)
        return;
    const long double d = in.dSE, H = in.H, L = in.L;
    // Hiding the wall has also left out its elements and its level. Like the flanks' elements,
    // these come before the linings and the wall's body.
    DrawElements(draw, in, view, 0, {d, view.LiningSE1, view.LiningSE2});
    // The wall's boxes stop 0.03 short of the room's edges in y and z, so that their edge faces do
    // not coincide with the flanks' faces.
    if (view.LiningSE1)
        draw.Box({-d - 0.15L, -d, 0.03L, H - 0.03L, -0.03L, -L + 0.03L}, view.Colors[13], 13);
    if (view.LiningSE2)
        draw.Box({0.1L, 0.15L, 0.03L, H - 0.03L, -0.03L, -L + 0.03L}, view.Colors[14], 14);
    if (in.TypeAW == 0) {
        draw.Box({-d, 0, 0.03L, H - 0.03L, -0.03L, -L + 0.03L}, view.Colors[0], 0);
    } else {
        // The outer leaf takes what the fixed parts leave: d = 0.3 gives a leaf of 0.15, a gap of
        // 0.1 and an inner leaf of 0.05.
        draw.Box({-d, -0.15L, 0.03L, H - 0.03L, -0.03L, -L + 0.03L}, view.Colors[0], 0);
        draw.Box({-0.05L, 0, 0.03L, H - 0.03L, -0.03L, -L + 0.03L}, view.Colors[0], 0);
    }
    if (in.FlankNames) {
        draw.Color(0, 0, 1);
        // Ending in front of the wall, the level stands in the open, clear of the wall's elements and labels.
        draw.TextEndingAt({-d - 1.5L, H / 2, -L / 2}, "La = " + in.La + " [dB]");
    }
}

void DrawAxes(TSceneDraw &draw, const TAWSceneInput &in)
{
    const float g = 91 / 255.0f;
    draw.LineWidth(1);
    draw.Stipple(false);
    // Six half axes from the origin. The one along -z ends 2 past the room, because the room
    // extends that way.
    for (TVec3 end : {TVec3{in.W + 0.7L, 0, 0}, TVec3{0, in.H + 1.5L, 0}, TVec3{0, 0, 1.5L}, TVec3{-1.5L, 0, 0},
                      TVec3{0, -1.5L, 0}, TVec3{0, 0, -(in.L + 2)}}) {
        draw.Color(g, g, g);
        draw.Lines({{0, 0, 0}, end});
    }
    draw.Color(g, g, g);
    draw.Text({in.W + 0.8L, 0, 0}, "W(x)");
    draw.Text({0, in.H + 1.6L, 0}, "H(y)");
    draw.Text({0, 0, 1.6L}, "L(z)");
    draw.Text({-2.1L, 0, 0}, "W(x)");
    draw.Text({0, -1.8L, 0}, "H(y)");
    draw.Text({0, 0, -(in.L + 2.5L)}, "L(z)");
}

void DrawRoomOutline(TSceneDraw &draw, const TAWSceneInput &in)
{
    const long double x0 = -in.dSE, x1 = in.W;
    long double y0 = 0, y1 = in.H, z0 = 0, z1 = -in.L;
    // Where a flank is in situation 3, the dashed outline goes 2 units past the room on that side.
    if (in.Situation[0] == 3)
        z0 = 2;
    if (in.Situation[1] == 3)
        y1 = in.H + 2;
    if (in.Situation[2] == 3)
        z1 = -in.L - 2;
    if (in.Situation[3] == 3)
        y0 = -2;
    draw.LineWidth(1);
    draw.Color(0.5f, 0.5f, 0.5f);
    draw.Stipple(true);
    // The two rectangles across z first, then the four edges that join them.
    for (long double z : {z0, z1})
        draw.Lines(
            {{x0, y0, z}, {x1, y0, z}, {x1, y0, z}, {x1, y1, z}, {x1, y1, z}, {x0, y1, z}, {x0, y1, z}, {x0, y0, z}});
    draw.Lines({{x0, y0, z0},
                {x0, y0, z1},
                {x1, y0, z0},
                {x1, y0, z1},
                {x1, y1, z0},
                {x1, y1, z1},
                {x0, y1, z0},
                {x0, y1, z1}});
    // The stipple is switched off again so that lines drawn later do not come out dashed.
    draw.Stipple(false);
}
} // namespace

// flank must be 0 to 3, since it indexes the input's arrays unchecked.
TAWFlankBoxes AWFlank(const TAWSceneInput &in, int flank, bool outer)
{
    return outer ? Outer(in, flank) : RoomSide(in, flank);
}

void RenderAWScene(TSceneDraw &draw, const TAWSceneInput &in, const AW_OGLDATA_T &view)
{
    draw.BeginScene(view.Camera);
    if (in.Coordinates)
        DrawAxes(draw, in);
    draw.Push();
    // The outline is computed from -dSE to W; moved by dSE it starts at the wall's inner face and
    // ends at W + dSE, as the room-side flanks do. The axes stay outside this shift.
    draw.Translate(in.dSE, 0, 0);
    if (in.BorderLines) {
        DrawRoomOutline(draw, in);
        draw.Color(0.3f, 0.3f, 0.3f);
        draw.Text({in.W, in.H + 0.5L, -in.L}, in.RoomName);
    }
    draw.Pop();
    draw.Push();
    // The room side goes from flank 3 to 0 and the outer side from 0 to 3, with the wall between
    // them. DrawFlank relies on the room side coming first for the elements of through-running
    // flanks.
    for (int i = 3; i >= 0; --i)
        DrawFlank(draw, in, view, i, false);
    DrawExternalWall(draw, in, view);
    for (int i = 0; i < 4; ++i)
        DrawFlank(draw, in, view, i, true);
    draw.Pop();
    draw.EndScene();
}
