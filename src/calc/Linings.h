#pragma once
// Linings on massive constructions: resonance frequency, improvement ΔR from the
// lining table, the ETICS model of the external wall, the impact improvement of
// floating screeds, and the combination of two linings on one path.

// Improvement ΔR of a lining (dB, not rounded) for the supporting element's Rw, the
// lining's resonance frequency f0 and the result mode (0 Rw, 1 Rw + C, 2 Rw + Ctr).
long double LiningImprovementDRw(long double Rw, long double f0, int mode);

// Resonance frequency of a lining: type 0 takes s as the shell distance in m, every
// other type s as the dynamic stiffness s' in MN/m³. 0 unless s, m1, m2 are above 0.
long double LiningResonanceF0(int type, long double s, long double m1, long double m2);

// Combined ΔR of the two linings on one transmission path, rounded to 0.1 dB. A flag
// counts only when it is 1; with both, the larger plus half of the smaller.
long double CombineLiningImprovementsAW(unsigned char firstFlag, unsigned char secondFlag, long double firstDR,
                                        long double secondDR);

// One lining of the external wall or of a flank.
struct VS_RESULT_T {
    long double f0 = 0;          // Hz
    long double Rw0 = 0;         // Rw of the supporting element, as passed
    long double KWall = 0;       // K_T
    long double KDowel = 0;      // K_D
    long double KAdhesive = 0;   // K_K
    long double KLayer = 0;      // K_S
    long double DRwStandard = 0; // ΔRw,S of the standard ETICS, rounded
    long double DRwEtics = 0;    // ΔRw of the ETICS, rounded
    long double DRLining = 0;    // ΔR from the lining table, rounded
};

// outerSide allows the ETICS types 4..6; types 7 and above (heavy facings) give f0 0.
// s: s' in MN/m³ (type 0: shell distance in m); m1, m2 in kg/m²; F bonded area in %;
// r flow resistance in kPa s/m²; RwC the result mode.
VS_RESULT_T CalcLiningImprovementAW(bool outerSide, int type, long double s, long double m1, long double m2,
                                    long double F, bool dowels, long double r, long double Rw, int RwC);

// One lining of the room situation (types 0..3).
struct LINING_RAUM_T {
    long double f0 = 0;  // Hz, not rounded
    long double DLw = 0; // ΔLw of a floating screed (types 2, 3), not rounded
    long double DRw = 0; // ΔRw, rounded to 0.1
};

LINING_RAUM_T CalcLiningImprovementRaum(int type, long double s, long double m1, long double m, long double Rw,
                                        int mode);
