// Closing step of CalcAW: facade elements referred to the facade area, opaque
// remainders, R'w,ges, K_AL, DnT,w, SIA 181 values, direct/flank split, requirement.
#include <algorithm>
#include <cmath>

#include "calc/AcousticSums.h"
#include "calc/CalcAW.h"
#include "platform/base/Numbers.h"

namespace {

// -10 lg of an energy sum, rounded; an empty sum stays 0.
long double LevelOrZero(long double energy)
{
    if (!(energy > 0) || !std::isfinite(energy))
        return 0;
    return RoundTo1Decimal(-10 * Lg10(energy));
}

bool IsFacadeFlank(const TNumericData_AW &d, int i) { return !d.Flank[i].CHK && d.AW_Sit_F[i] == AW_FacadeSituation; }

// Where an element sits and what that position adds.
struct Placement {
    bool counts = false;
    long double levelCorrection = 0;
    long double *elementArea = nullptr;
};

Placement PlacementOf(TNumericData_AW &d, int pos)
{
    Placement p;
    if (pos == AW_EXTERNAL) {
        p.counts = true;
        p.elementArea = &d.Wall.ElementArea;
    } else if (pos >= AW_FLANK_1 && pos <= AW_FLANK_3 && IsFacadeFlank(d, pos - 1)) {
        AW_NUMDATA_FLANKE_T &fl = d.Flank[pos - 1];
        p.counts = true;
        p.levelCorrection = d.RESULT_La - fl.La;
        p.elementArea = &fl.ElementArea;
    }
    return p;
}

struct ElementEnergies {
    long double area = 0, line = 0, point = 0;
    // An element that counts but lacks the mode's term: the facade has no sum without it.
    bool termMissing = false;
};

// The spectrum term of an element that counts; false, with the sums marked incomplete,
// when the mode needs a term the element does not have (the data check names such elements).
bool TermOfCountedElement(int RwC, long double C, long double Ctr, long double &term, ElementEnergies &e)
{
    term = RwC == 1 ? C : (RwC == 2 ? Ctr : 0);
    if (term != AW_EmptyTerm && std::isfinite(term))
        return true;
    e.termMissing = true;
    return false;
}

void AreaElements(TNumericData_AW &d, long double S, ElementEnergies &e)
{
    for (AW_NUMDATA_AREA_T &a : d.Wall.AreaElements) {
        a.Rew = NotAvailable;
        a.Area = 0;
        const Placement p = PlacementOf(d, a.Pos);
        long double t = 0;
        if (!p.counts || !(a.Rw > 0) || !TermOfCountedElement(d.RESULT_RwC, a.C, a.Ctr, t, e))
            continue;
        a.Area = a.H * a.L;
        *p.elementArea += a.Area;
        if (a.Area > 0)
            a.Rew = a.Rw + 10 * Lg10(S / a.Area) + t + p.levelCorrection;
        e.area += TransmittedEnergy(a.Rew);
    }
}

void LineElements(TNumericData_AW &d, long double S, ElementEnergies &e)
{
    for (AW_NUMDATA_LINE_T &l : d.Wall.LineElements) {
        l.Dnew = 0;
        l.Rew = NotAvailable;
        const Placement p = PlacementOf(d, l.Pos);
        long double t = 0;
        if (!p.counts || !(l.Dnelabw > 0) || !TermOfCountedElement(d.RESULT_RwC, l.C, l.Ctr, t, e))
            continue;
        if (l.L > 0 && l.Llab > 0)
            l.Dnew = l.Dnelabw - 10 * Lg10(l.L / l.Llab);
        if (!(l.Dnew > 0))
            continue;
        l.Rew = l.Dnew + 10 * Lg10(S / 10) + t + p.levelCorrection;
        e.line += TransmittedEnergy(l.Rew);
    }
}

void PointElements(TNumericData_AW &d, long double S, ElementEnergies &e)
{
    for (AW_NUMDATA_POINT_T &pt : d.Wall.PointElements) {
        pt.Rew = NotAvailable;
        const Placement p = PlacementOf(d, pt.Pos);
        long double t = 0;
        if (!p.counts || !(pt.Dnew > 0) || pt.Count < 1 || !TermOfCountedElement(d.RESULT_RwC, pt.C, pt.Ctr, t, e))
            continue;
        pt.Rew = pt.Dnew + 10 * Lg10(S / (10.0L * pt.Count)) + t + p.levelCorrection;
        if (pt.Rew > 0)
            e.point += TransmittedEnergy(pt.Rew);
    }
}

// Adds a surface's opaque remainder of `remaining` m² to the opaque energy.
void AddOpaque(long double &rewOpaque, long double remaining, long double S, long double &energy)
{
    if (!(remaining > 0))
        return;
    rewOpaque += 10 * Lg10(S / remaining);
    energy += TransmittedEnergy(rewOpaque);
}

long double OpaqueEnergy(TNumericData_AW &d, long double S)
{
    long double energy = 0;
    AW_NUMDATA_TRENNBAUTEIL_T &w = d.Wall;
    w.RewOpaque = d.RwWallAllPaths;
    for (AW_NUMDATA_FLANKE_T &fl : d.Flank)
        fl.RewOpaque = fl.RDd;
    AddOpaque(w.RewOpaque, w.AW_AREA - w.ElementArea, S, energy);
    for (int i = 0; i < 3; ++i) {
        AW_NUMDATA_FLANKE_T &fl = d.Flank[i];
        if (IsFacadeFlank(d, i))
            AddOpaque(fl.RewOpaque, fl.F.AREA - fl.ElementArea, S, energy);
    }
    if (IsFacadeFlank(d, 3))
        AddOpaque(d.Flank[3].RewOpaque, d.Flank[3].F.AREA, S, energy);
    return energy;
}

void ResultingValue(TNumericData_AW &d)
{
    long double r = d.RwOpaqueParts;
    if (d.RewElements > 0)
        r = -10 * Lg10(TransmittedEnergy(d.RwOpaqueParts) + TransmittedEnergy(d.RewElements));
    if (r < 0)
        r = NotAvailable;
    d.RwResultingAW = RoundTo1Decimal(r);
}

void AssessedValues(TNumericData_AW &d, const TCalcSettings &settings, long double S)
{
    if (!d.CHK_SWF)
        d.RESULT_SWF = S;
    if (!d.CHK_SG)
        d.RESULT_SG = d.AW_Sit_F[3] == AW_FacadeSituation ? d.Flank[3].F.AREA : d.Flank[3].f.AREA;
    d.KAL = 0;
    if (d.RESULT_SG > 0 && d.RESULT_SWF > 0)
        d.KAL = 10 * Lg10(d.RESULT_SWF / (0.8L * d.RESULT_SG));
    d.Cv = 0;
    d.DeD = 0;
    d.DeTot = 0;
    if (settings.CalcNorm == 2)
        d.Cv = SiaCv(d.R_VOLUME);
    // A facade without any opaque part, or without a result, is not judged: nothing
    // derived from it may pass for a value.
    if (!IsAvailableLevel(d.RwResultingAW)) {
        d.RwResultNet = NotAvailable;
        d.DnTw = NotAvailable;
        return;
    }
    d.RwResultNet = RoundTo1Decimal(d.RwResultingAW - d.RESULT_VHM - d.KAL);
    d.DnTw = 0;
    if (d.R_VOLUME > 0 && S > 0)
        d.DnTw = RoundTo1Decimal(DnTwFromRw(d.RwResultingAW, d.R_VOLUME, S));
    if (settings.CalcNorm == 2) {
        d.DeTot = RoundTo1Decimal(d.DnTw - d.Cv);
        d.DeD = RoundTo1Decimal(d.DnTw - d.Cv - d.RESULT_VHM);
    }
}

// Direct part of the opaque transmission; a surface whose elements exceed it has no
// opaque part and adds nothing.
void DirectAndFlankParts(TNumericData_AW &d, long double S)
{
    d.RFlank = 0;
    d.RDdw = 0;
    const AW_NUMDATA_TRENNBAUTEIL_T &w = d.Wall;
    long double A = w.ElementArea;
    for (const AW_NUMDATA_FLANKE_T &fl : d.Flank)
        A += fl.ElementArea;
    if (S - A > 0) {
        auto part = [](long double R, long double area) { return area > 0 ? TransmittedEnergy(R) * area : 0.0L; };
        long double direct = part(w.AW_RDd, w.AW_AREA - w.ElementArea);
        for (int i = 0; i < 3; ++i)
            if (IsFacadeFlank(d, i))
                direct += part(d.Flank[i].RDd, d.Flank[i].F.AREA - d.Flank[i].ElementArea);
        if (IsFacadeFlank(d, 3))
            direct += part(d.Flank[3].RDd, d.Flank[3].F.AREA);
        if (direct > 0)
            d.RDdw = RoundTo1Decimal(-10 * Lg10(direct / S));
    }
    const long double diff = TransmittedEnergy(d.RwOpaqueParts) - TransmittedEnergy(d.RDdw);
    if (diff > 0 && d.RwOpaqueParts != d.RDdw)
        d.RFlank = -10 * Lg10(diff);
}

} // namespace

