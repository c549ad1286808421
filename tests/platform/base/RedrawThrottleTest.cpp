#include "platform/base/RedrawThrottle.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Times after the start, in milliseconds, and whether the window may be drawn then.
TEST(RedrawThrottle, NotAtTheStartThenAtMostOncePerInterval)
{
    const TRedrawThrottle::TClock::time_point start{1h};
    TRedrawThrottle throttle(100ms);
    throttle.Start(start);
    const struct {
        int Ms;
        bool Due;
    } steps[] = {{0, false},   {1, false},  {99, false},  {100, true}, {101, false},
                 {199, false}, {250, true}, {349, false}, {350, true}, {2000, true}};
    for (const auto &s : steps)
        EXPECT_EQ(throttle.Due(start + std::chrono::milliseconds(s.Ms)), s.Due) << s.Ms;

    // Started again: the interval counts from then.
    throttle.Start(start + 5s);
    EXPECT_FALSE(throttle.Due(start + 5s + 50ms));
    EXPECT_TRUE(throttle.Due(start + 5s + 100ms));
}

} // namespace
