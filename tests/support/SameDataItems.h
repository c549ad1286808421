/*
 * Compares two tables position by position: equal length is demanded first, then each listed
 * property of a row is checked on its own, so one run reports every listed property that differs.
 */
#pragma once
// Row-by-row equality of two data-item tables, bindings included.
#include "SrcBA/UBTdataIO.h"

#include <gtest/gtest.h>
#include <string>

inline void ExpectSameDataItems(const TDataItems &actual, const TDataItems &expected)
{
    // A fatal check that returns from this function, so the loop below never indexes a shorter
    // `actual` past its end.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const TDataItem &a = actual[i], &b = expected[i];
        SCOPED_TRACE(b.Key + " row " + std::to_string(i));
        EXPECT_EQ(a.Index(), b.Index());
        EXPECT_EQ(a.Key, b.Key);
        EXPECT_EQ(a.Description(), b.Description());
        EXPECT_EQ(a.Type, b.Type);
        EXPECT_EQ(a.Count, b.Count);
        EXPECT_EQ(a.Default(), b.Default());
        EXPECT_EQ(a.Min(), b.Min());
        EXPECT_EQ(a.Max(), b.Max());
        EXPECT_EQ(a.Text, b.Text);
        EXPECT_EQ(a.Number, b.Number);
        EXPECT_EQ(a.ControlKind(), b.ControlKind());
        EXPECT_EQ(a.Col, b.Col);
        EXPECT_EQ(a.Row, b.Row);
        EXPECT_EQ(a.Vertical(), b.Vertical());
        EXPECT_EQ(a.Flags(), b.Flags());
    }
}
