// The scenes of the shipped examples, read from their elements' items.
#include "../../views/RecordingDraw.h"
#include "AllFolderKinds.h"
#include "SrcBA/LanguageTable.h"
#include "SrcBA/UProjectIO.h"
#include "SrcFX/AW/AW_Data.h"
#include "platform/base/Files.h"
#include "SrcFX/AW/AW_View.h"
#include "SrcFX/RaumSituation/RaumSituation_View.h"
#include "views/ItemTexts.h"
#include "platform/base/Numbers.h"

#include <gtest/gtest.h>
#include <memory>

namespace {
// One step of an 8-bit colour channel as a fraction of full intensity, 1/255, so 255 maps to 1.
// The literal has double precision and feeds an exact comparison below; a long double quotient
// would differ in its last bits.
const long double Share = 0.00392156862745098;

// Reads the example from the source tree's data folder, not from the build folder that supplies
// the language table. A file that cannot be read gives null, so callers assert the result before
// using it.
std::unique_ptr<TProjectNode> ReadExample(const std::string &name)
{
    std::string bytes;
    const std::string path = std::string(SONITUS_SOURCE_DIR) + "/data/Examples/" + name;
    if (ReadWholeFile(path, bytes) != ReadResult::Ok)
        return nullptr;
    return ReadProjectLines(FileTextLines(bytes), path);
}

TEST(ExampleScenes, RoomSituationsFromTheirItems)
{
    ASSERT_EQ(LoadLanguageFile(std::string(SONITUS_BIN_DIR) + "/Language.lng"), LngLoadStatus::Ok);
    TAllFolderKinds kinds;
    const auto project = ReadExample("Raumsituationen.son");
    ASSERT_NE(project, nullptr);
    TProjectNode *folder = project->Item(0);
    ASSERT_EQ(folder->Count(), 4);
    // The test relies on the order in the file: item 0 is the case with RoomSit 0, item 1 the one
    // with RoomSit 1.
    auto *wall = dynamic_cast<TData_Raum *>(folder->Item(0)->Element());
    auto *floor = dynamic_cast<TData_Raum *>(folder->Item(1)->Element());
    ASSERT_TRUE(wall && floor);

    const TRaumSceneInput in = RaumSceneInputFromData(*wall);
    EXPECT_EQ(in.RoomSit, 0);
    EXPECT_NEAR(double(in.t0), 0.195, 1e-12); // the three layers of the separating wall
    EXPECT_NEAR(double(in.a), double(in.H1), 1e-12);
    EXPECT_EQ(RaumSceneInputFromData(*floor).RoomSit, 1);
    OGLDATA_T view;
    TSurfaceChoices choices;
    long double transparency = 0, brightness = 0;
    RaumViewFromData(*wall, view, choices, transparency, brightness);
    EXPECT_EQ(choices.Color[0], 10768896);
    // 10768896 is 0xA45200, so the shift and mask pick the middle byte, 0x52 = 82, and the
    // expected green is 82/255, about 0.32.
    EXPECT_EQ(view.Colors[0].Green, ((10768896 >> 8) & 255) * Share);
    EXPECT_EQ(view.Colors[0].TextureName, NoTexture);
    EXPECT_EQ(transparency, 0.7L);
    EXPECT_EQ(view.Colors[0].Transparency, 0.7L);

    TRecordingDraw d;
    RenderRaumScene(d, in, view);
    const auto body = d.Of(TDrawn::Box, 0);
    ASSERT_EQ(body.size(), 1u);
    // The drawn box ends at the same 0.195 that was read as t0, which ties the drawing to the
    // element's rows.
    EXPECT_NEAR(double(body[0].Bounds.x2), 0.195, 1e-12);
    for (const TRaumFlankValues &v : RaumFlankValues(in))
        EXPECT_GT(v.AreaR1, 0);
}

// Takes the flank values straight from the scene input and stores them in the element; no drawing
// object takes part.
TEST(ExampleScenes, ComputedFlankAreasReachTheItemsWithoutDrawing)
{
    ASSERT_EQ(LoadLanguageFile(std::string(SONITUS_BIN_DIR) + "/Language.lng"), LngLoadStatus::Ok);
    TAllFolderKinds kinds;
    const auto project = ReadExample("Raumsituationen.son");
    ASSERT_NE(project, nullptr);
    auto *e = dynamic_cast<TData_Raum *>(project->Item(0)->Item(0)->Element());
    ASSERT_NE(e, nullptr);
    e->NumData.R1.L = 5.5L;              // the rooms changed since the values were stored
    // With the flags cleared, storing may overwrite the areas and lengths of all flanks.
    for (FLANKE_T &f : e->NumData.Flank) // the example has every value typed
        f.F.CHK_AREA = f.f.CHK_AREA = f.CHK_L = false;
    // Index 1 is flank F2. Only its room 1 area counts as typed again, so its length F2_L is still
    // replaced.
    e->NumData.Flank[1].F.CHK_AREA = true;
    // Must be taken before the store below, or the comparison at the end would prove nothing.
    const std::string typed = ItemTextByKey(e->DataItems, "F2_AREA");
    const TRaumSceneInput in = RaumSceneInputFromData(*e);
    const auto values = RaumFlankValues(in);
    StoreRaumFlankValues(*e, values);
    EXPECT_EQ(ItemTextByKey(e->DataItems, "F1_AREA"), values[0].AreaTextR1);
    EXPECT_EQ(ItemTextByKey(e->DataItems, "f3_AREA"), values[2].AreaTextR2);
    EXPECT_EQ(ItemTextByKey(e->DataItems, "F2_L"), values[1].LengthText);
    EXPECT_EQ(ItemTextByKey(e->DataItems, "F2_AREA"), typed);
    // The ceiling of room 1 grew with its length: 5.5 m x its width.
    EXPECT_EQ(values[3].AreaTextR1, FormatFixed(5.5L * in.W1, 7, 2));
    // The tolerance is half a unit of the second decimal, so a number stored from the rounded text
    // still passes.
    EXPECT_NEAR(double(e->NumData.Flank[3].F.AREA), double(5.5L * in.W1), 0.005);
}

TEST(ExampleScenes, ExternalWallsFromTheirItems)
{
    ASSERT_EQ(LoadLanguageFile(std::string(SONITUS_BIN_DIR) + "/Language.lng"), LngLoadStatus::Ok);
    TAllFolderKinds kinds;
    const auto project = ReadExample("Aussenwaende.son");
    ASSERT_NE(project, nullptr);
    TData_AW *wall = nullptr;
    // Both loops stop at the first external wall; without the check in the inner one, the cast of
    // a later element of another kind would reset the pointer to null.
    for (int i = 0; i < project->Count() && !wall; ++i)
        for (int j = 0; j < project->Item(i)->Count() && !wall; ++j)
            wall = dynamic_cast<TData_AW *>(project->Item(i)->Item(j)->Element());
    ASSERT_NE(wall, nullptr);
    const TAWSceneInput in = AWSceneInputFromData(*wall);
    EXPECT_EQ(in.L, 4.5L);
    EXPECT_EQ(in.W, 3.6L);
    EXPECT_GT(in.dSE, 0.365L);
    AW_OGLDATA_T view;
    TSurfaceChoices choices;
    long double transparency = 0, brightness = 0;
    AWViewFromData(*wall, view, choices, transparency, brightness);
    EXPECT_EQ(choices.Color[9], 0x838383); // "0x00838383" in the file
    EXPECT_EQ(choices.Texture[0], "se_tex");
    TRecordingDraw d;
    RenderAWScene(d, in, view);
    std::size_t wallElements = 0;
    for (const TAWElement &e : in.Areas)
        wallElements += e.Pos == 0;
    // Plain boxes stand for the elements with Pos 0, one each, and none are expected when the view
    // hides them.
    EXPECT_EQ(d.Of(TDrawn::PlainBox).size(), view.ShowSE ? wallElements : 0u);
    EXPECT_FALSE(d.Of(TDrawn::Box, 0).empty());
}
} // namespace
