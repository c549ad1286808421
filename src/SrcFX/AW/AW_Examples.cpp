// The ready-made examples of Tform_AW's element tables: names and acoustic values from
// the language table (each language may ship its own), placement and colour fixed.
#include "SrcFX/AW/AW_Form.h"

#include "SrcBA/LanguageTable.h"

namespace {

// The key of example n's field: "EX_AE1_NAME" with the digit replaced by n.
std::string Key(const char *kind, int n, const char *field)
{
    return std::string("EX_") + kind + std::to_string(n) + "_" + field;
}

} // namespace

void Tform_AW::InitAreaExamples()
{
    for (int n = 1; n <= 5; ++n) {
        T_AW_Area e;
        e.Name = GetLngText(Key("AE", n, "NAME"));
        e.H = GetLngText(Key("AE", n, "H"));
        e.L = GetLngText(Key("AE", n, "L"));
        e.hy = "0.75";
        e.lz = "0.5";
        e.Rw = GetLngText(Key("AE", n, "RW"));
        e.C = GetLngText(Key("AE", n, "C"));
        e.Ctr = GetLngText(Key("AE", n, "Ctr"));
        e.Color = std::to_string(16767927); // a light blue
        e.Alpha = "0.5";
        e.Pos = std::to_string(AW_EXTERNAL);
        AreaExamples[static_cast<std::size_t>(n - 1)] = e;
    }
}

void Tform_AW::InitLineExamples()
{
    for (int n = 1; n <= 5; ++n) {
        T_AW_Line e;
        e.Name = GetLngText(Key("LE", n, "NAME"));
        e.L = GetLngText(Key("LE", n, "L"));
        e.hy = "1.85";
        e.lz = "0.5";
        e.Llab = GetLngText(Key("LE", n, "Llab"));
        e.Dnelabw = GetLngText(Key("LE", n, "Dnelabw"));
        e.C = GetLngText(Key("LE", n, "C"));
        e.Ctr = GetLngText(Key("LE", n, "Ctr"));
        e.Color = std::to_string(8421504); // grey
        e.Pos = std::to_string(AW_EXTERNAL);
        LineExamples[static_cast<std::size_t>(n - 1)] = e;
    }
}

void Tform_AW::InitPointExamples()
{
    for (int n = 1; n <= 3; ++n) {
        T_AW_Point e;
        e.Name = GetLngText(Key("PE", n, "NAME"));
        e.hy = "0.4";
        e.lz = "1.1";
        e.Count = "1";
        e.Dnew = GetLngText(Key("PE", n, "Dnew"));
        e.C = GetLngText(Key("PE", n, "C"));
        e.Ctr = GetLngText(Key("PE", n, "Ctr"));
        e.Color = "0";
        e.Pos = std::to_string(AW_EXTERNAL);
        PointExamples[static_cast<std::size_t>(n - 1)] = e;
    }
}

bool Tform_AW::AddExample(int kind, int n, int pos)
{
    const std::string host = std::to_string(pos);
    auto add = [&](auto &examples, auto &list) {
        if (n < 1 || n > static_cast<int>(examples.size()))
            return false; // the menu offers five entries; the point table has three examples
        auto copy = examples[static_cast<std::size_t>(n - 1)];
        copy.Pos = host;
        list.push_back(copy);
        return true;
    };
    bool added = false;
    switch (kind) {
    case 0: added = add(AreaExamples, WorkData.AreaElements); break;
    case 1: added = add(LineExamples, WorkData.LineElements); break;
    case 2: added = add(PointExamples, WorkData.PointElements); break;
    default: break;
    }
    if (added)
        SetModified();
    return added;
}
