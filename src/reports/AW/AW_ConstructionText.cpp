/*
 * Builds the memo lines and the picture choice for the external element and for both halves of a
 * flank band. The public functions share one pattern: a type other than 0 gives a short text and
 * an early return, while type 0 gives a massive construction with layers, mass, Rw, linings and a
 * sketch. Helpers append to the caller's list, so the order of calls is the order on the page.
 * RESULT_RwC selects the wording of the sound values. In the facade situation the outside half
 * also reports the room-side lining, and the room-side half comes back empty.
 */
#include "reports/AW/AW_ConstructionText.h"

#include "SrcBA/LanguagePunctuation.h"
#include "SrcBA/LanguageTable.h"
#include "SrcFX/AW/AW_Data.h"
#include "reports/Shared/ConstructionLines.h"
#include "reports/Shared/ElementReportForm.h"

namespace {

std::string F0(long double v) { return ReportNumber(v, 0); }
std::string F1(long double v) { return ReportNumber(v, 1); }
std::string F2(long double v) { return ReportNumber(v, 2); }
// Guards kRDdLabel, which has one entry for each of the modes 0 to 2, and decides whether lines
// that depend on the mode are written at all.
bool ModeKnown(int mode) { return mode >= 0 && mode <= 2; }

// Both key tables are indexed by the band number less one; the capital letter stands for the
// outside flank and the small one for the room-side flank of the same band.
constexpr const char *kOutsideKeys[4] = {LngKey("F1"), LngKey("F2"), LngKey("F3"), LngKey("F4")};
constexpr const char *kRoomSideKeys[4] = {LngKey("f1"), LngKey("f2"), LngKey("f3"), LngKey("f4")};
constexpr const char *kRDdLabel[3] = {" RDd,w = ", " RDd,w + C = ", " RDd,w + Ctr = "};

// How the constructions of the page differ in their wording: the external element and
// band 1 give a lining's heading on two lines and bands 2 to 4 on one; the lining mass
// of band 1 lacks the second mass text.
struct TStyle {
    bool TwoLineHeadings, MassNote;
};
constexpr TStyle kExternalStyle{true, true}, kBand1Style{true, false}, kBandStyle{false, true};
// Returns a reference to a constant with static lifetime, so a caller may keep it, as
// OutsideFlankText does.
const TStyle &BandStyle(int n) { return n == 1 ? kBand1Style : kBandStyle; }

// A massive construction's values as the page prints them.
struct TMassive {
    TReportLayers Layers;
    long double M, Rw, C, Ctr;
};

// An item of the element by its key ("" when none).
struct TItems {
    // Held by reference, so a TItems must not outlive the data it was made from.
    const TData_AW &Data;
    std::string operator()(const std::string &key) const { return ItemText(Data.DataItems, key); }
};

void AddHeading(const TStyle &s, const char *key, const std::string &name, std::vector<std::string> &lines)
{
    // The name has a line of its own in the two-line form, and that line is added even when the
    // name is empty.
    if (s.TwoLineHeadings) {
        lines.push_back(GetLngText(key) + ":");
        lines.push_back(name);
    } else {
        lines.push_back(GetLngText(key) + " " + name);
    }
}

// A room-side lining's values: with the second mass text the whole line needs a known
// result mode; without it only its improvement does.
void AddRoomLiningValues(std::vector<std::string> &lines, bool massNote, int mode, const AW_FLANK_SIDE_T &lining,
                         int stiffnessDigits)
{
    // Nothing is written here, not even the mass, but the heading that the caller added before
    // stays on the page.
    if (massNote && !ModeKnown(mode))
        return;
    const std::string spring = LiningSpringText(lining.VS_Typ, lining.VS_S, stiffnessDigits);
    // The separator belongs to the spring text and disappears with it, so a lining without one
    // goes straight from the mass to the improvement.
    lines.push_back((massNote ? AreaMassWithNote(lining.VS_M) : AreaMassText(lining.VS_M)) +
                    (spring.empty() ? "" : "; " + spring) + LiningImprovementText(mode, lining.VS_dR, lining.VS_F0));
}

// The outside lining: a facing masonry (type 7 and above) or a composite system.
struct TOutsideLining {
    std::string Name, BondedShare;
    int Type;
    // The brace lists that fill this struct go by position and these members share one type, so
    // another order here would still compile and print values under the wrong label. F0 stands
    // before dR, although LiningImprovementText takes dR first.
    long double M, S, F0, dR, Bolt;
};
void AddOutsideLining(std::vector<std::string> &lines, const TStyle &s, int mode, const TOutsideLining &v)
{
    // The text before this one ends with the Rw line of AddMassAndRw, which adds no empty line of
    // its own, so the gap has to come from here.
    lines.emplace_back();
    AddHeading(s, LngKey("Rep_AW_VSS_extern"), v.Name, lines);
    const std::string mass = (s.MassNote ? AreaMassWithNote(v.M) : AreaMassText(v.M)) + "; ";
    // A facing masonry prints its improvement without a spectrum term, so it needs no known mode.
    // For a composite system an unknown mode leaves just the heading.
    if (v.Type >= 7) {
        lines.push_back(mass + GetLngText("Rep_AW_VSS_Vormauerung") + " \xCE\x94Rw = " + F1(v.dR) + " dB");
    } else if (ModeKnown(mode)) {
        // The spring text is asked for with the fixed type 1 and one digit, not with v.Type. The
        // bonded share is the item's text and is printed as it was stored.
        lines.push_back(mass + LiningSpringText(1, v.S, 1) + LiningImprovementText(mode, v.dR, v.F0) + "; " +
                        GetLngText("Rep_AW_K") + " " + v.BondedShare + "%; " +
                        GetLngText(v.Bolt == 1 ? LngKey("Rep_Plug") : LngKey("Rep_noPlug")));
    }
}

void AddLayers(std::vector<std::string> &lines, const TMassive &m)
{
    for (std::string &line : LayerLines(m.Layers))
        lines.push_back(std::move(line));
    // Separates the layers from the mass line that the callers add next.
    lines.emplace_back();
}

void AddMassAndRw(std::vector<std::string> &lines, int mode, const TMassive &m)
{
    lines.push_back(AreaMassWithNote(m.M));
    // With an unknown mode the line still appears, but it holds the hint text alone.
    std::string rw = GetLngText("Hint_Rw");
    if (mode == 0)
        rw += " Rw = " + F1(m.Rw) + " dB";
    else if (mode == 1)
        rw += " Rw (C) = " + F1(m.Rw) + " (" + F1(m.C) + ") dB";
    else if (mode == 2)
        rw += " Rw (Ctr) = " + F1(m.Rw) + " (" + F1(m.Ctr) + ") dB";
    lines.push_back(rw);
}

// A lightweight construction: its catalogue description on one line and its values.
void AddLightweight(std::vector<std::string> &lines, int mode, const std::string &description, long double rw,
                    long double c, long double ctr, const char *labelC)
{
    lines.push_back("(" + GetLngText("Lightweight Construction") + ")");
    std::vector<std::string> parts;
    // The description is stored with escaped line breaks; it is split there and joined again with
    // spaces so that it takes one memo line. Each part brings its own space, so the line ends with
    // one.
    SplitEscapedLines(description, parts);
    std::string joined;
    for (const std::string &p : parts)
        joined += p + " ";
    lines.push_back(joined);
    // An unknown mode adds no value line. Mode 1 takes its label from the caller because the
    // external element and the flanks space it differently.
    if (mode == 0)
        lines.push_back(GetLngText("Hint_RwMS") + " Rw = " + F1(rw) + " dB");
    else if (mode == 1)
        lines.push_back(GetLngText("Hint_RwMS") + labelC + F1(rw) + " (" + F1(c) + ") dB");
    else if (mode == 2)
        lines.push_back(GetLngText("Hint_RwMS") + " Rw (Ctr) = " + F1(rw) + " (" + F1(ctr) + ") dB");
}

void AddDirect(std::vector<std::string> &lines, int mode, long double rdd)
{
    // The empty line is added before the mode is tested, so it is there even when no value
    // follows.
    lines.emplace_back();
    if (ModeKnown(mode))
        lines.push_back(GetLngText("Hint_RDd") + kRDdLabel[mode] + F1(rdd) + " dB");
}

// Swapping exchanges the two outer layers and leaves the core in place. The linings are not
// swapped here: the caller passes them in the order in which they are drawn.
TSectionSketch Sketch(const AW_LAYERS_T &l, bool swapLayers, int first, int last, int orientation, char16_t caption)
{
    TSectionSketch s;
    s.FirstLayer = swapLayers ? l.L3_D : l.L1_D;
    s.Core = l.L2_D;
    s.LastLayer = swapLayers ? l.L1_D : l.L3_D;
    s.CoreType = l.WALLTYP;
    s.FirstLining = first;
    s.LastLining = last;
    s.Orientation = orientation;
    s.Side = caption;
    return s;
}

// The value -1 tells the sketch that there is no lining; SideLining uses the same value for a side
// that the rule leaves empty.
int LiningType(bool present, int type) { return present ? type : -1; }

// How a flank's sketch is drawn: which layer comes first, which lining lies on which
// side, orientation and caption, by flank and junction situation.
enum class TSide { None, Outside, Room };
// Every rule below keeps one relation: the outside lining lies next to the L3_D layer and the room
// lining next to L1_D. With SwapLayers set, L3_D is drawn first, so Outside may stand only in
// First and Room only in Last; without it the places are reversed. Change the flag and the two
// sides together, or a lining is drawn on the wrong face.
struct TSketchRule {
    bool SwapLayers;
    TSide First, Last;
    int Orientation;
    char16_t Caption;
};
int SideLining(TSide side, int outside, int room)
{
    return side == TSide::Outside ? outside : side == TSide::Room ? room : -1;
}

// Outside flanks; situation 1 is the facade, the others are junctions.
TSketchRule OutsideSketchRule(int n, int situation)
{
    const bool facade = situation == AW_FacadeSituation;
    // Bands 1 and 3 end here in every situation; bands 2 and 4 go on only for the facade and for
    // situations 2 and 3. The room lining is drawn just in the facade, because elsewhere it
    // belongs to the sketch of RoomSideFlankText.
    if (n == 1 || n == 3 || situation == 0 || (!facade && situation != 2 && situation != 3))
        return {false, facade ? TSide::Room : TSide::None, TSide::Outside, 0, 'L'};
    if (n == 2)
        return facade ? TSketchRule{true, TSide::Outside, TSide::Room, 1, 'U'}
                      : TSketchRule{false, TSide::None, TSide::Outside, 1, 'O'};
    // Only band 4 is left here, and it mirrors band 2: band 2 swaps its layers in the facade, band
    // 4 at a junction. For n = 4 and situation 2 the result has L3_D first with the outside lining
    // beside it, orientation 1 and caption U.
    return facade ? TSketchRule{false, TSide::Room, TSide::Outside, 1, 'O'}
                  : TSketchRule{true, TSide::Outside, TSide::None, 1, 'U'};
}

// Room-side flanks (never in the facade situation).
TSketchRule RoomSideSketchRule(int n, int situation)
{
    // Bands 2 and 4 count as floors in situations 0 and 2 only; in situation 3 they are drawn like
    // bands 1 and 3, with orientation 0.
    const bool floor = (n == 2 || n == 4) && (situation == 0 || situation == 2);
    if (!floor)
        return {false, TSide::Room, TSide::None, 0, 'L'};
    return n == 2 ? TSketchRule{true, TSide::None, TSide::Room, 1, 'U'}
                  : TSketchRule{false, TSide::Room, TSide::None, 1, 'U'};
}

TMassive MassiveOf(const TItems &item, const std::string &prefix, const AW_FLANK_SIDE_T &s)
{
    // The layer items carry the prefix with an underscore, so F2 reads the items that begin with
    // F2_.
    return {ReportLayers(s.Layers, item.Data.DataItems, prefix + "_"), s.M, s.RW, s.C, s.Ctr};
}

} // namespace

