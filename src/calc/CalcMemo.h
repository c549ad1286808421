#pragma once
// The logarithms of one element's calculation, kept while it runs: alike flanks, areas
// and masses meet the same arguments again, and the logarithm is the costliest step of
// a calculation. Results are std::log10's to the last bit (a result is taken again only
// for an argument that compares equal).
#include <cmath>
#include <cstring>

// Keeps the results formed on this thread while it lives: one per calculation, on its
// stack, so nothing outlives the element's data.
class TCalcMemo {
  public:
    TCalcMemo();
    ~TCalcMemo();
    TCalcMemo(const TCalcMemo&) = delete;
    TCalcMemo& operator=(const TCalcMemo&) = delete;

    // Results of one function, direct-mapped by the argument's double value.
    class TTable {
      public:
        template <class F>
        long double Get(long double x, F f)
        {
            const double approx = static_cast<double>(x);
            unsigned long long bits;
            std::memcpy(&bits, &approx, sizeof bits);
            const unsigned i = static_cast<unsigned>((bits * 0x9E3779B97F4A7C15ull) >> 59); // 0..31
            Slot& s = entries[i];
            if ((valid >> i & 1u) && s.x == x) return s.value;
            s.x = x;
            s.value = f(x);
            valid |= 1u << i;
            return s.value;
        }

      private:
        struct Slot {
            long double x;
            long double value;
        };
        Slot entries[32];
        unsigned valid = 0; // bit i: slot i holds a result
    };
    TTable Logarithms;

    // The memo of the calculation running on this thread, if any.
    static constinit thread_local TCalcMemo* current __attribute__((tls_model("initial-exec")));

  private:
    TCalcMemo* outer;
};

// std::log10(x).
inline long double Lg10(long double x)
{
    auto plain = [](long double v) { return std::log10(v); };
    TCalcMemo* memo = TCalcMemo::current;
    return memo ? memo->Logarithms.Get(x, plain) : plain(x);
}
long double Lg10(double x) = delete; // a double argument would change the result
