/*
 * Turns the sizes, offsets and thicknesses of two adjoining rooms into boxes, areas and junction
 * lengths, and draws the scene from them. RaumFlank builds one flank from a fresh TSymbols;
 * RaumFlankValues takes the figures of that result and DrawFlank its boxes, so numbers and picture
 * follow the same case choices. The builders read the common extents a and c without computing
 * them, so RaumCommonExtents has to run on the input beforehand. RenderRaumScene draws axes, sound
 * source, separating element and flanks between BeginScene and EndScene, wrapping changes of
 * position in a push and pop.
 */
#include "views/RaumScene.h"

#include "SrcBA/FormUtils.h"
#include "SrcBA/LanguageTable.h"
#include "platform/base/Assert.h"
#include "platform/base/Numbers.h"

#include <cmath>

namespace {
// The ends keep the order they are given in, so p may exceed q: depths run from 0 towards negative
// z.
struct TRange {
    long double p = 0, q = 0;
    long double Mid() const { return (p + q) / 2; }
};
TBox Make(TRange x, TRange y, TRange z) { return {x.p, x.q, y.p, y.q, z.p, z.q}; }
TRange X(const TBox &b) { return {b.x1, b.x2}; }
TRange Y(const TBox &b) { return {b.y1, b.y2}; }
TRange Z(const TBox &b) { return {b.z1, b.z2}; }

// Room 1 spans x -W1..0, y 0..H1 and z 0..-L1 in these coordinates. The fields ending in i hold
// the same lengths in whole tenths of a millimetre; comparing those keeps floating-point noise
// from deciding between two layouts. The input is held by reference and must outlive this object.
struct TSymbols {
    const TRaumSceneInput &in;
    long double W1, H1, L1, W2, H2, L2, sx, sy, sz, t0, a, c;
    long long W1i, H1i, L1i, W2i, H2i, L2i, sxi, syi, szi;
    explicit TSymbols(const TRaumSceneInput &i)
        : in(i), W1(i.W1), H1(i.H1), L1(i.L1), W2(i.W2), H2(i.H2), L2(i.L2), sx(i.sx), sy(i.sy), sz(i.sz), t0(i.t0),
          a(i.a), c(i.c), W1i(TenthMm(i.W1)), H1i(TenthMm(i.H1)), L1i(TenthMm(i.L1)), W2i(TenthMm(i.W2)),
          H2i(TenthMm(i.H2)), L2i(TenthMm(i.L2)), sxi(TenthMm(i.sx)), syi(TenthMm(i.sy)), szi(TenthMm(i.sz))
    {}
    // The stretch where both rooms meet, starting at the higher of the two floors. With H1 = H2 =
    // 2.5 and sy = 0.5, a is 2 and the range is 0.5..2.5.
    TRange Yc() const { return syi >= 0 ? TRange{sy, sy + a} : TRange{0, a}; }
    TRange Xc() const { return sxi < 0 ? TRange{sx - a, sx} : TRange{-a, 0}; }
    TRange Zc() const { return szi < 0 ? TRange{sz, sz - c} : TRange{0, -c}; }
    // The same stretch seen from room 2, whose boxes are moved by (sx, sy, sz) when drawn. With sy
    // = -0.5 and a = 2 this gives 0.5..2.5, which lands on 0..2 after the move.
    TRange yc() const { return syi >= 0 ? TRange{0, a} : TRange{-sy, a - sy}; }
    TRange xc() const { return sxi > 0 ? TRange{-a - sx, -sx} : TRange{-a, 0}; }
    // zc0 and zc1 differ only for a shift that rounds to zero: zc0 still subtracts the exact sz,
    // zc1 starts at 0.
    TRange zc0() const { return szi < 0 ? TRange{0, -c} : TRange{-sz, -(sz + c)}; }
    TRange zc1() const { return szi > 0 ? TRange{-sz, -(sz + c)} : TRange{0, -c}; }
};

// The strip spans the body in the two directions its cell does not name.
TBox StripX(const TBox &body, TRange x) { return Make(x, Y(body), Z(body)); }
TBox StripY(const TBox &body, TRange y) { return Make(X(body), y, Z(body)); }
TBox StripZ(const TBox &body, TRange z) { return Make(X(body), Y(body), z); }

// Records where a second copy of the body goes; DrawFlank draws it only for type 1.
void Leaf(TRaumFlankParts &f, TLeafAxis axis, long double shift) { f.LeafAxis = axis, f.LeafShift = shift; }

// Flank 1 of room 1, at its z = 0 end. If room 2 starts level with it or further forward (szi >=
// 0), this is room 1's whole wall; otherwise it is the piece between the two fronts, in the plane
// of the separating element. With sz = -1 and a = 2.5 the piece runs z 0..-1 and measures 2.5 m2.
TRaumFlankParts FlankF1(const TSymbols &s)
{
    const auto &in = s.in;
    const long double tF1 = in.tF[0], tf1 = in.tf[0];
    TRaumFlankParts f;
    f.Length = s.a;
    f.StubSlot = 9;
    if (in.RoomSit == 0) {
        if (s.szi >= 0) {
            // The thickness lies outside the room, at positive z, and the lining 0.10 to 0.15
            // inside it; neither changes the area H1 * W1.
            f.Body = Make({-s.W1, 0}, {0, s.H1}, {tF1, 0});
            f.Area = s.H1 * s.W1;
            f.Lining = Make({-s.W1, -0.1L}, {0, s.H1}, {-0.1L, -0.15L});
            f.Label = {-s.W1 / 2, s.H1 / 2, tF1 + 0.2L};
            f.Strip = StripX(f.Body, {-0.1L, 0});
            Leaf(f, TLeafAxis::Z, 0.15L);
        } else {
            f.Body = Make({0, tF1}, s.Yc(), {0, s.sz});
            f.Area = std::fabs(s.sz) * s.a;
            f.Lining = Make({-0.15L, -0.1L}, Y(f.Body), Z(f.Body));
            f.Label = {-0.5L, Y(f.Body).Mid(), s.sz / 2};
            // Room 2's wall occupies sz..sz + tf1, so the strip begins beyond it: sz = -1 and tf1
            // = 0.2 put it at -0.8..-0.7.
            f.Strip = StripZ(f.Body, {s.sz + tf1 + 0.1L, s.sz + tf1});
            Leaf(f, TLeafAxis::X, 0.15L);
        }
        // The stub continues the separating element past the flank, from the flank's outer face to
        // z = 1.
        f.Stub = Make({0, s.t0}, s.Yc(), {1, tF1});
    } else {
        if (s.szi >= 0) {
            f.Body = Make({-s.W1, 0}, {0, s.H1}, {tF1, 0});
            f.Area = s.H1 * s.W1;
            f.Lining = Make({-s.W1, 0}, {0.1L, s.H1}, {-0.1L, -0.15L});
            f.Label = {-s.W1 / 2, s.H1 / 2, tF1 + 0.5L};
            f.Strip = StripY(f.Body, {0, 0.1L});
            Leaf(f, TLeafAxis::Z, 0.15L);
        } else {
            f.Body = Make(s.Xc(), {-tF1, 0}, {0, s.sz});
            f.Area = std::fabs(s.sz) * s.a;
            f.Lining = Make(X(f.Body), {0.1L, 0.15L}, Z(f.Body));
            f.Label = {X(f.Body).Mid(), Y(f.Body).Mid() + 0.5L, Z(f.Body).Mid()};
            f.Strip = StripZ(f.Body, {s.sz + tf1 + 0.1L, s.sz + tf1});
            Leaf(f, TLeafAxis::Y, -0.15L);
        }
        f.Stub = Make(s.Xc(), {-s.t0, 0}, {1, tF1});
    }
    return f;
}

// Flank 2 of room 1: the ceiling when the rooms lie side by side, the wall at x = -W1 when they
// are stacked. It is whole if room 2 reaches at least as far, otherwise it is the part of room 1
// extending past room 2. With H1 = 3, H2 = 2.5 and sy = 0 that part is y 2.5..3, an area of 0.5 *
// c.
TRaumFlankParts FlankF2(const TSymbols &s)
{
    const auto &in = s.in;
    const long double tF1 = in.tF[0], tF2 = in.tF[1], tF3 = in.tF[2], tf2 = in.tf[1];
    TRaumFlankParts f;
    f.Length = s.c;
    f.StubSlot = 10;
    if (in.RoomSit == 0) {
        if (s.H2i + s.syi >= s.H1i) {
            // The slab also covers the thicknesses of flanks 1 and 3, hence tF1 and tF3 in its
            // depth; the area counts only the clear L1 * W1.
            f.Body = Make({-s.W1, 0}, {s.H1, s.H1 + tF2}, {tF1, -(s.L1 + tF3)});
            f.Area = s.L1 * s.W1;
            f.Lining = Make({-s.W1, -0.1L}, {s.H1 - 0.15L, s.H1 - 0.1L}, {0, -(s.L1 + tF3) + 0.2L});
            f.Label = {-s.W1 / 2, s.H1 + tF2 + 0.2L, -s.L1 / 2};
            f.Strip = StripX(f.Body, {-0.1L, 0});
            Leaf(f, TLeafAxis::Y, 0.15L);
        } else {
            f.Body = Make({0, tF2}, {s.sy + s.H2, s.H1}, s.Zc());
            f.Area = std::fabs(s.H1 - (s.sy + s.H2)) * s.c;
            f.Lining = Make({-0.15L, -0.1L}, Y(f.Body), Z(f.Body));
            f.Label = {-0.5L, Y(f.Body).Mid(), Z(f.Body).Mid()};
            f.Strip = StripY(f.Body, {s.sy + s.H2 + tf2, s.sy + s.H2 + tf2 + 0.1L});
            Leaf(f, TLeafAxis::X, 0.15L);
        }
        f.Stub = Make({0, s.t0}, {s.H1 + tF2, s.H1 + 1}, s.Zc());
    } else {
        if (s.W2i - s.sxi >= s.W1i) {
            f.Body = Make({-(s.W1 + tF2), -s.W1}, {0, s.H1}, {tF1, -(s.L1 + tF3)});
            f.Area = s.L1 * s.H1;
            f.Lining = Make({-s.W1 + 0.1L, -s.W1 + 0.15L}, {0.1L, s.H1}, {0, -s.L1});
            f.Label = {-s.W1 - tF2 - 0.5L, s.H1 / 2, -s.L1 / 2};
            f.Strip = StripY(f.Body, {0, 0.1L});
            Leaf(f, TLeafAxis::X, -0.15L);
        } else {
            f.Body = Make({-s.W1, s.sx - s.W2}, {-tF2, 0}, s.Zc());
            // The difference comes out negative, hence fabs: W1 = 5, W2 = 4 and sx = 0 give |-5 -
            // (-4)| = 1.
            f.Area = std::fabs(-s.W1 - (s.sx - s.W2)) * s.c;
            f.Lining = Make(X(f.Body), {0.1L, 0.15L}, Z(f.Body));
            f.Label = {X(f.Body).Mid() - 0.2L, Y(f.Body).Mid() + 0.5L, Z(f.Body).Mid()};
            f.Strip = StripX(f.Body, {s.sx - s.W2 - tf2 - 0.1L, s.sx - s.W2 - tf2});
            Leaf(f, TLeafAxis::Y, -0.15L);
        }
        f.Stub = Make({-(s.W1 + tF2), -(s.W1 + 1)}, {0, -s.t0}, s.Zc());
    }
    return f;
}

// Flank 3 closes room 1 at its far end, z = -L1. It is whole when room 2 ends there or further
// back; otherwise it is the piece from room 2's end at sz - L2 back to -L1. With L1 = 5, L2 = 3
// and sz = -1 the piece runs z -4..-5, an area of 1 * a.
TRaumFlankParts FlankF3(const TSymbols &s)
{
    const auto &in = s.in;
    const long double tF3 = in.tF[2], tf3 = in.tf[2];
    TRaumFlankParts f;
    f.Length = s.a;
    const bool own = s.L2i - s.szi >= s.L1i;
    if (in.RoomSit == 0) {
        if (own) {
            f.Body = Make({-s.W1, 0}, {0, s.H1}, {-s.L1, -(s.L1 + tF3)});
            f.Area = s.H1 * s.W1;
            f.Lining = Make({-s.W1, -0.1L}, {0, s.H1}, {-s.L1 + 0.15L, -s.L1 + 0.1L});
            f.Label = {-s.W1 / 2, s.H1 / 2, 0.3L - s.L1};
            f.Strip = StripX(f.Body, {-0.1L, 0});
            Leaf(f, TLeafAxis::Z, -0.15L);
        } else {
            f.Body = Make({0, tF3}, s.Yc(), {s.sz - s.L2, -s.L1});
            f.Area = std::fabs(-s.L1 - (s.sz - s.L2)) * s.a;
            f.Lining = Make({-0.15L, -0.1L}, Y(f.Body), Z(f.Body));
            f.Label = {-0.5L, Y(f.Body).Mid(), Z(f.Body).Mid()};
            f.Strip = StripZ(f.Body, {s.sz - s.L2 - tf3, s.sz - s.L2 - tf3 - 0.1L});
            Leaf(f, TLeafAxis::X, 0.15L);
        }
        f.Stub = Make({0, s.t0}, s.Yc(), {-(s.L1 + tF3), -(s.L1 + 1)});
        f.StubSlot = 11;
    } else if (in.RoomSit == 1) {
        if (own) {
            f.Body = Make({-s.W1, 0}, {0, s.H1}, {-s.L1, -(s.L1 + tF3)});
            f.Area = s.H1 * s.W1;
            f.Lining = Make({-s.W1, 0}, {0.1L, s.H1}, {0.15L - s.L1, 0.1L - s.L1});
            f.Label = {-s.W1 / 2, s.H1 / 2, 0.5L - s.L1};
            f.Strip = StripY(f.Body, {0, 0.1L});
            Leaf(f, TLeafAxis::Z, -0.15L);
        } else {
            f.Body = Make(s.Xc(), {-tF3, 0}, {s.sz - s.L2, -s.L1});
            f.Area = std::fabs(-s.L1 - (s.sz - s.L2)) * s.a;
            f.Lining = Make(X(f.Body), {0.1L, 0.15L}, Z(f.Body));
            f.Label = {X(f.Body).Mid(), Y(f.Body).Mid() + 0.5L, Z(f.Body).Mid()};
            f.Strip = StripZ(f.Body, {s.sz - s.L2 - tf3, s.sz - s.L2 - tf3 - 0.1L});
            Leaf(f, TLeafAxis::Y, -0.15L);
        }
        f.Stub = Make(s.Xc(), {-s.t0, 0}, {-(s.L1 + tF3), -(s.L1 + 1)});
        f.StubSlot = 12;
    } else {
        f.Valid = false; // draws nothing; its values stay at zero
    }
    return f;
}

TRaumFlankParts FlankF4(const TSymbols &s)
{
    const auto &in = s.in;
    const long double tF1 = in.tF[0], tF3 = in.tF[2], tF4 = in.tF[3], tf4 = in.tf[3];
    TRaumFlankParts f;
    f.Length = s.c;
    f.StubSlot = 12;
    if (in.RoomSit == 0) {
        // The case goes by the plain sign of the shift, the strip by its rounded value.
        if (s.sy <= 0) {
            f.Body = Make({-s.W1, 0}, {-tF4, 0}, {tF1, -(s.L1 + tF3)});
            f.Area = s.L1 * s.W1;
            f.Lining = Make({-s.W1, -0.1L}, {0.1L, 0.15L}, {0, -s.L1});
            f.Label = {-s.W1 / 2 - 1.2L, 0.2L, -s.L1 / 2};
            Leaf(f, TLeafAxis::Y, -0.15L);
        } else {
            f.Body = Make({0, tF4}, {0, s.sy}, s.sz < 0 ? TRange{s.sz, s.sz - s.c} : TRange{0, -s.c});
            f.Area = std::fabs(s.sy) * s.c;
            f.Lining = Make({-0.15L, -0.1L}, Y(f.Body), Z(f.Body));
            f.Label = {-0.5L, Y(f.Body).Mid(), Z(f.Body).Mid()};
            Leaf(f, TLeafAxis::X, 0.15L);
        }
        f.Strip = s.syi <= 0 ? StripX(f.Body, {-0.1L, 0}) : StripY(f.Body, {s.sy - tf4 - 0.1L, s.sy - tf4});
        // This stub runs downwards, from the underside of the floor to y = -1.
        f.Stub = Make({s.t0, 0}, {-1, -tF4}, s.szi < 0 ? TRange{s.sz - s.c, s.sz} : TRange{-s.c, 0});
    } else {
        if (s.sxi >= 0) {
            f.Body = Make({0, tF4}, {0, s.H1}, {tF1, -(s.L1 + tF3)});
            f.Area = s.L1 * s.H1;
            f.Lining = Make({-0.15L, -0.1L}, {0.1L, s.H1}, {0, -s.L1});
            f.Label = {-0.5L, s.H1 / 2, -s.L1 / 2};
            f.Strip = StripY(f.Body, {0, 0.1L});
            Leaf(f, TLeafAxis::X, 0.15L);
        } else {
            f.Body = Make({s.sx, 0}, {-tF4, 0}, s.Zc());
            f.Area = std::fabs(s.sx) * s.c;
            f.Lining = Make(X(f.Body), {0.1L, 0.15L}, Z(f.Body));
            f.Label = {X(f.Body).Mid(), Y(f.Body).Mid() + 0.5L, Z(f.Body).Mid()};
            f.Strip = StripX(f.Body, {s.sx + tf4, s.sx + tf4 + 0.1L});
            Leaf(f, TLeafAxis::Y, -0.15L);
        }
        f.Stub = Make({tF4, 1}, {-s.t0, 0}, s.Zc());
    }
    return f;
}

// Flank 1 of room 2, in room 2's own coordinates with t0 already included. The test mirrors the
// one in FlankF1: a positive sz puts room 2 further forward, so room 1 keeps its whole wall and
// the piece falls to this side. When szi is 0 both rooms have whole walls.
TRaumFlankParts Flankf1(const TSymbols &s)
{
    const auto &in = s.in;
    const long double tF1 = in.tF[0], tf1 = in.tf[0];
    TRaumFlankParts f;
    f.Length = s.a;
    if (in.RoomSit == 0) {
        if (s.szi <= 0) {
            f.Body = Make({s.t0, s.W2 + s.t0}, {0, s.H2}, {tf1, 0});
            f.Area = s.H2 * s.W2;
            f.Lining = Make({s.t0 + 0.1L, s.W2 + s.t0}, {0, s.H2}, {-0.1L, -0.15L});
            f.Label = {s.W2 / 2, s.H2 / 2, tf1 + 0.2L};
            f.Strip = StripX(f.Body, {s.t0, s.t0 + 0.1L});
            Leaf(f, TLeafAxis::Z, 0.15L);
        } else {
            // The piece ends flush with room 2's face of the separating element, its thickness
            // going back towards room 1. With sz = 0.5 it spans z 0..-0.5, which becomes 0.5..0
            // once moved.
            f.Body = Make({s.t0 - tf1, s.t0}, s.yc(), {0, -s.sz});
            f.Area = std::fabs(s.sz) * s.a;
            f.Lining = Make({s.t0 + 0.1L, s.t0 + 0.15L}, Y(f.Body), Z(f.Body));
            f.Label = {-0.3L, Y(f.Body).Mid(), Z(f.Body).Mid()};
            // Moved by sz, the strip lies at tF1..tF1 + 0.1, just beyond room 1's wall.
            f.Strip = StripZ(f.Body, {-s.sz + tF1 + 0.1L, -s.sz + tF1});
            Leaf(f, TLeafAxis::X, -0.15L);
        }
    } else {
        if (s.szi <= 0) {
            f.Body = Make({-s.W2, 0}, {-(s.H2 + s.t0), -s.t0}, {tf1, 0});
            f.Area = s.H2 * s.W2;
            f.Lining = Make({-s.W2, 0}, {-(s.H2 + s.t0), -s.t0}, {-0.1L, -0.15L});
            f.Label = {-s.W2 / 2, -s.H2 / 2, tf1 + 0.5L};
            f.Strip = StripY(f.Body, {-tF1 - 0.1L, -tF1});
            Leaf(f, TLeafAxis::Z, 0.15L);
        } else {
            f.Body = Make(s.xc(), {-s.t0, -s.t0 + tf1}, {0, -s.sz});
            f.Area = std::fabs(s.sz) * s.a;
            f.Lining = Make(X(f.Body), {-s.t0 - 0.15L, -s.t0 - 0.1L}, Z(f.Body));
            f.Label = {X(f.Body).Mid(), Y(f.Body).Mid() + s.t0, Z(f.Body).Mid()};
            f.Strip = StripZ(f.Body, {-s.sz + tF1 + 0.1L, -s.sz + tF1});
            Leaf(f, TLeafAxis::Y, 0.15L);
        }
    }
    return f;
}

// Flank 2 of room 2: whole when room 1 reaches as far or further, otherwise the part of room 2
// past room 1. With H1 = 2.5, H2 = 3 and sy = 0.2 the piece is y 2.3..3, which the move by sy
// turns into 2.5..3.2; its area is 0.7 * c.
TRaumFlankParts Flankf2(const TSymbols &s)
{
    const auto &in = s.in;
    const long double tF2 = in.tF[1], tf1 = in.tf[0], tf2 = in.tf[1], tf3 = in.tf[2];
    TRaumFlankParts f;
    f.Length = s.c;
    if (in.RoomSit == 0) {
        if (s.H1i >= s.H2i + s.syi) {
            f.Body = Make({s.t0, s.W2 + s.t0}, {s.H2, s.H2 + tf2}, {tf1, -(s.L2 + tf3)});
            f.Area = s.L2 * s.W2;
            f.Lining = Make({s.t0 + 0.1L, s.W2 + s.t0}, {s.H2 - 0.15L, s.H2 - 0.1L}, {0, -s.L2});
            f.Label = {s.W2 / 2, s.H2 + tf2 + 0.2L, -s.L2 / 2};
            f.Strip = StripX(f.Body, {s.t0, s.t0 + 0.1L});
            Leaf(f, TLeafAxis::Y, 0.15L);
        } else {
            f.Body = Make({s.t0 - tf2, s.t0}, {s.H1 - s.sy, s.H2}, s.zc0());
            f.Area = std::fabs(s.H2 - (s.H1 - s.sy)) * s.c;
            f.Lining = Make({s.t0 + 0.1L, s.t0 + 0.15L}, Y(f.Body), Z(f.Body));
            f.Label = {-0.3L, Y(f.Body).Mid(), Z(f.Body).Mid()};
            f.Strip = StripY(f.Body, {s.H1 - s.sy + tF2, s.H1 - s.sy + tF2 + 0.1L});
            Leaf(f, TLeafAxis::X, -0.15L);
        }
    } else {
        if (s.W1i >= s.W2i - s.sxi) {
            f.Body = Make({-(s.W2 + tf2), -s.W2}, {-(s.H2 + s.t0), -s.t0}, {tf1, -(s.L2 + tf3)});
            f.Area = s.L2 * s.H2;
            f.Lining = Make({-s.W2 + 0.1L, -s.W2 + 0.15L}, Y(f.Body), {0, -s.L2});
            f.Label = {-s.W2 - tf2 - 0.5L, -s.H2 / 2, -s.L2 / 2};
            f.Strip = StripY(f.Body, {-tF2 - 0.1L, -tF2});
            Leaf(f, TLeafAxis::X, -0.15L);
        } else {
            // -W1 - sx is room 1's left edge seen from room 2: W1 = 4, W2 = 5 and sx = 0.5 give x
            // -5..-4.5, or -4.5..-4 once moved.
            f.Body = Make({-s.W2, -s.W1 - s.sx}, {-s.t0, -s.t0 + tf2}, s.zc1());
            f.Area = std::fabs(-s.W2 - (-s.W1 - s.sx)) * s.c;
            f.Lining = Make(X(f.Body), {-s.t0 - 0.15L, -s.t0 - 0.1L}, Z(f.Body));
            f.Label = {X(f.Body).Mid() - 0.2L, Y(f.Body).Mid() + s.t0, Z(f.Body).Mid()};
            f.Strip = StripX(f.Body, {-s.W1 - s.sx - tF2 - 0.1L, -s.W1 - s.sx - tF2});
            Leaf(f, TLeafAxis::Y, 0.15L);
        }
    }
    return f;
}

// Flank 3 of room 2. When both rooms end at the same depth, this test and the one in FlankF3 both
// hold and each room has its whole wall; otherwise only the room reaching further back has a
// piece.
TRaumFlankParts Flankf3(const TSymbols &s)
{
    const auto &in = s.in;
    const long double tF3 = in.tF[2], tf3 = in.tf[2];
    TRaumFlankParts f;
    f.Length = s.a;
    const bool own = s.L1i >= s.L2i - s.szi;
    // -(sz + L1) is room 1's far end in room 2's coordinates. With L1 = 4, L2 = 5 and sz = 0 the
    // piece runs -4..-5, and the strip starts behind room 1's wall at -4 - tF3.
    const TRange piece{-(s.sz + s.L1), -s.L2};
    const TRange strip{-(s.sz + s.L1) - tF3, -(s.sz + s.L1) - tF3 - 0.1L};
    if (in.RoomSit == 0) {
        if (own) {
            f.Body = Make({s.t0, s.W2 + s.t0}, {0, s.H2}, {-s.L2, -(s.L2 + tf3)});
            f.Area = s.H2 * s.W2;
            f.Lining = Make({s.t0 + 0.1L, s.W2 + s.t0}, {0, s.H2}, {-s.L2 + 0.15L, -s.L2 + 0.1L});
            f.Label = {s.W2 / 2, s.H2 / 2, 0.3L - s.L2};
            f.Strip = StripX(f.Body, {s.t0, s.t0 + 0.1L});
            Leaf(f, TLeafAxis::Z, -0.15L);
        } else {
            f.Body = Make({s.t0 - tf3, s.t0}, s.yc(), piece);
            f.Area = std::fabs(-s.L2 + s.sz + s.L1) * s.a;
            f.Lining = Make({s.t0 + 0.1L, s.t0 + 0.15L}, Y(f.Body), Z(f.Body));
            f.Label = {-0.3L, Y(f.Body).Mid(), Z(f.Body).Mid()};
            f.Strip = StripZ(f.Body, strip);
            Leaf(f, TLeafAxis::X, -0.15L);
        }
    } else {
        if (own) {
            f.Body = Make({-s.W2, 0}, {-(s.H2 + s.t0), -s.t0}, {-s.L2, -(s.L2 + tf3)});
            f.Area = s.H2 * s.W2;
            f.Lining = Make({-s.W2, 0}, Y(f.Body), {0.15L - s.L2, 0.1L - s.L2});
            f.Label = {-s.W2 / 2, -s.H2 / 2, 0.5L - s.L2};
            f.Strip = StripY(f.Body, {-tF3 - 0.1L, -tF3});
            Leaf(f, TLeafAxis::Z, -0.15L);
        } else {
            f.Body = Make(s.xc(), {-s.t0, -s.t0 + tf3}, piece);
            f.Area = std::fabs(-s.L2 + s.sz + s.L1) * s.a;
            f.Lining = Make(X(f.Body), {-s.t0 - 0.15L, -s.t0 - 0.1L}, Z(f.Body));
            f.Label = {X(f.Body).Mid(), Y(f.Body).Mid() + s.t0, Z(f.Body).Mid()};
            f.Strip = StripZ(f.Body, strip);
            Leaf(f, TLeafAxis::Y, 0.15L);
        }
    }
    return f;
}

// Flank 4 of room 2. Side by side, a negative sy puts its floor below room 1's, and the step
// 0..-sy closes the difference: sy = -0.4 and c = 3 give 1.2 m2. Stacked, a positive sx leaves the
// part -sx..0 of room 2's ceiling past room 1.
TRaumFlankParts Flankf4(const TSymbols &s)
{
    const auto &in = s.in;
    const long double tF4 = in.tF[3], tf1 = in.tf[0], tf3 = in.tf[2], tf4 = in.tf[3];
    TRaumFlankParts f;
    f.Length = s.c;
    if (in.RoomSit == 0) {
        if (s.syi >= 0) {
            f.Body = Make({s.t0, s.W2 + s.t0}, {-tf4, 0}, {tf1, -(s.L2 + tf3)});
            f.Area = s.L2 * s.W2;
            f.Lining = Make({s.t0 + 0.1L, s.W2 + s.t0}, {0.1L, 0.15L}, {0, -s.L2});
            f.Label = {s.W2 / 2, 0.2L, -s.L2 / 2};
            f.Strip = StripX(f.Body, {s.t0, s.t0 + 0.1L});
            Leaf(f, TLeafAxis::Y, -0.15L);
        } else {
            f.Body = Make({s.t0 - tf4, s.t0}, {0, -s.sy}, s.zc0());
            f.Area = std::fabs(s.sy) * s.c;
            f.Lining = Make({s.t0 + 0.1L, s.t0 + 0.15L}, {0.2L, -s.sy + 0.15L}, Z(f.Body));
            f.Label = {-0.3L, Y(f.Body).Mid(), Z(f.Body).Mid()};
            f.Strip = StripY(f.Body, {-s.sy - tF4 - 0.1L, -s.sy - tF4});
            Leaf(f, TLeafAxis::X, -0.15L);
        }
    } else {
        if (s.sxi <= 0) {
            f.Body = Make({0, tf4}, {-(s.H2 + s.t0), -s.t0}, {tf1, -(s.L2 + tf3)});
            f.Area = s.L2 * s.H2;
            f.Lining = Make({-0.15L, -0.1L}, Y(f.Body), {0, -s.L2});
            f.Label = {-0.5L, -s.H2 / 2, -s.L2 / 2};
            f.Strip = StripY(f.Body, {-tF4 - 0.1L, -tF4});
            Leaf(f, TLeafAxis::X, 0.15L);
        } else {
            f.Body = Make({-s.sx, 0}, {-s.t0, -s.t0 + tf4}, s.zc1());
            f.Area = std::fabs(s.sx) * s.c;
            f.Lining = Make(X(f.Body), {-s.t0 - 0.15L, -s.t0 - 0.1L}, Z(f.Body));
            f.Label = {X(f.Body).Mid(), Y(f.Body).Mid() + s.t0, Z(f.Body).Mid()};
            f.Strip = StripX(f.Body, {-s.sx + tF4, -s.sx + tF4 + 0.1L});
            Leaf(f, TLeafAxis::Y, 0.15L);
        }
    }
    return f;
}

// Works on a copy, so the first leaf keeps its place.
TBox Shifted(const TBox &b, TLeafAxis axis, long double d)
{
    TBox r = b;
    if (axis == TLeafAxis::X)
        r.x1 += d, r.x2 += d;
    else if (axis == TLeafAxis::Y)
        r.y1 += d, r.y2 += d;
    else
        r.z1 += d, r.z2 += d;
    return r;
}

std::string AreaUnit() { return " " + GetLngText("UNIT_[m2]"); }

const char *const FlankLabelKeys[2][4] = {{"F1", "F2", "F3", "F4"}, {"f1", "f2", "f3", "f4"}};

// Draws one flank of one room. The name depends on the page and its check box, not on show, so a
// hidden flank can still carry its label. The stub belongs to the junction both rooms share; it is
// drawn in the room 1 pass alone, if either side is shown, and so appears once.
void DrawFlank(TSceneDraw &draw, const TRaumSceneInput &in, const OGLDATA_T &view, int i, int room)
{
    const TRaumFlankParts f = RaumFlank(in, i, room);
    if (!f.Valid)
        return;
    const bool r1 = room == 1;
    const bool show = r1 ? view.ShowF[i] : view.Showf[i];
    const bool lining = r1 ? view.LiningF[i] : view.Liningf[i];
    // Bodies use slots 1..4 for room 1 and 5..8 for room 2, linings 15..18 and 19..22: index 2 in
    // room 2 gives 7 and 21.
    const int bodySlot = r1 ? 1 + i : 5 + i, liningSlot = r1 ? 15 + i : 19 + i;
    if (show && lining)
        draw.Box(f.Lining, view.Colors[liningSlot], liningSlot);
    const bool onPage = in.Page == TViewPage::General || (in.Page == TViewPage::Flank && in.PageFlank == i);
    if (in.FlankNames && (r1 ? in.ViewBoxF[i] : in.ViewBoxf[i]) && onPage) {
        draw.Color(0, 0, 1);
        draw.Text(f.Label, GetLngText(FlankLabelKeys[r1 ? 0 : 1][i]));
    }
    if (show) {
        const int cpl = in.Coupling[i];
        // Coupling 2 puts the strip on room 1's side, 3 on room 2's and 4 on both;
        // DrawSeparatingElement handles 1.
        const bool strip = r1 ? (cpl == 2 || cpl == 4) : (cpl == 3 || cpl == 4);
        if (strip)
            draw.Box(f.Strip, view.Colors[23], 23);
        draw.Box(f.Body, view.Colors[bodySlot], bodySlot);
        if ((r1 ? in.TypeF[i] : in.Typef[i]) == 1)
            draw.Box(Shifted(f.Body, f.LeafAxis, f.LeafShift), view.Colors[bodySlot], bodySlot);
    }
    if (r1 && view.XJunction[i] && (view.ShowF[i] || view.Showf[i]))
        draw.Box(f.Stub, view.Colors[f.StubSlot], f.StubSlot);
}

// Draws a room from its lower left front corner at the origin, so the caller has to move there
// first. Two loops give the front and back, four lines join them. Stipple is switched off again at
// the end, but colour and line width stay as set here.
void DrawRoomOutline(TSceneDraw &draw, long double L, long double W, long double H, bool hover)
{
    draw.Color(hover ? 1.0f : 0.5f, hover ? 0.0f : 0.5f, hover ? 0.0f : 0.5f);
    draw.LineWidth(hover ? 2 : 1);
    draw.Stipple(true);
    draw.LineLoop({{0, H, 0}, {0, 0, 0}, {W, 0, 0}, {W, H, 0}});
    draw.LineLoop({{0, H, -L}, {W, H, -L}, {W, 0, -L}, {0, 0, -L}});
    draw.Lines({{0, H, 0}, {0, H, -L}, {0, 0, 0}, {0, 0, -L}, {W, 0, 0}, {W, 0, -L}, {W, H, 0}, {W, H, -L}});
    draw.Stipple(false);
}

void DrawAxes(TSceneDraw &draw, const TSymbols &s)
{
    const float grey = 91 / 255.0f;
    draw.LineWidth(1);
    draw.Stipple(false);
    // An offset lengthens only the half axis it points along. Side by side, H2 = 2.5 and sy = 0.5
    // make the upward half 2.5 + 1.3 + 0.5 = 4.3 long.
    auto pos = [](long double v, long long vi) { return vi > 0 ? v : 0; };
    auto neg = [](long double v, long long vi) { return vi < 0 ? v : 0; };
    const long double px = pos(s.sx, s.sxi), py = pos(s.sy, s.syi), pz = pos(s.sz, s.szi);
    const long double nx = neg(s.sx, s.sxi), ny = neg(s.sy, s.syi), nz = neg(s.sz, s.szi);
    long double X, Y, Z = pz + 1.3L;
    if (s.in.RoomSit == 0)
        X = s.W2 + 0.7L, Y = s.H2 + 1.3L + py;
    else
        X = px + 1.3L, Y = s.H1 + 0.7L;
    for (TVec3 end : {TVec3{X, 0, 0}, TVec3{0, Y, 0}, TVec3{0, 0, Z}}) {
        draw.Color(grey, grey, grey);
        draw.Lines({{0, 0, 0}, end});
    }
    draw.Color(grey, grey, grey);
    draw.Text({X + 0.1L, 0, 0}, "W(x)");
    draw.Text({0, Y + 0.1L, 0}, "H(y)");
    // Depth counts towards negative z, so the positive end carries the minus sign.
    draw.Text({0, 0, Z + 0.1L}, "-L(z)");
    // nz is zero or negative, so subtracting it lengthens the line: L1 = 5 and sz = -1 give 7.3.
    Z = s.L1 + 1.3L - nz;
    if (s.in.RoomSit == 0)
        X = s.W1 + 0.7L, Y = 1.3L - ny;
    else
        X = s.W1 - nx + 1.3L, Y = s.H2 + 0.7L;
    for (TVec3 end : {TVec3{-X, 0, 0}, TVec3{0, -Y, 0}, TVec3{0, 0, -Z}}) {
        draw.Color(grey, grey, grey);
        draw.Lines({{0, 0, 0}, end});
    }
    draw.Color(grey, grey, grey);
    draw.Text({-(X + 0.6L), 0, 0}, "-W(x)");
    draw.Text({0, -(Y + 0.3L), 0}, "-H(y)");
    draw.Text({0, 0, -(Z + 0.5L)}, "L(z)");
}

// Draws the element over the area common to both rooms, a by c, which the special stacked cases
// extend. The edge strips come first, and each records in d1..d4 how far a body built with these
// values draws back to leave it room. With Y2 = 2.5 and coupling 1 at flank 2, the strip takes y
// 2.4..2.5 and the body ends at 2.4.
void DrawSeparatingElement(TSceneDraw &draw, const TSymbols &s, const OGLDATA_T &view)
{
    if (!view.ShowSE)
        return;
    const auto &in = s.in;
    const COLOR_T &body = view.Colors[0], &lin1 = view.Colors[13], &lin2 = view.Colors[14], &strip = view.Colors[23];
    auto stripOn = [&](int k) { return in.Coupling[k] == 1; };
    long double Z1 = s.szi <= 0 ? s.sz : 0, Z2 = s.szi < 0 ? s.sz - s.c : -s.c;
    long double d1 = 0, d2 = 0, d3 = 0, d4 = 0;
    if (in.RoomSit == 0) {
        const long double X1 = 0, X2 = s.t0, Y1 = s.syi >= 0 ? s.sy : 0, Y2 = Y1 + s.a;
        if (view.LiningSE1)
            draw.Box({-0.15L, -0.1L, Y1, Y2, Z1, Z2}, lin1, 13);
        if (view.LiningSE2)
            draw.Box({s.t0 + 0.1L, s.t0 + 0.15L, Y1, Y2, Z1, Z2}, lin2, 14);
        // The comma keeps the offset under the same condition as the box. Z1 is the front, larger
        // end, hence a negative d1 here and a positive d3 at Z2.
        if (stripOn(0))
            draw.Box({X1, X2, Y1, Y2, Z1, Z1 - 0.1L}, strip, 23), d1 = -0.1L;
        if (stripOn(1))
            draw.Box({X1, X2, Y2 - 0.1L, Y2, Z1, Z2}, strip, 23), d2 = -0.1L;
        if (stripOn(2))
            draw.Box({X1, X2, Y1, Y2, Z2 + 0.1L, Z2}, strip, 23), d3 = 0.1L;
        if (stripOn(3))
            draw.Box({X1, X2, Y1, Y1 + 0.1L, Z1, Z2}, strip, 23), d4 = 0.1L;
        const long double y1 = Y1 + d4, y2 = Y2 + d2, z1 = Z1 + d1, z2 = Z2 + d3;
        if (in.TypeSE == 0) {
            draw.Box({X1, X2, y1, y2, z1, z2}, body, 0);
        } else {
            // The first leaf is 0.05 thick, the cavity 0.10, and the second leaf takes the rest:
            // t0 = 0.24 leaves it 0.09. A t0 of 0.15 or less leaves it no thickness.
            draw.Box({0, 0.05L, y1, y2, z1, z2}, body, 0);
            draw.Box({0.15L, s.t0, y1, y2, z1, z2}, body, 0);
        }
        return;
    }
    SONITUS_ASSERT(in.RoomSit == 1);
    const long double X2 = s.sxi <= 0 ? s.sx : 0, X1 = X2 - s.a, Y1 = -s.t0, Y2 = 0;
    const long double tF1 = in.tF[0];
    if (in.Special == 0) {
        // The slab reaches forward to L2, matching the extra move of room 2's outline in
        // RenderRaumScene. The strips and the two-leaf body below use this Z1 too.
        Z1 = s.L2;
        // The lining is split so that z 0..tF1, where flank 1's whole wall stands, stays free.
        if (view.LiningSE1) {
            draw.Box({X1, X2, 0.1L, 0.15L, 0, -s.L1}, lin1, 13);
            draw.Box({X1, X2, 0.1L, 0.15L, s.L2, tF1}, lin1, 13);
        }
    } else if (in.Special != 1) {
        // Special 1 does not get here: its lining lies on the lower slab and is drawn with it.
        if (view.LiningSE1)
            draw.Box({X1, X2, 0.1L, 0.15L, Z1, Z2}, lin1, 13);
        if (view.LiningSE2)
            draw.Box({X1, X2, -s.t0 - 0.15L, -s.t0 - 0.1L, Z1, Z2}, lin2, 14);
    }
    if (stripOn(0))
        draw.Box({X1, X2, Y1, Y2, Z1, Z1 - 0.1L}, strip, 23), d1 = -0.1L;
    if (stripOn(1))
        draw.Box({X1, X1 + 0.1L, Y1, Y2, Z1, Z2}, strip, 23), d2 = 0.1L;
    if (stripOn(2))
        draw.Box({X1, X2, Y1, Y2, Z2 + 0.1L, Z2}, strip, 23), d3 = 0.1L;
    if (stripOn(3))
        draw.Box({X2 - 0.1L, X2, Y1, Y2, Z1, Z2}, strip, 23), d4 = -0.1L;
    const long double x1 = X1 + d2, x2 = X2 + d4;
    // The leaf count is tested before Special, so the special shapes below apply to a single leaf
    // only. The thin leaf is the lower one: t0 = 0.24 gives y -0.09..0 and -0.24..-0.19.
    if (in.TypeSE != 0) {
        draw.Box({x1, x2, -s.t0 + 0.15L, 0, Z1 + d1, Z2 + d3}, body, 0);
        draw.Box({x1, x2, -s.t0, -s.t0 + 0.05L, Z1 + d1, Z2 + d3}, body, 0);
    } else if (in.Special == 0) {
        draw.Box({X1, X2, -s.t0, 0, s.L2, -s.L1}, body, 0);
    } else if (in.Special == 1) {
        // The top of a second slab, one storey below the usual one: H2 = 2.5 and t0 = 0.2 put it
        // at y -2.9..-2.7. Both slabs start 1 m in front of Z1, less a strip's width.
        const long double base = -(s.H2 + s.t0);
        if (view.LiningSE1) {
            draw.Box({X1, X2, base + 0.1L, base + 0.15L, 0, -s.L2}, lin1, 13);
            draw.Box({X1, X2, base + 0.1L, base + 0.15L, Z1 + d1 + 1, tF1}, lin1, 13);
        }
        draw.Box({x1, x2, -s.t0, 0, Z1 + d1 + 1, -s.L1 + d3}, body, 0);
        draw.Box({x1, x2, -(s.H2 + 2 * s.t0), base, Z1 + d1 + 1, -s.L2 + d3}, body, 0);
    } else {
        draw.Box({x1, x2, -s.t0, 0, Z1 + d1, Z2 + d3}, body, 0);
    }
}

// Stands the loudspeaker 0.5 from the left and far ends of room 1, raised by 0.15 when lifted so
// that it rests on the upper face of a lining. Body and stand have separate pushes, since the
// scaling must not reach the stand.
void DrawSoundSource(TSceneDraw &draw, const TSymbols &s, bool lifted)
{
    const long double h = lifted ? 0.15L : 0;
    draw.Push();
    draw.Lighting(true);
    draw.Translate(0.5L - s.W1, 0.7L + h, 0.5L - s.L1);
    draw.Scale(0.15L, 0.15L, 0.15L);
    draw.SpeakerBody();
    draw.Lighting(false);
    draw.Pop();
    draw.Push();
    draw.Lighting(true);
    draw.Translate(0.5L - s.W1, 0.02L + h, 0.5L - s.L1);
    draw.Rotate(-90, 1, 0, 0);
    draw.SpeakerStand();
    draw.Lighting(false);
    draw.Pop();
}

// Sets the machine at the middle of room 1's plan, either on its floor at y = 0 or on the slab
// under room 2 at -(H2 + t0). The first rotation turns local z upwards, so the second, by 45
// degrees, is about the vertical.
void DrawTappingMachine(TSceneDraw &draw, const TSymbols &s, const OGLDATA_T &view, int floor, bool lifted)
{
    const long double y0 = (floor == 1 ? 0 : -(s.H2 + s.t0)) + (lifted ? 0.15L : 0);
    draw.Push();
    draw.Lighting(true);
    draw.Translate(-s.W1 / 2, y0, -s.L1 / 2);
    draw.Rotate(-90, 1, 0, 0);
    draw.Rotate(45, 0, 0, 1);
    // The moves add up: the hammers stand at local y 0 to 0.60 and the origin stays at the fifth.
    // The boxes after the loop count from there, which is why the long ones run from 0.1 back to
    // -0.7.
    for (int i = 0; i < 5; ++i) {
        if (i > 0)
            draw.Translate(0, 0.15L, 0);
        draw.Hammer(s.in.Hammers[i]);
    }
    draw.Lighting(false);
    const COLOR_T &m = view.Colors[24];
    draw.Box({-0.1L, 0.1L, 0.1L, -0.7L, 0.47L, 0.5L}, m, 24);
    draw.Box({-0.1L, 0.1L, 0.1L, -0.7L, 0.15L, 0.18L}, m, 24);
    draw.Box({-0.1L, 0.1L, -0.7L, -1.05L, 0, 0.5L}, m, 24);
    draw.Box({0.1L, -0.1L, 0.1L, 0.13L, 0, 0.5L}, m, 24);
    draw.Pop();
}
} // namespace