TAWConstructionText ExternalElementText(const TData_AW &data)
{
    const TNumericData_AW &n = data.NumData;
    const AW_NUMDATA_TRENNBAUTEIL_T &w = n.Wall;
    const TItems item{data};
    const int mode = n.RESULT_RwC;
    TAWConstructionText t;
    std::vector<std::string> &lines = t.Lines;
    // A lightweight element returns from this branch, so its linings and the RDd line are not
    // reported even if their flags are set.
    if (w.AW_TYPE != 0) {
        AddLightweight(lines, mode, item("MEMO_SE"), w.AW_Rw, w.AW_C_LW, w.AW_CTR, " Rw (C) = ");
        t.Picture = TAWPicture::Catalogue;
        t.CatalogueImage = item("IMAGE_AW");
        return t;
    }
    // Lines run from the room outwards: the room lining (the VS2 fields), the layers, then the
    // outside lining (VS1).
    if (w.AW_CHK_VS2) {
        AddHeading(kExternalStyle, LngKey("Rep_AW_VSS_room"), item("AW_VS2_NAME"), lines);
        // The wall keeps its lining in fields of its own, so the five values that
        // AddRoomLiningValues reads are copied into a flank side. If that function comes to read
        // another field, it has to be copied here too.
        AW_FLANK_SIDE_T lining;
        lining.VS_Typ = w.AW_VS2_Typ, lining.VS_S = w.AW_VS2_S, lining.VS_M = w.AW_VS2_M;
        lining.VS_dR = w.AW_VS2_dR, lining.VS_F0 = w.AW_VS2_F0;
        AddRoomLiningValues(lines, true, mode, lining, 1);
        lines.emplace_back();
    }
    const TMassive m{ReportLayers(w.Layers, data.DataItems, "AW_"), w.AW_M, w.AW_R, w.AW_C, w.AW_Ctr};
    AddLayers(lines, m);
    AddMassAndRw(lines, mode, m);
    if (w.AW_CHK_VS1)
        AddOutsideLining(lines, kExternalStyle, mode,
                         {item("AW_VS1_NAME"), item("AW_VS1_F"), w.AW_VS1_Typ, w.AW_VS1_M, w.AW_VS1_S, w.AW_VS1_F0,
                          w.AW_VS1_dR, w.AW_VS1_BOLT});
    t.Picture = TAWPicture::Sketch;
    t.Sketch =
        Sketch(w.Layers, false, LiningType(w.AW_CHK_VS2, w.AW_VS2_Typ), LiningType(w.AW_CHK_VS1, w.AW_VS1_Typ), 0, 'L');
    // RDd is printed when at least one lining is present; a bare wall ends with its Rw line.
    if (w.AW_CHK_VS1 || w.AW_CHK_VS2)
        AddDirect(lines, mode, w.AW_RDd);
    return t;
}

