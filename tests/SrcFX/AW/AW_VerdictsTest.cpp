// The external wall's verdict, which the editor, the panel, the report and the
// comparison all read.
#include "SrcFX/AW/AW_Verdicts.h"

#include "calc/CalcConstants.h"

#include <gtest/gtest.h>

TEST(AWVerdict, MetFromTheRequirementOnNoneWithoutOne)
{
    const struct {
        long double result, required;
        TAWVerdict verdict;
        const char *picture;
    } cases[] = {
        {40.0L, 40.0L, TAWVerdict::Met, "img_OK"}, // equality meets
        {40.0L, 39.9L, TAWVerdict::Met, "img_OK"},
        {39.9L, 40.0L, TAWVerdict::NotMet, "img_noOK"},
        {60.0L, RequirementAbove50, TAWVerdict::None, "img_Leer"},
        {60.0L, NotAvailable, TAWVerdict::None, "img_Leer"},
        {60.0L, 0.0L, TAWVerdict::None, "img_Leer"}, // never calculated
    };
    for (const auto &c : cases) {
        TNumericData_AW d;
        d.RwResultNet = c.result;
        d.RwRequired = c.required;
        EXPECT_EQ(AWVerdict(d), c.verdict) << double(c.result) << " / " << double(c.required);
        EXPECT_STREQ(AWVerdictPicture(AWVerdict(d)), c.picture) << double(c.required);
    }
}
