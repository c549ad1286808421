#include "calc/FunctionMemo.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <vector>

namespace {

bool SameBits(long double a, long double b)
{
    return std::memcmp(&a, &b, 10) == 0; // the 80-bit value, not the padding
}

// Arguments met again, arguments sharing a slot (more than a memo holds) and special
// values all give the plain functions' bits.
TEST(FunctionMemo, KeptResultsAreThePlainFunctionsBits)
{
    std::mt19937_64 random(10);
    std::vector<long double> xs{1.0L, 0.95L, 10.4L, 7.8L, 0.0L, -0.0L, -1.0L, 1e-4940L,
                                std::numeric_limits<long double>::infinity(),
                                std::numeric_limits<long double>::quiet_NaN()};
    for (int i = 0; i < 5000; ++i)
        xs.push_back(std::ldexp(static_cast<long double>(random() >> 1), static_cast<int>(random() % 80) - 70));
    // Values that are equal as doubles but not as long doubles share a slot.
    for (int i = 1; i < 50; ++i)
        xs.push_back(2.6L + i * 0x1p-62L);
    for (int pass = 0; pass < 3; ++pass)
        for (std::size_t i = 0; i < xs.size(); ++i) {
            const long double x = xs[(i * 7 + static_cast<std::size_t>(pass)) % xs.size()];
            ASSERT_TRUE(SameBits(Lg10(x), std::log10(x))) << static_cast<double>(x);
            const long double energy = std::pow(10.0, static_cast<double>(x / 10.0L));
            ASSERT_TRUE(SameBits(Energy10(x), energy)) << static_cast<double>(x);
        }
}

} // namespace
