#pragma once
// The shipped language table and the calculation standard for comparison tests, both
// put back afterwards.
#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"

#include <gtest/gtest.h>
#include <string>

class ComparisonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(LoadLanguageFile(std::string(SONITUS_BIN_DIR) + "/Language.lng"), LngLoadStatus::Ok);
        SavedLanguage = LanguageIndex;
        SavedNorm = CalcNorm;
        LanguageIndex = 1;
        CalcNorm = 1;
    }
    void TearDown() override
    {
        LanguageIndex = SavedLanguage;
        CalcNorm = SavedNorm;
    }
    int SavedLanguage = 1, SavedNorm = 1;
};