TAWOutsideFlank OutsideFlankText(const TData_AW &data, int n)
{
    const TNumericData_AW &d = data.NumData;
    // n must lie in 1 to 4; nothing checks it, and it also indexes the flank data and the key
    // table.
    const size_t i = size_t(n - 1);
    const AW_NUMDATA_FLANKE_T &fl = d.Flank[i];
    const AW_FLANK_SIDE_T &F = fl.F, &f = fl.f;
    const TItems item{data};
    const std::string Fk = "F" + std::to_string(n), fk = "f" + std::to_string(n);
    const int situation = d.AW_Sit_F[i], mode = d.RESULT_RwC;
    const bool facade = situation == AW_FacadeSituation;
    const TStyle &style = BandStyle(n);
    TAWOutsideFlank o;
    // CHK_ID makes the flank take over the external element's name in place of its own.
    o.Name = GetLngText(kOutsideKeys[i]) + LabelColon() + (fl.CHK_ID ? item("AW_NAME") : item(Fk + "_NAME"));
    // Each situation fills its own fields and leaves the others empty: the facade has a noise
    // level, a junction has a length and the name of its room-side partner.
    if (facade) {
        o.LevelCaption = GetLngText("AW_Flank_LPB");
        o.Level = "La = " + F0(fl.La) + " [dB]";
        o.Kind = GetLngText("External_element");
    } else {
        o.RoomSideName = GetLngText(kRoomSideKeys[i]) + LabelColon() + item(fk + "_NAME");
        o.Length = GetLngText("RepShared_L") + " " + ReportQuantity(fl.L, 2, GetLngText("UNIT_m"));
        o.Kind = GetLngText("Rep_AW_extFlanks");
    }
    o.Area = GetLngText("RepSE_Area") + " A = " + F2(F.AREA) + " " + GetLngText("UNIT_m2");
    o.Caption = GetLngText("RepConstruction");
    TAWConstructionText &t = o.Text;
    std::vector<std::string> &lines = t.Lines;
    if (F.TYPE != 0) {
        // At a junction a type other than 0 gives no picture, and only type 1 gives a line. Other
        // types leave the construction text empty while the name, area and caption set above
        // remain.
        if (facade) {
            AddLightweight(lines, mode, item("MEMO_" + Fk), fl.Rw, fl.C_LW, fl.CTR, " Rw (C)= ");
            t.Picture = TAWPicture::Catalogue;
            t.CatalogueImage = item("IMAGE_" + Fk);
        } else if (F.TYPE == 1) {
            lines.push_back(GetLngText("Rep_Coup1"));
        }
        return o;
    }
    // At a junction this lining is left to RoomSideFlankText, which returns empty in the facade,
    // so it is written once.
    if (facade && f.CHK_VS) {
        AddHeading(style, LngKey("Rep_AW_VSS_room"), item(fk + "_VS_NAME"), lines);
        AddRoomLiningValues(lines, style.MassNote, mode, f, 1);
        lines.emplace_back();
    }
    const TMassive m = MassiveOf(item, Fk, F);
    AddLayers(lines, m);
    AddMassAndRw(lines, mode, m);
    if (F.CHK_VS)
        AddOutsideLining(
            lines, style, mode,
            {item(Fk + "_VS_NAME"), item(Fk + "_VS_F"), F.VS_Typ, F.VS_M, F.VS_S, F.VS_F0, F.VS_dR, fl.VS_BOLT});
    const TSketchRule r = OutsideSketchRule(n, situation);
    // The room lining is worked out in every situation, but OutsideSketchRule places it only in
    // the facade.
    const int outside = LiningType(F.CHK_VS, F.VS_Typ), room = LiningType(f.CHK_VS, f.VS_Typ);
    t.Picture = TAWPicture::Sketch;
    t.Sketch = Sketch(F.Layers, r.SwapLayers, SideLining(r.First, outside, room), SideLining(r.Last, outside, room),
                      r.Orientation, r.Caption);
    if (facade && (F.CHK_VS || f.CHK_VS))
        AddDirect(lines, mode, fl.RDd);
    return o;
}