// Rounds to the nearest tenth of a millimetre: 2.5 gives 25000, and 0.00004 gives 0. floor also
// treats negative shifts properly: -0.00006 becomes -1, where a plain cast would give 0.
long long TenthMm(long double metres) { return static_cast<long long>(std::floor(metres * 10000 + 0.5L)); }

// Overwrites a and c with the overlap of the rooms: a along the height, or along the width when
// stacked, and c along the depth. L1 = 5, L2 = 4 and sz = -2 give min(0, -2) - max(-5, -6) = 3.
// Rooms that do not meet give 0, not a negative length.
void RaumCommonExtents(TRaumSceneInput &in)
{
    auto overlap = [](long double a0, long double a1, long double b0, long double b1) {
        return std::max(0.0L, std::min(a1, b1) - std::max(a0, b0));
    };
    in.a = in.RoomSit == 0 ? overlap(0, in.H1, in.sy, in.sy + in.H2) : overlap(-in.W1, 0, in.sx - in.W2, in.sx);
    in.c = overlap(-in.L1, 0, in.sz - in.L2, in.sz);
}

// Flanks count from 0. Any room other than 1 is taken as room 2, whose boxes come back in its own
// coordinates.
TRaumFlankParts RaumFlank(const TRaumSceneInput &in, int flank, int room)
{
    const TSymbols s(in);
    if (room == 1) {
        switch (flank) {
        case 0: return FlankF1(s);
        case 1: return FlankF2(s);
        case 2: return FlankF3(s);
        default: return FlankF4(s);
        }
    }
    switch (flank) {
    case 0: return Flankf1(s);
    case 1: return Flankf2(s);
    case 2: return Flankf3(s);
    default: return Flankf4(s);
    }
}

