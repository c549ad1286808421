#include "calc/CalcMemo.h"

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

// Arguments met again, arguments sharing a slot and special values all give
// std::log10's bits, inside a memo and without one.
TEST(CalcMemo, Lg10GivesTheBitsOfStdLog10)
{
    std::mt19937_64 random(10);
    std::vector<long double> xs{1.0L, 0.95L, 10.4L, 7.8L, 0.0L, -0.0L, -1.0L, 1e-4940L,
                                std::numeric_limits<long double>::infinity(),
                                std::numeric_limits<long double>::quiet_NaN()};
    for (int i = 0; i < 300; ++i)
        xs.push_back(std::ldexp(static_cast<long double>(random() >> 1), static_cast<int>(random() % 80) - 70));
    const auto check = [&] {
        for (int pass = 0; pass < 3; ++pass)
            for (std::size_t i = 0; i < xs.size(); ++i) {
                const long double x = xs[(i * 7 + static_cast<std::size_t>(pass)) % xs.size()];
                ASSERT_TRUE(SameBits(Lg10(x), std::log10(x))) << static_cast<double>(x);
            }
    };
    check();
    TCalcMemo memo;
    check();
}

// A memo lives for one calculation: a nested one takes over and hands back.
TEST(CalcMemo, NestedMemoHandsBackToTheOuterOne)
{
    EXPECT_EQ(TCalcMemo::current, nullptr);
    {
        TCalcMemo outer;
        EXPECT_EQ(TCalcMemo::current, &outer);
        {
            TCalcMemo inner;
            EXPECT_EQ(TCalcMemo::current, &inner);
        }
        EXPECT_EQ(TCalcMemo::current, &outer);
    }
    EXPECT_EQ(TCalcMemo::current, nullptr);
}

} // namespace
