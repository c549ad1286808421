#pragma once
// The logarithms and energies of the calculations, kept by their arguments: alike flanks,
// areas, masses and rounded path values meet the same arguments again, within an element
// and across the elements of a project, and a project is calculated anew after every
// applied edit. These two functions are the costliest steps of a calculation. A kept
// result is the function's own to the last bit and is taken again only for an argument
// that compares equal, so it is never stale.
#include <cmath>
#include <cstring>

// Results of one function of a long double, direct-mapped by the argument's double value.
class TFunctionMemo {
  public:
    template <class F>
    long double Get(long double x, F f)
    {
        const double approx = static_cast<double>(x);
        unsigned long long bits;
        std::memcpy(&bits, &approx, sizeof bits);
        const unsigned i = static_cast<unsigned>((bits * 0x9E3779B97F4A7C15ull) >> (64 - kBits));
        Slot& s = entries[i];
        unsigned long long& word = filled[i / 64];
        const unsigned long long bit = 1ull << (i % 64);
        if ((word & bit) && s.x == x) return s.value;
        s.x = x;
        s.value = f(x);
        word |= bit;
        return s.value;
    }

    // The memos of this thread (32 KiB each).
    static constinit thread_local TFunctionMemo logarithms __attribute__((tls_model("initial-exec")));
    static constinit thread_local TFunctionMemo energies __attribute__((tls_model("initial-exec")));

  private:
    static constexpr int kBits = 10;
    struct Slot {
        long double x;
        long double value;
    };
    Slot entries[1 << kBits];
    unsigned long long filled[(1 << kBits) / 64];
};

// std::log10(x).
inline long double Lg10(long double x)
{
    return TFunctionMemo::logarithms.Get(x, [](long double v) { return std::log10(v); });
}
long double Lg10(double x) = delete; // a double argument would change the result

// 10^(x/10), the exponent formed in double precision as every energetic sum did.
inline long double Energy10(long double x)
{
    return TFunctionMemo::energies.Get(
        x, [](long double v) -> long double { return std::pow(10.0, static_cast<double>(v / 10.0L)); });
}
long double Energy10(double x) = delete;