// Computes the figures first, then lets typed ones replace the value and its label. AreaTextR1,
// AreaTextR2 and LengthText keep the computed figures even then. Room 1's length serves for the
// junction, as both sides carry the same a or c.
std::array<TRaumFlankValues, 4> RaumFlankValues(const TRaumSceneInput &in)
{
    std::array<TRaumFlankValues, 4> out;
    // Returns true even when the text cannot be evaluated, so the caller does not write the
    // computed figure into the label.
    auto typed = [](bool on, const std::string &text, long double &value, std::string &label, const std::string &unit) {
        if (!on)
            return false;
        try {
            value = StrToFloatExpr(text);
            label = FormatFixed(value, 7, 2) + unit;
        } catch (...) {
            // The computed value stays and the label keeps what it showed.
        }
        return true;
    };
    for (int i = 0; i < 4; ++i) {
        TRaumFlankValues &v = out[i];
        const TRaumFlankParts F = RaumFlank(in, i, 1), f = RaumFlank(in, i, 2);
        v.AreaR1 = F.Area;
        v.AreaR2 = f.Area;
        v.JunctionLength = F.Length;
        v.AreaTextR1 = FormatFixed(F.Area, 7, 2);
        v.AreaTextR2 = FormatFixed(f.Area, 7, 2);
        v.LengthText = FormatFixed(F.Length, 7, 2);
        if (!typed(in.AreaTypedF[i], in.AreaTextF[i], v.AreaR1, v.AreaLabelR1, AreaUnit()))
            v.AreaLabelR1 = v.AreaTextR1 + AreaUnit();
        if (!typed(in.AreaTypedf[i], in.AreaTextf[i], v.AreaR2, v.AreaLabelR2, AreaUnit()))
            v.AreaLabelR2 = v.AreaTextR2 + AreaUnit();
        if (!typed(in.LengthTyped[i], in.LengthText[i], v.JunctionLength, v.LengthLabel, " [m]"))
            v.LengthLabel = v.LengthText + " [m]";
    }
    return out;
}

