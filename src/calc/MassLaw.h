#pragma once
// Mass law of massive single-leaf constructions: Rw from the area mass by the
// equation of the wall type, with a general fallback outside its range.

// Wall-type indices of the wall-type menu (items *_WALLTYP).
enum MassLawWallType : int {
    Wall_Maker = 0,
    Wall_Ziegel = 1,
    Wall_Beton = 2,
    Wall_Leichtbeton = 3,
    Wall_Porenbeton = 4,
    Wall_Normalbeton = 5,
    Wall_EigeneEingabe = 6,
};

struct MASSLAW_RW_T {
    long double Rw = 0;           // dB, rounded to 0.1
    unsigned char OutOfRange = 0; // 1: m' outside the wall type's range, fallback used
};

// m' in kg/m²; callers pass m' > 0 (a non-positive m' gives Rw 0 and no flag).
// Wall types 7 and above have no equation: Rw 0, flag 0.
MASSLAW_RW_T MassLawRwAW(int wallType, long double m);

// The mass law for the constructions of one element: constructions alike (same wall
// type and m') share one result instead of forming it again. Lives for one calculation.
class TMassLawMemo {
public:
    MASSLAW_RW_T operator()(int wallType, long double m)
    {
        for (int i = 0; i < count; ++i)
            if (wallTypes[i] == wallType && masses[i] == m)
                return {rws[i], outOfRange[i]};
        const MASSLAW_RW_T r = MassLawRwAW(wallType, m);
        if (count < kCapacity) {
            wallTypes[count] = wallType;
            masses[count] = m;
            rws[count] = r.Rw;
            outOfRange[count] = r.OutOfRange;
            ++count;
        }
        return r;
    }

private:
    static constexpr int kCapacity = 16;
    int count = 0;
    int wallTypes[kCapacity];
    long double masses[kCapacity];
    long double rws[kCapacity];
    unsigned char outOfRange[kCapacity];
};

// The room situation and the catalogue dialogs use the same equations.
inline MASSLAW_RW_T MassLawRwRaum(int wallType, long double m) { return MassLawRwAW(wallType, m); }