// Living rooms, offices, hospital bed rooms: La - K, at least the minimum.
std::optional<TAWRoomRequirement> AWRoomRequirement(int roomType)
{
    static const TAWRoomRequirement kRequirements[] = {{30, 30}, {35, 30}, {25, 35}};
    if (roomType < 1 || roomType > 3)
        return std::nullopt;
    return kRequirements[roomType - 1];
}

long double AWRequiredRw(int roomType, long double outdoorLevel)
{
    const std::optional<TAWRoomRequirement> room = AWRoomRequirement(roomType);
    if (!room)
        return NotAvailable;
    const long double required = std::max(outdoorLevel - room->K, room->Minimum);
    return required > 50 ? RequirementAbove50 : required;
}

void CalcAWFacadeTotals(TNumericData_AW &d, const TCalcSettings &settings)
{
    const long double S = d.FacadeAreaS;
    d.Wall.ElementArea = 0;
    for (AW_NUMDATA_FLANKE_T &fl : d.Flank)
        fl.ElementArea = 0;
    ElementEnergies e;
    AreaElements(d, S, e);
    LineElements(d, S, e);
    PointElements(d, S, e);
    d.RwOpaqueParts = LevelOrZero(OpaqueEnergy(d, S));
    d.RewArea = LevelOrZero(e.area);
    d.RewLine = LevelOrZero(e.line);
    d.RewPoint = LevelOrZero(e.point);
    d.RewElements = LevelOrZero(e.area + e.line + e.point);
    // Elements covering the whole facade leave no opaque part, and a sum without an
    // element would pass for a better facade: neither is a result to judge.
    if ((d.RwOpaqueParts == 0 && d.RewElements > 0) || e.termMissing)
        d.RwResultingAW = NotAvailable;
    else
        ResultingValue(d);
    AssessedValues(d, settings, S);
    DirectAndFlankParts(d, S);
    d.RwRequired = d.RESULT_TROOM > 0 ? AWRequiredRw(d.RESULT_TROOM, d.RESULT_La) : NotAvailable;
}