// Decides which sources stand on the floor and whether a lining raises them. Side by side that
// floor is flank 4; stacked, it is the separating element. The loudspeaker needs Special to be -1,
// while the tapping machine has its own conditions and can appear without it.
TRaumSource RaumSoundSource(const TRaumSceneInput &in, const OGLDATA_T &view)
{
    TRaumSource r;
    if (!in.Speaker)
        return r;
    const bool side = in.RoomSit == 0;
    r.Lifted = (side && view.LiningF[3]) || (!side && view.LiningSE1);
    r.Speaker = in.Special == -1;
    if (side) {
        const bool page = in.Page == TViewPage::General || in.Page == TViewPage::Results ||
                          (in.Page == TViewPage::Flank && in.PageFlank == 3);
        r.TappingMachine =
            page && in.TypeSE == 0 && in.TypeF[3] == 0 && in.IdenticalF4 && in.VerticalShiftAtZero && !in.FlankOff[3];
        r.Floor = 1;
        r.TappingLifted = view.LiningF[3];
    } else {
        r.TappingMachine = in.TypeSE == 0;
        // Special 1 puts the machine on the lower slab that DrawSeparatingElement adds.
        r.Floor = in.Special == 1 ? 2 : 1;
        r.TappingLifted = view.LiningSE1;
    }
    return r;
}

