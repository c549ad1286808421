#pragma once
// Everything that depends on the compiler, for GCC and Clang (and MSVC where noted);
// every other compiler gets the portable fallback.

#if defined(__x86_64__) || defined(_M_X64)
// The carry-less multiply (PCLMULQDQ) and SSE4.1 intrinsics can be compiled here; the
// processor is asked at run time before they are used.
#define SONITUS_X86_CLMUL 1
#if defined(_MSC_VER) && !defined(__clang__)
#include <intrin.h>
#endif
#else
#define SONITUS_X86_CLMUL 0
#endif

#if SONITUS_X86_CLMUL
// Lets one function use those instructions although the rest of the program is built for
// the x86-64 baseline (GCC and Clang; MSVC compiles them anywhere).
#if defined(__GNUC__) || defined(__clang__)
#define SONITUS_TARGET_CLMUL __attribute__((target("pclmul,sse4.1")))
#else
#define SONITUS_TARGET_CLMUL
#endif

// True when this processor has PCLMULQDQ and SSE4.1.
inline bool CpuHasCarrylessMultiply()
{
#if defined(__GNUC__) || defined(__clang__)
    return __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
#elif defined(_MSC_VER)
    int info[4];
    __cpuid(info, 1);
    return (info[2] & (1 << 1)) && (info[2] & (1 << 19));
#else
    return false;
#endif
}
#endif