TAWRoomSideFlank RoomSideFlankText(const TData_AW &data, int n)
{
    const TNumericData_AW &d = data.NumData;
    const size_t i = size_t(n - 1);
    const AW_FLANK_SIDE_T &f = d.Flank[i].f;
    const int situation = d.AW_Sit_F[i], mode = d.RESULT_RwC;
    TAWRoomSideFlank r;
    // The value-less result keeps empty strings and no picture, because in the facade the band has
    // no room-side half.
    if (situation == AW_FacadeSituation)
        return r;
    const TItems item{data};
    const std::string fk = "f" + std::to_string(n);
    r.Area = GetLngText("RepSE_Area") + " A = " + F2(f.AREA) + " " + GetLngText("UNIT_m2");
    r.Kind = GetLngText("Rep_AW_intFlanks");
    r.Name = GetLngText(kRoomSideKeys[i]) + LabelColon() + item(fk + "_NAME");
    std::vector<std::string> &lines = r.Text.Lines;
    if (f.TYPE != 0) {
        static const char *const kCoupling[] = {LngKey("Rep_Coup1"), LngKey("Rep_Coup2"), LngKey("Rep_Coup3")};
        // Guards the table: type 1 reads entry 0 and type 3 entry 2, while any other type adds no
        // line and the picture stays None.
        if (f.TYPE >= 1 && f.TYPE <= 3)
            lines.push_back(GetLngText(kCoupling[f.TYPE - 1]));
        return r;
    }
    if (f.CHK_VS) {
        // f1 names its lining as an additional layer, on two lines.
        if (n == 1)
            AddHeading(kBand1Style, LngKey("AdditionalLayer"), item(fk + "_VS_NAME"), lines);
        else
            AddHeading(kBandStyle, LngKey("Rep_AW_VSS_room"), item(fk + "_VS_NAME"), lines);
        // Band 1 passes false for the second mass text, so its line appears even with an unknown
        // mode; it also shows the stiffness with 2 digits where the other bands use 1.
        AddRoomLiningValues(lines, n != 1, mode, f, n == 1 ? 2 : 1);
        lines.emplace_back();
    }
    const TMassive m = MassiveOf(item, fk, f);
    AddLayers(lines, m);
    AddMassAndRw(lines, mode, m);
    const TSketchRule rule = RoomSideSketchRule(n, situation);
    const int lining = LiningType(f.CHK_VS, f.VS_Typ);
    r.Text.Picture = TAWPicture::Sketch;
    // This half has a single lining, so it is passed for both sides and the rule alone decides
    // where it is drawn.
    r.Text.Sketch = Sketch(f.Layers, rule.SwapLayers, SideLining(rule.First, lining, lining),
                           SideLining(rule.Last, lining, lining), rule.Orientation, rule.Caption);
    return r;
}