void RenderRaumScene(TSceneDraw &draw, const TRaumSceneInput &in, const OGLDATA_T &view)
{
    const TSymbols s(in);
    draw.BeginScene(view.Camera);
    if (in.Coordinates)
        DrawAxes(draw, s);
    const TRaumSource source = RaumSoundSource(in, view);
    if (source.Speaker)
        DrawSoundSource(draw, s, source.Lifted);
    if (source.TappingMachine)
        DrawTappingMachine(draw, s, view, source.Floor, source.TappingLifted);
    draw.Push();
    // The outline starts at its left edge, so it is moved by W1 to cover x -W1..0.
    draw.Translate(-s.W1, 0, 0);
    if (in.BorderLines1) {
        DrawRoomOutline(draw, s.L1, s.W1, s.H1, in.Hover1);
        in.Hover1 ? draw.Color(1, 0, 0) : draw.Color(0.3f, 0.3f, 0.3f);
        draw.Text({0, s.H1 + 0.5L, -s.L1}, in.Room1Name);
    }
    draw.Pop();
    DrawSeparatingElement(draw, s, view);
    for (int i = 3; i >= 0; --i)
        DrawFlank(draw, in, view, i, 1);
    draw.Push();
    if (in.RoomSit == 1) {
        // These moves add up with the shift below. With W2 = 4, H2 = 2.5, t0 = 0.2 and no shift,
        // the outline's corner lands at (-4, -2.7, 0) and room 2's top at y = -0.2, the underside
        // of the element.
        draw.Translate(-s.W2, -s.H2, 0);
        if (in.Special == 0)
            draw.Translate(0, 0, s.L2);
        draw.Translate(0, -s.t0, 0);
    } else {
        SONITUS_ASSERT(in.RoomSit == 0);
        draw.Translate(s.t0, 0, 0);
    }
    draw.Translate(s.sx, s.sy, s.sz);
    if (in.BorderLines2) {
        DrawRoomOutline(draw, s.L2, s.W2, s.H2, in.Hover2);
        in.Hover2 ? draw.Color(1, 0, 0) : draw.Color(0.3f, 0.3f, 0.3f);
        draw.Text(in.RoomSit == 0 ? TVec3{s.W2, s.H2 + 0.5L, -s.L2} : TVec3{s.W2 + 0.5L, 0, 0.3L}, in.Room2Name);
    }
    draw.Pop();
    draw.Push();
    // Only the shift is applied, because the boxes of Flankf1 to Flankf4 already include t0;
    // moving by it again would part them from the element.
    draw.Translate(s.sx, s.sy, s.sz);
    for (int i = 3; i >= 0; --i)
        DrawFlank(draw, in, view, i, 2);
    draw.Pop();
    draw.EndScene();
}
