// The control each row of each editor's table is bound to, against a golden file per
// kind: row, key, control ("-" for none) and, for a grid cell, its column and row.
// Regenerate with SONITUS_WRITE_GOLDEN=1 after a deliberate binding change.
#include "SrcBA/LanguageTable.h"
#include "SrcBA/MainGlobals.h"
#include "SrcFX/AW/AW_Form.h"
#include "SrcFX/HTW/II_HTW_Form.h"
#include "SrcFX/LW/LW_Form.h"
#include "SrcFX/RaumSituation/RaumSituation_Form.h"
#include "platform/AllControls.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

// Rows after the end marker are left out. A row bound to no control prints "-", and only a row
// bound to a grid cell gets the two extra numbers.
std::string Dump(const TDataItems &items, const char *what)
{
    std::ostringstream out;
    out << "# row key control [col row]: the controls of the " << what << " rows\n";
    for (const TDataItem &row : items) {
        if (row.IsEnd())
            break;
        out << row.Index() << " " << row.Key.str() << " " << (row.Control ? std::string(row.Control->Name) : "-");
        if (row.Control && row.ControlKind() == CK_GRIDCELL)
            out << " " << row.Col << " " << row.Row;
        out << "\n";
    }
    return out.str();
}

// The element's table as the editor binds it.
template <class TForm, class TElement> std::string BoundRows(const char *what)
{
    auto form = std::make_unique<TForm>(nullptr, nullptr);
    TElement element("golden");
    element.InitDataItems();
    form->BindDataControls(element);
    // Dump reads control names through the rows' Control pointers, so the text has to be complete
    // before the form is destroyed.
    std::string text = Dump(element.DataItems, what);
    form.reset();
    // No event loop runs here, so objects left to deleteLater would otherwise outlive this call
    // and reach into the next kind's form.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return text;
}

// An ASSERT leaves only this function, so a mismatch in one kind still lets the caller compare the
// remaining kinds.
void ExpectGolden(const std::string &actual, const std::string &file)
{
    const std::string path = std::string(SONITUS_FIXTURES_DIR) + "/" + file;
    // Only the variable's presence counts, whatever its value; in this mode nothing is compared.
    if (std::getenv("SONITUS_WRITE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << actual;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    std::istringstream a(actual);
    std::string la, le;
    for (int line = 1;; ++line) {
        // Both sides are read on every pass, so the loop ends only when both have run out. If the
        // actual text ends first, la is empty and a surplus golden row fails the comparison.
        const bool ha = static_cast<bool>(std::getline(a, la)), he = static_cast<bool>(std::getline(in, le));
        if (!ha && !he)
            break;
        // Stops at the first difference, since one inserted row would shift every line after it.
        ASSERT_EQ(la, le) << "line " << line << " of " << path;
    }
}

class RowBindings : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(LoadLanguageFile(std::string(SONITUS_BIN_DIR) + "/Language.lng"), LngLoadStatus::Ok);
        // The counters are global, so they are compared with their values at the start rather than
        // with zero.
        Counts = {OpenEditorCountRS, OpenAWEditorCount, OpenHTWFormCount, OpenLWFormCount};
    }
    void TearDown() override
    {
        EXPECT_EQ(Counts,
                  (std::array<int, 4>{OpenEditorCountRS, OpenAWEditorCount, OpenHTWFormCount, OpenLWFormCount}));
    }
    std::array<int, 4> Counts{};
};

TEST_F(RowBindings, EveryKindBindsEachRowToTheControlItsGoldenFileNames)
{
    ExpectGolden(BoundRows<Tform_Raum, TData_Raum>("room-situation"), "raum_bindings.txt");
    ExpectGolden(BoundRows<Tform_AW, TData_AW>("external-wall"), "aw_bindings.txt");
    ExpectGolden(BoundRows<Tform_HTW, TData_HTW>("double-wall"), "htw_bindings.txt");
    ExpectGolden(BoundRows<Tform_LW, TData_LW>("lift-shaft-wall"), "lw_bindings.txt");
}

} // namespace
